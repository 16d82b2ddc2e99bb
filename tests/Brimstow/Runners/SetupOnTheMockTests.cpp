// The network setup against the scripted camera on the BlueZ mock: over its own link, the
// camera's scan, a refused and an accepted join, its Wi-Fi function and the search that finds it;
// over the camera runner's link, a search that gives up and a borrowed link that the camera drops.
#include "Brimstow/Runners/SetupRunner.h"
#include "Brimstow/Values/CameraLabel.h"

#include "tests/Brimstow/Model/ModelFakes.h"
#include "tests/BrimstowKit/CameraLink/BlueZMock.h"

#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/Platform/BlueZCentral.h"

#include "CameraMachine/Models/SetupWords.h"

#include "tests/support/RunTask.h"
#include "tests/support/StandardStreams.h"
#include "tests/support/VirtualTime.h"

#include <QBluetoothLocalDevice>

#include <gtest/gtest.h>

using app::NetworkSetup;
using app::SetupRunner;
using testsupport::CameraPeer;
using In = machine::SetupWords::Inputs;
using namespace std::chrono_literals;

// The private system bus of the BlueZ mock is started once for the program, by the pairing
// runner's tests.

namespace {

struct Host final : app::SetupHost {
    modeltest::FakeRuntime* runner = nullptr;
    kit::CameraRecord record;
    std::optional<NetworkSetup> setup;

    app::CameraRuntime& runtime() override { return *runner; }
    std::optional<kit::CameraRecord> cameraRecord(const QUuid& camera) const override
    {
        return camera == record.identifier ? std::optional(record) : std::nullopt;
    }
    const std::optional<NetworkSetup>& networkSetup() const override { return setup; }
    void setNetworkSetup(std::optional<NetworkSetup> value) override { setup = std::move(value); }
    void setSetupCamera(std::optional<QUuid>) override {}
};

QCoro::Task<std::vector<kit::LANCamera>> cameraOnTheNetwork(double)
{
    co_return std::vector<kit::LANCamera> {
        {QStringLiteral("10.0.0.9"), QStringLiteral("ILCE-7M4"), QStringLiteral("12345678"), {}}};
}

QCoro::Task<std::vector<kit::LANCamera>> nobodyOnTheNetwork(double)
{
    co_return std::vector<kit::LANCamera> {};
}

QCoro::Task<kit::SSHLogin> noLogin(QString, kit::SSHCredentials, double)
{
    co_return kit::SSHLogin::refused;
}

// The camera runner's link: found and connected as the camera runner connects it.
QCoro::Task<> connectLink(std::shared_ptr<kit::CameraBLE> ble, kit::CameraRecord record)
{
    co_await ble->locate(record.identifier, record.name, false, 15);
    co_await ble->connect(20, false);
}

class SetupOnTheMock : public ::testing::Test {
protected:
    // How the scripted camera is started.
    virtual QStringList peerArguments() const { return {}; }

