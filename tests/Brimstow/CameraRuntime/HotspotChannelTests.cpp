// A channel over the camera's own access point, end to end: the hotspot is started over the
// scripted Bluetooth camera, NetworkManager (its mock) joins this computer to it, and the session
// reaches the camera emulator at the camera's address inside a network namespace. The test
// program runs itself again inside the namespace of this computer (root, which CI has).
#include "Brimstow/CameraRuntime/CameraAdapter.h"

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"

#include "support/NetworkManagerMock.h"
#include "support/NetworkNamespace.h"
#include "support/PeerProcess.h"
#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using app::CameraAdapter;
using Kind = app::CameraEvent::Kind;
using testsupport::CameraPeer;
using testsupport::waitUntil;
using namespace std::chrono_literals;

namespace {

const QUuid camera = QUuid::fromString(QStringLiteral("7c8d9eaf-0000-4000-8000-000000000003"));
constexpr char insideVariable[] = "BRIMSTOW_TEST_APP_NAMESPACE";
constexpr char halfOpenVariable[] = "BRIMSTOW_TEST_HALF_OPEN_LOG";
const QString cameraAddress = QStringLiteral("192.168.122.1");

// The camera's namespace with the emulator at the camera's address, and this computer's, joined
// by a veth pair; both go with the object.
class Namespaces {
public:
    bool up(const QString& card, const QString& log)
    {
        return m_camera.made() && m_app.made()
            && m_app.link(QStringLiteral("app0"), QStringLiteral("192.168.122.2/24"), m_camera, QStringLiteral("wlan0"),
                          cameraAddress + QStringLiteral("/24"))
            && start(m_emulator, card, log, 15740, {})
            && start(m_halfOpen, card, log + QStringLiteral(".half"), 15741, {"--misbehave", "no-contents"})
            && start(m_silentEnd, card, log + QStringLiteral(".silent"), 15742, {"--misbehave", "silent:9207"});
    }

    const QString& app() const { return m_app.name(); }

private:
    // An emulator in the camera's namespace at the camera's address.
    bool start(testsupport::PeerProcess& emulator, const QString& card, const QString& log, int port,
               const QStringList& more)
    {
        const QString script = QStringLiteral(TEST_SOURCE_DIR "/../../peers/camera_emulator.py");
        return emulator.startUntil(
            m_camera.inside(QStringList {"/usr/bin/python3", script, "--host", cameraAddress, "--port",
                                         QString::number(port), "--card", card, "--log", log}
                            + more),
            "PORT ");
    }

