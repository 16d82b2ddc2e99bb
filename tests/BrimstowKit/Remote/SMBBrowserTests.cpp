/*
 * Checks the share browser in two ways: the sorting of names and the reading of sign-in errors run
 * on fixed input, the rest against port 445 on loopback. Calls that reach for a server go through
 * runTask, which hands back their result or lets their exception out, so failures are caught in
 * the test itself. The ShareBrowser tests write folders straight to the served disk and compare
 * them with what the browser reports over SMB. Stopping the server midway turns the same call from
 * a success into an unreachable host.
 */
#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Remote/SMBBrowser.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QElapsedTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace remotetest;

TEST(SMBBrowser, ClassifiesSignInFailuresByTheirWords)
{
    // The first message holds both a logon error and a timeout, in odd capitals: refusal wins over
    // unreachable, and case is ignored. The last fits neither group, so both flags stay false.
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
    // Digits compare by value and letters without case: 9 comes before 10, a before B, and file2
    // before File10 because 2 is less than 10.
    QStringList names {"B", "a", "10", "9", "file2", "File10"};
    SMBBrowser::sortForPeople(names);
    EXPECT_EQ(names, (QStringList {"9", "10", "a", "B", "file2", "File10"}));
}

TEST(SMBBrowser, ProbesNoServerForAnEmptyHost)
{
    EXPECT_FALSE(runTask([&] { return SMBBrowser::reachable("", 3); }));
}

struct ShareBrowser : ShareTest {};

TEST_F(ShareBrowser, ProbesPort445)
{
    // A limit ten times the bound, which is far beyond what an answer or a refusal takes.
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(runTask([&] { return SMBBrowser::reachable("127.0.0.1", 30); }));
    // Returns once smbd has been reaped and the port has been polled, so the second probe meets a
    // refusal. The timer runs on through this wait too.
    samba.stop();
    EXPECT_FALSE(runTask([&] { return SMBBrowser::reachable("127.0.0.1", 30); }));
    EXPECT_LT(took.elapsed(), 3000) << "a refused connection answers before the limit";
}

TEST_F(ShareBrowser, SignsInAndListsTheShares)
{
    EXPECT_EQ(runTask([&] { return SMBBrowser::signIn("127.0.0.1", config.user, testsupport::SambaShare::password); }),
              QStringList {"share"});

    QElapsedTimer took;
    took.start();
    try {
        runTask([&] { return SMBBrowser::signIn("127.0.0.1", config.user, "wrong"); });
        // Reached only when nothing was thrown; without it a sign-in that wrongly succeeds would
        // pass unnoticed.
        ADD_FAILURE() << "a wrong password signed in";
    } catch (const SMBBrowser::SignInFailure& failure) {
        EXPECT_TRUE(failure.refused) << failure.what();
        EXPECT_FALSE(failure.unreachable);
        // An rclone connection string carries the password in its pass field, so the error text
        // must not repeat that part.
        EXPECT_FALSE(failure.message().contains("pass=\""));
    }
    EXPECT_LT(took.elapsed(), 3000);

    samba.stop();
    // Restarted after the stop, so that the server's shutdown does not count towards the sign-in's
    // time.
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
    // The test runs as root, so what it made belongs to root until this hands it to the user smbd
    // acts for.
    chownToShareUser(disk());
    const QString password = testsupport::SambaShare::password;
    EXPECT_EQ(runTask([&] { return SMBBrowser::folders(config, password, "Vault"); }),
              (QStringList {"9", "10", "a", "B", "Empty"}));

    // Works on a copy of the settings with another path, leaving config as it was for the calls
    // that follow.
    const auto kind = [&](const QString& path) {
        RemoteConfig folder = config;
        folder.path = path;
        return runTask([&] { return SMBBrowser::contents(folder, password); });
    };
    runTask([&] { return Vault::prepare(*store); });
    // Made after the exact listing above, which would otherwise have to name DCIM as well.
    make("DCIM/x.JPG", "x");
    EXPECT_EQ(kind("Vault"), SMBBrowser::Contents::vault);
    EXPECT_EQ(kind("Vault/Empty"), SMBBrowser::Contents::empty);
    EXPECT_EQ(kind("Vault/a"), SMBBrowser::Contents::other);
    // The folder holds only a dot file: the folder listing hides such names, but here they still
    // count, so it is not empty.
    EXPECT_EQ(kind("Vault/9"), SMBBrowser::Contents::other);

    runTask([&] { return SMBBrowser::makeFolder(config, password, "Vault/New"); });
    EXPECT_TRUE(QFileInfo(disk("New")).isDir());
    RemoteConfig wrong = config;
    EXPECT_THROW(runTask([&] { return SMBBrowser::folders(wrong, "wrong", "Vault"); }), Rclone::Failure);
}

TEST_F(ShareBrowser, AMissingShareIsAClearErrorAndHoldsNothing)
{
    RemoteConfig missing = config;
    missing.share = "NoSuchShare";
    const QString password = testsupport::SambaShare::password;
    try {
        runTask([&] { return SMBBrowser::folders(missing, password, ""); });
        ADD_FAILURE() << "a missing share was listed";
    } catch (const Rclone::Failure& failure) {
        EXPECT_TRUE(failure.text().contains("The specified share name cannot be found")) << failure.what();
        EXPECT_FALSE(failure.text().contains("pass=\"")) << failure.what();
    }
    // No value is distinct from Contents::empty, so a share that cannot be read does not pass for
    // an empty folder.
    EXPECT_EQ(runTask([&] { return SMBBrowser::contents(missing, password); }), std::nullopt);
    const RemoteStore there(missing, runTask([&] { return RemoteStore::connectionString(missing, password); }),
                            Rclone::Calling::interactive);
    EXPECT_THROW(runTask([&] { return there.listAll(); }), Rclone::Failure);
}

// A host that never answers: port 445 on loopback listens with a full queue of connections it
// never accepts, so the kernel drops the probe's SYN and the probe waits out its limit.
TEST(ShareSilentHost, AProbeOfAHostThatNeverAnswersEndsAtItsLimit)
{
    const auto socketAt = [](sockaddr_in& address) {
        address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(445);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::socket(AF_INET, SOCK_STREAM, 0);
    };
    // Waits for the lock that SambaShare also holds, so no test server has the port while this
    // listener needs it.
    const testsupport::PortTurn turn;
    sockaddr_in address;
    const int listener = socketAt(address);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "port 445 is taken";
    // On Linux a backlog of 0 still lets one finished connection wait, and the filler below takes
    // that place.
    ASSERT_EQ(::listen(listener, 0), 0);
    const int filler = socketAt(address);
    // Succeeds without an accept, since the kernel completes the handshake by itself.
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(runTask([&] { return SMBBrowser::reachable("127.0.0.1", 1.0); }));
    // The lower bound shows that the probe waited out its 1.0 second; a refused connection would
    // have ended it far sooner.
    EXPECT_GE(took.elapsed(), 1000);
    // Ten times the limit: far short of the system's own connect timeout of minutes.
    EXPECT_LT(took.elapsed(), 10'000);
    ::close(filler);
    ::close(listener);
}
