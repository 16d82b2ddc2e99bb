// The link, the camera's services and the watcher against Qt Bluetooth's real BlueZ client, with
// the scripted camera playing BlueZ and the camera on a private system bus.
#include "BlueZMock.h"

#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"
#include "BrimstowKit/Platform/BlueZAgent.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunTask.h"

#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;
using testsupport::CameraPeer;

namespace {

[[maybe_unused]] ::testing::Environment* const bus =
    ::testing::AddGlobalTestEnvironment(new testsupport::PrivateSystemBus);

const QByteArray pairingAdvertisement = QByteArray::fromHex("2d01030005000000214000224000");
const QByteArray poweredOnAdvertisement = QByteArray::fromHex("2d01030005000000214000232000");

QUuid cameraIdentifier()
{
    return BlueZCentral::identifierOf(QBluetoothLocalDevice().address(), QBluetoothAddress(CameraPeer::address));
}

// The steps of one exchange, run as one task.
QCoro::Task<> locateAndConnect(CameraBLE& link, std::optional<QUuid> identifier, bool pairingOnly)
{
    co_await link.locate(identifier, QString(), pairingOnly, 10);
    co_await link.connect(10, false);
}

template<typename Error = ProtocolError, typename Make>
QString failure(Make&& make)
{
    try {
        runTask(std::forward<Make>(make));
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

// BlueZ's side of the agent: a connection of its own to the bus, asking our agent as bluetoothd
// does.
class BluetoothdSide {
public:
    BluetoothdSide() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SystemBus, name)) {}
    ~BluetoothdSide() { QDBusConnection::disconnectFromBus(name); }

    // The agent's answer to a confirmation request for the device: "ok" or the error's name.
    QString confirm(const QString& device)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QDBusConnection::systemBus().baseService(), QString::fromLatin1(BlueZAgent::path),
            QStringLiteral("org.bluez.Agent1"), QStringLiteral("RequestConfirmation"));
        call << QVariant::fromValue(QDBusObjectPath(device)) << uint(123456);
        QDBusPendingCallWatcher watcher(m_bus.asyncCall(call, 5000));
        EXPECT_TRUE(testsupport::waitUntil([&] { return watcher.isFinished(); }));
        const QDBusMessage reply = watcher.reply();
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QStringLiteral("ok");
    }

private:
    static inline const QString name = QStringLiteral("bluetoothd");
    QDBusConnection m_bus;
};

class LinkOnTheMock : public ::testing::Test {
protected:
    // The log lines an operation wrote.
    QStringList log;
    CameraBLE::LogLine logLine()
    {
        return [this](const QString& line) { log.append(line); };
    }
};

} // namespace

