// The camera and channel workflow machines: a routine channel transaction step by step, a
// camera's step into a session, and the exhaustive checks of both machines, the camera's slice
// by slice beside a plain walk of the same slice.
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CheckSlice.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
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
// the system and starts the peak again from the resident memory of the moment. Blocks of 1 MiB
// and more are mapped of their own (see the registration below), so a walk's large lists never
// reuse what an earlier walk left in the heap.
void resetPeakMemory()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

struct Walk {
    int states = 0;
    int edges = 0;
    int sweeps = 0;
};

// The same slice walked plainly: every enabled input stepped through Machine::advance, the
// visited states in a node-based map, every step listed (steps back to their own state too),
// then the same backward sweeps. Its counts are the ones a check must give.
Walk plainWalk(const Camera& m, const CheckSlice::Fixes& fixes)
{
    MachineState first = m.start();
    std::set<int> fixed;
    for (const auto& [domainName, nodeName] : fixes) {
        const int d = *m.domainIndex(domainName);
        const auto& names = m.nodeNames[static_cast<size_t>(d)];
        first.setNode(d, static_cast<int>(std::find(names.begin(), names.end(), nodeName) - names.begin()));
        fixed.insert(d);
    }
    m.settle(first, nullptr, nullptr);
    const auto excluded = [&](int input) {
        const std::vector<int>& takers = m.takers[static_cast<size_t>(input)];
        return std::any_of(takers.begin(), takers.end(), [&](int d) { return fixed.contains(d); });
    };
    std::vector<MachineState> recorded {first};
    std::unordered_map<MachineState, std::int32_t> visited {{first, 0}};
    std::vector<std::int32_t> targets;
    std::vector<std::int32_t> offsets;
    Walk walk;
    for (size_t k = 0; k < recorded.size(); ++k) {
        offsets.push_back(static_cast<std::int32_t>(targets.size()));
        for (const int input : m.enabledInputs(recorded[k])) {
            if (excluded(input))
                continue;
            const MachineState next = m.advance(recorded[k], input);
            ++walk.edges;
            const auto [found, added] = visited.emplace(next, static_cast<std::int32_t>(recorded.size()));
            if (added)
                recorded.push_back(next);
            targets.push_back(found->second);
        }
    }
    offsets.push_back(static_cast<std::int32_t>(targets.size()));
    std::vector<char> home(recorded.size());
    for (size_t k = 0; k < recorded.size(); ++k)
        home[k] = m.isHome(recorded[k]);
    for (bool changed = true; changed; ++walk.sweeps) {
        changed = false;
        for (size_t k = recorded.size(); k-- > 0;)
            for (auto e = offsets[k]; !home[k] && e < offsets[k + 1]; ++e)
                if (home[static_cast<size_t>(targets[static_cast<size_t>(e)])])
                    home[k] = changed = true;
    }
    walk.states = static_cast<int>(recorded.size());
    return walk;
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
    for (auto _ : state) {
        resetPeakMemory();
        auto begin = std::chrono::steady_clock::now();
        const machine::CompileReport report = m.check(slice.fixes, 5'000'000);
        state.SetIterationTime(secondsSince(begin));
        const double checkPeak = peakMemoryMiB();
        resetPeakMemory();
        begin = std::chrono::steady_clock::now();
        const Walk plain = plainWalk(m, slice.fixes);
        const double plainSeconds = secondsSince(begin);
        state.counters["states"] = report.states;
        state.counters["edges"] = report.edges;
        state.counters["check_peak_MiB"] = checkPeak;
        state.counters["plain_s"] = plainSeconds;
        state.counters["plain_peak_MiB"] = peakMemoryMiB();
        if (!report.passed() || report.states != plain.states || report.edges != plain.edges
            || report.sweeps != plain.sweeps)
            state.SkipWithError("the check's counts differ from the plain walk's, or it did not pass");
        else if (slice.states != 0
                 && (report.states != slice.states || report.edges != slice.edges || report.sweeps != slice.sweeps))
            state.SkipWithError("the check's counts differ from the slice's");
    }
}

// Every slice of the model's tests, and the largest: the access point and backup slice with
// the full probe ladder and the user's items free.
const bool registered = [] {
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::vector<CheckSlice> slices = CheckSlice::cameraSlices();
    const auto hotspot = std::find_if(slices.begin(), slices.end(),
                                      [](const CheckSlice& slice) { return slice.name == "hotspotAndBackup"; });
    if (hotspot == slices.end())
        throw std::logic_error("the tests have no slice hotspotAndBackup to widen");
    CheckSlice largest = *hotspot;
    largest.name = "fullLadderHotspotBackup";
    largest.shortLadder = false;
    largest.states = largest.edges = largest.sweeps = 0; // not recorded: the plain walk's counts hold
    slices.push_back(largest);
    for (const CheckSlice& slice : slices)
        benchmark::RegisterBenchmark(("cameraCheck/" + slice.name).c_str(), cameraCheck, slice)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseManualTime();
    return true;
}();

} // namespace
