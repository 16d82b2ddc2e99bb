#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Transfer/LoopbackPeer.h"
#include "BrimstowKit/Transfer/SSHServer.h"
#include "support/ChildProcess.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <thread>

using namespace kit;
using namespace testsupport;
using namespace std::chrono_literals;

namespace {

QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed) >> 3);
    return bytes;
}

// The error text `start` ends with, or "ok".
std::string startFailure(SSHTunnel& tunnel, double timeout = 5)
{
    try {
        runTask([&] { return tunnel.start(timeout); }, 30s);
        return "ok";
    } catch (const ProtocolError& error) {
        return error.message().toStdString();
    }
}

int tunnelThreadsSeenOnce()
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "brimstow.ssh")
            ++count;
    }
    return count;
}

// A listing of /proc/self/task can skip a live thread while another thread of the process exits
// (the listing goes by position), so the most of a few listings is the count.
int tunnelThreads()
{
    int most = 0;
    for (int listing = 0; listing < 3; ++listing) {
        most = std::max(most, tunnelThreadsSeenOnce());
        std::this_thread::sleep_for(5ms);
    }
    return most;
}

class SSHTunnelTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_SSH_SERVER(server); }

    SSHCredentials credentials() const { return {server.user(), server.password(), server.fingerprint}; }
    SSHTunnel::Route routeTo(uint16_t destinationPort) const
    {
        return {server.port, QStringLiteral("127.0.0.1"), destinationPort, {}, {}};
    }

    SSHServer server;
};

TEST_F(SSHTunnelTest, CarriesTwoChannelsAtOnceByteExactBothWays)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
    const uint16_t port = runTask([&] { return tunnel.start(5); });
    EXPECT_NE(port, 0);

    // Each client sends its bytes while it reads the echo, so both directions are busy at once.
    const QByteArray first = pattern(24 << 20, 1);
    const QByteArray second = pattern(8 << 20, 2);
    const auto roundTrip = [port](const QByteArray& bytes, QByteArray* back) {
        const int client = connectTo(port);
        std::thread sender([client, &bytes] { sendAll(client, bytes); });
        *back = receiveUpTo(client, bytes.size());
        sender.join();
        ::close(client);
    };
    QByteArray firstBack;
    QByteArray secondBack;
    std::thread other(roundTrip, std::cref(second), &secondBack);
    roundTrip(first, &firstBack);
    other.join();
    EXPECT_TRUE(firstBack == first) << firstBack.size();
    EXPECT_TRUE(secondBack == second) << secondBack.size();
    EXPECT_EQ(echo.accepted(), 2);
    EXPECT_TRUE(server.log().contains(QStringLiteral("Accepted keyboard-interactive/pam for ") + server.user()));
}