TEST_F(LinkOnTheMock, PairsACameraFoundByItsAdvertisementAndReadsIt)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send("advertise " + QString::fromLatin1(pairingAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);

    runTask([&] { return locateAndConnect(link, std::nullopt, true); });
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(link.peripheralIdentifier(), cameraIdentifier());
    EXPECT_EQ(link.peripheralName(), "ILCE-7M4");

    runTask([&] { return link.pair(10, logLine()); });
    EXPECT_TRUE(peer.saw("write EE01 06080100000000"));
    EXPECT_TRUE(peer.saw("pair"));
    EXPECT_TRUE(log.contains("Pairing notification: 0701")) << log.join('\n').toStdString();
    // Bonding went through our agent: it confirmed for the camera and refused another device.
    EXPECT_TRUE(peer.saw("register agent /app/brimstow/agent NoInputNoOutput"));
    EXPECT_TRUE(peer.saw("agent RequestConfirmation /org/bluez/hci0/dev_11_22_33_44_55_66 ok"));
    EXPECT_TRUE(peer.saw("agent AuthorizeService /org/bluez/hci0/dev_00_00_00_00_00_01 org.bluez.Error.Rejected"));

    const CameraInfo info = runTask([&] { return link.readInfo(); });
    EXPECT_EQ(info.model, "ILCE-7M4");
    EXPECT_EQ(info.firmware, "2.01");
    ASSERT_TRUE(info.battery);
    EXPECT_EQ(info.battery->percent, 75);
    EXPECT_EQ(info.battery->pluggedIn, true);

    const SSHCredentials login = runTask([&] { return link.readSSHLogin(10); });
    EXPECT_EQ(login, (SSHCredentials {"camuser", "campass", "SHA256:fingerprint"}));

    runTask([&] { return link.sendCC02Command(10); });
    EXPECT_TRUE(peer.saw("write CC02 03080d00"));
    link.disconnect();
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

// A read ends with its first value report, and that report reaches the read only: BlueZ's echo
// of the read's own value never reaches the handler, and a notification of the same
// characteristic while the read is pending completes the read (the read's answer and its echo
// coming after it are heard by nobody). A change of the read's value that comes long after the
// answer is no echo: the handler hears it.
TEST_F(LinkOnTheMock, AValueReportThatCompletesAReadGoesToTheReadOnly)
{
    const struct {
        QStringList arguments;
        int64_t read;
        QList<int64_t> notified; // by the end, after the camera's own notification of 20
    } cases[] = {
        {{}, 75, {20}},
        {{"--misbehave", "notify-during-read:CC10"}, 99, {20}},
        {{"--misbehave", "late-echo:CC10"}, 75, {75, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CameraPeer peer;
        START_CAMERA_PEER(peer, c.arguments);
        peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
        BlueZCentral central;
        CameraBLE link(central);
        runTask([&] { return locateAndConnect(link, std::nullopt, false); });

        QList<int64_t> notified;
        auto handler = [&notified](BatteryReading reading) { notified.append(reading.percent); };
        runTask([&] { return link.subscribeBattery(10, handler); });
        const std::optional<BatteryReading> read = runTask([&] { return link.readBattery(10); });
        ASSERT_TRUE(read);
        EXPECT_EQ(read->percent, c.read);
        // The read's own value must not reach the handler: only time can show it, here past the
        // late echo too.
        testsupport::spin(2500ms);

        peer.send("notify CC10 00000000000000000000000000140000000001");
        ASSERT_TRUE(testsupport::waitUntil([&] { return !notified.isEmpty() && notified.last() == 20; }));
        EXPECT_EQ(notified, c.notified);
        link.disconnect();
    }
}

TEST_F(LinkOnTheMock, StartsTheAccessPointAndSwitchesWiFiOn)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });

    QList<uint8_t> statuses;
    link.onWiFiStatus = [&statuses](WiFiStatus status) { statuses.append(status.state); };
    const HotspotCredentials hotspot = runTask([&] { return link.startHotspot(10, logLine()); });
    EXPECT_EQ(hotspot.ssid, "DIRECT-cam");
    EXPECT_EQ(hotspot.password, "hotspot-secret");
    EXPECT_TRUE(peer.saw("write CC08 01"));
    // The status read once (its echo is the read's own), then the camera's launching and launched.
    EXPECT_EQ(statuses, (QList<uint8_t> {0, 1, 2}));
    EXPECT_EQ(log.count("Camera Wi-Fi state=0 error=0"), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("Camera Wi-Fi state=2 error=0")) << log.join('\n').toStdString();
    EXPECT_FALSE(log.join('\n').contains("hotspot-secret"));

    EXPECT_FALSE(runTask([&] { return link.readWiFiFunction(); }));
    EXPECT_TRUE(peer.saw("write BB03 114002010100000001010000004341417070"));
    runTask([&] { return link.turnOnWiFi(5); });
    EXPECT_TRUE(peer.saw("write BB03 0d40010101000000150100000001"));
    EXPECT_TRUE(runTask([&] { return link.readWiFiFunction(); }));
    link.disconnect();
}

