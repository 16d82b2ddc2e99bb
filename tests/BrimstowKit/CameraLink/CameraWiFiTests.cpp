// Joining a camera's access point over a fake Wi-Fi service, with short time limits, and the
// service probe against a listener on this computer's loopback.

#include "BrimstowKit/CameraLink/CameraWiFi.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"

#include "support/RunTask.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using kit::CameraWiFi;
using kit::FakeWiFiNetwork;
using namespace std::chrono_literals;

namespace {

CameraWiFi::Limits quick()
{
    CameraWiFi::Limits limits;
    limits.attempt = 2;
    limits.retryPause = 20ms;
    limits.reachPause = 20ms;
    limits.probeLimit = 200ms;
    limits.systemJoinPause = 10ms;
    return limits;
}

class CameraWiFiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
        m_network.interface = QStringLiteral("lo");
        m_network.current = QStringLiteral("home");
        m_network.visible = {QStringLiteral("CAM-AP")};
    }

    // The join of CAM-AP with the service on the loopback listener; counts the join requests.
    QCoro::Task<bool> join(kit::CancellationToken token = {}, double reachWithin = 1, bool waitForSystemJoin = false)
    {
        CameraWiFi wifi = co_await CameraWiFi::make(m_network, quick());
        std::function<void()> onJoinRequest = [this] { ++m_requests; };
        co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"),
                                     reachWithin, m_server.serverPort(), waitForSystemJoin, std::move(onJoinRequest),
                                     token);
    }

    // The join, cancelled `delay` after it starts.
    QCoro::Task<bool> joinCancelledAfter(std::chrono::milliseconds delay, bool waitForSystemJoin = false)
    {
        kit::CancellationSource source;
        auto cancelling = [&source, delay]() -> QCoro::Task<> {
            co_await kit::sleepFor(delay);
            source.cancel();
        };
        QCoro::Task<> canceller = cancelling();
        std::exception_ptr error;
        bool result = false;
        try {
            result = co_await join(source.token(), 1, waitForSystemJoin);
        } catch (...) {
            error = std::current_exception();
        }
        co_await canceller;
        if (error)
            std::rethrow_exception(error);
        co_return result;
    }

    static QString failure(const std::function<void()>& run)
    {
        try {
            run();
        } catch (const kit::ProtocolError& error) {
            return error.message();
        }
        return QString();
    }

    FakeWiFiNetwork m_network;
    QTcpServer m_server;
    int m_requests = 0;
};

} // namespace

TEST_F(CameraWiFiTest, JoinsAndReachesTheService)
{
    EXPECT_FALSE(runTask([&] { return join(); }));
    EXPECT_EQ(m_network.calls, QStringList {"join CAM-AP"});
    EXPECT_EQ(m_requests, 1);
    EXPECT_EQ(m_network.current, QStringLiteral("CAM-AP"));
}

// Already on the camera's network: nothing is asked.
TEST_F(CameraWiFiTest, AlreadyOnTheNetworkAsksNothing)
{
    m_network.current = QStringLiteral("CAM-AP");
    EXPECT_TRUE(runTask([&] { return join(); }));
    EXPECT_TRUE(m_network.calls.isEmpty());
    EXPECT_EQ(m_requests, 0);
}

// A remembered network is left to the system to join only when asked to wait and the interface
// is on no network; the system gets 15 looks, one per pause, after the first look at the network.
TEST_F(CameraWiFiTest, KnownNetworkWaitsForTheSystemsOwnJoin)
{
    const struct {
        const char* name;
        bool remembered;
        bool wait;
        std::optional<QString> current;
        int systemJoinAfter; // looks at the current network before the system is on CAM-AP
        bool joinedBySystem;
    } cases[] = {
        {"joined by the system at the third check", true, true, std::nullopt, 4, true},
        {"joined by the system at the fifteenth check", true, true, std::nullopt, 16, true},
        {"not joined within fifteen checks", true, true, std::nullopt, 17, false},
        {"on another network", true, true, QStringLiteral("home"), 2, false},
        {"not waiting", true, false, std::nullopt, 2, false},
        {"not remembered", false, true, std::nullopt, 2, false},
    };
    for (const auto& test : cases) {
        m_network.calls.clear();
        m_requests = 0;
        m_network.current = test.current;
        m_network.remembered = test.remembered ? QStringList {"CAM-AP"} : QStringList {};
        m_network.systemJoins = QStringLiteral("CAM-AP");
        m_network.systemJoinAfter = test.systemJoinAfter;
        EXPECT_EQ(runTask([&] { return join({}, 1, test.wait); }), test.joinedBySystem) << test.name;
        EXPECT_EQ(m_requests, test.joinedBySystem ? 0 : 1) << test.name;
        EXPECT_EQ(m_network.calls, test.joinedBySystem ? QStringList {} : QStringList {"join CAM-AP"}) << test.name;
    }
}

