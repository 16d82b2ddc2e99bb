// NetworkManagerWiFi against python3-dbusmock's networkmanager template on a private bus that
// stands in for the system bus; each test starts a fresh mock and shapes it through the mock's
// control interface.

#include "BrimstowKit/Platform/WiFiNetwork.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"

#include "support/NetworkManagerMock.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"

#include <QTimer>

#include <gtest/gtest.h>

using kit::NetworkManagerWiFi;
using kit::WiFiApproval;
using kit::WiFiJoin;

namespace {

const QString nm = NetworkManagerMock::nm;
const QString managerPath = NetworkManagerMock::managerPath;

// GoogleTest builds a new fixture object for each test, so m_mock and every device, connection and
// method added to it end with that test. Most helpers forward to m_mock; those that go through
// control() change what the mock shows on the bus by calling its own methods on a given object
// path.
class NetworkManagerWiFiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!NetworkManagerMock::available())
            SKIP_UNLESS_CI("needs dbus-daemon and python3-dbusmock");
        // start() reports through fatal assertions, which return only from start() itself. The
        // wrapper makes SetUp() return here too, and GoogleTest then leaves the test body out, so
        // no test runs against a bus that did not come up.
        ASSERT_NO_FATAL_FAILURE(m_mock.start());
    }

    // The call goes to the manager object unless a test names another path, as the one that adds a
    // property to a single saved connection does.
    QVariant control(const QString& method, const QVariantList& arguments, const QString& path = managerPath)
    {
        return m_mock.control(method, arguments, path);
    }

    // Replaces GetPermissions with a method that takes nothing and returns a{ss}. The answer is
    // pasted into Python source after "ret = ", so it must be a dict literal: "{}" becomes "ret =
    // {}" and yields an empty map.
    void setPermissions(const QString& answer)
    {
        control(QStringLiteral("AddMethod"),
                {nm, QStringLiteral("GetPermissions"), QString(), QStringLiteral("a{ss}"),
                 QStringLiteral("ret = ") + answer});
    }

    // The path is wrapped twice: as a QDBusObjectPath, so that it travels as an object path and
    // not as a string, and as a QDBusVariant, because the setter takes a variant. The test that
    // uses this adds the property before the first call.
    void setPrimary(const QString& activePath)
    {
        control(QStringLiteral("SetProperty"),
                {managerPath, nm, QStringLiteral("PrimaryConnection"),
                 QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(activePath))))});
    }

    void addAccessPoint(const QString& wifiDevice, const QString& name, const QString& ssid)
    {
        m_mock.addAccessPoint(wifiDevice, name, ssid);
    }
    void addVolatileActivation() { m_mock.addVolatileActivation(); }
    QString homeConnection(const QString& wifiDevice) { return m_mock.homeConnection(wifiDevice); }
    // The default "/" is NetworkManager's way of naming no object: an active connection without an
    // access point, as a wired one is.
    QString activeOver(const QString& device, const QString& connection, const QString& name,
                       const QString& accessPoint = QStringLiteral("/"))
    {
        return m_mock.activeOver(device, connection, name, accessPoint);
    }
    QString activeSettings(const QString& device) { return m_mock.activeSettings(device); }

    // Returns the object path of the new device, which activeOver() needs; the interface name eth0
    // is the one that wifiInterface() must not give back.
    QString addEthernet()
    {
        return control(QStringLiteral("AddEthernetDevice"),
                       {QStringLiteral("mock_Ethernet"), QStringLiteral("eth0"), 100})
            .toString();
    }
    QString addWiFi() { return m_mock.addWiFi(); }

    // A test makes one client and keeps it while it changes the mock, so each answer has to follow
    // the state of the service at the time of the call.
    NetworkManagerWiFi wifi() { return NetworkManagerWiFi(m_mock.bus()); }

    NetworkManagerMock m_mock;
};

} // namespace

// The Wi-Fi interface is the device NetworkManager calls Wi-Fi, whatever else is there.
TEST_F(NetworkManagerWiFiTest, WiFiInterfaceIsTheDeviceOfTypeWiFi)
{
    // One client is asked three times: with no device, with a wired one only, and with both. A
    // wired device is passed over rather than taken for want of a better one, and a device added
    // after the client was made is still found.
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
    // Both active connections below share this saved connection and differ only in their device,
    // so a check that compared settings paths could not tell wired from radio.
    const QString home = homeConnection(wireless);
    const QString wired = activeOver(ethernet, home, QStringLiteral("wired"));
    const QString radio = activeOver(wireless, home, QStringLiteral("radio"));
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); })); // no PrimaryConnection at all
    // The property now exists but names no connection, which must read as false just as the
    // missing property did. From here on setPrimary() has a property to change.
    control(QStringLiteral("AddProperty"),
            {nm, QStringLiteral("PrimaryConnection"),
             QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))))});
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    setPrimary(wired);
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    setPrimary(radio);
    EXPECT_TRUE(runTask([&] { return network.isWiFiPrimary(); }));
    // This path names no object on the bus, as when a connection goes away between the reading of
    // the property and the question about its devices. The failed lookup has to end in false and
    // not in an exception.
    setPrimary(QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/gone"));
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
}

