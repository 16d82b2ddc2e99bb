// The camera adapter against real peers: the scripted Bluetooth camera on the BlueZ mock, and the
// camera emulator behind a private sshd for the channels over the LAN.
#include "Brimstow/CameraRuntime/CameraAdapter.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"
#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Transfer/SSHServer.h"

#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using app::CameraAdapter;
using Kind = app::CameraEvent::Kind;
using testsupport::CameraPeer;
using testsupport::waitUntil;
using namespace std::chrono_literals;

namespace {

[[maybe_unused]] ::testing::Environment* const bus =
    ::testing::AddGlobalTestEnvironment(new testsupport::PrivateSystemBus);

const QByteArray poweredOnAdvertisement = QByteArray::fromHex("2d01030005000000214000232000");
const QUuid camera = QUuid::fromString(QStringLiteral("5e6f7a8b-0000-4000-8000-000000000002"));

QUuid peerIdentifier()
{
    return kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(), QBluetoothAddress(CameraPeer::address));
}

std::string kindName(Kind kind)
{
    switch (kind) {
    case Kind::battery:
        return "battery";
    case Kind::login:
        return "login";
    case Kind::info:
        return "info";
    case Kind::channelOpened:
        return "channelOpened";
    case Kind::linkUp:
        return "linkUp";
    case Kind::linkFailed:
        return "linkFailed";
    case Kind::pairingLost:
        return "pairingLost";
    case Kind::linkDropped:
        return "linkDropped";
    case Kind::awaitingWiFiApproval:
        return "awaitingWiFiApproval";
    case Kind::wiFiApprovalSettled:
        return "wiFiApprovalSettled";
    case Kind::wiFiApproved:
        return "wiFiApproved";
    case Kind::wiFiNotApproved:
        return "wiFiNotApproved";
    case Kind::channelFailed:
        return "channelFailed";
    case Kind::channelDropped:
        return "channelDropped";
    }
    return "?";
}

QCoro::Task<> writeAndForget(std::shared_ptr<kit::CameraBLE> client, std::shared_ptr<bool> ended)
{
    try {
        co_await client->write(kit::SonyUUID::CC02(), QByteArray::fromHex("03080d00"), 5);
    } catch (const std::exception&) {
    }
    *ended = true;
}

class AdapterTest : public ::testing::Test {
protected:
    void make(app::CameraAdapterServices services = {})
    {
        if (!services.central)
            services.central = &central();
        services.wifi = &wifi;
        adapter = std::make_unique<CameraAdapter>(std::move(services));
        adapter->onEvent = [this](const QUuid& which, const app::CameraEvent& event) {
            EXPECT_EQ(which, camera);
            events.push_back(kindName(event.kind));
            if (event.kind == Kind::info)
                infos.push_back(event.info);
            if (event.kind == Kind::login)
                login = event.login;
            if (event.kind == Kind::channelOpened)
                opened = event.session;
        };
    }

    kit::BlueZCentral& central()
    {
        if (!m_central)
            m_central = std::make_unique<kit::BlueZCentral>();
        return *m_central;
    }

    // The events without the battery reports.
    std::vector<std::string> withoutBattery() const
    {
        std::vector<std::string> kept;
        for (const std::string& event : events)
            if (event != "battery")
                kept.push_back(event);
        return kept;
    }

    bool saw(const std::string& kind) const { return std::find(events.begin(), events.end(), kind) != events.end(); }

    // The central outlives the adapter and every client of its links.
    std::unique_ptr<kit::BlueZCentral> m_central;
    kit::FakeWiFiNetwork wifi;
    std::unique_ptr<CameraAdapter> adapter;
    std::vector<std::string> events;
    std::vector<std::optional<kit::CameraInfo>> infos;
    std::optional<kit::SSHCredentials> login;
    std::shared_ptr<kit::PTPSession> opened;
};

// The link on the BlueZ mock.

