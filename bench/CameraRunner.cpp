// A routine camera-runner step with the log on, beside a bare Machine.step of the camera machine
// with the same input in the same run: a switched-on camera's advertisement heard again, which
// the watcher reports many times a minute per camera and which changes nothing. Each repetition
// times a batch of both, interleaved; the counters give the medians per input and their ratio.
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "../tests/Brimstow/CameraRuntime/RunnerFakes.h"

#include "CameraMachine/Models/CameraWords.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using In = machine::CameraWords::Inputs;
using Clock = std::chrono::steady_clock;
constexpr int batch = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void routineStepBesideMachineStep(benchmark::State& state)
{
    const runnertest::Journal journal = std::make_shared<std::vector<std::string>>();
    app::CameraRunnerServices services;
    services.transport = std::make_unique<runnertest::FakeTransport>(journal);
    app::PairedCameraRunner runner(std::move(services));
    runnertest::FakeModel model(journal);
    const QUuid camera = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001"));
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
    runner.post(camera, std::string_view(In::on));
    const machine::Machine<machine::CameraAction>& machine = runner.machine();
    machine::MachineState bare = runner.states().at(camera);
    const machine::MachineState settled = bare;
    machine::Machine<machine::CameraAction>::Actions actions;

    std::vector<double> posts;
    std::vector<double> steps;
    for (auto _ : state) {
        const Clock::time_point postStart = Clock::now();
        for (int k = 0; k < batch; ++k)
            runner.post(camera, std::string_view(In::on));
        const Clock::time_point stepStart = Clock::now();
        for (int k = 0; k < batch; ++k) {
            actions.clear();
            bare = machine.step(bare, In::on, nullptr, &actions);
        }
        const Clock::time_point end = Clock::now();
        posts.push_back(std::chrono::duration<double, std::nano>(stepStart - postStart).count() / batch);
        steps.push_back(std::chrono::duration<double, std::nano>(end - stepStart).count() / batch);
    }
    if (runner.states().at(camera) != settled || bare != settled)
        state.SkipWithError("the advertisement moved the camera");
    const double post = median(posts);
    const double step = median(steps);
    state.counters["post_ns_median"] = post;
    state.counters["step_ns_median"] = step;
    state.counters["post_over_step"] = post / step;
}

BENCHMARK(routineStepBesideMachineStep)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