// The approval comes from GetPermissions alone, and the note says what was read.
TEST_F(NetworkManagerWiFiTest, ApprovalFromPermissions)
{
    // Two yes answers approve, and a single no refuses whatever stands beside it: no with auth is
    // refused. Without a no, an auth or an absent entry leaves the approval at notAsked, so yes
    // with an absent entry is not enough.
    const struct {
        const char* answer;
        WiFiApproval approval;
        const char* note;
    } cases[] = {
        {"{'org.freedesktop.NetworkManager.network-control': 'yes', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'yes'}",
         WiFiApproval::approved, "NetworkManager permits network-control yes, settings.modify.own yes"},
        {"{'org.freedesktop.NetworkManager.network-control': 'yes', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'no'}",
         WiFiApproval::refused, "NetworkManager permits network-control yes, settings.modify.own no"},
        {"{'org.freedesktop.NetworkManager.network-control': 'no', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'auth'}",
         WiFiApproval::refused, "NetworkManager permits network-control no, settings.modify.own auth"},
        {"{'org.freedesktop.NetworkManager.network-control': 'auth', "
         "'org.freedesktop.NetworkManager.settings.modify.own': 'yes'}",
         WiFiApproval::notAsked, "NetworkManager permits network-control auth, settings.modify.own yes"},
        {"{'org.freedesktop.NetworkManager.network-control': 'yes'}", WiFiApproval::notAsked,
         "NetworkManager permits network-control yes, settings.modify.own absent"},
        {"{}", WiFiApproval::notAsked, "NetworkManager permits network-control absent, settings.modify.own absent"},
    };
    NetworkManagerWiFi network = wifi();
    for (const auto& test : cases) {
        // The same client meets a new map at each turn. The notes of all rows differ, so an answer
        // kept from the row before would fail the next one.
        setPermissions(QString::fromLatin1(test.answer));
        const kit::WiFiApprovalAnswer answer = runTask([&] { return network.approval(); });
        EXPECT_EQ(answer.approval, test.approval) << test.answer;
        EXPECT_EQ(answer.note, QString::fromLatin1(test.note));
    }
    // No NetworkManager on the bus: nothing was asked.
    m_mock.stopService();
    // A silent service gives notAsked, as an empty map does, but with a note of its own, so the
    // two can be told apart.
    const kit::WiFiApprovalAnswer none = runTask([&] { return network.approval(); });
    EXPECT_EQ(none.approval, WiFiApproval::notAsked);
    EXPECT_EQ(none.note, QStringLiteral("NetworkManager did not tell its permissions"));
    // The other questions take a missing service as a plain "no": false and nullopt, with nothing
    // thrown.
    EXPECT_FALSE(runTask([&] { return network.isWiFiPrimary(); }));
    EXPECT_EQ(runTask([&] { return network.wifiInterface(); }), std::nullopt);
}

// A join goes through a connection that is never saved and leaving brings the previous one back.
TEST_F(NetworkManagerWiFiTest, JoinsThroughAVolatileConnectionAndLeavesToThePreviousOne)
{
    NetworkManagerWiFi network = wifi();
    const QString wireless = addWiFi();
    // The saved connection must be active before the join, since join() reports it as the previous
    // one and leave() goes back to it.
    const QString home = homeConnection(wireless);
    activeOver(wireless, home, QStringLiteral("homeActive"),
               QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    addVolatileActivation();
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::optional<QString>(QStringLiteral("home")));

    // ELSEWHERE is not among the access points, and a network that does not show gives nullopt. An
    // exception is kept for a join that cannot be made at all, as the last test here shows.
    EXPECT_EQ(runTask([&] { return network.join(QStringLiteral("ELSEWHERE"), QStringLiteral("secret")); }),
              std::nullopt);
    const std::optional<WiFiJoin> joined =
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
    ASSERT_TRUE(joined);
    EXPECT_FALSE(joined->active.isEmpty());
    // The previous connection is named by its saved settings and not by its active object: the
    // active object ends with the switch, while the settings can be activated again.
    EXPECT_EQ(joined->previous, home);
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::optional<QString>(QStringLiteral("CAM-AP")));

    // Without this check a join that changed nothing would let the comparison after leave() pass.
    EXPECT_NE(activeSettings(wireless), home);

    runTask([&] { return network.leave(*joined); });
    EXPECT_EQ(activeSettings(wireless), home);
}