TEST_F(AdapterTest, aConnectReportsWhatItReadInOrder)
{
    struct Case {
        QStringList misbehaviours;
        bool active;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases {
        {{}, true, {"login", "info", "linkUp"}},
        {{}, false, {"login", "linkUp"}},
        {{"--misbehave", "fail-read:CC10"}, true, {"login", "info", "linkUp"}},
        {{"--misbehave", "fail-read:CC0B"}, true, {"login", "info", "linkUp"}},
        {{"--misbehave", "fail-read:CC17"}, false, {"linkUp"}},
    };
    for (const Case& c : cases) {
        CameraPeer peer;
        START_CAMERA_PEER(peer, c.misbehaviours);
        events.clear();
        infos.clear();
        make();
        const bool active = c.active;
        adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [active] { return active; });
        EXPECT_TRUE(waitUntil([&] { return saw("linkUp"); }));
        // Later events must not come: only time can show it.
        testsupport::spin(300ms);
        // The camera notifies its battery as soon as it is subscribed to, which may arrive at any
        // point; the read's reading follows the link's coming up at once, when there was one.
        EXPECT_EQ(withoutBattery(), c.events) << c.misbehaviours.join(' ').toStdString();
        const auto up = std::find(events.begin(), events.end(), "linkUp");
        if (!c.misbehaviours.contains(QStringLiteral("fail-read:CC10"))) {
            ASSERT_NE(up + 1, events.end());
            EXPECT_EQ(*(up + 1), "battery");
        }
        if (c.active) {
            ASSERT_EQ(infos.size(), 1u);
            EXPECT_EQ(infos[0].has_value(), !c.misbehaviours.contains(QStringLiteral("fail-read:CC0B")));
        }
        if (saw("login")) {
            EXPECT_EQ(login->user, QStringLiteral("camuser"));
        }
        // A battery notification is reported while the link is current.
        peer.send("notify CC10 00000000000000000000000000140000000001");
        EXPECT_TRUE(waitUntil([&] { return events.back() == "battery"; }));
        adapter->forgetLink(camera);
        EXPECT_TRUE(peer.waitFor("disconnect"));
        adapter.reset();
    }
}

// A read that fails leaves only its own report out, and the log says which read failed.
TEST_F(AdapterTest, aFailedReadIsLoggedWithWhatItRead)
{
    const struct {
        const char* misbehaviour;
        const char* line;
    } cases[] = {
        {"fail-read:CC10", "Camera 5E6F7A8B: cannot read the battery: "},
        {"fail-read:CC17", "Camera 5E6F7A8B: cannot read the SSH login: "},
        {"fail-read:CC0B", "Camera 5E6F7A8B: cannot read the camera's information: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misbehaviour);
        CameraPeer peer;
        START_CAMERA_PEER(peer, {QStringLiteral("--misbehave"), QString::fromUtf8(c.misbehaviour)});
        events.clear();
        make();
        const QByteArray said = testsupport::standardOutputOf([&] {
            adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return true; });
            EXPECT_TRUE(waitUntil([&] { return saw("linkUp"); }));
        });
        EXPECT_TRUE(said.contains(c.line)) << said.toStdString();
        adapter->forgetLink(camera);
        EXPECT_TRUE(peer.waitFor("disconnect"));
        adapter.reset();
    }
}

// A camera that dropped this computer's bond, in each form BlueZ answers the connection with: the
// key-missing reason with BlueZ forgetting its bond or keeping it, and a failed authentication.
TEST_F(AdapterTest, aCameraThatLostThePairingIsReportedOnce)
{
    for (const char* form : {"forget-pairing", "lost-key", "auth-failed"}) {
        SCOPED_TRACE(form);
        CameraPeer peer;
        START_CAMERA_PEER(peer, {"--paired", "--misbehave", form});
        events.clear();
        m_central.reset();
        make();
        const QByteArray said = testsupport::standardOutputOf([&] {
            adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
            EXPECT_TRUE(waitUntil([&] { return !events.empty(); }));
            // No other event may follow: only time can show it.
            testsupport::spin(200ms);
        });
        EXPECT_EQ(events, (std::vector<std::string> {"pairingLost"}));
        EXPECT_TRUE(said.contains("Camera 5E6F7A8B: the camera no longer has this computer's pairing.\n"))
            << said.toStdString();
        EXPECT_EQ(adapter->linkClient(camera), nullptr);
        adapter.reset();
    }
}

TEST_F(AdapterTest, aReplacedOrDroppedLinkReportsNothing)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make();
    // Nothing advertises the name, so the first connect is still scanning when it is replaced,
    // and the second when it is dropped.
    adapter->connect(camera, std::nullopt, QStringLiteral("NEX-5"), [] { return true; });
    testsupport::spin(100ms);
    adapter->connect(camera, std::nullopt, QStringLiteral("NEX-5"), [] { return true; });
    testsupport::spin(100ms);
    adapter->drop(camera);
    // The dropped links must report nothing: only time can show it.
    testsupport::spin(500ms);
    EXPECT_TRUE(events.empty());

    // A link replaced while the camera asks whether it is active reports neither its
    // information nor that it came up.
    adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [this] {
        adapter->forgetLink(camera);
        return true;
    });
    EXPECT_TRUE(waitUntil([&] { return peer.saw("disconnect"); }));
    // No other event may follow: only time can show it.
    testsupport::spin(500ms);
    EXPECT_EQ(withoutBattery(), (std::vector<std::string> {"login"}));
}

