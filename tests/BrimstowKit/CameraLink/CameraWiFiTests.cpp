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
    QCoro::Task<bool> join(kit::CancellationToken token = {}, double reachWithin = 1)
    {
        CameraWiFi wifi = co_await CameraWiFi::make(m_network, quick());
        std::function<void()> onJoinRequest = [this] { ++m_requests; };
        co_return co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"),
                                     reachWithin, m_server.serverPort(), std::move(onJoinRequest), token);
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

TEST_F(CameraWiFiTest, FailuresCarryTheirTexts)
{
    m_network.visible.clear();
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }),
              QStringLiteral("The camera's Wi-Fi network was not found."));
    EXPECT_EQ(m_network.calls.size(), 6);

    m_network.calls.clear();
    m_network.refusal = QStringLiteral("Not authorized to control networking.");
    m_network.refusals = 1; // the first try's error stays the last one while later tries miss
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }),
              QStringLiteral("Joining the camera's Wi-Fi failed: Not authorized to control networking."));

    m_network.refusal.reset();
    m_network.visible = {QStringLiteral("CAM-AP")};
    m_server.close();
    EXPECT_EQ(failure([&] { runTask([&] { return join({}, 0.3); }); }),
              QStringLiteral("Camera PTP/IP endpoint did not become reachable after Wi-Fi join."));

    m_network.interface.reset();
    EXPECT_EQ(failure([&] { runTask([&] { return join(); }); }), QStringLiteral("No Wi-Fi interface found."));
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
    kit::CancellationSource source;
    auto cancelling = [&]() -> QCoro::Task<> {
        co_await kit::sleepFor(100ms);
        source.cancel();
    };
    auto both = [&]() -> QCoro::Task<bool> {
        QCoro::Task<> canceller = cancelling();
        std::exception_ptr error;
        bool result = false;
        try {
            result = co_await join(source.token());
        } catch (...) {
            error = std::current_exception();
        }
        co_await canceller;
        if (error)
            std::rethrow_exception(error);
        co_return result;
    };
    EXPECT_THROW(runTask(both), kit::CancellationError);
    EXPECT_EQ(m_network.calls, (QStringList {"join CAM-AP", "leave /active/1"}));
    EXPECT_EQ(m_network.current, QStringLiteral("home"));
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
