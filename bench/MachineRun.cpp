// A routine MachineRun.post with the real channel machine, with the log on, beside a bare
// Machine.step of the same inputs in the same run: one work transaction asked for and completed,
// over and over, as a channel runner posts them once per camera transaction. Each repetition
// times a batch of both, interleaved; the counters give the medians per input and their ratio.
#include "Brimstow/Runners/MachineRun.h"

#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/ChannelWords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using In = machine::ChannelWords::Inputs;
using Clock = std::chrono::steady_clock;
constexpr int batch = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The channel runner's settings: its six routine inputs and its restart rule.
void configure(app::MachineRun<machine::ChannelAction>& run)
{
    run.routine = {In::wantWork, In::workDone, In::wantRead, In::videoDone, In::wantListing, In::listingDone};
    run.restarts = [](const std::vector<machine::ChannelAction>& actions) {
        std::set<std::string, std::less<>> restarted;
        for (const machine::ChannelAction action : actions)
            if (action == machine::ChannelAction::grantWork || action == machine::ChannelAction::grantVideo
                || action == machine::ChannelAction::grantListing)
                restarted.insert(In::timeout);
        return restarted;
    };
    run.react = [](const std::vector<machine::ChannelAction>& actions, machine::MachineState, machine::MachineState) {
        benchmark::DoNotOptimize(actions.data());
    };
    for (const char* input : {In::routeLAN, In::startWork, In::hasWork})
        run.post(input);
}

void routinePostBesideStep(benchmark::State& state)
{
    const machine::Machine<machine::ChannelAction>& machine = machine::ChannelModel::machine();
    app::MachineRun<machine::ChannelAction> run(machine, QStringLiteral("Channel 0a1b2c3d"));
    configure(run);
    machine::MachineState bare = run.state();
    machine::Machine<machine::ChannelAction>::Actions actions;

    std::vector<double> posts;
    std::vector<double> steps;
    for (auto _ : state) {
        const Clock::time_point postStart = Clock::now();
        for (int k = 0; k < batch; ++k) {
            run.post(In::wantWork);
            run.post(In::workDone);
        }
        const Clock::time_point stepStart = Clock::now();
        for (int k = 0; k < batch; ++k) {
            actions.clear();
            bare = machine.step(bare, In::wantWork, nullptr, &actions);
            actions.clear();
            bare = machine.step(bare, In::workDone, nullptr, &actions);
        }
        const Clock::time_point end = Clock::now();
        posts.push_back(std::chrono::duration<double, std::nano>(stepStart - postStart).count() / (2 * batch));
        steps.push_back(std::chrono::duration<double, std::nano>(end - stepStart).count() / (2 * batch));
    }
    if (run.routineSteps().count != static_cast<std::int64_t>(posts.size()) * 2 * batch)
        state.SkipWithError("the run did not step every input");
    const double post = median(posts);
    const double step = median(steps);
    state.counters["post_ns_median"] = post;
    state.counters["step_ns_median"] = step;
    state.counters["post_over_step"] = post / step;
}

BENCHMARK(routinePostBesideStep)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