TEST_F(AdapterTest, aDisconnectedLinkIsReportedDropped)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "drop-on-write:CC02"});
    make();
    adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
    ASSERT_TRUE(waitUntil([&] { return saw("linkUp"); }));
    // The camera drops the link under a write.
    const std::shared_ptr<kit::CameraBLE> client = adapter->linkClient(camera);
    auto writeEnded = std::make_shared<bool>(false);
    kit::spawn(writeAndForget, client, writeEnded);
    EXPECT_TRUE(waitUntil([&] { return saw("linkDropped"); }));
    EXPECT_EQ(adapter->linkClient(camera), nullptr);
    EXPECT_TRUE(waitUntil([&] { return *writeEnded; }));
}

TEST_F(AdapterTest, cc02IsWrittenBeforeTheDisconnectUnlessOnlyAConnectedLinkShouldHaveIt)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "fail-read:CC17"});
    make();
    // Not connected yet: nothing is written.
    adapter->connect(camera, std::nullopt, QStringLiteral("NEX-5"), [] { return false; });
    adapter->sendCC02AndDrop(camera, true, QStringLiteral("CC02 on removal failed"));
    // Nothing may be written: only time can show it.
    testsupport::spin(300ms);
    EXPECT_FALSE(peer.lines().join('\n').contains(QStringLiteral("write CC02")));

    adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
    ASSERT_TRUE(waitUntil([&] { return saw("linkUp"); }));
    adapter->sendCC02AndDrop(camera, false, QStringLiteral("CC02 failed"));
    EXPECT_TRUE(peer.waitFor("write CC02 03080d00"));
    EXPECT_TRUE(peer.waitFor("disconnect"));
    EXPECT_EQ(adapter->linkClient(camera), nullptr);
    // Without a link each of them does nothing.
    adapter->sendCC02AndDrop(camera, false, QStringLiteral("CC02 failed"));
    adapter->drop(camera);
    adapter->forgetLink(camera);
    // No drop may be reported: only time can show it.
    testsupport::spin(200ms);
    EXPECT_FALSE(saw("linkDropped"));
}

TEST_F(AdapterTest, aLinkThatCannotConnectIsLoggedAndReportedFailed)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    make();
    peer.send("power off");
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
        EXPECT_TRUE(waitUntil([&] { return !events.empty(); }));
        // No other event may follow: only time can show it.
        testsupport::spin(200ms);
    });
    EXPECT_EQ(events, (std::vector<std::string> {"linkFailed"}));
    EXPECT_TRUE(said.contains("Camera 5E6F7A8B: Bluetooth connection failed: ")) << said.toStdString();
    EXPECT_EQ(adapter->linkClient(camera), nullptr);
}

TEST_F(AdapterTest, aFailedCC02WriteIsLoggedWithItsLabelBeforeTheDisconnect)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "drop-on-write:CC02"});
    make();
    adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
    ASSERT_TRUE(waitUntil([&] { return saw("linkUp"); }));
    // The camera drops the link under the write, so the write fails.
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->sendCC02AndDrop(camera, false, QStringLiteral("CC02 on removal failed"));
        EXPECT_TRUE(waitUntil([&] { return peer.saw("write CC02 03080d00"); }));
        EXPECT_TRUE(waitUntil(
            [] { return testsupport::writtenSoFar(stdout).contains("Camera 5E6F7A8B: CC02 on removal failed: "); }));
        // The dropped link must not be reported: only time can show it.
        testsupport::spin(300ms);
    });
    EXPECT_TRUE(peer.saw("write CC02 03080d00"));
    EXPECT_TRUE(said.contains("Camera 5E6F7A8B: CC02 on removal failed: ")) << said.toStdString();
    EXPECT_FALSE(saw("linkDropped"));
}

