// The network setup over its own Bluetooth link to the scripted camera on the BlueZ mock: the
// camera's scan, a refused and an accepted join, its Wi-Fi function and the search that finds it.
#include "Brimstow/Runners/SetupRunner.h"

#include "tests/Brimstow/Model/ModelFakes.h"
#include "tests/BrimstowKit/CameraLink/BlueZMock.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/Platform/BlueZCentral.h"

#include "CameraMachine/Models/SetupWords.h"

#include <QBluetoothLocalDevice>

#include <gtest/gtest.h>

using app::NetworkSetup;
using app::SetupRunner;
using testsupport::CameraPeer;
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

// The virtual clock in place for one test; what still waits on it when the test ends runs out.
struct VirtualTime {
    VirtualTime() { kit::Clock::use(&clock); }
    ~VirtualTime()
    {
        clock.advance(60s);
        kit::Clock::use(nullptr);
    }
    kit::VirtualClock clock;
};

QCoro::Task<std::vector<kit::LANCamera>> cameraOnTheNetwork(double)
{
    co_return std::vector<kit::LANCamera> {
        {QStringLiteral("10.0.0.9"), QStringLiteral("ILCE-7M4"), QStringLiteral("12345678"), {}}};
}

QCoro::Task<bool> noLogin(QString, kit::SSHCredentials, double)
{
    co_return false;
}

} // namespace

TEST(SetupOnTheMock, joinsTheChosenNetworkOverItsOwnLink)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    kit::BlueZCentral central;
    const QUuid camera =
        kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(), QBluetoothAddress(CameraPeer::address));
    modeltest::FakeRuntime runtime;
    runtime.journal = std::make_shared<QStringList>();
    runtime.tracked = {camera};
    runtime.nodes[camera][QStringLiteral("相机")] = QStringLiteral("ON");
    auto owned = std::make_unique<Host>();
    Host& host = *owned;
    host.runner = &runtime;
    host.record = kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, kit::CameraRecord::makePTPGUID());
    host.record.serial = QStringLiteral("0012345678");
    SetupRunner::Services services = SetupRunner::systemServices(central);
    services.search = cameraOnTheNetwork;
    services.canLogIn = noLogin;
    // Made after the central and the camera runner, so the waits still running end before they go.
    VirtualTime time;
    kit::VirtualClock& clock = time.clock;
    auto runner = std::make_unique<SetupRunner>(std::move(owned), std::move(services));
    const auto step = [&runner] { return runner->run().nodeID(machine::SetupWords::Domains::step); };
    // Virtual time in small steps, so that the bus's replies keep up with it.
    const auto driveUntil = [&clock](const std::function<bool()>& done, std::chrono::seconds limit) {
        for (auto passed = 0ms; passed < limit && !done(); passed += 100ms) {
            clock.advance(100ms);
            testsupport::spin(10ms);
        }
        return done();
    };

    runner->start(camera);
    // No shared link within 10 s: the runner connects its own and the camera scans.
    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 40s)) << step();
    EXPECT_TRUE(peer.saw("connect"));
    ASSERT_TRUE(driveUntil([&] { return !host.setup->scanning; }, 20s));
    EXPECT_TRUE(peer.saw("write CCA8 03000000"));
    QStringList names;
    for (const kit::ScannedNetwork& network : host.setup->networks)
        names.append(network.ssid);
    EXPECT_TRUE(names.contains("home")) << names.join(u',').toStdString();

    runner->join(QStringLiteral("home"), QStringLiteral("wrong"));
    ASSERT_TRUE(driveUntil([&] { return step() == "NETWORKS"; }, 10s)) << step();
    EXPECT_EQ(host.setup->failure, NetworkSetup::Failure::wrongPassword);
    EXPECT_EQ(host.setup->step, NetworkSetup::Step::networks(QStringLiteral("home")));

    runner->join(QStringLiteral("home"), QStringLiteral("wifi-secret"));
    ASSERT_TRUE(driveUntil([&] { return step() == "NONE"; }, 30s)) << step();
    EXPECT_TRUE(peer.saw("write CC77 0003000001"));
    EXPECT_TRUE(runtime.journal->contains(QStringLiteral("camera ") + camera.toString(QUuid::WithoutBraces).left(8)
                                          + QStringLiteral(" 网络设好了")));
    EXPECT_TRUE(peer.waitFor("disconnect", 5s));
}