    testsupport::NetworkNamespace m_camera {QStringLiteral("bs24-cam")};
    testsupport::NetworkNamespace m_app {QStringLiteral("bs24-app")};
    testsupport::PeerProcess m_emulator;
    testsupport::PeerProcess m_halfOpen;
    testsupport::PeerProcess m_silentEnd; // never answers the hotspot's end
};

// The part that runs inside this computer's namespace, started by HotspotChannel.InANamespace
// (disabled, so that nothing else runs it).
class InsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(insideVariable))
            GTEST_SKIP() << "runs inside the namespace that HotspotChannel.InANamespace makes";
        ASSERT_NO_FATAL_FAILURE(m_mock.start());
        m_device = m_mock.addWiFi(QStringLiteral("app0"));
        m_home = m_mock.homeConnection(m_device);
        m_mock.activeOver(m_device, m_home, QStringLiteral("homeActive"),
                          QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
        m_mock.addAccessPoint(m_device, QStringLiteral("camAP"), QStringLiteral("DIRECT-cam"));
        m_mock.addVolatileActivation();
        m_network = std::make_unique<kit::NetworkManagerWiFi>(m_mock.bus());
        fake.interface = QStringLiteral("app0");
        fake.visible = {QStringLiteral("DIRECT-cam")};
    }

    // With `wifi` the adapter joins through that service in place of the mock's, and a build's
    // session is made after `beforeSession` ran, once.
    void make(uint16_t sessionPort, kit::WiFiNetwork* wifi = nullptr)
    {
        app::CameraAdapterServices services;
        // Made once the scripted camera owns BlueZ's name.
        if (!m_central)
            m_central = std::make_unique<kit::BlueZCentral>();
        services.central = m_central.get();
        services.wifi = wifi ? wifi : m_network.get();
        // On the access point's own port the session is the application's, held to the veth the
        // mock names as the Wi-Fi device; another port's goes to the camera's address unbound.
        if (sessionPort != 15740)
            services.hotspotSession = [sessionPort](const QString& guid, const QString&) {
                return std::make_shared<kit::PTPSession>(cameraAddress, sessionPort, guid);
            };
        else if (wifi)
            services.hotspotSession = [this](const QString& guid, const QString& interface) {
                if (const std::function<void()> run = std::exchange(beforeSession, nullptr))
                    run();
                return std::make_shared<kit::PTPSession>(guid, interface);
            };
        adapter = std::make_unique<CameraAdapter>(std::move(services));
        adapter->onEvent = [this](const QUuid&, const app::CameraEvent& event) { kinds.push_back(event.kind); };
    }

    bool saw(Kind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
    long count(Kind kind) const { return std::count(kinds.begin(), kinds.end(), kind); }

    // This computer on its own network, no join or leave made yet.
    void atHome()
    {
        fake.current = QStringLiteral("home");
        fake.calls.clear();
    }

    // Opens a channel over the access point that joins the camera's network through the fake.
    void openJoined()
    {
        const long before = count(Kind::channelOpened);
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        ASSERT_TRUE(waitUntil([&] { return count(Kind::channelOpened) > before || saw(Kind::channelFailed); }));
        ASSERT_FALSE(saw(Kind::channelFailed));
        ASSERT_EQ(fake.current, QStringLiteral("DIRECT-cam"));
    }

    // Whether this computer is back on its own network, having joined the camera's once and left
    // it once.
    bool leftOnce()
    {
        return waitUntil([&] { return fake.current == QStringLiteral("home"); })
            && fake.calls == QStringList {QStringLiteral("join DIRECT-cam"), QStringLiteral("leave /active/1")};
    }

    // Waits until a hotspot was ended through a session, from inside standardOutputOf.
    static ::testing::AssertionResult hotspotEnded()
    {
        return waitUntil([] { return testsupport::writtenSoFar(stdout).contains("while ending its hotspot."); });
    }

    void connectLink(CameraPeer& peer)
    {
        const QUuid identifier =
            kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(), QBluetoothAddress(CameraPeer::address));
        adapter->connect(camera, identifier, QStringLiteral("ILCE-7M4"), [] { return false; });
        ASSERT_TRUE(waitUntil([&] { return saw(Kind::linkUp); })) << peer.errors().toStdString();
    }

    NetworkManagerMock m_mock;
    QString m_device;
    QString m_home;
    std::unique_ptr<kit::NetworkManagerWiFi> m_network;
    std::unique_ptr<kit::BlueZCentral> m_central;
    std::unique_ptr<CameraAdapter> adapter;
    std::vector<Kind> kinds;
    kit::FakeWiFiNetwork fake; // joins at once, and lists every join and leave
    std::function<void()> beforeSession;
};

} // namespace

TEST_F(InsideTest, DISABLED_HotspotChannelOpensAndItsCloseEndsTheHotspot)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740);
    connectLink(peer);
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelOpened) || saw(Kind::channelFailed); }));
    });
    EXPECT_TRUE(saw(Kind::wiFiApprovalSettled));
    ASSERT_TRUE(saw(Kind::channelOpened)) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: joined its Wi-Fi through Brimstow.\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: connected over its own Wi-Fi.\n")) << said.toStdString();
    EXPECT_NE(m_mock.activeSettings(m_device), m_home);
    // The join used the network's name and password that the camera handed over Bluetooth.
    EXPECT_EQ(m_mock.volatileJoins(),
              (QList<std::pair<QByteArray, QString>> {{"DIRECT-cam", QStringLiteral("hotspot-secret")}}));

    // Closing ends the hotspot through the session; the emulator drops the connection as the
    // camera does. Then this computer leaves the camera's network for the one it was on.
    const QByteArray closing = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(adapter->closeChannel(camera));
        EXPECT_TRUE(waitUntil([&] { return adapter->channelSession(camera) == nullptr; }));
        EXPECT_TRUE(waitUntil([&] { return m_mock.activeSettings(m_device) == m_home; }));
        // The leave's line follows the service's answer, a turn after the network is back.
        EXPECT_TRUE(waitUntil(
            [] { return testsupport::writtenSoFar(stdout).contains("left its Wi-Fi for the previous network."); }));
    });
    EXPECT_TRUE(closing.contains("Camera 7C8D9EAF: the camera closed the connection while ending its hotspot.\n"))
        << closing.toStdString();
    EXPECT_TRUE(closing.contains("Camera 7C8D9EAF: left its Wi-Fi for the previous network.\n"))
        << closing.toStdString();
    EXPECT_FALSE(saw(Kind::channelDropped));
}

