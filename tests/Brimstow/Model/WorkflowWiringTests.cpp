// The real pairing and network-setup runners the application hands the model get what they need
// of it: the camera runner's states and the paired list.
#include "ModelFakes.h"

#include "Brimstow/Runners/SetupRunner.h"
#include "Brimstow/Shell/SystemWorkflows.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"

#include "support/RunTask.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace modeltest;
using app::NetworkSetup;

namespace {

const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");

void settle()
{
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(50)); };
    runTask(wait);
}

} // namespace

// A setup over the camera runner's link goes back to waiting when the runner's link node leaves
// CONNECTED, which the model hears through the runner's state changes.
TEST(WorkflowWiring, theSetupRunnerGivesUpABorrowedLinkTheCameraRunnerDropped)
{
    ModelWorld world;
    world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam-a"))};
    app::AppServices services = world.services();
    services.makeNetworkSetupFlow = [&world](app::AppModel& model) {
        return app::makeSetupRunner(model, world.central);
    };
    std::unique_ptr<app::AppModel> model = runTask([&] { return app::AppModel::make(std::move(services)); });
    FakeRuntime& runtime = *world.runtime;
    runtime.tracked = {camera};
    runtime.nodes[camera] = {{QStringLiteral("相机"), QStringLiteral("ON")},
                             {QStringLiteral("蓝牙链路"), QStringLiteral("CONNECTED")}};
    runtime.links[camera] = std::make_shared<kit::CameraBLE>(world.central);

    model->startNetworkSetup(camera);
    ASSERT_TRUE(model->state().networkSetup);
    EXPECT_EQ(model->state().networkSetup->step.kind, NetworkSetup::Step::Kind::networks);
    EXPECT_EQ(model->state().setupCamera, camera);
    EXPECT_TRUE(world.journal->contains(QStringLiteral("camera aaaaaaaa 开始设置")));

    runtime.nodes[camera][QStringLiteral("蓝牙链路")] = QStringLiteral("IDLE");
    runtime.links.remove(camera);
    runtime.onStates();
    EXPECT_EQ(model->state().networkSetup->step.kind, NetworkSetup::Step::Kind::waitingForCamera);

    // Removing the camera in setup ends its setup before the runner forgets it.
    model->removeCamera(camera, true);
    EXPECT_FALSE(model->state().networkSetup);
    EXPECT_FALSE(model->state().setupCamera);
    const QStringList ends = world.journal->filter(QRegularExpression("^(camera aaaaaaaa 结束设置|forget aaaaaaaa)$"));
    EXPECT_EQ(ends, (QStringList {"camera aaaaaaaa 结束设置", "forget aaaaaaaa"}));
    settle();
}

// A newly paired camera joins the list with its login and battery, is tracked and watched.
TEST(WorkflowWiring, aPairedCameraIsAddedWithItsLoginAndBattery)
{
    ModelWorld world;
    world.bluetooth = true;
    std::unique_ptr<app::AppModel> model = world.make();
    kit::BatteryReading battery;
    battery.percent = 75;
    const kit::CameraInfo info {QStringLiteral("ILCE-7M4"), QStringLiteral("2.01"), battery};
    const kit::SSHCredentials login {"camuser", "campass", "SHA256:fingerprint"};
    model->cameraAdded(camera, QStringLiteral("ILCE-7M4"), info, login);
    const std::optional<kit::CameraRecord> record = model->cameraList().record(camera);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ssh, login);
    ASSERT_TRUE(record->battery);
    EXPECT_EQ(record->battery->percent, 75);
    EXPECT_EQ(model->state().info, info);
    EXPECT_EQ(model->cameraList().active, camera);
    EXPECT_TRUE(world.journal->contains(QStringLiteral("track aaaaaaaa")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return world.savedCameras.has_value(); }));
    EXPECT_TRUE(world.savedCameras->record(camera));
}