// A camera that misbehaves: each gives a clear error in the link's words, and the link is
// released afterwards.
TEST_F(LinkOnTheMock, MisbehavingCameras)
{
    struct Case {
        const char* misbehaviour;
        std::function<QCoro::Task<>(CameraBLE&, CameraBLE::LogLine)> exchange;
        QString message;
        QString logged;
    };
    const Case cases[] = {
        {"silent-read:CC10",
         [](CameraBLE& link, CameraBLE::LogLine) -> QCoro::Task<> { co_await link.readBattery(1); },
         "Reading 0000CC10-0000-1000-8000-00805F9B34FB timed out.",
         {}},
        {"drop-on-write:CC02",
         [](CameraBLE& link, CameraBLE::LogLine) { return link.sendCC02Command(10); },
         "Camera disconnected: no error.",
         {}},
        {"silent-write:CC02",
         [](CameraBLE& link, CameraBLE::LogLine) { return link.sendCC02Command(1); },
         "Writing 0000CC02-0000-1000-8000-00805F9B34FB timed out.",
         {}},
        {"fail-read:CC17",
         [](CameraBLE& link, CameraBLE::LogLine) -> QCoro::Task<> { co_await link.readSSHLogin(10); },
         "Reading 0000CC17-0000-1000-8000-00805F9B34FB failed: The value could not be read (QtBluetooth 5).",
         {}},
        {"no-confirm", [](CameraBLE& link, CameraBLE::LogLine log) { return link.pair(1, log); },
         "The camera did not confirm the pairing.", "Pairing not confirmed: Camera did not confirm pairing."},
        {"refuse-bond", [](CameraBLE& link, CameraBLE::LogLine log) { return link.pair(5, log); },
         "The camera did not confirm the pairing.",
         "Pairing not confirmed: Bonding with the camera failed: Authentication Rejected."},
        {"hotspot-blocked",
         [](CameraBLE& link, CameraBLE::LogLine log) -> QCoro::Task<> { co_await link.startHotspot(5, log); },
         "Camera hotspot did not start: state=1 error=2.",
         {}},
        {"refuse-wifi",
         [](CameraBLE& link, CameraBLE::LogLine) { return link.turnOnWiFi(5); },
         "The camera refused to turn its Wi-Fi on: 114001010100000015010000000100000001.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.misbehaviour);
        CameraPeer peer;
        START_CAMERA_PEER(peer, {"--misbehave", c.misbehaviour});
        peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
        BlueZCentral central;
        CameraBLE link(central);
        runTask([&] { return locateAndConnect(link, std::nullopt, false); });
        log.clear();
        const auto run = [&] { return c.exchange(link, logLine()); };
        EXPECT_EQ(failure<Error>(run), c.message);
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(log.contains(c.logged)) << log.join('\n').toStdString();
        }
        link.disconnect();
    }
}

TEST_F(LinkOnTheMock, MalformedRecordsAreClearErrors)
{
    const std::pair<const char*, QString> cases[] = {
        {"value CC06 0600004142430000", "Invalid Wi-Fi credential record length."},
        {"value CC07 040000c341", "Wi-Fi credential is not ASCII."},
        {"value CC09 0500010200", ""},
    };
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        CameraPeer peer;
        START_CAMERA_PEER(peer);
        peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
        peer.send(QString::fromLatin1(command));
        BlueZCentral central;
        CameraBLE link(central);
        runTask([&] { return locateAndConnect(link, std::nullopt, false); });
        const auto start = [&] { return link.startHotspot(5, logLine()); };
        if (message.isEmpty()) {
            // An undecodable status is logged and the start goes on with the notified ones.
            log.clear();
            EXPECT_EQ(runTask(start).ssid, "DIRECT-cam");
            EXPECT_TRUE(log.contains("Cannot decode Wi-Fi status: Invalid camera status record length."));
        } else {
            EXPECT_EQ(failure(start), message);
        }
        link.disconnect();
    }
}