TEST_F(InsideTest, DISABLED_AFailedHotspotBuildLeavesNoSessionAndLeavesTheCamerasNetwork)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    // The join reaches the camera's service; the session goes to a second emulator, which offers
    // no contents session, so the connect fails after both connections are made.
    make(15741);
    connectLink(peer);
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelFailed); }));
        EXPECT_TRUE(waitUntil([&] { return m_mock.activeSettings(m_device) == m_home; }));
    });
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::wiFiApprovalSettled), 2);
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: joined its Wi-Fi through Brimstow.\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: camera Wi-Fi connection failed: ")) << said.toStdString();
    // The camera answered the session, so its hotspot is ended through it before the half-open
    // session's connections end.
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: the camera closed the connection while ending its hotspot.\n"))
        << said.toStdString();
    const QString halfOpenLog = qEnvironmentVariable(halfOpenVariable);
    QByteArray entries;
    EXPECT_TRUE(waitUntil([&] {
        QFile log(halfOpenLog);
        if (!log.open(QIODevice::ReadOnly))
            return false;
        entries = log.readAll();
        return entries.contains("{\"ended\": \"command\"}") && entries.contains("{\"ended\": \"event\"}");
    }));
    EXPECT_EQ(entries.count("\"op\": \"0x9207\""), 2) << entries.toStdString();
    // The failed entry stays with its status handler, so the hotspot's end is still reported.
    const QByteArray ended = testsupport::standardOutputOf([&] {
        peer.send("notify CC09 0400010000");
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelDropped); }));
    });
    EXPECT_TRUE(ended.contains("Camera 7C8D9EAF: the data channel closed.\n")) << ended.toStdString();
}

TEST_F(InsideTest, DISABLED_AHotspotBuildThatNeverReachedTheCameraLeavesItsHotspotAndItsNetwork)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    // Nothing listens on the session's port: the camera never answers, so nothing can end its
    // hotspot, and this computer leaves its network all the same.
    make(15749);
    connectLink(peer);
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelFailed); }));
        EXPECT_TRUE(waitUntil([&] { return m_mock.activeSettings(m_device) == m_home; }));
    });
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: camera Wi-Fi connection failed: ")) << said.toStdString();
    EXPECT_FALSE(said.contains("hotspot.\n")) << said.toStdString();
}

TEST_F(InsideTest, DISABLED_OnAKnownNetworkTheHotspotsEndsAreReportedAndAReplacementEndsTheHotspot)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740);
    connectLink(peer);
    // This computer is on the camera's network already.
    const QString known =
        m_mock
            .control(QStringLiteral("AddWiFiConnection"),
                     {m_device, QStringLiteral("cam"), QStringLiteral("DIRECT-cam"), QStringLiteral("wpa-psk")})
            .toString();
    m_mock.activeOver(m_device, known, QStringLiteral("camActive"),
                      QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/camAP"));
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelOpened) || saw(Kind::channelFailed); }));
    });
    ASSERT_TRUE(saw(Kind::channelOpened)) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 7C8D9EAF: joined its Wi-Fi by the system itself (a known network).\n"))
        << said.toStdString();

    // Each end of the hotspot the camera reports while the channel is open is a drop; the channel
    // stays until the camera runner lets it go.
    const QByteArray ended = testsupport::standardOutputOf([&] {
        for (int drop = 1; drop <= 2; ++drop) {
            peer.send("notify CC09 0400010000");
            EXPECT_TRUE(
                waitUntil([&] { return std::count(kinds.begin(), kinds.end(), Kind::channelDropped) == drop; }));
        }
    });
    EXPECT_EQ(ended.count("Camera 7C8D9EAF: the data channel closed.\n"), 2) << ended.toStdString();
    EXPECT_NE(adapter->channelGeneration(camera), std::nullopt);

    // A replacement not on the camera's network yet ends the open channel's hotspot through its
    // session, and the new build, which waits for that end, opens.
    const std::shared_ptr<kit::PTPSession> first = adapter->channelSession(camera);
    kinds.clear();
    const QByteArray replacing = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelOpened) || saw(Kind::channelFailed); }));
        EXPECT_TRUE(waitUntil([&] { return first->isClosing(); }));
    });
    EXPECT_TRUE(saw(Kind::channelOpened)) << replacing.toStdString();
    EXPECT_TRUE(replacing.contains("Camera 7C8D9EAF: the camera closed the connection while ending its hotspot.\n"))
        << replacing.toStdString();
    EXPECT_FALSE(saw(Kind::channelDropped)) << replacing.toStdString();
    EXPECT_NE(adapter->channelSession(camera), first);
    adapter->forgetChannel(camera, *adapter->channelGeneration(camera));
}

