// NetworkManagerWiFi against python3-dbusmock's networkmanager template on a private bus that
// stands in for the system bus; each test starts a fresh mock and shapes it through the mock's
// control interface.

#include "BrimstowKit/Platform/WiFiNetwork.h"

#include "BrimstowKit/Base/ProtocolError.h"

#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using kit::NetworkManagerWiFi;
using kit::WiFiApproval;
using kit::WiFiJoin;

namespace {

const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

class NetworkManagerWiFiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || !QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/networkmanager.py")))
            SKIP_UNLESS_CI("needs dbus-daemon and python3-dbusmock");
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:tmpdir=/tmp"});
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(m_daemon.readLine().trimmed());
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("nm-%1").arg(quintptr(this))));
        ASSERT_TRUE(m_bus->isConnected());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(environment);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {"-m", "dbusmock", "--template", "networkmanager", "--system"});
        ASSERT_TRUE(m_mock.waitForStarted(5000));
        for (int tries = 0; tries < 100 && !m_bus->interface()->isServiceRegistered(nm); ++tries)
            QThread::msleep(50);
        ASSERT_TRUE(m_bus->interface()->isServiceRegistered(nm)) << m_mock.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        m_mock.kill();
        m_mock.waitForFinished(5000);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    // Calls the mock's control method on `path`; fails the test when it does not answer.
    QVariant control(const QString& method, const QVariantList& arguments, const QString& path = managerPath)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(nm, path, mockInterface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = m_bus->call(message, QDBus::Block, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }

    void setPermissions(const QString& answer)
    {
        control(QStringLiteral("AddMethod"),
                {nm, QStringLiteral("GetPermissions"), QString(), QStringLiteral("a{ss}"),
                 QStringLiteral("ret = ") + answer});
    }

    void setPrimary(const QString& activePath)
    {
        control(QStringLiteral("SetProperty"),
                {managerPath, nm, QStringLiteral("PrimaryConnection"),
                 QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(activePath))))});
    }

    void addAccessPoint(const QString& wifiDevice, const QString& name, const QString& ssid)
    {
        control(QStringLiteral("AddAccessPoint"),
                {wifiDevice, name, ssid, QStringLiteral("11:22:33:44:55:66"), 2u, 2437u, 54000u,
                 QVariant::fromValue(uchar(80)), 0x100u}); // WPA with a password
    }

    // NetworkManager's call for a connection that is never saved, which the template lacks; it
    // refuses any other kind of connection.
    void addVolatileActivation()
    {
        control(QStringLiteral("AddMethod"),
                {nm, QStringLiteral("AddAndActivateConnection2"), QStringLiteral("a{sa{sv}}ooa{sv}"),
                 QStringLiteral("ooa{sv}"),
                 QStringLiteral(
                     "if args[3].get('persist') != 'volatile':\n"
                     "    raise dbus.exceptions.DBusException('saved', name='org.freedesktop.NetworkManager.Failed')\n"
                     "ret = (*self.add_and_activate_connection(self, args[0], args[1], args[2]), {})")});
    }

    // A settings connection for a network "home" that the Wi-Fi device sees.
    QString homeConnection(const QString& wifiDevice)
    {
        addAccessPoint(wifiDevice, QStringLiteral("homeAP"), QStringLiteral("home"));
        return control(QStringLiteral("AddWiFiConnection"),
                       {wifiDevice, QStringLiteral("home"), QStringLiteral("home"), QStringLiteral("wpa-psk")})
            .toString();
    }

    // An active connection of `connection` over `device` to `accessPoint`, named `name`.
    QString activeOver(const QString& device, const QString& connection, const QString& name,
                       const QString& accessPoint = QStringLiteral("/"))
    {
        return control(QStringLiteral("AddActiveConnection"), {QStringList {device}, connection, accessPoint, name, 2u})
            .toString();
    }

    // The settings connection active on `device`, read straight from the mock.
    QString activeSettings(const QString& device)
    {
        const auto get = [&](const QString& path, const QString& interface, const QString& name) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                nm, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            message.setArguments({interface, name});
            const QDBusMessage reply = m_bus->call(message, QDBus::Block, 5000);
            return reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
        };
        const QString active =
            get(device, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("ActiveConnection"));
        if (active.isEmpty() || active == u"/")
            return QString();
        return get(active, QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
                   QStringLiteral("Connection"));
    }

    QString addEthernet()
    {
        return control(QStringLiteral("AddEthernetDevice"),
                       {QStringLiteral("mock_Ethernet"), QStringLiteral("eth0"), 100})
            .toString();
    }
    QString addWiFi()
    {
        return control(QStringLiteral("AddWiFiDevice"), {QStringLiteral("mock_WiFi"), QStringLiteral("wlan0"), 100})
            .toString();
    }

    NetworkManagerWiFi wifi() { return NetworkManagerWiFi(*m_bus); }

    QProcess m_daemon;
    QProcess m_mock;
    std::unique_ptr<QDBusConnection> m_bus;
};

} // namespace

