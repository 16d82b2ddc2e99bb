#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Remote/SMBBrowser.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QElapsedTimer>

using namespace remotetest;

TEST(SMBBrowser, ClassifiesSignInFailuresByTheirWords)
{
    const struct {
        const char* message;
        bool refused;
        bool unreachable;
    } cases[] = {
        {"The attempted LOGON is invalid; i/o Timed Out", true, false},
        {"dial tcp 127.0.0.1:445: i/o timeout", false, true},
        {"couldn't connect SMB: dial tcp 127.0.0.1:445: connect: connection refused", false, true},
        {"STATUS_ACCESS_DENIED", true, false},
        {"{Network Name Not Found} The specified share name cannot be found", false, false},
    };
    for (const auto& [message, refused, unreachable] : cases) {
        const SMBBrowser::SignInFailure failure = SMBBrowser::classifySignInError(message);
        EXPECT_EQ(failure.refused, refused) << message;
        EXPECT_EQ(failure.unreachable, unreachable) << message;
        EXPECT_EQ(failure.message(), message);
    }
}

TEST(SMBBrowser, SortsNamesAsAFileBrowserDoes)
{
    QStringList names {"B", "a", "10", "9", "file2", "File10"};
    SMBBrowser::sortForPeople(names);
    EXPECT_EQ(names, (QStringList {"9", "10", "a", "B", "file2", "File10"}));
}

TEST(SMBBrowser, ProbesAndResolvesWithoutTheNetwork)
{
    EXPECT_FALSE(runTask([&] { return SMBBrowser::reachable("", 3); }));
    EXPECT_EQ(runTask([&] { return SMBBrowser::resolve("fe80::1%lo", 3); }), QString("fe80::1"));
    EXPECT_EQ(runTask([&] { return SMBBrowser::resolve("127.0.0.1", 3); }), QString("127.0.0.1"));
    EXPECT_EQ(runTask([&] { return SMBBrowser::resolve("no-such-host.invalid", 3); }), std::nullopt);
}

struct ShareBrowser : ShareTest {};

TEST_F(ShareBrowser, ProbesPort445)
{
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(runTask([&] { return SMBBrowser::reachable("127.0.0.1", 3); }));
    samba.stop();
    EXPECT_FALSE(runTask([&] { return SMBBrowser::reachable("127.0.0.1", 3); }));
    EXPECT_LT(took.elapsed(), 2000) << "a refused connection answers before the limit";
}

TEST_F(ShareBrowser, SignsInAndListsTheShares)
{
    EXPECT_EQ(runTask([&] { return SMBBrowser::signIn("127.0.0.1", config.user, testsupport::SambaShare::password); }),
              QStringList {"share"});

    QElapsedTimer took;
    took.start();
    try {
        runTask([&] { return SMBBrowser::signIn("127.0.0.1", config.user, "wrong"); });
        ADD_FAILURE() << "a wrong password signed in";
    } catch (const SMBBrowser::SignInFailure& failure) {
        EXPECT_TRUE(failure.refused) << failure.what();
        EXPECT_FALSE(failure.unreachable);
        EXPECT_FALSE(failure.message().contains("pass=\""));
    }
    EXPECT_LT(took.elapsed(), 3000);

    samba.stop();
    took.restart();
    try {
        runTask([&] { return SMBBrowser::signIn("127.0.0.1", config.user, testsupport::SambaShare::password); });
        ADD_FAILURE() << "a stopped server signed in";
    } catch (const SMBBrowser::SignInFailure& failure) {
        EXPECT_FALSE(failure.refused) << failure.what();
        EXPECT_TRUE(failure.unreachable) << failure.what();
    }
    EXPECT_LT(took.elapsed(), 3000);
}

TEST_F(ShareBrowser, ListsFoldersTellsWhatTheyHoldAndMakesOne)
{
    for (const char* folder : {"B", "a", "10", "9", ".hidden", "Empty"})
        QDir().mkpath(disk(folder));
    make("a/file.txt", "x");
    make("9/.hidden", "x");
    chownToShareUser(disk());
    const QString password = testsupport::SambaShare::password;
    EXPECT_EQ(runTask([&] { return SMBBrowser::folders(config, password, "Vault"); }),
              (QStringList {"9", "10", "a", "B", "Empty"}));

    const auto kind = [&](const QString& path) {
        RemoteConfig folder = config;
        folder.path = path;
        return runTask([&] { return SMBBrowser::contents(folder, password); });
    };
    runTask([&] { return Vault::prepare(*store); });
    make("DCIM/x.JPG", "x");
    EXPECT_EQ(kind("Vault"), SMBBrowser::Contents::vault);
    EXPECT_EQ(kind("Vault/Empty"), SMBBrowser::Contents::empty);
    EXPECT_EQ(kind("Vault/a"), SMBBrowser::Contents::other);
    EXPECT_EQ(kind("Vault/9"), SMBBrowser::Contents::other);

    runTask([&] { return SMBBrowser::makeFolder(config, password, "Vault/New"); });
    EXPECT_TRUE(QFileInfo(disk("New")).isDir());
    RemoteConfig wrong = config;
    EXPECT_THROW(runTask([&] { return SMBBrowser::folders(wrong, "wrong", "Vault"); }), Rclone::Failure);
}
