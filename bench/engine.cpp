// The rule machine engine: a runner's routine step, and the exhaustive checker's pace.
#include "CameraMachine/Engine/Machine.h"

#include <benchmark/benchmark.h>

namespace {

// Builds two rule machines and times them with Google Benchmark: a camera-like one stepped by
// single inputs, and a set of counters explored exhaustively. Each is described in a System as
// domains with nodes, moves and rules, and a Machine is made from that. The step benchmarks share
// one constant camera machine and fix their starting state before the timed loop, so no iteration
// builds on the result of the one before. The actions are only collected; nothing here carries
// them out.
enum class BenchAction { connect, drop, openSession, startWork };

} // namespace

// Stands between two halves of the unnamed namespace because a specialization must be declared in
// a namespace that encloses its template, and before System and Machine are instantiated for
// BenchAction.
template<>
struct machine::ActionTraits<BenchAction> {
    static std::string_view label(BenchAction action)
    {
        // Without a default case, a compiler that warns about unhandled enumerators can point here
        // when an action is added. A value outside the enumeration gets the empty view.
        switch (action) {
        case BenchAction::connect:
            return "连接";
        case BenchAction::drop:
            return "断开连接";
        case BenchAction::openSession:
            return "开会话";
        case BenchAction::startWork:
            return "开工";
        }
        return {};
    }
};