// A camera that dropped this computer's bond, in each form BlueZ can answer its connection with:
// the key-missing reason with BlueZ forgetting its bond too or keeping it, and BlueZ's failed
// authentication. Without a bond here, the same refusal is a failed connection with BlueZ's reason.
TEST_F(LinkOnTheMock, AKnownCameraIsTakenWithoutAScanAndALostPairingIsRecognised)
{
    const struct {
        QStringList arguments;
        QString pairingLost; // empty: a failed connection
        QString failed;
    } cases[] = {
        {{"--paired", "--misbehave", "forget-pairing"}, "The camera no longer has this computer's pairing.", {}},
        {{"--paired", "--misbehave", "lost-key"}, "The camera no longer has this computer's pairing.", {}},
        {{"--paired", "--misbehave", "auth-failed"}, "The camera no longer has this computer's pairing.", {}},
        // BlueZ's reason names no bond, but BlueZ let its bond go on the refusal.
        {{"--paired", "--misbehave", "forget-pairing-abort"}, "The camera no longer has this computer's pairing.", {}},
        {{"--misbehave", "lost-key"}, {}, "Bluetooth connection failed: le-connection-key-missing."},
        {{"--misbehave", "forget-pairing-abort"}, {}, "Bluetooth connection failed: le-connection-abort-by-remote."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CameraPeer peer;
        START_CAMERA_PEER(peer, c.arguments);
        BlueZCentral central;
        CameraBLE link(central);
        const auto attempt = [&] { return locateAndConnect(link, cameraIdentifier(), false); };
        if (!c.pairingLost.isEmpty()) {
            EXPECT_EQ(failure<PairingLost>(attempt), c.pairingLost);
        } else {
            EXPECT_EQ(failure(attempt), c.failed);
        }
        EXPECT_FALSE(peer.saw("discovery start"));
        EXPECT_TRUE(peer.saw("connect"));
    }
}

// A connection given up at its limit while BlueZ is still connecting is called off there: the
// next attempt connects instead of finding one in progress, and the late end of the given-up one
// leaves the new connection alone.
TEST_F(LinkOnTheMock, AConnectionGivenUpIsCalledOffAtBlueZ)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "slow-connect"});
    BlueZCentral central;
    {
        CameraBLE first(central);
        runTask([&] { return first.locate(cameraIdentifier(), QString(), false, 10); });
        EXPECT_EQ(failure([&] { return first.connect(0.5, false); }),
                  "Camera did not accept the Bluetooth connection.");
        first.disconnect();
    }
    CameraBLE second(central);
    runTask([&] { return locateAndConnect(second, cameraIdentifier(), false); });
    EXPECT_TRUE(second.isConnected());
    // Nothing may happen when the given-up attempt would have ended: only time can show it.
    testsupport::spin(2500ms);
    EXPECT_TRUE(second.isConnected());
    const QStringList link = peer.lines().filter(QRegularExpression("^(dis)?connect$"));
    EXPECT_EQ(link, (QStringList {"connect", "disconnect", "connect"})) << link.join(' ').toStdString();
    second.disconnect();
}

// The link drops while an exchange waits for the camera's answer: the wait ends at once with the
// disconnection's text instead of at its limit.
TEST_F(LinkOnTheMock, ADropEndsTheWaitOnTheCameraAtOnce)
{
    const struct {
        const char* misbehaviour;
        std::function<QCoro::Task<>(CameraBLE&, CameraBLE::LogLine)> exchange;
        QString message;
        QString logged;
    } cases[] = {
        {"drop-after:EE01:06080100000000", [](CameraBLE& link, CameraBLE::LogLine log) { return link.pair(90, log); },
         "The camera did not confirm the pairing.", "Pairing not confirmed: Camera disconnected: no error."},
        {"drop-after:CC72:03000001",
         [](CameraBLE& link, CameraBLE::LogLine log) -> QCoro::Task<> {
             co_await link.joinNetwork("home", "wifi-secret", QByteArray("\x00\x00\x01", 3), log, 60);
         },
         "Camera disconnected: no error.", "Sent; waiting for the camera's answer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misbehaviour);
        CameraPeer peer;
        START_CAMERA_PEER(peer, {"--misbehave", c.misbehaviour});
        peer.send("advertise " + QString::fromLatin1(pairingAdvertisement.toHex()));
        BlueZCentral central;
        CameraBLE link(central);
        runTask([&] { return locateAndConnect(link, std::nullopt, false); });
        log.clear();
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(failure<Error>([&] { return c.exchange(link, logLine()); }), c.message);
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_TRUE(log.contains(c.logged)) << log.join('\n').toStdString();
        link.disconnect();
    }
}

// A locate whose match comes as soon as the scan starts (a camera BlueZ has just heard) lets the
// scan go: the discovery does not run on through the connection.
TEST_F(LinkOnTheMock, ALocateThatMatchesAtOnceStopsTheScan)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return link.locate(std::nullopt, QStringLiteral("ILCE"), false, 10); });
    ASSERT_TRUE(peer.waitFor("discovery stop", 5s)) << peer.lines().join('\n').toStdString();
    // The scan must not start again: only time can show it.
    testsupport::spin(500ms);
    const QStringList discovery = peer.lines().filter(QRegularExpression("^discovery (start|stop)$"));
    EXPECT_EQ(discovery.last(), "discovery stop") << discovery.join('\n').toStdString();
}