    void SetUp() override
    {
        START_CAMERA_PEER(peer, peerArguments());
        // Made once the camera owns org.bluez, so that the central finds its adapter.
        central = std::make_unique<kit::BlueZCentral>();
        camera =
            kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(), QBluetoothAddress(CameraPeer::address));
        runtime.journal = std::make_shared<QStringList>();
        runtime.tracked = {camera};
        runtime.nodes[camera][QStringLiteral("相机")] = QStringLiteral("ON");
        auto owned = std::make_unique<Host>();
        host = owned.get();
        host->runner = &runtime;
        host->record = kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, kit::CameraRecord::makePTPGUID());
        host->record.serial = QStringLiteral("0012345678");
        services = SetupRunner::systemServices(*central);
        services.search = cameraOnTheNetwork;
        services.canLogIn = noLogin;
        hostOwned = std::move(owned);
    }

    void TearDown() override
    {
        runner.reset();
        if (cameraLink)
            cameraLink->disconnect();
    }

    // The camera runner connects its link to the camera, in real time, and lends it.
    void connectTheCameraRunnersLink()
    {
        cameraLink = std::make_shared<kit::CameraBLE>(*central);
        cameraLink->onDisconnect = [this] { cameraLinkDropped = true; };
        runTask([&] { return connectLink(cameraLink, host->record); });
        runtime.nodes[camera][QStringLiteral("蓝牙链路")] = QStringLiteral("CONNECTED");
        runtime.links[camera] = cameraLink;
    }
    // Virtual time from now on, and the runner on it.
    void makeRunner()
    {
        time.emplace();
        runner = std::make_unique<SetupRunner>(std::move(hostOwned), std::move(services));
    }
    std::string step() const { return runner->run().nodeID(machine::SetupWords::Domains::step); }
    std::string link() const { return runner->run().nodeID(machine::SetupWords::Domains::link); }
    // Virtual time in small steps, so that the bus's replies keep up with it.
    bool driveUntil(const std::function<bool()>& done, std::chrono::seconds limit)
    {
        for (auto passed = 0ms; passed < limit && !done(); passed += 100ms) {
            time->clock.advance(100ms);
            testsupport::spin(10ms);
        }
        return done();
    }
    int lineCount(const QString& line) { return int(peer.lines().count(line)); }

    CameraPeer peer;
    std::unique_ptr<kit::BlueZCentral> central;
    QUuid camera;
    modeltest::FakeRuntime runtime;
    std::shared_ptr<kit::CameraBLE> cameraLink;
    bool cameraLinkDropped = false;
    std::unique_ptr<Host> hostOwned;
    Host* host = nullptr;
    SetupRunner::Services services;
    // Goes before the links and the central, so that the waits still running end before they go.
    std::optional<testsupport::VirtualTime> time;
    std::unique_ptr<SetupRunner> runner;
};

// A camera that drops the link once it has been sent a network to join, instead of answering.
class SetupOnADroppingCamera : public SetupOnTheMock {
protected:
    QStringList peerArguments() const override { return {"--misbehave", "drop-after:CC72:03000001"}; }
};

} // namespace

TEST_F(SetupOnTheMock, joinsTheChosenNetworkOverItsOwnLink)
{
    makeRunner();
    runner->start(camera);
    // No shared link within 10 s: the runner connects its own and the camera scans.
    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 40s)) << step();
    EXPECT_TRUE(peer.saw("connect"));
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    EXPECT_TRUE(peer.saw("write CCA8 03000000"));
    QStringList names;
    for (const kit::ScannedNetwork& network : host->setup->networks)
        names.append(network.ssid);
    EXPECT_TRUE(names.contains("home")) << names.join(u',').toStdString();

    runner->join(QStringLiteral("home"), QStringLiteral("wrong"));
    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 10s)) << step();
    EXPECT_EQ(host->setup->failure, NetworkSetup::Failure::wrongPassword);
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks(QStringLiteral("home")));

    runner->join(QStringLiteral("home"), QStringLiteral("wifi-secret"));
    ASSERT_TRUE(driveUntil([&] { return step() == "NONE"; }, 30s)) << step();
    EXPECT_TRUE(peer.saw("write CC77 0003000001"));
    EXPECT_TRUE(runtime.journal->contains(QStringLiteral("camera ") + camera.toString(QUuid::WithoutBraces).left(8)
                                          + QStringLiteral(" 网络设好了")));
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

// A camera that joined but is not found on the network within 600 s leaves the setup at its own
// given-up step; cancelling and starting again is the retry. The borrowed link stays the camera
// runner's throughout.
TEST_F(SetupOnTheMock, aCameraNotFoundOnTheNetworkIsGivenUpAfterTenMinutes)
{
    services.search = nobodyOnTheNetwork;
    connectTheCameraRunnersLink();
    makeRunner();
    runner->start(camera);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(link(), "SHARED");
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    runner->join(QStringLiteral("home"), QStringLiteral("wifi-secret"));
    ASSERT_TRUE(driveUntil([&] { return step() == "FIND" || step() == "PAUSE"; }, 20s)) << step();
    EXPECT_TRUE(peer.saw("write CC77 0003000001"));

    // Nothing of the search needs the bus: the rounds run in long steps of virtual time.
    for (int second = 0; second < 590; second += 10)
        time->clock.advance(10s);
    EXPECT_EQ(host->setup->step.kind, NetworkSetup::Step::Kind::remote);
    ASSERT_TRUE(driveUntil([&] { return step() == "NOT_FOUND"; }, 20s)) << step();
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::notFound(QStringLiteral("home")));

    EXPECT_TRUE(runner->post(QString::fromUtf8(In::cancel)));
    EXPECT_FALSE(host->setup);
    runner->start(camera);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(lineCount(QStringLiteral("disconnect")), 0);
    EXPECT_TRUE(cameraLink->isConnected());
}

