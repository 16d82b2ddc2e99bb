#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "support/SessionKeyring.h"
#include "support/SkipUnlessCI.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

struct RemotePasswordsInKeyring : ::testing::Test {
    void SetUp() override
    {
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring tests");
    }
    std::unique_ptr<SecretStore> secrets = SecretStore::keyring(std::chrono::seconds(5));
};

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
    RemotePasswords::save(*secrets, "", config.account());
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), QString(""));
    EXPECT_TRUE(RemotePasswords::remove(*secrets, config.account()));
    EXPECT_EQ(RemotePasswords::load(*secrets, config.account()), std::nullopt);
}

TEST_F(RemotePasswordsInKeyring, ALockedKeyringFailsTheSave)
{
    const QString account = RemoteConfig {"smb", "h", "s", "", "u"}.account();
    RemotePasswords::save(*secrets, "kept", account);
    ASSERT_TRUE(testsupport::SessionKeyring::shared().lock());
    try {
        RemotePasswords::save(*secrets, "new", account);
        ADD_FAILURE() << "the save succeeded";
    } catch (const VaultFiles::Failure& failure) {
        EXPECT_EQ(failure.kind(), VaultFiles::Failure::Kind::keychain);
        EXPECT_TRUE(failure.message().startsWith("Cannot save the remote's password (")) << failure.what();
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
    secrets.locked = true;
    EXPECT_THROW(RemotePasswords::save(secrets, "newer", "smb://u@h"), VaultFiles::Failure);
    secrets.locked = false;
    EXPECT_EQ(RemotePasswords::load(secrets, "smb://u@h"), QString("new"));
}