TEST_F(SSHTunnelTest, SetupFailuresAreClearErrorsWithoutTheSecret)
{
    LoopbackPeer greetAndClose(LoopbackPeer::Kind::greetAndClose, 0, "SSH-2.0-OpenSSH_9.2\r\n");
    LoopbackPeer silent(LoopbackPeer::Kind::silent);
    const uint16_t nobody = freePort();
    SSHCredentials wrongPassword = credentials();
    wrongPassword.password = QStringLiteral("not-") + server.password();
    SSHCredentials otherKey = credentials();
    otherKey.fingerprint = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    SSHCredentials padded = credentials();
    padded.fingerprint += u'=';
    const struct {
        const char* name;
        SSHCredentials credentials;
        uint16_t sshPort;
        std::string expected;
        SSHLogin login; // what a login attempt says: only an answering camera refuses
    } cases[] = {
        {"padded fingerprint", padded, server.port, "ok", SSHLogin::accepted},
        {"wrong password", wrongPassword, server.port, "The camera refused the SSH login.", SSHLogin::refused},
        {"changed host key", otherKey, server.port,
         "The camera's SSH host key does not match the one it reported over Bluetooth.", SSHLogin::refused},
        {"nothing listens", credentials(), nobody, "Cannot reach the camera's SSH at 127.0.0.1.", SSHLogin::unanswered},
        {"closes mid-handshake", credentials(), greetAndClose.port(), "The camera's SSH handshake failed.",
         SSHLogin::unanswered},
        {"never answers", credentials(), silent.port(), "The camera's SSH handshake failed.", SSHLogin::unanswered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SSHTunnel::Route route {c.sshPort, QStringLiteral("127.0.0.1"), 9, {}, {}};
        SSHTunnel tunnel(QStringLiteral("127.0.0.1"), c.credentials, route);
        QElapsedTimer clock;
        clock.start();
        // Both limits long enough for the refusal, which the server's PAM holds back for about
        // 2 s: one it answers later is not a refusal (ALoginAnsweredOnlyAfterTheLimitIsUnansweredNotRefused).
        const std::string failure = startFailure(tunnel, 5);
        EXPECT_EQ(failure, c.expected);
        EXPECT_LT(clock.elapsed(), 10'000);
        EXPECT_EQ(failure.find(server.password().toStdString()), std::string::npos);
        EXPECT_EQ(runTask([&] { return SSHTunnel::canLogIn(QStringLiteral("127.0.0.1"), c.credentials, 5, route); }),
                  c.login);
    }
}

TEST_F(SSHTunnelTest, AMismatchedHostKeySendsNothingOfTheCredentials)
{
    SSHCredentials otherKey = credentials();
    otherKey.fingerprint = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), otherKey, routeTo(9));
    EXPECT_EQ(startFailure(tunnel), "The camera's SSH host key does not match the one it reported over Bluetooth.");
    // sshd logs every authentication request it receives, with the user's name; that none comes
    // only time can show.
    std::this_thread::sleep_for(300ms);
    const QString log = server.log();
    EXPECT_FALSE(log.contains(QStringLiteral("userauth-request"))) << log.toStdString();
    EXPECT_FALSE(log.contains(server.user())) << log.toStdString();
}

TEST(SSHTunnelRSA, AServerWithOnlyAnRSAKeyIsCheckedByItsFingerprintLikeAnyOther)
{
    // RSA keys are signed with SHA-2, as a modern server requires.
    SSHServer server(QStringLiteral("rsa"));
    REQUIRE_SSH_SERVER(server);
    const SSHTunnel::Route route {server.port, QStringLiteral("127.0.0.1"), 9, {}, {}};
    SSHTunnel matching(QStringLiteral("127.0.0.1"), {server.user(), server.password(), server.fingerprint}, route);
    EXPECT_EQ(startFailure(matching), "ok");
    SSHTunnel other(QStringLiteral("127.0.0.1"),
                    {server.user(), server.password(), QStringLiteral("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC")},
                    route);
    EXPECT_EQ(startFailure(other), "The camera's SSH host key does not match the one it reported over Bluetooth.");
}

TEST_F(SSHTunnelTest, ARefusedDestinationClosesThatClientAndTheTunnelKeepsServing)
{
    // Held from the start: a port only found free could be taken by any socket on this computer
    // (the tunnel's own listener too) before the echo listens on it.
    const int later = reservePort();
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(portOf(later)));
    const uint16_t port = runTask([&] { return tunnel.start(5); });
    const int refused = connectTo(port);
    EXPECT_TRUE(closedWithin(refused, 5s));
    ::close(refused);

    LoopbackPeer echo(later, LoopbackPeer::Kind::echo);
    const int client = connectTo(port);
    ASSERT_TRUE(sendAll(client, "hello"));
    EXPECT_EQ(receiveUpTo(client, 5), "hello") << server.log().toStdString();
    ::close(client);
}

TEST_F(SSHTunnelTest, EveryQueuedByteIsDeliveredWhenOneSideCloses)
{
    const QByteArray bytes = pattern(8 << 20, 3);
    {
        SCOPED_TRACE("a client that closes with bytes still queued toward the camera");
        LoopbackPeer sink(LoopbackPeer::Kind::silent);
        SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(sink.port()));
        const uint16_t port = runTask([&] { return tunnel.start(5); });
        const int client = connectTo(port);
        ASSERT_TRUE(sendAll(client, bytes));
        ::close(client);
        EXPECT_TRUE(testsupport::waitUntil([&] { return sink.received() >= bytes.size(); }));
        EXPECT_EQ(sink.received(), bytes.size());
    }
    {
        SCOPED_TRACE("a channel at its end with bytes still due to the client");
        LoopbackPeer source(LoopbackPeer::Kind::greetAndClose, 0, bytes);
        SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(source.port()));
        const uint16_t port = runTask([&] { return tunnel.start(5); });
        const int client = connectTo(port);
        // The client reads only after the camera's side has long ended.
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(receiveUpTo(client, bytes.size() + 1) == bytes);
        ::close(client);
    }
}