// A build whose channel was closed or replaced while its session connected ends the camera's
// hotspot and leaves the network it joined; a newer channel over the access point that is on that
// network already uses the hotspot and the network, so the hotspot stays and the newer one takes
// the join over, ending both once it ends.
TEST_F(InsideTest, DISABLED_AStaleBuildLeavesTheCamerasNetworkOrHandsItsJoinOn)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740, &fake);
    connectLink(peer);
    struct Case {
        const char* made;
        std::function<void()> stale;
        bool handedOn;
    };
    const std::vector<Case> cases {
        {"closed", [this] { adapter->closeChannel(camera); }, false},
        {"replaced over the LAN",
         [this] { adapter->openLANChannel(camera, std::nullopt, std::nullopt, testsupport::testGUID); }, false},
        {"replaced over the access point by a channel on the network",
         [this] {
             adapter->openHotspotChannel(camera, testsupport::testGUID);
             // Both builds have joined: the stale one's session connects only after the newer join.
             EXPECT_TRUE(waitUntil([&] { return count(Kind::wiFiApprovalSettled) == 2; }));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        atHome();
        kinds.clear();
        beforeSession = c.stale;
        const QByteArray said = testsupport::standardOutputOf([&] {
            adapter->openHotspotChannel(camera, testsupport::testGUID);
            if (c.handedOn) {
                EXPECT_TRUE(waitUntil([&] { return saw(Kind::channelOpened); }));
                // The hotspot must not be left: only time can show it.
                testsupport::spin(300ms);
                EXPECT_FALSE(testsupport::writtenSoFar(stdout).contains("hotspot.\n"));
                EXPECT_EQ(fake.calls, QStringList {QStringLiteral("join DIRECT-cam")});
                EXPECT_TRUE(adapter->closeChannel(camera));
            }
            EXPECT_TRUE(hotspotEnded());
            EXPECT_TRUE(leftOnce()) << fake.calls.join(u',').toStdString();
        });
        EXPECT_EQ(said.count("Camera 7C8D9EAF: left its Wi-Fi for the previous network.\n"), 1) << said.toStdString();
        adapter->closeChannel(camera);
    }
}

// A closed or forgotten channel over the access point leaves the camera's network though a newer
// channel over the LAN, which does not use that network, is registered by then.
TEST_F(InsideTest, DISABLED_AnEndedChannelLeavesTheCamerasNetworkForANewerLANChannel)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740, &fake);
    connectLink(peer);
    const std::vector<std::pair<const char*, std::function<void()>>> ends {
        {"closed", [this] { EXPECT_TRUE(adapter->closeChannel(camera)); }},
        {"forgotten",
         [this] {
             // The channel runner closed the session before its channel is forgotten.
             const std::shared_ptr<kit::PTPSession> session = adapter->channelSession(camera);
             runTask([&] { return session->close(); });
             adapter->forgetChannel(camera, *adapter->channelGeneration(camera));
         }},
    };
    for (const auto& [ended, end] : ends) {
        SCOPED_TRACE(ended);
        atHome();
        kinds.clear();
        ASSERT_NO_FATAL_FAILURE(openJoined());
        end();
        adapter->openLANChannel(camera, std::nullopt, std::nullopt, testsupport::testGUID);
        EXPECT_TRUE(leftOnce()) << fake.calls.join(u',').toStdString();
        adapter->closeChannel(camera);
    }
}