TEST_F(LinkOnTheMock, AnUnknownIdentifierFallsBackToTheScanAndItsLimit)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    BlueZCentral central;
    CameraBLE link(central);
    const auto locate = [&] { return link.locate(QUuid::createUuid(), QStringLiteral("NEX-"), false, 1); };
    EXPECT_EQ(failure(locate), "Camera was not found during the scan.");
    EXPECT_TRUE(peer.saw("discovery start"));
    const auto connect = [&] { return link.connect(1, false); };
    EXPECT_EQ(failure(connect), "No camera selected.");
}

// The watcher and a link share the central's one scan: the link's scan ending does not stop the
// watcher's, and every advertisement of a watched camera is reported, repeats included.
TEST_F(LinkOnTheMock, TheWatcherKeepsHearingWhileALinkScansAndStops)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    BlueZCentral central;
    QList<AdvertisementState> heard;
    CameraWatcher watcher([&heard](QUuid, AdvertisementState state) { heard.append(state); }, central);
    CameraWatcher other([](QUuid, AdvertisementState) { ADD_FAILURE() << "an unwatched camera was reported"; },
                        central);
    watcher.watch({cameraIdentifier()});
    other.watch({QUuid::createUuid()});
    // Repeats must not be filtered out by BlueZ.
    EXPECT_TRUE(peer.waitFor("discovery filter DuplicateData=1 Transport=le"));
    // The camera BlueZ remembers is listed at once, but not heard: it is not reported, which only
    // time can show.
    testsupport::spin(500ms);
    EXPECT_TRUE(heard.isEmpty());

    CameraBLE link(central);
    // The camera goes on advertising while the link joins the running scan.
    QTimer advertising;
    QObject::connect(&advertising, &QTimer::timeout,
                     [&peer] { peer.post("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex())); });
    advertising.start(200);
    runTask([&] { return link.locate(std::nullopt, QStringLiteral("ILCE"), false, 10); });
    advertising.stop();
    EXPECT_FALSE(peer.saw("discovery stop"));

    heard.clear();
    for (int i = 0; i < 3; ++i) {
        peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
        ASSERT_TRUE(testsupport::waitUntil([&] { return heard.size() > i; })) << i;
    }
    peer.send("advertise 2d01040005000000"); // not the camera's layout
    // Not reported as the camera's state: only time can show it.
    testsupport::spin(200ms);
    ASSERT_GE(heard.size(), 3);
    EXPECT_TRUE(heard.last().poweredOn);
    EXPECT_EQ(heard.last().wokenOverBluetooth, false);

    // Identical data without a new signal strength still reaches the watcher, every time.
    heard.clear();
    for (int i = 0; i < 3; ++i) {
        peer.send("advertise-data " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
        EXPECT_TRUE(testsupport::waitUntil([&] { return heard.size() > i; })) << i;
    }
    EXPECT_GE(heard.size(), 3);

    watcher.watch({});
    other.stop();
    EXPECT_TRUE(peer.waitFor("discovery stop"));
    watcher.watch({cameraIdentifier()});
    EXPECT_TRUE(peer.waitFor("discovery start"));
}

// Bluetooth switched off and on again while the watcher watches: the scan starts again without a
// further watch.
TEST_F(LinkOnTheMock, TheWatcherResumesWhenBluetoothComesBack)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    BlueZCentral central;
    CameraWatcher watcher([](QUuid, AdvertisementState) {}, central);
    watcher.watch({cameraIdentifier()});
    ASSERT_TRUE(peer.waitFor("discovery start"));
    peer.send("power off");
    ASSERT_TRUE(peer.waitFor("discovery stop"));
    EXPECT_EQ(central.power(), BluetoothPower::poweredOff);
    peer.send("power on");
    EXPECT_TRUE(peer.waitFor("discovery start"));
}

// The adapter ends the discovery by itself while the watcher holds the scan: it starts again and
// the watcher hears the camera.
TEST_F(LinkOnTheMock, TheScanStartsAgainWhenThePlatformEndsIt)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    BlueZCentral central;
    QList<AdvertisementState> heard;
    CameraWatcher watcher([&heard](QUuid, AdvertisementState state) { heard.append(state); }, central);
    watcher.watch({cameraIdentifier()});
    ASSERT_TRUE(peer.waitFor("discovery start"));
    peer.send("end-discovery");
    ASSERT_TRUE(peer.waitFor("discovery start"));
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !heard.isEmpty(); }));
}

