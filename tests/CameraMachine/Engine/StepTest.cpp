// Stepping and settling: answers, ignores, entered-node cascades, rules, emits and failures,
// with their trace lines and collected actions.
#include "Doorbell.h"

#include "StuckDescription.h"

#include <gtest/gtest.h>

namespace {

using machine::MachineState;
using machine::Node;
using System = machine::System<TestAction>;
using Machine = machine::Machine<TestAction>;
using Actions = Machine::Actions;
using Lines = std::vector<std::string>;
constexpr auto done = Node::Status::done;

// The order must match the declarations in doorbellSystem, because the values serve as domain
// indexes. The enum is unscoped so that they convert to int in the expected action lists.
enum Domain { door, light, bell, cat, counter };

const Machine& doorbell()
{
    static const Machine machine(doorbellSystem());
    return machine;
}

MachineState stateOf(std::initializer_list<int> nodes)
{
    // Nodes are given in domain order, and domains left out stay at node 0.
    MachineState state;
    int d = 0;
    for (int n : nodes)
        state.setNode(d++, n);
    return state;
}

TEST(Step, answersCascadeThroughEnteredNodeInputsDepthFirst)
{
    const Machine& m = doorbell();
    Lines trace;
    Actions actions;
    // Both the door and the light take 推. The door answers first, and its whole cascade lights the
    // light before the light's own turn, so the light answers from LIT and goes dark again. Had
    // both answered from the starting state, the light would have ignored the push and ended LIT.
    const MachineState after = m.step(m.start(), "推", &trace, &actions);
    EXPECT_EQ(trace,
              (Lines {
                  "  推: [门] SHUT 关着 -> OPEN 开着  do: 响铃",
                  "    门→开着: [灯] DARK 暗 -> LIT 亮  do: send",
                  "      灯→亮: [铃] IDLE 静 -> RINGING 响",
                  "        铃→响: [猫] SLEEP 睡 -> AWAKE 醒",
                  // The second taker sees the first one's cascade.
                  "  推: [灯] LIT 亮 -> DARK 暗",
              }));
    // Actions are collected with the domain that asked for them, in the order in which the moves
    // happen.
    EXPECT_EQ(actions, (Actions {{door, TestAction::ring}, {light, TestAction::send}}));
    EXPECT_EQ(after, stateOf({1, 0, 1, 1, 0}));
}

TEST(Step, ruleFiringCascadesThenEmits)
{
    const Machine& m = doorbell();
    Lines trace;
    Actions actions;
    // Rules wait until every taker has answered, so the light's ignore comes before the bell's
    // rule. When the rule fires, entering IDLE first calms the cat, and only then is 记 emitted to
    // the counter. Reversing those two would swap the last two trace lines and actions.
    const MachineState after = m.step(stateOf({1, 0, 1, 1, 0}), "风", &trace, &actions);
    EXPECT_EQ(trace,
              (Lines {
                  "  风: [门] OPEN 开着 -> SHUT 关着",
                  "  风: [灯] ignored in DARK 暗",
                  "    [铃 1] RINGING 响 -> IDLE 静  do: 记下",
                  "      铃→静: [猫] AWAKE 醒 -> SLEEP 睡  do: 记下",
                  "      emit 记: [计数] ZERO 零 -> ONE 一  do: send",
              }));
    EXPECT_EQ(actions, (Actions {{bell, TestAction::log}, {cat, TestAction::log}, {counter, TestAction::send}}));
    EXPECT_EQ(after, stateOf({0, 0, 0, 0, 1}));
}

TEST(Step, moveToTheHeldNodeEmitsButEntersNothing)
{
    const Machine& m = doorbell();
    Lines trace;
    Actions actions;
    // With the door open and the light dark, raising 门→开着 again would light the light. It stays
    // dark, which shows that a move to the held node runs its actions but raises no entered-node
    // input.
    const MachineState before = stateOf({1, 0, 0, 0, 0});
    EXPECT_EQ(m.step(before, "推", &trace, &actions), before);
    EXPECT_EQ(trace, (Lines {"  推: [门] OPEN 开着 -> OPEN 开着  do: 记下", "  推: [灯] ignored in DARK 暗"}));
    EXPECT_EQ(actions, (Actions {{door, TestAction::log}}));
}

TEST(Step, anIgnoreLetsTheOtherTakersAnswer)
{
    const Machine& m = doorbell();
    Lines trace;
    // The shut door ignores the wind, yet the light still gets its turn and goes dark.
    EXPECT_EQ(m.step(stateOf({0, 1, 0, 0, 0}), "风", &trace), stateOf({0, 0, 0, 0, 0}));
    EXPECT_EQ(trace, (Lines {"  风: [门] ignored in SHUT 关着", "  风: [灯] LIT 亮 -> DARK 暗"}));
}

TEST(Step, withoutListsTheResultIsTheSame)
{
    const Machine& m = doorbell();
    EXPECT_EQ(m.step(m.start(), "推"), stateOf({1, 0, 1, 1, 0}));
    // The advance method takes the input's index where step takes its name; both must lead to the
    // same state.
    EXPECT_EQ(m.advance(m.start(), m.inputIndex.at("推")), stateOf({1, 0, 1, 1, 0}));
    Lines trace;
    m.advance(stateOf({1, 0, 1, 1, 0}), m.inputIndex.at("风"), &trace);
    EXPECT_EQ(trace.size(), 5u);
}

TEST(Step, unknownInputFails)
{
    const Machine& m = doorbell();
    Lines trace;
    Actions actions;
    // An unknown input fails before any taker is asked, so neither list gets an entry.
    EXPECT_EQ(stuckDescription([&] { m.step(m.start(), "雨", &trace, &actions); }), "雨: no domain takes this input");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(actions.empty());
}

TEST(Step, frontierFailureKeepsWhatWasCollected)
{
    const Machine& m = doorbell();
    Lines trace;
    Actions actions;
    // The cat is already awake, so the push gets as far as 铃→响, which AWAKE does not answer.
    const MachineState awakeCat = stateOf({0, 0, 0, 1, 0});
    EXPECT_EQ(stuckDescription([&] { m.step(awakeCat, "推", &trace, &actions); }),
              "bell→RINGING: [cat] AWAKE has no answer yet (frontier)");
    // The failure comes from deep in the door's cascade, so the light's own answer to 推 is never
    // reached. Lines and actions of the moves made before it stay in the caller's lists.
    EXPECT_EQ(trace,
              (Lines {
                  "  推: [门] SHUT 关着 -> OPEN 开着  do: 响铃",
                  "    门→开着: [灯] DARK 暗 -> LIT 亮  do: send",
                  "      灯→亮: [铃] IDLE 静 -> RINGING 响",
              }));
    EXPECT_EQ(actions, (Actions {{door, TestAction::ring}, {light, TestAction::send}}));
}

TEST(Step, frontierAtTheSteppedInputNamesItInEnglish)
{
    System system;
    auto& a = system.domain("甲", "first", "X", "");
    a.node("X", "叉", "", Node::Status::frontier);
    a.input("走", "", "");
    system.english({{"走", "go"}});
    const Machine m(system);
    // The message uses English names and node ids, while trace lines show display names.
    EXPECT_EQ(stuckDescription([&] { m.step(m.start(), "走"); }), "go: [first] X has no answer yet (frontier)");
}

// Two domains that follow each other's entries for ever: the cascade is cut off.
TEST(Step, endlessEnteredNodeCascadeFails)
{
    System system;
    for (const auto& [name, english, other] :
         {std::tuple<std::string, std::string, std::string> {"甲", "first", "乙"}, {"乙", "second", "甲"}}) {
        auto& d = system.domain(name, english, "A", "");
        d.node("A", "a", "", done);
        d.node("B", "b", "", done);
        // The first domain refers to the second before that is declared; this works because names
        // are resolved when the system is compiled.
        d.input(other + "→b", "", "");
        d.input(other + "→a", "", "");
        for (const std::string entry : {"→a", "→b"}) {
            d.move("A", other + entry, "B");
            d.move("B", other + entry, "A");
        }
    }
    system.domains[0].input("走", "", "");
    system.domains[0].move("A", "走", "B");
    // After 走 the two domains take turns: 甲 to B, 乙 to B, 甲 to A, 乙 to A, then the same again.
    // Each entry goes one level deeper.
    const Machine m(system);
    Lines trace;
    EXPECT_EQ(stuckDescription([&] { m.step(m.start(), "走", &trace); }),
              "second→A: entered-node inputs keep cascading; stopped after 64 levels");
    ASSERT_EQ(trace.size(), 64u);
    EXPECT_EQ(trace[3], "        甲→a: [乙] B b -> A a");
}

// Builds a domain named `name` whose nodes N0..N(count-1) follow each other by rules that
// hold while `when` holds.
void chain(System& system, const std::string& name, int count, std::vector<std::string> when = {})
{
    auto& d = system.domain(name, name, "N0", "");
    for (int n = 0; n < count; ++n)
        d.node("N" + std::to_string(n), "点" + std::to_string(n), "", done);
    // The last node gets no rule, so the chain comes to rest there. A domain fires at most once
    // per pass, so a chain of n nodes needs at least n - 1 passes.
    for (int n = 0; n + 1 < count; ++n)
        d.rule("N" + std::to_string(n), "1", "N" + std::to_string(n + 1), when);
}

TEST(Settle, orderTable)
{
    struct Case {
        std::string what;
        std::function<void(System&)> declare;
        Lines trace; // of start-up settling, via a step of the input "醒" that 醒 ignores
    };
    const std::vector<Case> cases {
        {"once per domain per pass; a higher domain sees a change in the same pass",
         [](System& s) {
             // In pass 1 甲 reaches 点1 and 乙, checked after it, sees that at once. If 乙 saw it only
             // in pass 2, 甲 would already be at 点2 and the rule of 乙 would never fire.
             chain(s, "甲", 3);
             chain(s, "乙", 2, {"甲=点1"});
         },
         {"    [甲 1] N0 点0 -> N1 点1", "    [乙 1] N0 点0 -> N1 点1", "    [甲 1] N1 点1 -> N2 点2"}},
        {"a lower domain sees a change in the next pass",
         [](System& s) {
             // In pass 1 only 乙 can fire, since 甲 was checked before it. In pass 2 甲 fires and 丙,
             // which comes later, follows in the same pass.
             chain(s, "甲", 2, {"乙=点1"});
             chain(s, "乙", 2);
             chain(s, "丙", 2, {"甲=点1"});
         },
         {"    [乙 1] N0 点0 -> N1 点1", "    [甲 1] N0 点0 -> N1 点1", "    [丙 1] N0 点0 -> N1 点1"}},
        {"idle candidates are passed over; declaration order, not order labels",
         [](System& s) {
             auto& d = s.domain("甲", "a", "X", "");
             d.node("X", "叉", "", done);
             d.node("Y", "丫", "", done);
             d.node("Z", "乙", "", done);
             // A rule that stays on its node with no actions or emits is idle. Taking it would
             // hide the rules after it, and it would hold again in the next pass.
             d.rule("X", "9", "X", {});                     // idle
             d.rule("X", "2", "Y", {"甲=丫"});              // does not hold
             // This rule wins over "a" because it is declared first; the labels play no part in
             // the order.
             d.rule("X", "b", "Z", {}, {TestAction::ring}); // fires
             d.rule("X", "a", "Y", {});
         },
         {"    [甲 b] X 叉 -> Z 乙  do: 响铃"}},
        {"the first rule that holds, past more than 64 that do not; a domain read twice by one rule",
         [](System& s) {
             auto& other = s.domain("乙", "b", "P", "");
             other.node("P", "平", "", done);
             other.node("Q", "丘", "", done);
             auto& d = s.domain("甲", "a", "X", "");
             d.node("X", "叉", "", done);
             d.node("Y", "丫", "", done);
             d.node("Z", "之", "", done);
             for (int k = 0; k < 66; ++k)
                 d.rule("X", "n" + std::to_string(k), "Z", {"乙=丘"});
             // Both conditions read 乙 and both must hold. With 乙 at 平 they do, so this rule fires
             // after 66 that fail, and "later" is not reached.
             d.rule("X", "yes", "Y", {"乙≠丘", "乙∈平|丘"});
             d.rule("X", "later", "Z", {});
         },
         {"    [甲 yes] X 叉 -> Y 丫"}},
        {"every rule idle: one quiet pass",
         [](System& s) {
             auto& d = s.domain("甲", "a", "X", "");
             d.node("X", "叉", "", done);
             d.rule("X", "1", "X", {});
         },
         {}},
    };
    for (const Case& c : cases) {
        System system;
        c.declare(system);
        // The waker is added last so that it does not shift the indexes of the case's own domains.
        auto& waker = system.domain("醒", "waker", "W", "");
        waker.node("W", "醒", "", done);
        waker.input("醒", "", "");
        waker.ignore("W", "醒", "");
        const Machine m(system);
        Lines trace;
        // Settling from the unsettled start through a step whose only answer is an ignore.
        m.step(m.unsettledStart, "醒", &trace);
        // The first line is the waker's ignore; what remains comes from settling. The step starts
        // at unsettledStart because start() would already have settled without a trace.
        trace.erase(trace.begin());
        EXPECT_EQ(trace, c.trace) << c.what;
    }
}

TEST(Settle, noRuleHoldingLeavesTheStartUnsettled)
{
    const Machine& m = doorbell();
    // The only rule leaves RINGING and the bell starts IDLE, so there is nothing to settle.
    EXPECT_EQ(m.start(), m.unsettledStart);
    System empty;
    EXPECT_EQ(Machine(empty).start(), MachineState {});
}

TEST(Settle, fortyNinePassesThenQuietSucceed)
{
    // 甲 fires in passes 1-15, 乙 in 15-29, 丙 in 29-43, 丁 in 43-49 (or 43-50 with one node more).
    for (const int last : {8, 9}) {
        System system;
        chain(system, "甲", 16);
        chain(system, "乙", 16, {"甲=点15"});
        chain(system, "丙", 16, {"乙=点15"});
        chain(system, "丁", last, {"丙=点15"});
        // Compiling does not settle the start, so this succeeds for both lengths and only start()
        // can fail.
        const Machine m(system);
        if (last == 8) {
            EXPECT_EQ(m.start().node(3), 7);
        } else {
            // The chain would have come to rest after its 50th firing, but settling succeeds only
            // if a pass without firing falls within the limit. With 8 nodes pass 50 is that quiet
            // pass.
            EXPECT_EQ(stuckDescription([&] { m.start(); }), "rules keep firing; stopped after 50 passes");
        }
    }
}

TEST(Settle, aRuleThatKeepsFiringStopsAfterFiftyPasses)
{
    System system;
    auto& d = system.domain("甲", "a", "OFF", "");
    d.node("OFF", "关", "", done);
    d.node("ON", "开", "", done);
    d.input("开", "", "");
    d.move("OFF", "开", "ON");
    // This rule returns to its own node but has an action, so it is not idle and fires in each
    // pass.
    d.rule("ON", "1", "ON", {}, {TestAction::ring});
    const Machine m(system);
    Lines trace;
    Actions actions;
    EXPECT_EQ(stuckDescription([&] { m.step(m.start(), "开", &trace, &actions); }),
              "rules keep firing; stopped after 50 passes");
    EXPECT_EQ(actions, Actions(50, {0, TestAction::ring}));
    // One line is for the move by 开 and 50 are for the rule, so index 50 is the last firing.
    ASSERT_EQ(trace.size(), 51u);
    EXPECT_EQ(trace[50], "    [甲 1] ON 开 -> ON 开  do: 响铃");

    System atStart;
    // An emit alone also keeps a rule from being idle, even though 甲 ignores what is emitted. Here
    // the failure comes from start() itself, without a step.
    atStart.domain("甲", "a", "X", "").rule("X", "1", "X", {}, {}, {{"甲", "记"}});
    atStart.domains[0].node("X", "叉", "", done);
    atStart.domains[0].input("记", "", "");
    atStart.domains[0].ignore("X", "记", "");
    EXPECT_EQ(stuckDescription([&] { Machine(atStart).start(); }), "rules keep firing; stopped after 50 passes");
}

} // namespace