TEST_F(AdapterTest, aHotspotChannelWithoutALinkOrWhoseHotspotCannotStartFails)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "hotspot-blocked"});
    make();
    // Without a link the channel fails at once and writes nothing.
    const QByteArray unlinked =
        testsupport::standardOutputOf([&] { adapter->openHotspotChannel(camera, testsupport::testGUID); });
    EXPECT_EQ(events, (std::vector<std::string> {"channelFailed"}));
    EXPECT_FALSE(unlinked.contains("Camera 5E6F7A8B")) << unlinked.toStdString();
    EXPECT_TRUE(adapter->closeChannel(camera));

    adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return false; });
    ASSERT_TRUE(waitUntil([&] { return saw("linkUp"); }));
    events.clear();
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openHotspotChannel(camera, testsupport::testGUID);
        EXPECT_TRUE(waitUntil([&] { return saw("channelFailed"); }));
    });
    EXPECT_EQ(withoutBattery(), (std::vector<std::string> {"wiFiApprovalSettled", "channelFailed"}));
    EXPECT_TRUE(said.contains("Camera 5E6F7A8B: camera Wi-Fi connection failed: ")) << said.toStdString();
    adapter->forgetLink(camera);
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

// The tasks that a connect and the channel opens start run a turn later; an adapter gone by then
// is not touched (a use after free fails this test program under the address sanitizer), and
// nothing is begun with what it handed them: no Bluetooth connection, no join.
TEST_F(AdapterTest, anAdapterGoneInTheTurnOfAConnectOrAChannelOpenIsNotTouched)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    const auto connect = [this] {
        adapter->connect(camera, peerIdentifier(), QStringLiteral("ILCE-7M4"), [] { return true; });
    };
    const std::vector<std::pair<const char*, std::function<void()>>> opens {
        {"a connect", connect},
        {"a LAN channel open",
         [this] {
             adapter->openLANChannel(camera, QStringLiteral("127.0.0.1"),
                                     kit::SSHCredentials {QStringLiteral("camuser"), QStringLiteral("secret"), {}},
                                     testsupport::testGUID);
         }},
        // The access-point channel is built over the link that the connect registers at once.
        {"an access-point channel open",
         [&] {
             connect();
             adapter->openHotspotChannel(camera, testsupport::testGUID);
         }},
    };
    for (const auto& [opened, open] : opens) {
        SCOPED_TRACE(opened);
        make();
        open();
        adapter.reset();
        // The link must not connect: only time can show it.
        testsupport::spin(500ms);
        EXPECT_FALSE(peer.saw("connect"));
        EXPECT_TRUE(wifi.calls.isEmpty()) << wifi.calls.join(u',').toStdString();
    }
}

// The channels over the LAN, through a real sshd to the emulator.

class LANChannelTest : public AdapterTest {
protected:
    void SetUp() override { REQUIRE_SSH_SERVER(server); }

    void makeFor(const testsupport::CameraEmulator& emulator)
    {
        app::CameraAdapterServices services;
        services.tunnelRoute = {server.port, QStringLiteral("127.0.0.1"), emulator.port(), {}, {}};
        services.lanSession = [this](const QString& host, uint16_t port, const QString& guid) {
            auto session = std::make_shared<kit::PTPSession>(host, port, guid);
            made.push_back(session);
            return session;
        };
        make(std::move(services));
    }
    kit::SSHCredentials credentials() const { return {server.user(), server.password(), server.fingerprint}; }

    void openLAN()
    {
        adapter->openLANChannel(camera, QStringLiteral("127.0.0.1"), credentials(), testsupport::testGUID);
    }

    testsupport::SSHServer server;
    testsupport::CardFolder card;
    std::vector<std::shared_ptr<kit::PTPSession>> made; // every session the channels made
};

TEST_F(LANChannelTest, withoutAnAddressOrLoginTheChannelFailsAtOnce)
{
    testsupport::CameraEmulator emulator({card.path()});
    makeFor(emulator);
    const QByteArray said = testsupport::standardOutputOf([&] {
        adapter->openLANChannel(camera, std::nullopt, credentials(), testsupport::testGUID);
        adapter->openLANChannel(camera, QStringLiteral("127.0.0.1"), std::nullopt, testsupport::testGUID);
    });
    EXPECT_EQ(events, (std::vector<std::string> {"channelFailed", "channelFailed"}));
    EXPECT_EQ(said.count("Camera 5E6F7A8B: no LAN address or SSH login.\n"), 2);
    EXPECT_TRUE(adapter->closeChannel(camera));
    EXPECT_FALSE(adapter->closeChannel(camera));
}