// The camera drops the link the setup borrowed while its networks are listed: the setup goes back
// to waiting for a link, and with none lent again within 10 s it connects its own.
TEST_F(SetupOnTheMock, aBorrowedLinkTheCameraDropsGivesWayToAnOwnLink)
{
    connectTheCameraRunnersLink();
    makeRunner();
    runner->start(camera);
    ASSERT_EQ(step(), "NETWORKS");
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    ASSERT_FALSE(host->setup->networks.isEmpty());
    ASSERT_EQ(lineCount(QStringLiteral("connect")), 1);

    peer.send(QStringLiteral("drop"));
    ASSERT_TRUE(driveUntil([&] { return cameraLinkDropped; }, 5s));
    // The camera runner's reaction: its link node leaves CONNECTED and it lets the link go.
    runtime.nodes[camera][QStringLiteral("蓝牙链路")] = QStringLiteral("IDLE");
    runtime.links.remove(camera);
    cameraLink->disconnect();
    runner->cameraStatesChanged();
    EXPECT_EQ(step(), "WAIT_SHARED");
    EXPECT_EQ(link(), "NONE");
    EXPECT_EQ(host->setup->step.kind, NetworkSetup::Step::Kind::waitingForCamera);

    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 40s)) << step();
    EXPECT_EQ(link(), "OWN");
    EXPECT_EQ(lineCount(QStringLiteral("connect")), 2);
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    EXPECT_EQ(lineCount(QStringLiteral("write CCA8 03000000")), 2);

    runner->post(QString::fromUtf8(In::cancel));
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

// The link drops while the camera is to answer the join: the join ends at once with the
// disconnection's text (its answer limit is 60 s) and the setup waits for a link again; with none
// lent within 10 s it builds a new one of its own, over which the join then goes through.
TEST_F(SetupOnADroppingCamera, aLinkDroppedDuringTheJoinIsReplacedAndTheJoinThenWorks)
{
    makeRunner();
    runner->start(camera);
    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 40s)) << step();
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    const QString uuid8 = app::cameraShortID(camera);
    const QByteArray failed = ("Setup: camera " + uuid8 + " did not take the network: ").toUtf8();
    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->join(QStringLiteral("home"), QStringLiteral("wifi-secret"));
        EXPECT_TRUE(driveUntil([&] { return step() == "WAIT_SHARED"; }, 10s)) << step();
        EXPECT_EQ(link(), "NONE");
        ASSERT_TRUE(host->setup);
        EXPECT_EQ(host->setup->step.kind, NetworkSetup::Step::Kind::waitingForCamera);
        EXPECT_FALSE(host->setup->scanning);
        // The join's own end, logged as the link's waits end.
        driveUntil([&] { return testsupport::writtenSoFar(stdout).contains(failed); }, 2s);
    });
    EXPECT_TRUE(said.contains(
        ("Setup: camera " + uuid8 + " did not take the network: Camera disconnected: no error.").toUtf8()))
        << said.toStdString();
    EXPECT_TRUE(said.contains(
        ("Setup: camera " + uuid8 + ": the setup's own Bluetooth link dropped; waiting for a link again.").toUtf8()))
        << said.toStdString();
    EXPECT_FALSE(said.contains("wifi-secret"));

    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 40s)) << step();
    EXPECT_EQ(link(), "OWN");
    EXPECT_EQ(lineCount(QStringLiteral("connect")), 2);
    ASSERT_TRUE(driveUntil([&] { return !host->setup->scanning; }, 20s));
    runner->join(QStringLiteral("home"), QStringLiteral("wifi-secret"));
    ASSERT_TRUE(driveUntil([&] { return step() == "NONE"; }, 30s)) << step();
    EXPECT_TRUE(runtime.journal->contains(QStringLiteral("camera ") + camera.toString(QUuid::WithoutBraces).left(8)
                                          + QStringLiteral(" 网络设好了")));
}
