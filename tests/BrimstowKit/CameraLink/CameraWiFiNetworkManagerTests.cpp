// Joining a camera's access point through NetworkManager, on python3-dbusmock's networkmanager
// template: the mock's Wi-Fi device is this computer's loopback interface, where a listener stands
// in for the camera's service.

#include "BrimstowKit/CameraLink/CameraWiFi.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include "support/NetworkManagerMock.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"

#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

using kit::CameraWiFi;
using namespace std::chrono_literals;

namespace {

class CameraWiFiNetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!NetworkManagerMock::available())
            SKIP_UNLESS_CI("needs dbus-daemon and python3-dbusmock");
        ASSERT_NO_FATAL_FAILURE(m_mock.start());
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
        m_device = m_mock.addWiFi(QStringLiteral("lo"));
        m_home = m_mock.homeConnection(m_device);
        m_mock.activeOver(m_device, m_home, QStringLiteral("homeActive"),
                          QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
        m_mock.addAccessPoint(m_device, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    }

    // Joins CAM-AP and waits for the listener, tells whether NetworkManager was on CAM-AP then,
    // and leaves it again.
    QCoro::Task<bool> join(CameraWiFi::Limits limits, bool* joinedCamera = nullptr, kit::CancellationToken token = {})
    {
        kit::NetworkManagerWiFi network(m_mock.bus());
        CameraWiFi wifi = co_await CameraWiFi::make(network, limits);
        std::function<void()> onJoinRequest = [] {};
        const bool bySystem =
            co_await wifi.join(QStringLiteral("CAM-AP"), QStringLiteral("secret"), QStringLiteral("127.0.0.1"), 2,
                               m_server.serverPort(), false, std::move(onJoinRequest), std::move(token));
        if (joinedCamera)
            *joinedCamera = co_await network.currentSSID() == QStringLiteral("CAM-AP");
        co_await wifi.leave();
        co_return bySystem;
    }

    NetworkManagerMock m_mock;
    QTcpServer m_server;
    QString m_device;
    QString m_home;
};

} // namespace