// The processor time the tunnel's thread has used so far, in clock ticks.
long tunnelThreadTicks()
{
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "brimstow.ssh")
            continue;
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // After the command in parentheses: state is field 3, utime and stime are 14 and 15.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLong() + fields.value(12).toLong();
    }
    return -1;
}

TEST_F(SSHTunnelTest, AChannelThatOpensSlowlyNeitherStallsTheOtherNorSpins)
{
    // The destination takes one connection and echoes it; after that its queue is full, so the
    // server's connection for a second channel waits unanswered.
    const int destination = listenOn(0);
    ::listen(destination, 0);
    std::thread echoOne([destination] {
        pollfd ready {destination, POLLIN, 0};
        if (::poll(&ready, 1, 10'000) <= 0)
            return;
        const int connection = ::accept4(destination, nullptr, nullptr, SOCK_CLOEXEC);
        std::vector<char> chunk(1 << 16);
        for (ssize_t got; (got = ::recv(connection, chunk.data(), chunk.size(), 0)) > 0;) {
            if (!sendAll(connection, QByteArray(chunk.data(), got)))
                break;
        }
        ::close(connection);
    });
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(portOf(destination)));
    const uint16_t port = runTask([&] { return tunnel.start(5); });
    const int first = connectTo(port);
    ASSERT_TRUE(sendAll(first, "ping"));
    ASSERT_EQ(receiveUpTo(first, 4), "ping");
    std::vector<int> stuffings;
    for (int i = 0; i < 3; ++i) {
        stuffings.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(portOf(destination));
        ::connect(stuffings.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The kernel shows no sign of the stuffing handshakes settling: time stands for it.
    std::this_thread::sleep_for(100ms);

    const int second = connectTo(port);
    // The tunnel takes the second client and asks for its channel; nothing outside the tunnel
    // shows the request going unanswered, so time stands for it.
    std::this_thread::sleep_for(300ms);
    const long ticksBefore = tunnelThreadTicks();
    QElapsedTimer clock;
    clock.start();
    const QByteArray bytes = pattern(4 << 20, 4);
    std::thread sender([first, &bytes] { sendAll(first, bytes); });
    EXPECT_TRUE(receiveUpTo(first, bytes.size(), 3s) == bytes);
    sender.join();
    EXPECT_LT(clock.elapsed(), 3000);
    // Idle while the second channel still waits: a spinning thread would take all of a core.
    std::this_thread::sleep_for(1s);
    const double busy = double(tunnelThreadTicks() - ticksBefore) / double(::sysconf(_SC_CLK_TCK));
    EXPECT_LT(busy, 0.5 * double(clock.elapsed()) / 1000);
    ::close(second);
    ::close(first);
    echoOne.join();
    for (const int stuffing : stuffings)
        ::close(stuffing);
    ::close(destination);
}

TEST_F(SSHTunnelTest, TakesOnlyTwoClientsOfThisProcess)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
    const uint16_t port = runTask([&] { return tunnel.start(5); });
    const int first = connectTo(port);
    const int second = connectTo(port);
    ASSERT_TRUE(sendAll(first, "one") && sendAll(second, "two"));
    EXPECT_EQ(receiveUpTo(first, 3), "one");
    EXPECT_EQ(receiveUpTo(second, 3), "two");

    const int third = connectTo(port);
    EXPECT_TRUE(closedWithin(third, 5s));
    ::close(third);

    // Another process on this computer gets nothing through, even while a place is free.
    ::close(second);
    std::this_thread::sleep_for(200ms);
    ChildProcess stranger([port](ChildProcess& self) {
        const int client = connectTo(port);
        sendAll(client, "stranger");
        self.send(closedWithin(client, 5s) ? "closed" : "served");
        return 0;
    });
    EXPECT_EQ(stranger.receive(), "closed");
    EXPECT_EQ(stranger.wait(), 0);

    // The first client was never disturbed.
    ASSERT_TRUE(sendAll(first, "still"));
    EXPECT_EQ(receiveUpTo(first, 5), "still");
    ::close(first);
}

TEST_F(SSHTunnelTest, AServerThatClosesMidTransferEndsTheTunnelAndClosesItsClients)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
    const uint16_t port = runTask([&] { return tunnel.start(5); });
    const int client = connectTo(port);
    ASSERT_TRUE(sendAll(client, "ping"));
    EXPECT_EQ(receiveUpTo(client, 4), "ping");

    const QList<qint64> sessions = server.sessions();
    ASSERT_FALSE(sessions.isEmpty());
    for (const qint64 session : sessions)
        ::kill(pid_t(session), SIGKILL);
    EXPECT_TRUE(closedWithin(client, 5s));
    ::close(client);
    EXPECT_TRUE(testsupport::waitUntil([] { return tunnelThreads() == 0; }));
    EXPECT_EQ(connectTo(port), -1);
}

TEST_F(SSHTunnelTest, AReleasedTunnelLeavesNoThreadPortOrSession)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    uint16_t port = 0;
    int client = -1;
    {
        SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
        port = runTask([&] { return tunnel.start(5); });
        client = connectTo(port);
        ASSERT_TRUE(sendAll(client, "ping"));
        EXPECT_EQ(receiveUpTo(client, 4), "ping");
        EXPECT_EQ(tunnelThreads(), 1);
        QElapsedTimer clock;
        clock.start();
        tunnel.stop();
        tunnel.stop();
        EXPECT_LT(clock.elapsed(), 100);
    }
    EXPECT_TRUE(testsupport::waitUntil([] { return tunnelThreads() == 0; }));
    EXPECT_EQ(connectTo(port), -1);
    EXPECT_TRUE(closedWithin(client, 100ms));
    ::close(client);
    EXPECT_TRUE(server.sessions().isEmpty()) << server.log().toStdString();
}

