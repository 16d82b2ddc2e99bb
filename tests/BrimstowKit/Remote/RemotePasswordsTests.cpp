/*
 * Checks how a remote's password is saved, replaced, read and removed under its account text. The
 * fixture's tests work on a private session keyring, with secret-tool as an independent second
 * view of the same items. The last test uses a fake store instead, where a lock and its error code
 * can be set at will. Tests that store an item through one side read it back through the other or
 * through the same calls, so the attribute names and the account text must agree on both sides.
 */
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "support/SessionKeyring.h"
#include "support/SkipUnlessCI.h"

#include <QProcess>
#include <QRegularExpression>

#include <thread>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// The member is built with the fixture object, before SetUp asks whether the keyring is ready.
struct RemotePasswordsInKeyring : ::testing::Test {
    void SetUp() override
    {
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring tests");
    }
    std::unique_ptr<SecretStore> secrets = RemotePasswords::keyring(std::chrono::seconds(5));
};

// secret-tool run in the private keyring's session; its standard output, and its error output
// after it.
QString secretTool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess tool;
    tool.start("secret-tool", arguments);
    tool.write(input);
    // The store command reads the secret from its standard input up to the end, so the channel has
    // to be closed before the wait.
    tool.closeWriteChannel();
    // This is false for a tool that could not be started as well as for one that ran over 10
    // seconds. The marker text makes a comparison with the empty output of a good store fail
    // visibly.
    if (!tool.waitForFinished(10000))
        return "<secret-tool did not end>";
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

} // namespace

TEST_F(RemotePasswordsInKeyring, StoredReplacedAndRemoved)
{
    const RemoteConfig config {"smb", "nas", "Photos", "Vault", "anna"};
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), std::nullopt);
    RemotePasswords::save(*secrets, "first", config.account());
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), QString("first"));
    RemotePasswords::save(*secrets, "second", config.account());
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), QString("second"));
    // Another share of the same user on the same server shares the password.
    EXPECT_EQ(RemotePasswords::load(*secrets, RemoteConfig {"smb", "nas", "Other", "", "anna"}.account()),
              QString("second"));
    // Host names are compared as written.
    EXPECT_EQ(RemotePasswords::load(*secrets, RemoteConfig {"smb", "NAS", "Photos", "", "anna"}.account()),
              std::nullopt);
    // An empty password is a stored value and no removal: load gives an empty string here and
    // nullopt only after remove.
    RemotePasswords::save(*secrets, "", config.account());
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), QString(""));
    EXPECT_TRUE(RemotePasswords::remove(*secrets, config.account()));
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), std::nullopt);
}

// The item is the application's ".remote" service with the account as its key.
TEST_F(RemotePasswordsInKeyring, TheItemIsUnderTheRemoteServiceAndTheAccount)
{
    EXPECT_EQ(RemotePasswords::service(), AppPaths::appID() + ".remote");
    RemotePasswords::save(*secrets, "Item-Password", "smb://anna@nas");
    const QString found = secretTool({"search", "--all", "--unlock", "server", RemotePasswords::service()});
    EXPECT_TRUE(found.contains("attribute.server = " + RemotePasswords::service())) << found.toStdString();
    EXPECT_TRUE(found.contains("attribute.user = smb://anna@nas")) << found.toStdString();
    EXPECT_TRUE(found.contains("secret = Item-Password")) << found.toStdString();
    // The attribute line is printed once for an item, so a count of 1 shows that the save made a
    // single item under this service.
    EXPECT_EQ(found.count("attribute.user = "), 1) << found.toStdString();
    EXPECT_TRUE(RemotePasswords::remove(*secrets, "smb://anna@nas"));
}

// What the desktop's file manager saved for an SMB server is found by server and user only.
TEST_F(RemotePasswordsInKeyring, TheDesktopsSMBPasswordIsReadBack)
{
    const QStringList item {"protocol", "smb", "server", "nas.local", "user", "anna", "domain", "WORKGROUP"};
    EXPECT_EQ(secretTool(QStringList {"store", "--label=anna on nas.local"} + item, "Desktop-Pass"), "");
    // Each load runs on a thread of its own and is joined before the result is read, so the shared
    // variable needs no lock.
    std::optional<QString> read;
    const auto load = [&](QString server, QString user) {
        std::thread([&] { read = RemotePasswords::loadSystemSMBPassword(server, user); }).join();
        return read;
    };
    EXPECT_EQ(load("nas.local", "anna"), QString("Desktop-Pass"));
    EXPECT_EQ(load("nas.local", "bert"), std::nullopt);
    EXPECT_EQ(load("other", "anna"), std::nullopt);
    // Server and user are given just as for the SMB item, which leaves the protocol as the reason
    // for finding nothing.
    EXPECT_EQ(secretTool(QStringList {"store", "--label=ftp"}
                             + QStringList {"protocol", "ftp", "server", "ftp.local", "user", "anna"},
                         "Ftp-Pass"),
              "");
    EXPECT_EQ(load("ftp.local", "anna"), std::nullopt) << "another protocol's password";
    secretTool(QStringList {"clear"} + item);
}

TEST_F(RemotePasswordsInKeyring, ALockedKeyringFailsTheSave)
{
    const QString account = RemoteConfig {"smb", "h", "s", "", "u"}.account();
    // The password is stored before the lock, so the nullopt at the end comes from the locked
    // keyring and not from a missing item.
    RemotePasswords::save(*secrets, "kept", account);
    ASSERT_TRUE(testsupport::SessionKeyring::shared().lock());
    try {
        RemotePasswords::save(*secrets, "new", account);
        ADD_FAILURE() << "the save succeeded";
    } catch (const VaultFiles::Failure& failure) {
        // The pattern below is anchored at both ends and wants a code without a leading zero:
        // "(4)." matches, "(0)." does not.
        EXPECT_EQ(failure.kind(), VaultFiles::Failure::Kind::keychain);
        // qtkeychain's error code, in the keyring's own words in the log.
        EXPECT_TRUE(QRegularExpression(R"(^Cannot save the remote's password \([1-9][0-9]*\)\.$)")
                        .match(failure.message())
                        .hasMatch())
            << failure.what();
    }
    EXPECT_EQ(RemotePasswords::load(*secrets, account), std::nullopt) << "a locked keyring reads nothing";
}

// A save is one write: never a deletion first, so a failed write leaves the old password.
TEST(RemotePasswords, ASaveNeverDeletesTheStoredPasswordFirst)
{
    FakeSecretStore secrets;
    RemotePasswords::save(secrets, "old", "smb://u@h");
    RemotePasswords::save(secrets, "new", "smb://u@h");
    EXPECT_TRUE(secrets.removed.isEmpty());
    // From here the fake refuses the write with code 4, which must turn up in the failure's
    // message.
    secrets.locked = true;
    secrets.lockedCode = 4;
    try {
        RemotePasswords::save(secrets, "newer", "smb://u@h");
        ADD_FAILURE() << "the save succeeded";
    } catch (const VaultFiles::Failure& failure) {
        EXPECT_EQ(failure.message(), "Cannot save the remote's password (4).");
    }
    // The store is unlocked again so that load can show what the refused save left behind: "new",
    // not "newer".
    secrets.locked = false;
    EXPECT_EQ(RemotePasswords::load(secrets, "smb://u@h"), QString("new"));
}
