// The app workflow models: the time of a full exhaustive check of each, and of the whole set.
#include "CameraMachine/Models/CloudModel.h"
#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/PairingModel.h"
#include "CameraMachine/Models/PermissionsModel.h"
#include "CameraMachine/Models/RelaunchModel.h"
#include "CameraMachine/Models/SetupModel.h"
#include "CameraMachine/Models/VaultModel.h"

#include <benchmark/benchmark.h>

namespace {

// Shared by the single-model checks and checkAll, so their times are taken under the same bound.
constexpr int limit = 10'000'000;

// Model needs a static machine() whose check() gives a report with passed(), states and edges. The
// machine is fetched before the loop, so building it is not timed.
template<class Model>
void checkModel(benchmark::State& state)
{
    const auto& machine = Model::machine();
    int states = 0;
    for (auto _ : state) {
        const machine::CompileReport report = machine.check({}, limit);
        // SkipWithError does not leave the body: the lines below still run, and the loop ends
        // before its next iteration.
        if (!report.passed())
            state.SkipWithError("the check did not pass");
        states = report.states;
        benchmark::DoNotOptimize(report.edges);
    }
    state.counters["states"] = states;
    // A rate counter is divided by the elapsed time, so it needs the total over all iterations:
    // 5,000 states checked 20 times in 2 s give 50,000 states/s.
    state.counters["states/s"] = benchmark::Counter(
        static_cast<double>(states) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Runs the models one after another in each iteration; the sum only keeps their results in use.
void checkAll(benchmark::State& state)
{
    for (auto _ : state) {
        int states = 0;
        states += machine::VaultModel::machine().check({}, limit).states;
        states += machine::CloudModel::machine().check({}, limit).states;
        states += machine::RelaunchModel::machine().check({}, limit).states;
        states += machine::GlobalModel::machine().check({}, limit).states;
        states += machine::SetupModel::machine().check({}, limit).states;
        states += machine::PairingModel::machine().check({}, limit).states;
        states += machine::PermissionsModel::machine().check({}, limit).states;
        benchmark::DoNotOptimize(states);
    }
}

} // namespace

// A new model needs a registration here and its own line in checkAll, since nothing ties the two
// lists together.
BENCHMARK(checkModel<machine::VaultModel>)->Name("check/vault")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::CloudModel>)->Name("check/cloud")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::RelaunchModel>)->Name("check/relaunch")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::GlobalModel>)->Name("check/global")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::SetupModel>)->Name("check/setup")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::PairingModel>)->Name("check/pairing")->Unit(benchmark::kMillisecond);
BENCHMARK(checkModel<machine::PermissionsModel>)->Name("check/permissions")->Unit(benchmark::kMillisecond);
BENCHMARK(checkAll)->Name("check/allAppModels")->Unit(benchmark::kMillisecond);