// A listener whose queue of unaccepted connections is full, so that a further connection to it
// stays unanswered: two stuffing connections are left pending on it.
struct UnansweredPort {
    UnansweredPort() : listener(listenOn(0))
    {
        ::listen(listener, 0);
        for (int& stuffing : stuffings) {
            stuffing = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(portOf(listener));
            ::connect(stuffing, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        std::this_thread::sleep_for(100ms);
    }
    ~UnansweredPort()
    {
        for (const int stuffing : stuffings)
            ::close(stuffing);
        ::close(listener);
    }

    int listener;
    int stuffings[3] = {};
};

// Holds every tunnel's thread before its goodbye while it lives.
struct HeldGoodbye {
    explicit HeldGoodbye(std::chrono::milliseconds delay) { SSHTunnel::setGoodbyeDelayForTests(delay); }
    ~HeldGoodbye() { SSHTunnel::setGoodbyeDelayForTests({}); }
    HeldGoodbye(const HeldGoodbye&) = delete;
    HeldGoodbye& operator=(const HeldGoodbye&) = delete;
};

TEST_F(SSHTunnelTest, ReleasingATunnelWaitsForItsThreadEvenWhenItsGoodbyeIsSlow)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    LoopbackPeer bannerOnly(LoopbackPeer::Kind::greetAndWait, 0, "SSH-2.0-OpenSSH_9.2\r\n");
    const struct {
        const char* name;
        uint16_t sshPort;
        bool carriesAClient;
    } cases[] = {
        {"while it waits to read from a client", server.port, true},
        {"while the key exchange waits", bannerOnly.port(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SSHTunnel::Route route = routeTo(echo.port());
        route.sshPort = c.sshPort;
        auto tunnel = std::make_unique<SSHTunnel>(QStringLiteral("127.0.0.1"), credentials(), route);
        SSHTunnel* const started = tunnel.get();
        auto starting = startTask([started] { return started->start(15); });
        int client = -1;
        if (c.carriesAClient) {
            client = connectTo(runTask(std::move(starting)));
            ASSERT_TRUE(sendAll(client, "ping"));
            EXPECT_EQ(receiveUpTo(client, 4), "ping");
        } else {
            std::this_thread::sleep_for(300ms);
        }
        {
            const HeldGoodbye held(500ms);
            QElapsedTimer clock;
            clock.start();
            tunnel.reset();
            EXPECT_GE(clock.elapsed(), 500);
            // A thread left running would still be in libssh when the program ends.
            EXPECT_EQ(tunnelThreads(), 0);
        }
        if (c.carriesAClient) {
            EXPECT_TRUE(closedWithin(client, 100ms));
            ::close(client);
        } else {
            EXPECT_THROW(runTask(std::move(starting)), CancellationError);
        }
    }
}

TEST_F(SSHTunnelTest, StopOrReleaseDuringSetupEndsItPromptlyWithoutAPort)
{
    const UnansweredPort unanswered;
    LoopbackPeer silent(LoopbackPeer::Kind::silent);
    LoopbackPeer bannerOnly(LoopbackPeer::Kind::greetAndWait, 0, "SSH-2.0-OpenSSH_9.2\r\n");
    LoopbackPeer slow(LoopbackPeer::Kind::slowRelay, 0, {}, server.port, 150ms);
    const struct {
        const char* name;
        uint16_t sshPort;
        std::chrono::milliseconds stopAfter;
        bool release;
    } cases[] = {
        {"while connecting", portOf(unanswered.listener), 300ms, false},
        {"while the server says nothing", silent.port(), 300ms, false},
        {"while the key exchange waits", bannerOnly.port(), 300ms, true},
        {"early in a slow handshake", slow.port(), 300ms, false},
        {"late in a slow setup", slow.port(), 1500ms, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SSHTunnel::Route route {c.sshPort, QStringLiteral("127.0.0.1"), 9, {}, {}};
        auto tunnel = std::make_unique<SSHTunnel>(QStringLiteral("127.0.0.1"), credentials(), route);
        QTimer::singleShot(c.stopAfter, [&tunnel, &c] {
            if (c.release)
                tunnel.reset();
            else
                tunnel->stop();
        });
        QElapsedTimer clock;
        clock.start();
        SSHTunnel* const started = tunnel.get();
        EXPECT_THROW(runTask([started] { return started->start(15); }, 20s), CancellationError);
        EXPECT_LT(clock.elapsed(), c.stopAfter.count() + 2000);
        tunnel.reset();
        EXPECT_TRUE(testsupport::waitUntil([&] { return tunnelThreads() == 0 && server.sessions().isEmpty(); }));
        EXPECT_EQ(tunnelThreads(), 0);
        EXPECT_TRUE(server.sessions().isEmpty()) << server.log().toStdString();
    }
}

TEST_F(SSHTunnelTest, ATimeLimitBelowASecondHolds)
{
    LoopbackPeer silent(LoopbackPeer::Kind::silent);
    const SSHTunnel::Route route {silent.port(), QStringLiteral("127.0.0.1"), 9, {}, {}};
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), route);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(startFailure(tunnel, 0.5), "The camera's SSH handshake failed.");
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_LT(clock.elapsed(), 5000);
}

// Two idle tunnels, each carrying a client, past four keepalive periods: the one whose camera
// answers stays up; the one whose camera falls silent (its SSH server's processes stopped, the
// connection left open, so that only the missing answers tell) ends three unanswered keepalives,
// 30 s, after it went quiet, and closes its client.
TEST_F(SSHTunnelTest, AnIdleTunnelStaysUpAcrossItsKeepalivesAndEndsWhenTheyGoUnanswered)
{
    SSHServer silentServer;
    REQUIRE_SSH_SERVER(silentServer);
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
    SSHTunnel::Route silentRoute = routeTo(echo.port());
    silentRoute.sshPort = silentServer.port;
    SSHTunnel silentTunnel(QStringLiteral("127.0.0.1"), {server.user(), server.password(), silentServer.fingerprint},
                           silentRoute);
    const int client = connectTo(runTask([&] { return tunnel.start(5); }));
    const int silentClient = connectTo(runTask([&] { return silentTunnel.start(5); }));
    for (const int each : {client, silentClient}) {
        ASSERT_TRUE(sendAll(each, "before"));
        EXPECT_EQ(receiveUpTo(each, 6), "before");
    }

    const QList<qint64> stopped = silentServer.sessions();
    ASSERT_FALSE(stopped.isEmpty());
    for (const qint64 process : stopped)
        ::kill(pid_t(process), SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(closedWithin(silentClient, 50s));
    EXPECT_GE(clock.elapsed(), 25'000);
    ::close(silentClient);
    for (const qint64 process : stopped)
        ::kill(pid_t(process), SIGCONT);

    ASSERT_TRUE(sendAll(client, "after"));
    EXPECT_EQ(receiveUpTo(client, 5), "after");
    ::close(client);
    for (int waited = 0; waited < 30 && tunnelThreads() > 1; ++waited)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(tunnelThreads(), 1);
    EXPECT_TRUE(server.log().contains(QStringLiteral("rtype keepalive@openssh.com want_reply 1")));
}

// The flags of this process's socket connected to `port` on 127.0.0.1; -1 when there is none.
int flagsOfConnectionTo(uint16_t port)
{
    for (const QString& entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const int descriptor = entry.toInt();
        sockaddr_in peer {};
        socklen_t size = sizeof peer;
        if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET
            && ntohs(peer.sin_port) == port)
            return ::fcntl(descriptor, F_GETFL);
    }
    return -1;
}

// libssh makes its socket blocking once connected; a pump whose send waited there for a camera
// that stopped reading could neither stop nor send its keepalives.
TEST_F(SSHTunnelTest, TheConnectionToTheCameraStaysNonBlockingOnceLoggedIn)
{
    LoopbackPeer echo(LoopbackPeer::Kind::echo);
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(echo.port()));
    runTask([&] { return tunnel.start(5); });
    const int flags = flagsOfConnectionTo(server.port);
    ASSERT_NE(flags, -1);
    EXPECT_TRUE(flags & O_NONBLOCK);
}

// A wrong password's refusal, which the server's PAM holds back for about 2 s, comes after a
// 1-second limit: the camera did not answer the login in time, and did not refuse it, which the
// login check and the text both say.
TEST_F(SSHTunnelTest, ALoginAnsweredOnlyAfterTheLimitIsUnansweredNotRefused)
{
    SSHCredentials wrongPassword = credentials();
    wrongPassword.password += u'x';
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), wrongPassword, routeTo(9));
    EXPECT_EQ(startFailure(tunnel, 1), "The camera did not answer the SSH login.");
    EXPECT_EQ(runTask([&] { return SSHTunnel::canLogIn(QStringLiteral("127.0.0.1"), wrongPassword, 1, routeTo(9)); }),
              SSHLogin::unanswered);
}