// An open channel over the access point that a newer one over the access point replaces ends the
// hotspot, the newer one not being on the network yet (its start waits for the end), and hands
// its join on, so the network is left once the newer one ends; one replaced over the LAN ends the
// hotspot and leaves the network once its session is ended.
TEST_F(InsideTest, DISABLED_AReplacedChannelHandsItsJoinOnOrLeavesTheNetwork)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740, &fake);
    connectLink(peer);
    for (const bool overAccessPoint : {true, false}) {
        SCOPED_TRACE(overAccessPoint ? "over the access point" : "over the LAN");
        atHome();
        kinds.clear();
        ASSERT_NO_FATAL_FAILURE(openJoined());
        const QByteArray said = testsupport::standardOutputOf([&] {
            if (overAccessPoint) {
                ASSERT_NO_FATAL_FAILURE(openJoined());
                EXPECT_TRUE(hotspotEnded());
                // The network must not be left: only time can show it.
                testsupport::spin(300ms);
                EXPECT_EQ(fake.calls, QStringList {QStringLiteral("join DIRECT-cam")});
            } else {
                adapter->openLANChannel(camera, std::nullopt, std::nullopt, testsupport::testGUID);
                EXPECT_TRUE(hotspotEnded());
            }
            adapter->closeChannel(camera);
            if (overAccessPoint) {
                EXPECT_TRUE(waitUntil(
                    [] { return testsupport::writtenSoFar(stdout).count("while ending its hotspot.") == 2; }, 10s));
            }
            EXPECT_TRUE(leftOnce()) << fake.calls.join(u',').toStdString();
        });
        EXPECT_EQ(said.count("Camera 7C8D9EAF: left its Wi-Fi for the previous network.\n"), 1) << said.toStdString();
    }
}

// The tasks that a close or a forget starts run a turn later; an adapter gone by then is not
// touched (a use after free fails this test program under the address sanitizer). The closed
// session is still ended; nothing is left through the adapter's network service.
TEST_F(InsideTest, DISABLED_AnAdapterGoneInTheTurnOfACloseOrForgetIsNotTouched)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "forgotten");
        atHome();
        make(15740, &fake);
        connectLink(peer);
        ASSERT_NO_FATAL_FAILURE(openJoined());
        const std::shared_ptr<kit::PTPSession> session = adapter->channelSession(camera);
        adapter->forgetLink(camera);
        if (close)
            EXPECT_TRUE(adapter->closeChannel(camera));
        else
            adapter->forgetChannel(camera, *adapter->channelGeneration(camera));
        adapter.reset();
        // A session forgotten must not close, nor the hotspot be left: only time can show it.
        testsupport::spin(1s);
        EXPECT_EQ(session->isClosing(), close);
        EXPECT_EQ(fake.calls, QStringList {QStringLiteral("join DIRECT-cam")});
        runTask([&] { return session->close(); });
        EXPECT_TRUE(peer.waitFor("disconnect"));
        kinds.clear();
    }
}

// A build replaced while it joins is called off: the join it made meanwhile is undone, and it
// neither opens a session nor ends the hotspot, which is the newer channel's to use.
TEST_F(InsideTest, DISABLED_ABuildReplacedWhileItJoinsStopsThere)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make(15740, &fake);
    connectLink(peer);
    atHome();
    fake.joinTime = 500ms;
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        ASSERT_TRUE(waitUntil([&] { return !fake.calls.isEmpty(); }));
        adapter->openLANChannel(camera, std::nullopt, std::nullopt, testsupport::testGUID);
        // The join answers after the build was called off, and is undone then.
        EXPECT_TRUE(waitUntil([&] { return fake.calls.size() == 2; }, 5s));
        EXPECT_TRUE(leftOnce()) << fake.calls.join(u',').toStdString();
        testsupport::spin(300ms);
    });
    fake.joinTime = 0ms;
    EXPECT_FALSE(said.contains("joined its Wi-Fi")) << said.toStdString();
    EXPECT_FALSE(said.contains("hotspot.\n")) << said.toStdString();
    EXPECT_EQ(count(Kind::channelOpened), 0) << said.toStdString();
    adapter->closeChannel(camera);
}