namespace {

using machine::MachineState;
using machine::Node;
using machine::Origin;
using System = machine::System<BenchAction>;
using Machine = machine::Machine<BenchAction>;
constexpr auto done = Node::Status::done;

// Each pair is a node's id and its name, and both are used later: moves and rules start and end at
// ids, conditions go by names. With {"OFF", "关"}, the power's moves say OFF while the link's rules
// say 电源=关.
void nodes(machine::Domain<BenchAction>& domain, std::initializer_list<std::pair<const char*, const char*>> list)
{
    for (const auto& [id, name] : list)
        domain.node(id, name, "", done);
}

// Seven domains in the manner of a camera machine: power, link, session, work, intent, a
// minute ticker and the battery.
Machine cameraLike()
{
    System s;
    auto& power = s.domain("电源", "power", "ON", "");
    nodes(power, {{"OFF", "关"}, {"ON", "开"}});
    power.input("开机", "", "");
    power.input("关机", "", "");
    power.move("OFF", "开机", "ON");
    power.ignore("ON", "开机", "");
    power.move("ON", "关机", "OFF");
    power.ignore("OFF", "关机", "");

    auto& link = s.domain("连接", "link", "IDLE", "");
    nodes(link, {{"IDLE", "空闲"}, {"CONNECTING", "连接中"}, {"UP", "已连"}});
    link.input("连上", "", "");
    link.input("断开", "", "");
    link.move("CONNECTING", "连上", "UP");
    link.ignore("IDLE", "连上", "");
    link.ignore("UP", "连上", "");
    link.move("UP", "断开", "IDLE");
    link.move("CONNECTING", "断开", "IDLE");
    link.ignore("IDLE", "断开", "");
    // With the power on, IDLE is not a resting place: this rule leads on to CONNECTING, both at
    // the start and after a 断开.
    link.rule("IDLE", "1", "CONNECTING", {"电源=开"}, {BenchAction::connect});
    link.rule("CONNECTING", "1", "IDLE", {"电源=关"}, {BenchAction::drop});
    link.rule("UP", "1", "IDLE", {"电源=关"}, {BenchAction::drop});

    auto& session = s.domain("会话", "session", "NONE", "");
    nodes(session, {{"NONE", "无"}, {"OPEN", "开"}});
    // Named after the link's domain and the node it enters, not after an outside event. A link
    // that falls from CONNECTING to IDLE finds the session still in NONE, hence the ignore below.
    session.input("连接→已连", "", "");
    session.input("连接→空闲", "", "");
    session.move("NONE", "连接→已连", "OPEN", {BenchAction::openSession});
    session.ignore("OPEN", "连接→已连", "");
    session.move("OPEN", "连接→空闲", "NONE");
    session.ignore("NONE", "连接→空闲", "");

    auto& work = s.domain("工作", "work", "IDLE", "");
    nodes(work, {{"IDLE", "闲"}, {"BUSY", "忙"}});
    // Starting needs both conditions, but losing either one ends the work, so BUSY has two rules
    // with one condition each. 意图 is named here before its domain is added below.
    work.rule("IDLE", "1", "BUSY", {"会话=开", "意图=要"}, {BenchAction::startWork});
    work.rule("BUSY", "1", "IDLE", {"会话=无"});
    work.rule("BUSY", "2", "IDLE", {"意图=不要"});

    auto& intent = s.domain("意图", "intent", "WANT", "");
    nodes(intent, {{"NO", "不要"}, {"WANT", "要"}});
    intent.input("要", "", "");
    intent.input("不要", "", "");
    // 要 in WANT and 不要 in NO are moves of a node to itself, not ignored inputs.
    for (const char* node : {"NO", "WANT"}) {
        intent.move(node, "要", "WANT");
        intent.move(node, "不要", "NO");
    }

    auto& ticker = s.domain("计时", "ticker", "EVEN", "");
    nodes(ticker, {{"EVEN", "双"}, {"ODD", "单"}});
    ticker.input("每分钟", "", "");
    ticker.move("EVEN", "每分钟", "ODD");
    ticker.move("ODD", "每分钟", "EVEN");

    auto& battery = s.domain("电量", "battery", "LOW", "");
    nodes(battery, {{"LOW", "低"}, {"OK", "够"}});
    battery.input("充电", "", "");
    battery.move("LOW", "充电", "OK");
    battery.move("OK", "充电", "OK");

    s.english({{"开机", "on"},
               {"关机", "off"},
               {"连上", "linked"},
               {"断开", "dropped"},
               {"要", "want"},
               {"不要", "stop"},
               {"每分钟", "tick"},
               {"充电", "charge"}});
    return Machine(s);
}

const Machine& camera()
{
    // Built on the first call, which the benchmarks make before their timed loops, and shared by
    // them from then on.
    static const Machine machine = cameraLike();
    return machine;
}

// 连上: the link comes up, its entry opens the session, a rule starts the work.
void stepLinked(benchmark::State& state)
{
    const Machine& m = camera();
    // The start has already settled: power is ON, so the link stands in CONNECTING, where 连上 is a
    // move and not ignored.
    const MachineState connecting = m.start();
    Machine::Actions actions;
    // Room taken before the loop, and kept by clear(), keeps the growth of the list out of the
    // timing.
    actions.reserve(16);
    for (auto _ : state) {
        actions.clear();
        benchmark::DoNotOptimize(m.step(connecting, "连上", nullptr, &actions));
    }
}
BENCHMARK(stepLinked);

// 断开: the link drops, its entry closes the session, two rules reconnect and stop the work.
void stepDropped(benchmark::State& state)
{
    const Machine& m = camera();
    // The link is UP, the session OPEN and the work BUSY. From there 断开 ends with the link in
    // CONNECTING, the session in NONE and the work in IDLE, with connect as the action.
    const MachineState working = m.step(m.start(), "连上");
    Machine::Actions actions;
    actions.reserve(16);
    for (auto _ : state) {
        actions.clear();
        benchmark::DoNotOptimize(m.step(working, "断开", nullptr, &actions));
    }
}
BENCHMARK(stepDropped);

// 每分钟: one answer and a quiet settle, without collecting actions.
void stepTick(benchmark::State& state)
{
    const Machine& m = camera();
    // No rule has a condition on 计时, so the move from EVEN to ODD sets off nothing further.
    const MachineState working = m.step(m.start(), "连上");
    for (auto _ : state)
        benchmark::DoNotOptimize(m.step(working, "每分钟"));
}
BENCHMARK(stepTick);

// The same step with its trace lines, as a runner that logs every step does it.
void stepLinkedTraced(benchmark::State& state)
{
    const Machine& m = camera();
    const MachineState connecting = m.start();
    Machine::Actions actions;
    Machine::Trace trace;
    for (auto _ : state) {
        actions.clear();
        trace.clear();
        benchmark::DoNotOptimize(m.step(connecting, "连上", &trace, &actions));
    }
}
BENCHMARK(stepLinkedTraced);

// Six counters of four nodes with increment and reset inputs: 4^6 = 4096 states, 12 inputs.
Machine counters()
{
    System s;
    for (int c = 0; c < 6; ++c) {
        const std::string name = "计" + std::to_string(c);
        auto& d = s.domain(name, "count" + std::to_string(c), "N0", "");
        nodes(d, {{"N0", "零"}, {"N1", "一"}, {"N2", "二"}, {"N3", "三"}});
        const std::string up = "加" + std::to_string(c);
        const std::string reset = "清" + std::to_string(c);
        d.input(up, "", "");
        d.input(reset, "", "");
        for (int n = 0; n < 4; ++n) {
            // The count wraps: from N3, (3 + 1) % 4 gives N0.
            d.move("N" + std::to_string(n), up, "N" + std::to_string((n + 1) % 4));
            d.move("N" + std::to_string(n), reset, "N0");
        }
        s.origin(up, {Origin::Kind::environment});
        // The reset carries a condition, such as 计0≠零 for the first counter; the increment has
        // none.
        s.origin(reset, {Origin::Kind::environment}, {name + "≠零"});
        s.home.push_back(name + "=零");
    }
    // Holds in every state, since the four names are all the nodes 计1 has; it gives the checker an
    // invariant to evaluate without ever failing.
    s.invariant("总有一个", {"计0=三"}, {"计1∈零|一|二|三"});
    return Machine(s);
}

void checkStates(benchmark::State& state)
{
    const Machine m = counters();
    int states = 0;
    for (auto _ : state) {
        const machine::CompileReport report = m.check({}, 1'000'000);
        states += report.states;
        benchmark::DoNotOptimize(report.edges);
    }
    // The sum over all iterations, which the library divides by the time; the plain count below
    // comes from one more check, after the timed loop.
    state.counters["states/s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
    state.counters["states"] = m.check({}, 1'000'000).states;
}
BENCHMARK(checkStates)->Unit(benchmark::kMillisecond);

} // namespace