TEST_F(LANChannelTest, anOpenedChannelIsClosedWithItsSessionAndTunnel)
{
    testsupport::CameraEmulator emulator({card.path()});
    makeFor(emulator);
    const QByteArray said = testsupport::standardOutputOf([&] {
        openLAN();
        EXPECT_TRUE(waitUntil([&] { return !events.empty(); }));
    });
    ASSERT_EQ(events, (std::vector<std::string> {"channelOpened"})) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 5E6F7A8B: connected over the LAN at 127.0.0.1.\n")) << said.toStdString();
    EXPECT_EQ(adapter->channelSession(camera), opened);
    const std::int64_t generation = *adapter->channelGeneration(camera);

    // A forget with an older generation does nothing.
    adapter->forgetChannel(camera, generation - 1);
    EXPECT_EQ(adapter->channelSession(camera), opened);
    // Closing a LAN channel writes no line.
    const QByteArray closing = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(adapter->closeChannel(camera));
        EXPECT_TRUE(waitUntil([&] { return emulator.ended().size() == 2; }));
    });
    EXPECT_FALSE(closing.contains("Camera 5E6F7A8B")) << closing.toStdString();
    EXPECT_EQ(emulator.operations(QStringLiteral("0x1003")).size(), 1);
    // No other event may follow: only time can show it.
    testsupport::spin(300ms);
    EXPECT_EQ(events, (std::vector<std::string> {"channelOpened"}));
}

TEST_F(LANChannelTest, aFailedConnectLeavesNoSessionBehindAndReportsNoDrop)
{
    testsupport::CameraEmulator emulator({card.path()}, {QStringLiteral("no-contents")});
    makeFor(emulator);
    const QByteArray said = testsupport::standardOutputOf([&] {
        openLAN();
        EXPECT_TRUE(waitUntil([&] { return !events.empty(); }));
        // The half-open session's connections end with the failure, within 15 ms, not once the
        // tunnel's thread has wound down: the limit is ten times that.
        EXPECT_TRUE(waitUntil([&] { return emulator.ended().size() == 2; }, 150ms)) << emulator.ended().size();
        // The cancelled session must not report its end ("the data channel closed"), nor the
        // tunnel's ending a drop: only time can show it.
        testsupport::spin(2500ms);
    });
    EXPECT_EQ(events, (std::vector<std::string> {"channelFailed"})) << said.toStdString();
    EXPECT_TRUE(said.contains("Camera 5E6F7A8B: LAN connection failed: ")) << said.toStdString();
    EXPECT_FALSE(said.contains("the data channel closed")) << said.toStdString();
    // The session itself was cancelled and no longer reports its end.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made.front()->isClosing());
    EXPECT_FALSE(made.front()->onClose);
}

TEST_F(LANChannelTest, aReplacedChannelEndsItsSessionAndTunnel)
{
    testsupport::CameraEmulator emulator({card.path()});
    makeFor(emulator);
    openLAN();
    ASSERT_TRUE(waitUntil([&] { return saw("channelOpened"); }));
    const std::shared_ptr<kit::PTPSession> first = opened;
    openLAN();
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string> {"channelOpened", "channelOpened"}));
    EXPECT_NE(opened, first);
    // The first session's two connections are gone; the second's stay.
    EXPECT_TRUE(waitUntil([&] { return emulator.ended().size() == 2; }));
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(opened->isClosing());
    adapter->closeChannel(camera);
    EXPECT_TRUE(waitUntil([&] { return emulator.ended().size() == 4; }));
}

// What the process holds: its threads and its open descriptors. A listing of /proc/self/task can
// skip a live thread while another exits, so the most of a few listings is the count.
struct Held {
    qsizetype threads = 0;
    qsizetype descriptors = 0;

    static Held now()
    {
        Held held;
        for (int listing = 0; listing < 3; ++listing) {
            held.threads =
                std::max(held.threads,
                         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
            std::this_thread::sleep_for(5ms);
        }
        held.descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot).size();
        return held;
    }
    bool atMost(const Held& other) const { return threads <= other.threads && descriptors <= other.descriptors; }
};