// Cancelled while waiting for the system's own join: the wait ends there, nothing is asked.
TEST_F(CameraWiFiTest, ACancelledSystemJoinWaitAsksNothing)
{
    m_network.current.reset();
    m_network.remembered = {QStringLiteral("CAM-AP")};
    EXPECT_THROW(runTask([&] { return joinCancelledAfter(50ms, true); }), kit::CancellationError);
    EXPECT_EQ(m_requests, 0);
    EXPECT_TRUE(m_network.calls.isEmpty());
}

TEST_F(CameraWiFiTest, FailuresCarryTheirTexts)
{
    m_network.visible.clear();
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }),
              QStringLiteral("The camera's Wi-Fi network was not found."));
    EXPECT_EQ(m_network.calls.size(), 6);

    m_network.calls.clear();
    m_network.refusal =
        QStringLiteral("Not authorized to control networking. (org.freedesktop.NetworkManager.PermissionDenied)");
    m_network.refusals = 1; // the first try's error stays the last one while later tries miss
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }),
              QStringLiteral("Joining the camera's Wi-Fi failed: Not authorized to control networking. "
                             "(org.freedesktop.NetworkManager.PermissionDenied)."));
    m_network.refusal = QStringLiteral("Secrets were required.");
    m_network.refusals = 0;
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }),
              QStringLiteral("Joining the camera's Wi-Fi failed: Secrets were required."));

    m_network.refusal.reset();
    m_network.visible = {QStringLiteral("CAM-AP")};
    m_server.close();
    EXPECT_EQ(failure([&] { runTask([&] { return join({}, 0.3); }); }),
              QStringLiteral("Camera PTP/IP endpoint did not become reachable after Wi-Fi join."));

    m_network.interface.reset();
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }), QStringLiteral("No Wi-Fi interface found."));

    // The interface the join was made for is gone when it starts: nothing is asked.
    m_network.calls.clear();
    m_network.interface = QStringLiteral("lo");
    m_network.current.reset();
    auto renamed = [&]() -> QCoro::Task<bool> {
        CameraWiFi wifi = co_await CameraWiFi::make(m_network, quick());
        m_network.interface = QStringLiteral("wlan1");
        std::function<void()> onJoinRequest = [] {};
        co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"), 1,
                                     m_server.serverPort(), false, std::move(onJoinRequest));
    };
    EXPECT_EQ(failure([&] { runTask(renamed); }), QStringLiteral("No Wi-Fi interface found."));
    EXPECT_TRUE(m_network.calls.isEmpty());
}

// A service that cancels the join while it is asked whether it remembers the network.
class CancellingWhenAsked : public FakeWiFiNetwork {
public:
    kit::CancellationSource source;
    QCoro::Task<bool> remembers(QString ssid) override
    {
        Q_UNUSED(ssid);
        source.cancel();
        co_return false;
    }
};

// Cancelled before the first own join request: it is not announced; a join without a callback
// for it goes ahead.
TEST_F(CameraWiFiTest, TheJoinRequestIsAnnouncedOnlyWhenItIsMade)
{
    CancellingWhenAsked network;
    network.interface = QStringLiteral("lo");
    network.visible = {QStringLiteral("CAM-AP")};
    int announced = 0;
    auto cancelled = [&]() -> QCoro::Task<bool> {
        CameraWiFi wifi = co_await CameraWiFi::make(network, quick());
        std::function<void()> onJoinRequest = [&announced] { ++announced; };
        co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"), 1,
                                     m_server.serverPort(), true, std::move(onJoinRequest), network.source.token());
    };
    EXPECT_THROW(runTask(cancelled), kit::CancellationError);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(network.calls.isEmpty());

    auto unannounced = [&]() -> QCoro::Task<bool> {
        CameraWiFi wifi = co_await CameraWiFi::make(m_network, quick());
        co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"), 1,
                                     m_server.serverPort(), false, std::function<void()>());
    };
    EXPECT_FALSE(runTask(unannounced));
    EXPECT_EQ(m_network.calls, QStringList {"join CAM-AP"});
}

