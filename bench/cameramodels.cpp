// The camera and channel workflow machines: a routine channel transaction step by step, a
// camera's step into a session, and the exhaustive checks of both machines.
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"

#include <benchmark/benchmark.h>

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

std::map<std::string, std::string> slice(const char* whileCharging, const char* hotspot)
{
    return {{"设置·相机变成开机时连接", "开"}, {"设置·按需连接", "开"},    {"设置·充电时备份", whileCharging},
            {"设置·自动导入新照片", "关"},     {"设置·允许热点", hotspot}, {"存储库", "可用"},
            {"数据·队列读回", "已读"},         {"全局·占用", "无"},        {"软件·配对", "有效"}};
}

// One slice of the camera machine with the settings and surroundings fixed: probing, backup
// sessions and send-backs over the access point, with the full probe ladder (the application's
// machine) and with the short one.
void cameraCheck(benchmark::State& state)
{
    const bool shortLadder = state.range(0) != 0;
    const Camera m(machine::CameraModel::system(shortLadder));
    int states = 0;
    for (auto _ : state) {
        const machine::CompileReport report = m.check(slice("开", "开"), 5'000'000);
        states = report.states;
        benchmark::DoNotOptimize(report.edges);
    }
    state.counters["states"] = states;
}
BENCHMARK(cameraCheck)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