// As the application quits no event loop runs: a leave made in place on a thread of its own, the
// main thread waiting for it, still brings the previous connection back.
TEST_F(NetworkManagerWiFiTest, ALeaveMadeInPlaceAtQuitBringsThePreviousConnectionBack)
{
    NetworkManagerWiFi network = wifi();
    const QString wireless = addWiFi();
    const QString home = homeConnection(wireless);
    activeOver(wireless, home, QStringLiteral("homeActive"),
               QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    addVolatileActivation();
    const std::optional<WiFiJoin> joined =
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
    ASSERT_TRUE(joined);
    // Fatal, because with the device still on the home settings the final comparison would prove
    // nothing about the leave.
    ASSERT_NE(activeSettings(wireless), home);

    // Set only once leave() has come back without throwing. The closure also ends normally after a
    // caught exception, so finishing in time and leaving with success are two separate checks.
    bool left = false;
    auto leaving = [&] {
        // Caught on the leaving thread itself, so the error's text ends up in the test report
        // whatever finishInline() does with an exception.
        try {
            kit::runInline([&] { return network.leave(*joined); });
            left = true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    };
    // The main thread does nothing but wait here, for 10 seconds at most. A leave that needed this
    // thread's event loop for its replies could not finish in that time.
    EXPECT_TRUE(kit::finishInline(std::move(leaving), std::chrono::seconds(10)));
    EXPECT_TRUE(left);
    EXPECT_EQ(activeSettings(wireless), home);
}

// Each join asks for a scan for the network and waits for it to show: an access point that has
// just come up is joined.
TEST_F(NetworkManagerWiFiTest, AJoinScansForTheNetwork)
{
    NetworkManagerWiFi network = wifi();
    const QString wireless = addWiFi();
    addVolatileActivation();
    // The access point shows up about half a second into the join, so a join that looked only at
    // the networks present at its start would give nullopt. The timer fires on this thread's event
    // loop, which has to run while the join is awaited.
    QTimer::singleShot(500, [&] { addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP")); });
    const std::optional<WiFiJoin> joined =
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
    EXPECT_TRUE(joined);
    // The wait for the network must not ask again: one join makes one RequestScan call on the
    // Wi-Fi device.
    EXPECT_EQ(m_mock.callCount(QStringLiteral("RequestScan"), wireless), 1);
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::optional<QString>(QStringLiteral("CAM-AP")));
}

// A network is remembered by a saved connection with its SSID; a volatile one does not count.
TEST_F(NetworkManagerWiFiTest, RemembersSavedConnectionsBySSID)
{
    NetworkManagerWiFi network = wifi();
    const QString wireless = addWiFi();
    homeConnection(wireless);
    // CAM-AP is within reach from the start but has no saved connection yet, so being in range
    // alone must not make it remembered.
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    EXPECT_TRUE(runTask([&] { return network.remembers(QStringLiteral("home")); }));
    EXPECT_FALSE(runTask([&] { return network.remembers(QStringLiteral("CAM-AP")); }));
    const QString camera =
        control(QStringLiteral("AddWiFiConnection"),
                {wireless, QStringLiteral("camera"), QStringLiteral("CAM-AP"), QStringLiteral("wpa-psk")})
            .toString();
    EXPECT_TRUE(runTask([&] { return network.remembers(QStringLiteral("CAM-AP")); }));
    // Adds Flags to the one connection that has just counted as remembered. With the value 4 it no
    // longer counts, while home, which gets no such property here, still does. The value is
    // unsigned so that it travels as a D-Bus u.
    control(QStringLiteral("AddProperty"),
            {QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"), QStringLiteral("Flags"),
             QVariant::fromValue(QDBusVariant(QVariant::fromValue(0x4u)))},
            camera);
    EXPECT_FALSE(runTask([&] { return network.remembers(QStringLiteral("CAM-AP")); }));
    EXPECT_TRUE(runTask([&] { return network.remembers(QStringLiteral("home")); }));
    m_mock.stopService();
    // With the service gone the answer is false rather than an exception, even for a network that
    // was remembered a moment ago.
    EXPECT_FALSE(runTask([&] { return network.remembers(QStringLiteral("home")); }));
}

// A join the service refuses fails with the service's text; without a Wi-Fi device there is none.
TEST_F(NetworkManagerWiFiTest, RefusedJoinFailsWithTheServicesText)
{
    NetworkManagerWiFi network = wifi();
    // There is no Wi-Fi device yet, and that makes join() throw, unlike a network that is merely
    // not found.
    EXPECT_THROW(runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); }),
                 kit::ProtocolError);
    const QString wireless = addWiFi();
    addAccessPoint(wireless, QStringLiteral("camAP"), QStringLiteral("CAM-AP"));
    // The device and the access point are added first so that the join gets as far as the
    // activation. This method's Python body raises a D-Bus error, whose text and name both come
    // back to the client.
    control(QStringLiteral("AddMethod"),
            {nm, QStringLiteral("AddAndActivateConnection2"), QStringLiteral("a{sa{sv}}ooa{sv}"),
             QStringLiteral("ooa{sv}"),
             QStringLiteral("raise dbus.exceptions.DBusException('Not authorized to control networking.', "
                            "name='org.freedesktop.NetworkManager.PermissionDenied')")});
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand;
    // ADD_FAILURE covers a join that throws nothing. The message is the service's text, a space
    // and the error's name in brackets.
    try {
        runTask([&] { return network.join(QStringLiteral("CAM-AP"), QStringLiteral("secret")); });
        ADD_FAILURE() << "the join went through";
    } catch (const kit::ProtocolError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Not authorized to control networking. "
                                 "(org.freedesktop.NetworkManager.PermissionDenied)"));
    }
    // The refused join leaves no network behind as the current one.
    EXPECT_EQ(runTask([&] { return network.currentSSID(); }), std::nullopt);
}
