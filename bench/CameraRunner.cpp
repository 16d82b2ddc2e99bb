// A routine camera-runner step with the log on, beside a bare Machine.step of the camera machine
// with the same input in the same run: a switched-on camera's advertisement heard again, which
// the watcher reports many times a minute per camera (notePresence: the frame is recorded, then
// stepped) and which changes nothing. Each repetition times a batch of both, interleaved; the
// counters give the medians per input and their ratio.
#include "Brimstow/CameraRuntime/CameraRunnerModel.h"
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"
#include "Brimstow/Runners/Workflows.h"

#include "BrimstowKit/CameraLink/CameraSearch.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "CameraMachine/Models/CameraWords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using In = machine::CameraWords::Inputs;
using Clock = std::chrono::steady_clock;
// Dividing a batch by this count spreads the cost of reading the clock: a batch of 2,000,000 ns
// counts as 2000 ns per input.
constexpr int batch = 1000;

// The transports and the model of a camera that is only heard: nothing the routine step reaches.
class QuietTransport final : public app::CameraTransport {
public:
    void setOnEvent(std::function<void(const QUuid&, const app::CameraEvent&)>) override {}
    void connect(const QUuid&, std::optional<QUuid>, QString, std::function<bool()>) override {}
    void forgetLink(const QUuid&) override {}
    void drop(const QUuid&) override {}
    void sendCC02AndDrop(const QUuid&, bool, QString) override {}
    void openLANChannel(const QUuid&, std::optional<QString>, std::optional<kit::SSHCredentials>, QString) override {}
    void openHotspotChannel(const QUuid&, QString) override {}
    bool closeChannel(const QUuid&) override { return false; }
    void forgetChannel(const QUuid&, std::int64_t) override {}
    // The three lookups agree with each other: no link, no session and no channel generation, as
    // for a camera that was heard but not connected.
    std::shared_ptr<kit::CameraBLE> linkClient(const QUuid&) const override { return nullptr; }
    std::shared_ptr<kit::PTPSession> channelSession(const QUuid&) const override { return nullptr; }
    std::optional<std::int64_t> channelGeneration(const QUuid&) const override { return std::nullopt; }
    void leaveCameraNetworks() override {}
};

class QuietSetup final : public app::NetworkSetupFlow {
public:
    void start(const QUuid&) override {}
    bool post(const QString&) override { return true; }
    void join(const QString&, const QString&) override {}
    void cameraPowerChanged(const QUuid&) override {}
    void cameraLinkConnected(const QUuid&) override {}
};

// Being both a QObject and a CameraRunnerModel lets one object fill both arguments of
// setRunnerModel. The work queries report an empty queue and a card that is fully backed up, so
// they offer the runner nothing to start.
class QuietModel final : public QObject, public app::CameraRunnerModel {
public:
    const kit::CameraList& cameraList() const override { return cameras; }
    QList<std::pair<QString, bool>> preferenceFacts() const override { return facts; }
    bool isSetupCamera(const QUuid&) const override { return false; }
    app::NetworkSetupFlow& setup() override { return m_setup; }
    void updateBattery(std::optional<kit::BatteryReading>, const QUuid&) override {}
    void updateLogin(kit::SSHCredentials, const QUuid&) override {}
    void setInfo(std::optional<kit::CameraInfo>) override {}
    void cameraConnected(const QUuid&) override {}
    void sessionOpened(std::shared_ptr<kit::PTPSession>, const QUuid&) override {}
    void sessionEnded(const QUuid&) override {}
    std::optional<app::CameraWorkPick> nextCameraWork(const QUuid&) override { return std::nullopt; }
    // Not a coroutine itself: it calls the job directly and hands back the job's own task, without
    // queueing and without using the number.
    QCoro::Task<> runCameraWork(uint64_t, std::function<QCoro::Task<>()> job) override { return job(); }
    QCoro::Task<> fetchThumbnail(kit::CameraItem, std::shared_ptr<kit::PTPSession>, kit::Lane) override
    {
        // The co_return below is not reached, but it makes this function a coroutine. The
        // exception is therefore kept in the returned task and appears when that task is awaited,
        // not at the call.
        throw kit::ChannelStopped();
        co_return;
    }
    QCoro::Task<> downloadOriginal(kit::CameraItem, int, std::shared_ptr<kit::PTPSession>, kit::Lane) override
    {
        throw kit::ChannelStopped();
        co_return;
    }
    QCoro::Task<app::SessionChannelRunner::Listed> importNewShots(QUuid, std::shared_ptr<kit::PTPSession>, bool,
                                                                  kit::Lane) override
    {
        throw kit::ChannelStopped();
        co_return app::SessionChannelRunner::Listed {};
    }
    void startBackupBatch(const QUuid&) override {}
    void finishBackupBatch(const QUuid&, app::BackupReport::Outcome) override {}
    void dropBackupQueue(const QUuid&) override {}
    bool hasQueuedUserWork(const QUuid&) const override { return false; }
    bool hasQueuedBackupWork(const QUuid&) const override { return false; }
    bool cardFullyBackedUp(const QUuid&) const override { return true; }
    // setRestoredQueue is the one setter here that stores its value, so the runner reads back what
    // it wrote.
    bool restoredQueue() const override { return restored; }
    void setRestoredQueue(bool value) override { restored = value; }
    QCoro::Task<> reloadQueue() override { co_return; }
    void notifyCameraOn(const QUuid&) override {}
    void notifyNotFound(const QUuid&) override {}
    void notifyLeftOn(const QUuid&) override {}
    void notifyNoLAN(const QUuid&) override {}
    void notifyPairingLost(const QUuid&) override {}
    void notifyWiFiApproval(const QUuid&) override {}
    void notifyWiFiDenied(const QUuid&) override {}
    void withdrawNotification(const QString&) override {}
    void postPermissions(const QString&) override {}
    bool downloadsHeld() const override { return false; }
    void setDownloadsHeld(bool) override {}
    void notifyDownloadStop(app::DownloadStop) override {}
    void clearDownloadStop() override {}