// As the application quits, this computer leaves the camera's network for its own through
// NetworkManager, the main thread waiting without its event loop: with the channel open, while a
// build that has joined still connects its session, and while a closed channel still ends its
// session (the camera on port 15742 never answers the hotspot's end). A channel keeps its
// session, and its end later leaves nothing more.
TEST_F(InsideTest, DISABLED_QuittingLeavesTheCamerasNetwork)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    enum class When { open, connecting, ending };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"with the channel open", When::open},
        {"while the session connects", When::connecting},
        {"while a closed channel ends its session", When::ending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kinds.clear();
        make(c.when == When::ending ? 15742 : 15740, m_network.get());
        connectLink(peer);
        QByteArray said;
        const auto quit = [&] { said = testsupport::standardOutputOf([&] { adapter->leaveCameraNetworks(); }); };
        if (c.when == When::connecting)
            beforeSession = quit;
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        ASSERT_TRUE(waitUntil([&] { return saw(Kind::channelOpened) || saw(Kind::channelFailed); }));
        ASSERT_TRUE(saw(Kind::channelOpened));
        const std::shared_ptr<kit::PTPSession> session = adapter->channelSession(camera);
        ASSERT_NE(session, nullptr);
        if (c.when == When::ending) {
            EXPECT_TRUE(adapter->closeChannel(camera));
            testsupport::spin(300ms);
        }
        if (c.when != When::connecting) {
            ASSERT_NE(m_mock.activeSettings(m_device), m_home);
            quit();
        }
        EXPECT_EQ(m_mock.activeSettings(m_device), m_home);
        EXPECT_TRUE(said.contains("Camera 7C8D9EAF: left its Wi-Fi for the previous network.\n")) << said.toStdString();
        const int deactivations = m_mock.callCount(QStringLiteral("DeactivateConnection"));
        const QByteArray closing = testsupport::standardOutputOf([&] {
            if (c.when == When::ending) {
                // The hotspot's end is still awaited; the session goes, and the end with it.
                session->cancel();
            } else {
                EXPECT_TRUE(adapter->closeChannel(camera));
                EXPECT_TRUE(hotspotEnded());
            }
            testsupport::spin(300ms);
        });
        EXPECT_EQ(m_mock.callCount(QStringLiteral("DeactivateConnection")), deactivations) << closing.toStdString();
        EXPECT_FALSE(closing.contains("left its Wi-Fi")) << closing.toStdString();
        adapter.reset();
    }
}

TEST(HotspotChannel, InANamespace)
{
    if (qEnvironmentVariableIsSet(insideVariable))
        GTEST_SKIP() << "the outer part";
    if (::geteuid() != 0)
        SKIP_UNLESS_CI("network namespaces need root");
    if (!NetworkManagerMock::available())
        SKIP_UNLESS_CI("needs dbus-daemon and python3-dbusmock");
    QTemporaryDir card;
    QTemporaryDir logs;
    Namespaces spaces;
    ASSERT_TRUE(spaces.up(card.path(), logs.filePath(QStringLiteral("requests.jsonl"))));
    testsupport::PeerProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(halfOpenVariable), logs.filePath(QStringLiteral("requests.jsonl.half")));
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(QStringLiteral("ip"),
                 {"netns", "exec", spaces.app(), QCoreApplication::applicationFilePath(), "--gtest_filter=InsideTest.*",
                  "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(inside.waitForFinished(180'000));
    const QByteArray output = inside.readAll();
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 10 tests.")) << output.toStdString();
    // Each channel that was closed, replaced or stale with its session open ended the hotspot
    // with the press and the release, unless a newer channel on the camera's network took it
    // over: two in the first tests, eight in the ones on the join, two after the quit's leaves.
    QFile log(logs.filePath(QStringLiteral("requests.jsonl")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("\"op\": \"0x9207\""), 24);
}