// A previous access point still ending: the start waits for it and then succeeds.
TEST_F(LinkOnTheMock, StartsTheAccessPointAfterThePreviousOneEnds)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "hotspot-ending"});
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });
    const HotspotCredentials hotspot = runTask([&] { return link.startHotspot(10, logLine()); });
    EXPECT_EQ(hotspot.ssid, "DIRECT-cam");
    const QStringList lines = peer.lines();
    EXPECT_LT(lines.indexOf("notify CC09"), lines.indexOf("write CC08 01"));
    EXPECT_TRUE(log.contains("The camera is still ending its last hotspot; waiting for it before starting one."))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("Camera Wi-Fi state=0 error=0"));
    link.disconnect();
}

// A caller that gives up while BlueZ is still bonding calls the bonding off there too.
TEST_F(LinkOnTheMock, AGivenUpBondingIsCancelledAtBlueZ)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "silent-bond"});
    peer.send("advertise " + QString::fromLatin1(pairingAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, true); });
    CancellationSource caller;
    auto pairing = startTask([&] { return link.pair(10, logLine(), caller.token()); });
    ASSERT_TRUE(peer.waitFor("pair"));
    caller.cancel();
    EXPECT_THROW(runTask(std::move(pairing)), CancellationError);
    EXPECT_TRUE(peer.waitFor("cancel pairing"));
    link.disconnect();
}

// A link destroyed while BlueZ is still bonding: our agent no longer accepts for its device.
TEST_F(LinkOnTheMock, ALinkDestroyedWhileBondingLeavesTheAgentRefusingItsDevice)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "silent-bond"});
    peer.send("advertise " + QString::fromLatin1(pairingAdvertisement.toHex()));
    BlueZCentral central;
    auto link = std::make_unique<CameraBLE>(central);
    runTask([&] { return locateAndConnect(*link, std::nullopt, true); });
    auto pairing = startTask([&] { return link->pair(10, logLine()); });
    ASSERT_TRUE(peer.waitFor("pair"));
    link.reset();
    EXPECT_THROW(runTask(std::move(pairing)), CancellationError);
    BluetoothdSide bluetoothd;
    EXPECT_EQ(bluetoothd.confirm(QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_66")), "org.bluez.Error.Rejected");
}

// Two links bonding at once: our agent accepts the confirmations for each one's device, by its
// path, refuses any other device, and keeps accepting the second once the first bonding ended.
TEST_F(LinkOnTheMock, TheAgentAnswersForEveryDeviceBeingBonded)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    BlueZCentral central;
    const QString first = QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_66");
    const QString second = QStringLiteral("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF");
    const QString stranger = QStringLiteral("/org/bluez/hci0/dev_00_00_00_00_00_01");
    central.bondingStarted(first);
    central.bondingStarted(second);
    BluetoothdSide bluetoothd;
    const auto confirm = [&](const QString& device) { return bluetoothd.confirm(device); };
    const QString rejected = QStringLiteral("org.bluez.Error.Rejected");
    EXPECT_EQ(confirm(first), "ok");
    EXPECT_EQ(confirm(second), "ok");
    EXPECT_EQ(confirm(stranger), rejected);
    central.bondingEnded(first);
    EXPECT_EQ(confirm(first), rejected);
    EXPECT_EQ(confirm(second), "ok");
    central.bondingEnded(second);
    EXPECT_EQ(confirm(second), rejected);
}