    kit::CameraList cameras;
    QList<std::pair<QString, bool>> facts;
    bool restored = false;

private:
    QuietSetup m_setup;
};

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty. For
// an even count this is the upper of the two middle values: with 300 samples, index 150.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both paths use the same compiled machine and the same starting state, so the ratio shows what
// the runner adds around a step.
void routineStepBesideMachineStep(benchmark::State& state)
{
    app::CameraRunnerServices services;
    services.transport = std::make_unique<QuietTransport>();
    services.search = kit::CameraSearch::search;
    services.canLogIn = [](QString host, kit::SSHCredentials credentials, double timeout) {
        return kit::SSHTunnel::canLogIn(std::move(host), std::move(credentials), timeout);
    };
    // The transport is held by a unique pointer and goes to the runner with this move, so every
    // service has to be filled in before this line.
    app::PairedCameraRunner runner(std::move(services));
    QuietModel model;
    const QUuid camera = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001"));
    // The record carries the same id that is tracked and announced below, so the runner's lookups
    // in the model's camera list find it.
    model.cameras.cameras = {
        kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, kit::CameraRecord::makePTPGUID())};
    // Connecting when switched on is off, so the advertisement only keeps the camera on.
    model.facts = {{QStringLiteral("相机变成开机时连接"), false},
                   {QStringLiteral("按需连接"), false},
                   {QStringLiteral("充电时备份"), false},
                   {QStringLiteral("自动导入新照片"), false},
                   {QStringLiteral("允许热点"), false}};
    runner.setRunnerModel(&model, &model);
    runner.track(camera);
    kit::AdvertisementState poweredOn;
    poweredOn.poweredOn = true;
    // The first advertisement is handled before any timing. Whatever it changes is done by then,
    // and the timed ones repeat a fact the camera's state already holds.
    runner.notePresence(camera, poweredOn);
    const machine::Machine<machine::CameraAction>& machine = runner.machine();
    // Copied after the first advertisement, so the bare machine starts exactly where the runner
    // stands. The second copy stays untouched as the reference for the final comparison.
    machine::MachineState bare = runner.states().at(camera);
    const machine::MachineState settled = bare;
    machine::Machine<machine::CameraAction>::Actions actions;

    std::vector<double> posts;
    std::vector<double> steps;
    // Each repetition reads the clock three times, and the middle reading both ends the first
    // batch and starts the second. Running the two back to back exposes them to much the same
    // load, so slow drift affects both medians alike.
    for (auto _ : state) {
        const Clock::time_point postStart = Clock::now();
        for (int k = 0; k < batch; ++k)
            runner.notePresence(camera, poweredOn);
        const Clock::time_point stepStart = Clock::now();
        for (int k = 0; k < batch; ++k) {
            // The list is emptied before each step so that actions cannot pile up over a batch and
            // make later steps dearer.
            actions.clear();
            // The result becomes the next input state, so a step that moved the camera would carry
            // its change forward to the comparison after the loop.
            bare = machine.step(bare, In::on, nullptr, &actions);
        }
        const Clock::time_point end = Clock::now();
        posts.push_back(std::chrono::duration<double, std::nano>(stepStart - postStart).count() / batch);
        steps.push_back(std::chrono::duration<double, std::nano>(end - stepStart).count() / batch);
    }
    // Compared once, outside the timed part. A difference on either side means the run did not
    // measure the unchanged case, so it is reported as an error instead of as figures.
    if (runner.states().at(camera) != settled || bare != settled)
        state.SkipWithError("the advertisement moved the camera");
    const double post = median(posts);
    const double step = median(steps);
    state.counters["presence_ns_median"] = post;
    state.counters["step_ns_median"] = step;
    // The ratio is taken from the two medians, not from each repetition: 3000 ns against 1500 ns
    // gives 2.
    state.counters["presence_over_step"] = post / step;
}

// The fixed count gives 300 samples of each kind, or 300,000 inputs per path. The time the library
// prints covers both batches of a repetition, 2000 inputs together; the cost of one input is in
// the counters.
BENCHMARK(routineStepBesideMachineStep)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