TEST_F(LANChannelTest, manyReplacementsLeaveNoThreadDescriptorOrSSHSessionBehind)
{
    testsupport::CameraEmulator emulator({card.path()});
    makeFor(emulator);
    // Each replaced session is ended by the adapter; the test then lets go of it, as a channel
    // runner lets go of its session once the channel is gone.
    const auto replaceOpenChannel = [&](int times) {
        for (int time = 0; time < times; ++time) {
            const size_t before = events.size();
            openLAN();
            ASSERT_TRUE(waitUntil([&] { return events.size() == before + 1; }));
            ASSERT_EQ(events.back(), "channelOpened");
            ASSERT_FALSE(made.back()->isClosing());
            for (size_t replaced = 0; replaced + 1 < made.size(); ++replaced)
                EXPECT_TRUE(waitUntil([&] { return made[replaced]->isClosing(); })) << "replacement " << time;
            made.erase(made.begin(), made.end() - 1);
        }
    };
    const auto closeAndSettle = [&](const Held& limit) {
        adapter->closeChannel(camera);
        EXPECT_TRUE(waitUntil([&] { return made.back()->isClosing(); }));
        made.clear();
        opened.reset();
        return waitUntil([&] { return server.sessions().isEmpty() && Held::now().atMost(limit); });
    };
    // A first round lets the thread pools grow to what the channels use.
    replaceOpenChannel(3);
    ASSERT_TRUE(closeAndSettle({1 << 20, 1 << 20}));
    const Held start = Held::now();

    replaceOpenChannel(20);
    // A loaded computer may start one more pool thread (with its descriptor) on the way; a leak
    // per replacement would leave twenty.
    const bool settled = closeAndSettle({start.threads + 2, start.descriptors + 2});
    const Held end = Held::now();
    EXPECT_TRUE(settled) << "threads " << start.threads << " -> " << end.threads << ", descriptors "
                         << start.descriptors << " -> " << end.descriptors << ", sshd sessions "
                         << server.sessions().size();
}

TEST_F(LANChannelTest, aChannelReplacedWhileItIsBuiltStopsItsTunnelAtOnce)
{
    testsupport::CameraEmulator emulator({card.path()});
    makeFor(emulator);
    openLAN();
    openLAN();
    ASSERT_TRUE(waitUntil([&] { return saw("channelOpened"); }));
    // No second channel may open: only time can show it.
    testsupport::spin(1s);
    // The first build's tunnel never came up, so it made no session.
    EXPECT_EQ(events, (std::vector<std::string> {"channelOpened"}));
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(made.back(), opened);
    adapter->closeChannel(camera);
    EXPECT_TRUE(waitUntil([&] { return emulator.ended().size() == 2; }));
}

TEST_F(LANChannelTest, aChannelClosedWhileItsSessionConnectsCancelsTheSessionAtOnce)
{
    // Every packet the emulator sends comes late, so the connect is still under way.
    testsupport::CameraEmulator emulator({card.path()}, {QStringLiteral("slow:300")});
    makeFor(emulator);
    const QByteArray said = testsupport::standardOutputOf([&] {
        openLAN();
        ASSERT_TRUE(waitUntil([&] { return !made.empty(); }));
        // The connect is under way once the camera has its first request, whose answer comes late.
        ASSERT_TRUE(waitUntil([&] { return !emulator.requests().isEmpty(); }));
        EXPECT_TRUE(adapter->closeChannel(camera));
        EXPECT_TRUE(made.front()->isClosing());
        // The closed channel must report nothing: only time can show it.
        testsupport::spin(1500ms);
    });
    EXPECT_FALSE(made.front()->onClose);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(said.contains("Camera 5E6F7A8B")) << said.toStdString();
    EXPECT_EQ(made.size(), 1u);
    EXPECT_TRUE(emulator.operations(QStringLiteral("0x1002")).empty());
}

TEST_F(LANChannelTest, aChannelClosedWhileItIsBuiltReportsNothingAndDropsAreReportedUntilItGoes)
{
    testsupport::CameraEmulator emulator({card.path()}, {QStringLiteral("drop-event:1500")});
    makeFor(emulator);
    openLAN();
    EXPECT_TRUE(adapter->closeChannel(camera));
    // The closed channel must report nothing: only time can show it.
    testsupport::spin(2s);
    EXPECT_TRUE(events.empty());

    // An open channel whose event connection the camera ends reports the drop and stays.
    openLAN();
    ASSERT_TRUE(waitUntil([&] { return saw("channelOpened"); }));
    EXPECT_TRUE(waitUntil([&] { return saw("channelDropped"); }));
    EXPECT_NE(adapter->channelGeneration(camera), std::nullopt);
    adapter->forgetChannel(camera, *adapter->channelGeneration(camera));
    EXPECT_EQ(adapter->channelGeneration(camera), std::nullopt);
}

} // namespace