// The Wi-Fi interface is the device NetworkManager calls Wi-Fi, whatever else is there.
TEST_F(NetworkManagerWiFiTest, WiFiInterfaceIsTheDeviceOfTypeWiFi)
{
    NetworkManagerWiFi network = wifi();
    EXPECT_EQ(runTask([&] { return network.wifiInterface(); }), std::nullopt);
    addEthernet();
    EXPECT_EQ(runTask([&] { return network.wifiInterface(); }), std::nullopt);
    addWiFi();
    EXPECT_EQ(runTask([&] { return network.wifiInterface(); }), std::optional<QString>(QStringLiteral("wlan0")));
}

// The primary connection counts only when it runs over the Wi-Fi device.
TEST_F(NetworkManagerWiFiTest, WiFiIsPrimaryOnlyWhenThePrimaryConnectionUsesIt)
{
    NetworkManagerWiFi network = wifi();
    const QString ethernet = addEthernet();
    const QString wireless = addWiFi();
    const QString home = homeConnection(wireless);
    const QString wired = activeOver(ethernet, home, QStringLiteral("wired"));
    const QString radio = activeOver(wireless, home, QStringLiteral("radio"));
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); })); // no PrimaryConnection at all
    control(QStringLiteral("AddProperty"),
            {nm, QStringLiteral("PrimaryConnection"),
             QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))))});
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    setPrimary(wired);
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    setPrimary(radio);
    EXPECT_TRUE(runTask([&] { return network.isWiFiPrimary(); }));
    setPrimary(QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/gone"));
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
}

// The approval comes from GetPermissions alone.
TEST_F(NetworkManagerWiFiTest, ApprovalFromPermissions)
{
    const struct {
        const char* answer;
        WiFiApproval approval;
    } cases[] = {
        {"{'org.freedesktop.NetworkManager.network-control': 'yes', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'yes'}",
         WiFiApproval::approved},
        {"{'org.freedesktop.NetworkManager.network-control': 'yes', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'no'}",
         WiFiApproval::refused},
        {"{'org.freedesktop.NetworkManager.network-control': 'no', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'auth'}",
         WiFiApproval::refused},
        {"{'org.freedesktop.NetworkManager.network-control': 'auth', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'yes'}",
         WiFiApproval::notAsked},
        {"{'org.freedesktop.NetworkManager.network-control': 'yes'}", WiFiApproval::notAsked},
        {"{}", WiFiApproval::notAsked},
    };
    NetworkManagerWiFi network = wifi();
    for (const auto& test : cases) {
        setPermissions(QString::fromLatin1(test.answer));
        EXPECT_EQ(runTask([&] { return network.approval(); }), test.approval) << test.answer;
    }
    // No NetworkManager on the bus: nothing was asked.
    m_mock.kill();
    m_mock.waitForFinished(5000);
    EXPECT_EQ(runTask([&] { return network.approval(); }), WiFiApproval::notAsked);
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    EXPECT_EQ(runTask([&] { return network.wifiInterface(); }), std::nullopt);
}

// A join goes through a connection that is never saved and leaving brings the previous one back.
TEST_F(NetworkManagerWiFiTest, JoinsThroughAVolatileConnectionAndLeavesToThePreviousOne)
{
    NetworkManagerWiFi network = wifi();
    const QString wireless = addWiFi();
    const QString home = homeConnection(wireless);
    activeOver(wireless, home, QStringLiteral("homeActive"),
               QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    addVolatileActivation();
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::optional<QString>(QStringLiteral("home")));

    EXPECT_EQ(runTask([&] { return network.join(QStringLiteral("ELSEWHERE"), QStringLiteral("secret")); }),
              std::nullopt);
    const std::optional<WiFiJoin> joined =
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
    ASSERT_TRUE(joined);
    EXPECT_FALSE(joined->active.isEmpty());
    EXPECT_EQ(joined->previous, home);
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::optional<QString>(QStringLiteral("CAM-AP")));

    EXPECT_NE(activeSettings(wireless), home);

    runTask([&] { return network.leave(*joined); });
    EXPECT_EQ(activeSettings(wireless), home);
}

// A join the service refuses fails with the service's text; without a Wi-Fi device there is none.
TEST_F(NetworkManagerWiFiTest, RefusedJoinFailsWithTheServicesText)
{
    NetworkManagerWiFi network = wifi();
    EXPECT_THROW(runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); }),
                 kit::ProtocolError);
    const QString wireless = addWiFi();
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    control(QStringLiteral("AddMethod"),
            {nm, QStringLiteral("AddAndActivateConnection2"), QStringLiteral("a{sa{sv}}ooa{sv}"),
             QStringLiteral("ooa{sv}"),
             QStringLiteral("raise dbus.exceptions.DBusException('Not authorized to control networking.', "
                            "name='org.freedesktop.NetworkManager.PermissionDenied')")});
    try {
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Not authorized to control networking."));
    }
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::nullopt);
}