// The camera's scan: each name once (the first record of it, a composed and a decomposed
// spelling being one name), the records that do not decode logged and dropped.
TEST_F(LinkOnTheMock, ScansNetworksThroughTheCamera)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });

    QStringList found;
    const std::vector<ScannedNetwork> networks = runTask([&] {
        return link.scanNetworks(
            logLine(), [&found](const ScannedNetwork& network) { found.append(network.ssid); }, 1);
    });
    EXPECT_TRUE(peer.saw("write CCA8 03000000"));
    const std::vector<ScannedNetwork> expected {
        {QStringLiteral("home"), QByteArray("\x01\x03\x02", 3)},
        {QStringLiteral("Cafe\u0301"), QByteArray("\x01\x01\x00", 3)},
        {QStringLiteral("guest"), QByteArray()},
    };
    EXPECT_EQ(networks, expected);
    EXPECT_EQ(found, (QStringList {"home", "Cafe\u0301", "guest"}));
    EXPECT_TRUE(log.contains("CCA9 000000000000000000")) << log.join('\n').toStdString();
    link.disconnect();
}

// A camera that reports no network: the scan ends after its duration with none.
TEST_F(LinkOnTheMock, AScanWithoutAnswersFindsNothing)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "silent-scan"});
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });
    int found = 0;
    QElapsedTimer timer;
    timer.start();
    const std::vector<ScannedNetwork> networks = runTask([&] {
        return link.scanNetworks(
            logLine(), [&found](const ScannedNetwork&) { ++found; }, 1);
    });
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_TRUE(peer.saw("write CCA8 03000000"));
    EXPECT_TRUE(networks.empty());
    EXPECT_EQ(found, 0);
    link.disconnect();
}

// Joining through the camera: the framed requests in order, and each of the camera's answers.
TEST_F(LinkOnTheMock, JoinsANetworkThroughTheCamera)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });

    using Kind = AccessPointResult::Kind;
    const QByteArray options("\x00\x00\x01", 3);
    EXPECT_EQ(runTask([&] { return link.joinNetwork("home", "wifi-secret", options, logLine(), 10); }).kind,
              Kind::joined);
    const QStringList writes = peer.lines().filter(QRegularExpression("^write CC7"));
    EXPECT_EQ(writes,
              (QStringList {"write CC72 03000000", "write CC73 00060000686f6d65",
                            "write CC74 000d0000776966692d736563726574", "write CC75 0003000000",
                            "write CC76 0003000000", "write CC77 0003000001", "write CC72 03000001"}));
    EXPECT_TRUE(log.contains("Sent; waiting for the camera's answer."));
    EXPECT_TRUE(log.contains("CC71 00000000"));
    // The option bytes go to CC75, CC76 and CC77 as far as there are any, at most three.
    const struct {
        QByteArray options;
        QStringList writes;
    } optionCases[] = {
        {QByteArray(), {}},
        {QByteArray("\x01", 1), {"write CC75 0003000001"}},
        {QByteArray("\x01\x02\x03\x04\x05", 5),
         {"write CC75 0003000001", "write CC76 0003000002", "write CC77 0003000003"}},
    };
    for (const auto& item : optionCases) {
        SCOPED_TRACE(item.options.toHex().toStdString());
        const qsizetype before = peer.lines().size();
        EXPECT_EQ(runTask([&] { return link.joinNetwork("home", "wifi-secret", item.options, logLine(), 10); }).kind,
                  Kind::joined);
        EXPECT_EQ(peer.lines().mid(before).filter(QRegularExpression("^write CC7[567]")), item.writes);
    }
    EXPECT_EQ(runTask([&] { return link.joinNetwork("home", "wrong", {}, logLine(), 10); }).kind, Kind::wrongPassword);
    EXPECT_EQ(runTask([&] { return link.joinNetwork("elsewhere", "", {}, logLine(), 10); }).kind, Kind::notFound);
    EXPECT_EQ(failure([&] { return link.joinNetwork(QString(65534, u'x'), "", {}, logLine(), 10); }),
              "The network's name, password or option is too long to send.");
    link.disconnect();
}

// A camera that never answers a join: the answer limit's text.
TEST_F(LinkOnTheMock, AJoinWithoutAnAnswerTimesOut)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "silent-join"});
    peer.send("advertise " + QString::fromLatin1(poweredOnAdvertisement.toHex()));
    BlueZCentral central;
    CameraBLE link(central);
    runTask([&] { return locateAndConnect(link, std::nullopt, false); });
    EXPECT_EQ(failure([&] { return link.joinNetwork("home", "wifi-secret", {}, logLine(), 0.5); }),
              "The camera did not answer on CC71.");
    link.disconnect();
}