// The join goes through NetworkManager to the camera's network and the service there; leaving it
// brings the home network back.
TEST_F(CameraWiFiNetworkManagerTest, JoinsTheCamerasNetworkAndLeavesItForTheHomeOne)
{
    m_mock.addVolatileActivation();
    bool joinedCamera = false;
    EXPECT_FALSE(runTask([&] { return join({}, &joinedCamera); }));
    EXPECT_TRUE(joinedCamera);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// NetworkManager completes the activation only after the time limit: the connection is undone
// before the failure reaches the caller, and the home network is back.
TEST_F(CameraWiFiNetworkManagerTest, AnActivationAfterTheLimitIsUndone)
{
    m_mock.addVolatileActivation(QStringLiteral("__import__('time').sleep(1)\n"));
    CameraWiFi::Limits limits;
    limits.attempt = 0.3;
    try {
        runTask([&] { return join(limits); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Joining the camera Wi-Fi timed out."));
    }
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// An activation that NetworkManager ends is a failed try: the next try asks again, and when every
// try fails the join fails with NetworkManager's reason.
TEST_F(CameraWiFiNetworkManagerTest, AFailedActivationIsTriedAgain)
{
    CameraWiFi::Limits limits;
    limits.retryPause = 20ms;
    limits.tries = 3;
    m_mock.addActivationEnding({{4, 9}, {2, 0}}, 100);
    bool joinedCamera = false;
    EXPECT_FALSE(runTask([&] { return join(limits, &joinedCamera); }));
    EXPECT_TRUE(joinedCamera);
    EXPECT_EQ(m_mock.callCount(QStringLiteral("AddAndActivateConnection2")), 2);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

TEST_F(CameraWiFiNetworkManagerTest, ActivationsThatAllFailGiveNetworkManagersReason)
{
    CameraWiFi::Limits limits;
    limits.retryPause = 20ms;
    limits.tries = 3;
    m_mock.addActivationEnding({{4, 9}}, 100);
    try {
        runTask([&] { return join(limits); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Joining the camera's Wi-Fi failed: The network's password was "
                                 "missing or not accepted (reason 9)."));
    }
    EXPECT_EQ(m_mock.callCount(QStringLiteral("AddAndActivateConnection2")), 3);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// Cancelled while NetworkManager activates: no further try, and the activation is undone once it
// completes.
TEST_F(CameraWiFiNetworkManagerTest, AJoinCancelledWhileActivatingIsUndone)
{
    m_mock.addActivationEnding({{2, 0}}, 500);
    kit::CancellationSource source;
    QTimer::singleShot(100, [&] { source.cancel(); });
    EXPECT_THROW(runTask([&] { return join({}, nullptr, source.token()); }), kit::CancellationError);
    EXPECT_EQ(m_mock.callCount(QStringLiteral("AddAndActivateConnection2")), 1);
    EXPECT_EQ(m_mock.callCount(QStringLiteral("DeactivateConnection")), 1);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// NetworkManager answers at once but activates only after the time limit: the activation is
// undone and the home network is back.
TEST_F(CameraWiFiNetworkManagerTest, AnActivationCompletedAfterTheLimitIsUndone)
{
    m_mock.addActivationEnding({{2, 0}}, 1500);
    CameraWiFi::Limits limits;
    limits.attempt = 0.8;
    try {
        runTask([&] { return join(limits); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Joining the camera Wi-Fi timed out."));
    }
    EXPECT_EQ(m_mock.callCount(QStringLiteral("DeactivateConnection")), 1);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// NetworkManager begins the activation but its reply never comes: the activation is found by its
// connection's UUID and undone, and the try has failed.
TEST_F(CameraWiFiNetworkManagerTest, AnActivationWithoutAReplyIsUndone)
{
    m_mock.addVolatileActivation(
        QString(),
        QStringLiteral("get_object(ret[1]).Set('org.freedesktop.NetworkManager.Connection.Active', 'Uuid', "
                       "args[0]['connection']['uuid'])\n"
                       "__import__('time').sleep(5.5)\n"));
    CameraWiFi::Limits limits;
    limits.tries = 1;
    try {
        runTask([&] { return join(limits); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Joining the camera's Wi-Fi failed: ")))
            << error.message().toStdString();
    }
    EXPECT_EQ(m_mock.callCount(QStringLiteral("DeactivateConnection")), 1);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// NetworkManager never replies and makes the activation only after the look that follows the
// missing reply: it is undone all the same, up to the join's limit, and the home network is back.
TEST_F(CameraWiFiNetworkManagerTest, AnActivationMadeLaterThanAMissingReplyIsUndone)
{
    m_mock.control(QStringLiteral("AddMethod"),
                   {NetworkManagerMock::nm, QStringLiteral("AddAndActivateConnection2"),
                    QStringLiteral("a{sa{sv}}ooa{sv}"), QStringLiteral("ooa{sv}"),
                    QStringLiteral("GLib = __import__('gi.repository.GLib', fromlist=['GLib'])\n"
                                   "GLib.timeout_add(7000, lambda manager=self, a=args: "
                                   "(manager.add_and_activate_connection(manager, a[0], a[1], a[2]), False)[-1])\n"
                                   "__import__('time').sleep(5.5)\n"
                                   "ret = ('/', '/', {})\n")});
    CameraWiFi::Limits limits;
    limits.tries = 1;
    limits.attempt = 9;
    try {
        runTask([&] { return join(limits); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Joining the camera Wi-Fi timed out."));
    }
    EXPECT_EQ(m_mock.callCount(QStringLiteral("DeactivateConnection")), 1);
    EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
}

// The approval read ahead of camera sessions is NetworkManager's permissions answer.
TEST_F(CameraWiFiNetworkManagerTest, ApprovalProbeReadsThePermissions)
{
    m_mock.control(QStringLiteral("AddMethod"),
                   {NetworkManagerMock::nm, QStringLiteral("GetPermissions"), QString(), QStringLiteral("a{ss}"),
                    QStringLiteral("ret = {'org.freedesktop.NetworkManager.network-control': 'yes', "
                                   "'org.freedesktop.NetworkManager.settings.modify.own': 'yes'}")});
    kit::NetworkManagerWiFi network(m_mock.bus());
    const kit::CameraWiFiApproval probe = runTask([&] { return CameraWiFi::probeApproval(network); });
    EXPECT_EQ(probe.approval, CameraWiFi::Approval::approved);
    EXPECT_EQ(probe.notes, QStringList {"NetworkManager permits network-control yes, settings.modify.own yes"});
}