// A network that is never found is looked for until the search limit has passed, not for six
// tries: no try starts after it. A refusal recorded meanwhile keeps every try.
TEST_F(CameraWiFiTest, AMissingNetworkIsLookedForWithinTheSearchLimit)
{
    const struct {
        const char* name;
        std::optional<QString> refusal;
        int tries;
        const char* failure;
    } cases[] = {
        {"never found", std::nullopt, 2, "The camera's Wi-Fi network was not found."},
        {"refused, then not found", QStringLiteral("Secrets were required."), 6,
         "Joining the camera's Wi-Fi failed: Secrets were required."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        m_network.calls.clear();
        m_network.visible.clear();
        m_network.refusal = test.refusal;
        m_network.refusals = 1;
        // Each try looks for 500 ms, as a scan does; the second starts well before the 750 ms are
        // over, a third would start well after.
        m_network.joinTime = 500ms;
        CameraWiFi::Limits limits = quick();
        limits.attempt = 10;
        limits.retryPause = 10ms;
        limits.searchLimit = 750ms;
        auto joining = [&]() -> QCoro::Task<bool> {
            CameraWiFi wifi = co_await CameraWiFi::make(m_network, limits);
            std::function<void()> onJoinRequest;
            co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"),
                                         QStringLiteral("127.0.0.1"), 1, m_server.serverPort(), false,
                                         std::move(onJoinRequest));
        };
        EXPECT_EQ(failure([&] { runTask(joining); }), QString::fromUtf8(test.failure));
        EXPECT_EQ(m_network.calls.size(), test.tries);
    }
}

// A join that completes only after the limit is undone: the previous connection is back.
TEST_F(CameraWiFiTest, AJoinCompletedAfterTheLimitIsLeftAgain)
{
    m_network.joinTime = 2500ms;
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }), QStringLiteral("Joining the camera Wi-Fi timed out."));
    EXPECT_EQ(m_network.calls, (QStringList {"join CAM-AP", "leave /active/1"}));
    EXPECT_EQ(m_network.current, QStringLiteral("home"));
}

// Cancelled while waiting for the join: it is undone, and no further try is made.
TEST_F(CameraWiFiTest, ACancelledJoinIsLeftAgain)
{
    m_network.joinTime = 300ms;
    EXPECT_THROW(runTask([&] { return joinCancelledAfter(100ms); }), kit::CancellationError);
    EXPECT_EQ(m_network.calls, (QStringList {"join CAM-AP", "leave /active/1"}));
    EXPECT_EQ(m_network.current, QStringLiteral("home"));
}

// The approval is the service's answer with its note; without a Wi-Fi interface nothing is asked.
TEST_F(CameraWiFiTest, ApprovalProbeAsksTheServiceOnlyWithAWiFiInterface)
{
    m_network.approvalAnswer = {kit::WiFiApproval::refused, QStringLiteral("what the service said")};
    kit::CameraWiFiApproval probe = runTask([&] { return CameraWiFi::probeApproval(m_network); });
    EXPECT_EQ(probe.approval, CameraWiFi::Approval::refused);
    EXPECT_EQ(probe.notes, QStringList {"what the service said"});

    m_network.interface.reset();
    probe = runTask([&] { return CameraWiFi::probeApproval(m_network); });
    EXPECT_EQ(probe.approval, CameraWiFi::Approval::notAsked);
    EXPECT_EQ(probe.notes, QStringList {"no Wi-Fi interface"});
}

TEST_F(CameraWiFiTest, ProbeAnswersOnlyWhatListens)
{
    const quint16 port = m_server.serverPort();
    EXPECT_TRUE(
        runTask([&] { return CameraWiFi::reachable(QStringLiteral("127.0.0.1"), port, QStringLiteral("lo"), 500ms); }));
    m_server.close();
    EXPECT_FALSE(
        runTask([&] { return CameraWiFi::reachable(QStringLiteral("127.0.0.1"), port, QStringLiteral("lo"), 500ms); }));
    EXPECT_FALSE(runTask(
        [&] { return CameraWiFi::reachable(QStringLiteral("not an address"), port, QStringLiteral("lo"), 500ms); }));
}
