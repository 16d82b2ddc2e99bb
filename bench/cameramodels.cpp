// The camera and channel workflow machines: a routine channel transaction step by step, a
// camera's step into a session, and the exhaustive checks of both machines, the camera's slice
// by slice beside a plain walk of the same slice.
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "tests/CameraMachine/Engine/PlainWalk.h"
#include "tests/CameraMachine/Models/CheckSlice.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using machine::CameraAction;
using machine::ChannelAction;
using machine::MachineState;
using Channel = machine::Machine<ChannelAction>;
using Camera = machine::Machine<CameraAction>;

// A session over the LAN whose work has a piece running between two transactions.
MachineState workingChannel(const Channel& m)
{
    MachineState state = m.start();
    for (const char* input : {"定路线·局域网", "开工", "有活"})
        state = m.step(state, input);
    return state;
}

// One routine transaction of the work: the request with its grant, then the completion.
void channelTransaction(benchmark::State& state)
{
    const Channel& m = machine::ChannelModel::machine();
    const MachineState running = workingChannel(m);
    Channel::Actions actions;
    actions.reserve(8);
    for (auto _ : state) {
        actions.clear();
        const MachineState busy = m.step(running, "要事务·工作", nullptr, &actions);
        benchmark::DoNotOptimize(m.step(busy, "事务完成·工作", nullptr, &actions));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(channelTransaction);

// The request alone: answered by the work, granted by the channel's rule, given by its emit.
void channelRequestGranted(benchmark::State& state)
{
    const Channel& m = machine::ChannelModel::machine();
    const MachineState running = workingChannel(m);
    Channel::Actions actions;
    actions.reserve(8);
    for (auto _ : state) {
        actions.clear();
        benchmark::DoNotOptimize(m.step(running, "要事务·工作", nullptr, &actions));
    }
}
BENCHMARK(channelRequestGranted);

// The completion alone, with its during test as the runner makes it.
void channelCompletion(benchmark::State& state)
{
    const Channel& m = machine::ChannelModel::machine();
    const MachineState busy = m.step(workingChannel(m), "要事务·工作");
    Channel::Actions actions;
    actions.reserve(8);
    for (auto _ : state) {
        actions.clear();
        if (m.holds(m.duringConditions("事务完成·工作"), busy))
            benchmark::DoNotOptimize(m.step(busy, "事务完成·工作", nullptr, &actions));
    }
}
BENCHMARK(channelCompletion);

// A camera on the LAN whose first search round answers: the watch turns into a user session
// and the tunnel is requested, several rule passes over 30 domains.
void cameraSessionStart(benchmark::State& state)
{
    const Camera& m = machine::CameraModel::machine();
    MachineState watching = m.start();
    for (const char* input : {"可用", "开机", "开始搜索", "连上"})
        watching = m.step(watching, input);
    Camera::Actions actions;
    actions.reserve(8);
    for (auto _ : state) {
        actions.clear();
        benchmark::DoNotOptimize(m.step(watching, "搜索结束·有应答", nullptr, &actions));
    }
}
BENCHMARK(cameraSessionStart);

void channelCheck(benchmark::State& state)
{
    const Channel& m = machine::ChannelModel::machine();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.check({}, 1'000'000).edges);
}
BENCHMARK(channelCheck)->Unit(benchmark::kMillisecond);

// The peak resident memory since the last reset, in MiB; a reset gives the freed heap back to
// the system and starts the peak again from the resident memory of the moment, and fails when
// the kernel refuses it (the peak would then be the program's whole lifetime's). Blocks of 1 MiB
// and more are mapped of their own (see the registration below), so a walk's large lists never
// reuse what an earlier walk left in the heap.
bool resetPeakMemory()
{
    ::malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return !clear.fail();
}

double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double secondsSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// One slice of the camera machine: the check's time and peak memory, beside the plain walk's.
// A check whose counts differ from the plain walk's, or from those the slice records, fails.
void cameraCheck(benchmark::State& state, const CheckSlice& slice)
{
    const Camera m(machine::CameraModel::system(slice.shortLadder));
    const char* cannotReset = "the peak memory cannot be reset: /proc/self/clear_refs refused the write";
    for (auto _ : state) {
        if (!resetPeakMemory()) {
            state.SkipWithError(cannotReset);
            break;
        }
        auto begin = std::chrono::steady_clock::now();
        const machine::CompileReport report = m.check(slice.fixes, 5'000'000);
        state.SetIterationTime(secondsSince(begin));
        const double checkPeak = peakMemoryMiB();
        if (!resetPeakMemory()) {
            state.SkipWithError(cannotReset);
            break;
        }
        begin = std::chrono::steady_clock::now();
        const machine::PlainWalk plain = machine::plainWalk(m, slice.fixes);
        const double plainSeconds = secondsSince(begin);
        state.counters["states"] = report.states;
        state.counters["edges"] = report.edges;
        state.counters["check_peak_MiB"] = checkPeak;
        state.counters["plain_s"] = plainSeconds;
        state.counters["plain_peak_MiB"] = peakMemoryMiB();
        const std::vector<std::string> differing = machine::differences(report, plain);
        if (!differing.empty())
            state.SkipWithError(("the check differs from the plain walk: " + differing.front()).c_str());
        else if (!report.passed())
            state.SkipWithError("the check did not pass");
        else if (slice.counts
                 && (report.states != slice.counts->states || report.edges != slice.counts->edges
                     || report.sweeps != slice.counts->sweeps))
            state.SkipWithError("the check's counts differ from the slice's");
    }
}

// Every slice of the model's tests, and the largest: the access point and backup slice with
// the full probe ladder and the user's items free.
const bool registered = [] {
    // For the whole program, every benchmark of it included: blocks of 1 MiB and more are mapped
    // of their own.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::vector<CheckSlice> slices = CheckSlice::cameraSlices();
    const auto hotspot = std::find_if(slices.begin(), slices.end(),
                                      [](const CheckSlice& slice) { return slice.name == "hotspotAndBackup"; });
    if (hotspot == slices.end())
        throw std::logic_error("the tests have no slice hotspotAndBackup to widen");
    CheckSlice largest = *hotspot;
    largest.name = "fullLadderHotspotBackup";
    largest.shortLadder = false;
    largest.counts.reset(); // not recorded: the plain walk's counts hold
    slices.push_back(largest);
    for (const CheckSlice& slice : slices)
        benchmark::RegisterBenchmark(("cameraCheck/" + slice.name).c_str(), cameraCheck, slice)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseManualTime();
    return true;
}();

} // namespace