TEST_F(SSHTunnelTest, StopAfterAFailedStartDoesNothing)
{
    SSHCredentials wrongPassword = credentials();
    wrongPassword.password += u'x';
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), wrongPassword, routeTo(9));
    EXPECT_EQ(startFailure(tunnel), "The camera refused the SSH login.");
    tunnel.stop();
    tunnel.stop();
    // The thread ends right after it reported.
    EXPECT_TRUE(testsupport::waitUntil([] { return tunnelThreads() == 0; }));
}

QCoro::Task<bool> never()
{
    co_return false;
}

TEST_F(SSHTunnelTest, CarriesAPTPSessionAndAWholeDownloadFromTheCamera)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00003.ARW", 3'000'000, 1'700'000'300);
    CameraEmulator camera({card.path()});
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"), credentials(), routeTo(camera.port()));
    const uint16_t port = runTask([&] { return tunnel.start(5); });

    PTPSession session("127.0.0.1", port, testGUID);
    runTask([&] { return connectSession(session); });
    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
    ASSERT_EQ(files.size(), 1);
    QTemporaryDir vault;
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    const QString written = runTask([&] {
        return CameraDownload::download(session, files[0], vault.path(), std::nullopt, 1 << 20, std::nullopt, {},
                                        std::move(shouldYield), {});
    });
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes);
    session.cancel();
}

} // namespace
