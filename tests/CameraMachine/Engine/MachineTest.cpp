// Compiling a declaration into tables, and the packed state.
#include "CameraMachine/Engine/Machine.h"
#include "TestAction.h"

#include <gtest/gtest.h>

namespace {

using machine::Condition;
using machine::MachineState;
using machine::Node;
using machine::Origin;
using machine::TimerLength;
using System = machine::System<TestAction>;
using Machine = machine::Machine<TestAction>;
constexpr auto done = Node::Status::done;

// A domain with `count` nodes N0..N(count-1) named 点0...
machine::Domain<TestAction>& domainWithNodes(System& system, const std::string& name, int count,
                                             const std::string& start = "N0")
{
    // The start is only kept as text here, before its node exists, and is looked up when the
    // system is compiled. That lets a test pass a start such as N9 that the domain never gets.
    auto& domain = system.domain(name, "d", start, "");
    for (int n = 0; n < count; ++n)
        domain.node("N" + std::to_string(n), "点" + std::to_string(n), "", done);
    // Callers keep this reference while they add further domains, so System has to leave earlier
    // domains where they are.
    return domain;
}

TEST(MachineState, packsFourBitsPerDomain)
{
    // Domain d has the four bits from 4 * (d % 16), in low for domains 0 to 15 and in high for 16
    // to 31. Domain 0 gives 0xF and domain 1 gives 0x30, so low is 0x3F; domain 16 fills the
    // lowest digit of high and domain 31 the highest.
    MachineState state;
    state.setNode(0, 15);
    state.setNode(1, 3);
    state.setNode(16, 9);
    state.setNode(31, 15);
    EXPECT_EQ(state.low, 0x3Fu);
    EXPECT_EQ(state.high, 0xF000000000000009u);
    EXPECT_EQ(state.node(1), 3);
    EXPECT_EQ(state.node(16), 9);
    EXPECT_EQ(state.node(31), 15);
    // The old bits have to be cleared first: OR-ing 2 into 0xF would leave 0xF, not the 2 expected
    // in 0x32.
    state.setNode(0, 2); // replaces the field, keeps the others
    EXPECT_EQ(state.low, 0x32u);

    const MachineState before = state;
    // Indexes from 32 up have no field. Writing one changes nothing and reading one gives 0, so no
    // index wraps round into another domain's bits.
    state.setNode(32, 5);
    state.setNode(100, 5);
    EXPECT_EQ(state, before);
    EXPECT_EQ(state.node(32), 0);

    // On a non-const state the result of [] can be assigned to and writes through to the packed
    // field. The cast below reads it back as a plain number, and a const state can be read the
    // same way.
    state[2] = 7;
    EXPECT_EQ(state.node(2), 7);
    EXPECT_EQ(static_cast<int>(state[2]), 7);
    const MachineState& view = state;
    EXPECT_EQ(view[16], 9);

    // These two states hold the same halves swapped, so a hash that merely XORed low and high
    // would give both the same value.
    EXPECT_NE(std::hash<MachineState> {}(MachineState {1, 0}), std::hash<MachineState> {}(MachineState {0, 1}));
}

TEST(MachineStateDeath, negativeIndexesStop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MachineState state;
    // Unlike an index past 31, a negative one ends the program, and so does a negative node.
    EXPECT_DEATH(state.node(-1), "negative");
    EXPECT_DEATH(state.setNode(-1, 0), "negative");
    EXPECT_DEATH(state.setNode(0, -1), "negative");
}

TEST(Machine, thirtyTwoDomainsAndSixteenNodes)
{
    System system;
    // Thirty-two domains of four bits fill all 128 bits. No domain starts at node 0, so each digit
    // shows in the packed start: 1 for domains 0 to 30, and F for domain 31, whose N15 is the
    // highest node four bits can hold.
    for (int d = 0; d < 32; ++d)
        domainWithNodes(system, "域" + std::to_string(d), d == 31 ? 16 : 2, d == 31 ? "N15" : "N1");
    const Machine machine(system);
    EXPECT_EQ(machine.domainNames.size(), 32u);
    EXPECT_EQ(machine.unsettledStart.low, 0x1111111111111111u);
    EXPECT_EQ(machine.unsettledStart.high, 0xF111111111111111u);
    // Without rules, settling has nothing to change.
    EXPECT_EQ(machine.start(), machine.unsettledStart);
}

TEST(Machine, sharedInputsAndAnswerTables)
{
    System system;
    auto& a = domainWithNodes(system, "甲", 2);
    auto& b = domainWithNodes(system, "乙", 3, "N2");
    auto& c = domainWithNodes(system, "丙", 1);
    a.input("一", "", "");
    a.input("二", "", "");
    b.input("三", "", "");
    b.input("一", "", "");
    a.move("N0", "一", "N1", {TestAction::ring});
    a.move("N1", "一", std::nullopt, {TestAction::log}); // an ignore keeps no actions
    b.ignore("N2", "一", "");
    b.move("N0", "三", "N0", {TestAction::send, TestAction::log});
    // The rule asks for 甲=点1 while 甲 starts at 点0, so it does not fire and start() equals the
    // unsettled start below.
    c.rule("N0", "1", "N0", {"甲=点1"}, {TestAction::ring});
    const Machine machine(system);

    // Inputs are numbered by their first declaration, going through the domains in order. When 乙
    // declares 一 again it adds a taker, not a second input.
    EXPECT_EQ(machine.inputs, (std::vector<std::string> {"一", "二", "三"}));
    EXPECT_EQ(machine.inputIndex.at("三"), 2);
    // Takers are listed per input in domain order, which is also the order in which a step asks
    // them. 丙 takes nothing and so appears in no list.
    EXPECT_EQ(machine.takers, (std::vector<std::vector<int>> {{0, 1}, {0}, {1}}));
    // Every domain's table has a column for every input of the machine.
    EXPECT_EQ(machine.moves[0], (std::vector<std::int8_t> {1, -2, -2, -1, -2, -2}));
    // The cell for a node and an input is node * 3 + input, 3 being the number of inputs. It holds
    // the target node, -1 for an ignore or -2 for no answer. N0/三 is cell 0 * 3 + 2 = 2 with
    // target 0, and N2/一 is cell 2 * 3 + 0 = 6 with -1.
    EXPECT_EQ(machine.moves[1], (std::vector<std::int8_t> {-2, -2, 0, -2, -2, -2, -1, -2, -2}));
    EXPECT_EQ(machine.moves[2], (std::vector<std::int8_t> {-2, -2, -2}));
    ASSERT_EQ(machine.moveActions[0].size(), 2u); // kept, but never read for an ignore
    // Actions are looked up by the same cell number as in moves, so 2 is N0/三. They keep their
    // declared order.
    EXPECT_EQ(machine.moveActions[1].at(2), (std::vector<TestAction> {TestAction::send, TestAction::log}));
    // A domain without rules still has one empty list per node, so a lookup by domain and node
    // finds an entry.
    EXPECT_EQ(machine.rules[0], (std::vector<std::vector<machine::CompiledRule<TestAction>>>(2)));
    ASSERT_EQ(machine.rules[2][0].size(), 1u);
    // A condition is a domain index, a mask with one bit per node, and whether the held node must
    // be in the mask. 点1 is node 1 of domain 0, hence 0b10.
    EXPECT_EQ(machine.rules[2][0][0].conditions, (std::vector<Condition> {{0, 0b10, true}}));
    EXPECT_EQ(machine.unsettledStart.low, 0x020u);
    EXPECT_EQ(machine.start(), machine.unsettledStart);
}

TEST(Machine, conditionsTable)
{
    System system;
    auto& check = system.domain("检查", "check", "UNKNOWN", "");
    check.node("UNKNOWN", "未知", "", done);
    check.node("CHECKING", "检查中", "", done);
    check.node("FINE", "一致", "", done);
    check.node("FAILED", "失败", "", done);
    check.node("ALIAS", "一致", "", done); // names repeat: the first node of that name counts
    // This domain's own name contains the separator used between nodes, so a condition on it
    // parses only if | is split after the operator, not before.
    domainWithNodes(system, "甲|乙", 2);
    struct Case {
        std::string text;
        Condition condition;
    };
    // The names 未知, 一致 and 失败 are nodes 0, 2 and 3, which gives 0b1101; bit 4, for ALIAS, stays
    // clear. With ≠ the mask still holds the named node and only the flag turns false. Naming a
    // node twice sets its bit once.
    const std::vector<Case> cases {
        {"检查∈未知|一致|失败", {0, 0b1101, true}}, {"检查≠检查中", {0, 0b0010, false}},
        {"检查=失败", {0, 0b1000, true}},           {"检查∈失败", {0, 0b1000, true}},
        {"检查∈一致|一致", {0, 0b0100, true}},      {"甲|乙=点1", {1, 0b10, true}},
    };
    const Machine machine(system);
    for (const Case& c : cases)
        EXPECT_EQ(machine::parseCondition(c.text, machine.domainNames, machine.nodeNames), c.condition) << c.text;

    MachineState state;
    // Node 2 is bit 0b0100. It lies in 0b1101, so the flag decides the first two results; it is
    // outside 0b0010, so the negated condition holds.
    state.setNode(0, 2);
    EXPECT_TRUE(Condition({0, 0b1101, true}).holds(state));
    EXPECT_FALSE(Condition({0, 0b1101, false}).holds(state));
    EXPECT_TRUE(Condition({0, 0b0010, false}).holds(state));
    // An empty list holds in any state, which is what lets an input or rule without conditions
    // through.
    EXPECT_TRUE(Machine::holds({}, state));
}

TEST(Machine, originsEnglishNamesAndEntries)
{
    System system;
    auto& place = system.domain("位置", "place", "FOUND", "");
    place.node("LOST", "不可达", "", done);
    place.node("FOUND", "可达", "", done);
    place.input("找", "", "");
    place.input("回报", "", "");
    place.input("动", "", "");
    place.input("混", "", "");
    place.input("外", "", "");
    auto& watcher = domainWithNodes(system, "看", 1);
    // 不可达 is a node of 位置, so this is an entered-node input. 远方 is not, so 位置→远方 below is compiled
    // as an ordinary input.
    watcher.input("位置→不可达", "", "");
    watcher.input("位置→远方", "", "");
    system.english({{"找", "find"}, {"位置→不可达", "ignored"}, {"位置→远方", "far"}});
    system.origin("找", {Origin::Kind::environment});
    system.origin("回报", {Origin::Kind::result}, {"位置=可达"});
    system.origin("动", {Origin::Kind::action}, {"位置=不可达"});
    system.origin("混", {Origin::Kind::action, Origin::Kind::result}, {"位置≠可达"});
    system.origin("位置→不可达", {Origin::Kind::environment});
    system.invariant("丢了不找", {"位置=不可达"}, {"看=点0"});
    system.home = {"位置=可达"};
    const Machine machine(system);

    // An entered-node input gets its English from the domain's English name and the node's id, so
    // the "ignored" given above is not used. Other inputs take the given translation, or keep
    // their own name as 回报 does.
    EXPECT_EQ(machine.englishInputs,
              (std::vector<std::string> {"find", "回报", "动", "混", "外", "place→LOST", "far"}));
    // For each node, this holds the input raised by entering it, or -1 when there is none:
    // entering LOST raises input 5.
    EXPECT_EQ(machine.entered, (std::vector<std::vector<int>> {{5, -1}, {-1}}));
    // An input is external when its origins include environment or result, even beside action as
    // for 混. 动 comes from actions alone and 外 has no origin, so both are left out.
    ASSERT_EQ(machine.external.size(), 3u);
    EXPECT_EQ(machine.external[0].input, 0);
    EXPECT_TRUE(machine.external[0].conditions.empty());
    EXPECT_EQ(machine.external[1].input, 1);
    EXPECT_EQ(machine.external[1].conditions, (std::vector<Condition> {{0, 0b10, true}}));
    EXPECT_EQ(machine.external[2].input, 3);
    EXPECT_EQ(machine.actionOnly, (std::set<int> {2}));
    // The four are 找, 回报, 动 and 混; 找 counts although its list of conditions is empty.
    EXPECT_EQ(machine.originConditions.size(), 4u);
    EXPECT_EQ(machine.originConditions.at(2), (std::vector<Condition> {{0, 0b01, true}}));
    EXPECT_FALSE(machine.originConditions.contains(5)); // entered-node inputs have no origin
    ASSERT_EQ(machine.invariants.size(), 1u);
    EXPECT_EQ(machine.invariants[0].name, "丢了不找");
    EXPECT_EQ(machine.invariants[0].then, (std::vector<Condition> {{1, 0b1, true}}));
    EXPECT_EQ(machine.home, (std::vector<Condition> {{0, 0b10, true}}));
    EXPECT_EQ(machine.englishDomains, (std::vector<std::string> {"place", "d"}));
    EXPECT_EQ(machine.nodeIDs[0], (std::vector<std::string> {"LOST", "FOUND"}));
    EXPECT_EQ(machine.nodeNames[0], (std::vector<std::string> {"不可达", "可达"}));
}

TEST(Machine, timers)
{
    System system;
    auto& place = system.domain("位置", "place", "LOST", "");
    place.node("LOST", "不可达", "", done);
    place.node("FOUND", "可达", "", done);
    auto& lease = domainWithNodes(system, "租约", 3);
    place.timer("FOUND", TimerLength::seconds(300), "到期", true);
    // OTHER is not a node of 位置 and its time is dropped. The reverse, a node without a time, stops
    // compilation.
    lease.timer("N2", TimerLength::byState("位置", {{"FOUND", 5}, {"LOST", 60}, {"OTHER", 1}}), "再试", false);
    lease.timer("N0", TimerLength::seconds(1.5), "嘀", false);
    const Machine machine(system);
    ASSERT_EQ(machine.timers.size(), 3u);
    const machine::MachineTimer& fixed = machine.timers[0];
    EXPECT_EQ(fixed.domain, 0);
    EXPECT_EQ(fixed.state, 1);
    EXPECT_EQ(fixed.input, "到期");
    EXPECT_TRUE(fixed.restartsOnActivity);
    const machine::MachineTimer& byState = machine.timers[1];
    EXPECT_EQ(byState.domain, 1);
    EXPECT_EQ(byState.state, 2);
    EXPECT_FALSE(byState.restartsOnActivity);
    const auto& lengths = std::get<machine::MachineTimer::ByState>(byState.length);
    EXPECT_EQ(lengths.domain, 0);
    // The times are reordered by node index, not kept as written: LOST is node 0 with 60, FOUND is
    // node 1 with 5.
    EXPECT_EQ(lengths.seconds, (std::vector<double> {60, 5}));

    // A fresh state has 位置 at node 0, LOST, so the timer by state gives 60 until the node changes.
    // The fixed length does not look at the state.
    MachineState state;
    EXPECT_EQ(fixed.seconds(state), 300);
    EXPECT_EQ(byState.seconds(state), 60);
    state.setNode(0, 1);
    EXPECT_EQ(byState.seconds(state), 5);
    EXPECT_EQ(machine.timers[2].seconds(state), 1.5);
}

TEST(MachineDeath, declarationFaultsStopTheCompiler)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::function<void(System&)> declare;
        std::string message;
    };
    // Each message is searched for as a regular expression in the child's error output, so a case
    // may give only the first part of the text.
    const std::vector<Case> cases {
        {[](System& s) {
             for (int d = 0; d < 33; ++d)
                 domainWithNodes(s, "域" + std::to_string(d), 1);
         },
         "the machine has 33 domains; at most 32 are allowed"},
        {[](System& s) { domainWithNodes(s, "甲", 17); }, "domain 甲 has 17 nodes; at most 16 are allowed"},
        {[](System& s) { domainWithNodes(s, "甲", 1, "N9"); },
         "domain 甲: the start names the node N9, which domain 甲 lacks"},
        {[](System& s) {
             auto& d = domainWithNodes(s, "甲", 1);
             d.input("一", "", "");
             d.move("N0", "一", "N5");
         },
         "domain 甲: the move N0/一 names the node N5, which domain 甲 lacks"},
        {[](System& s) {
             // The case before has an unknown target; here the node that the move leaves is
             // unknown.
             auto& d = domainWithNodes(s, "甲", 1);
             d.input("一", "", "");
             d.move("GHOST", "一", "N0");
         },
         "domain 甲: the move GHOST/一 names the node GHOST"},
        {[](System& s) { domainWithNodes(s, "甲", 1).move("N0", "二", "N0"); },
         "domain 甲: the move N0/二 names the input 二, which no domain takes"},
        {[](System& s) {
             // An emitted input must be taken by some domain, just like the input of a move.
             domainWithNodes(s, "甲", 1).rule("N0", "1", "N0", {}, {}, {{"甲", "二"}});
         },
         "domain 甲: the rule N0/1 names the input 二, which no domain takes"},
        {[](System& s) { domainWithNodes(s, "甲", 1).rule("N0", "1", "N3", {}); },
         "domain 甲: the rule N0/1 names the node N3"},
        {[](System& s) { domainWithNodes(s, "甲", 1).rule("N0", "1", "N0", {"甲"}); },
         "condition 甲 has none of =, ≠, ∈"},
        {[](System& s) { s.home = {"乙=点0"}; }, "condition 乙=点0 names no domain"},
        {[](System& s) {
             domainWithNodes(s, "甲", 1);
             s.invariant("x", {"甲∈点0|点7"}, {});
         },
         // The expected message is a regular expression: its "|" must be escaped.
         "condition 甲∈点0\\|点7 names no state 点7 of 甲"},
        {[](System& s) {
             // Conditions name nodes by display name, so the id N0 is refused where 点0 would be
             // found.
             domainWithNodes(s, "甲", 1).input("一", "", "");
             s.origin("一", {Origin::Kind::result}, {"甲=N0"});
         },
         "condition 甲=N0 names no state N0 of 甲"},
        {[](System& s) { domainWithNodes(s, "甲", 1).timer("N1", TimerLength::seconds(1), "t", false); },
         "domain 甲: the timer N1/t names the node N1"},
        {[](System& s) { domainWithNodes(s, "甲", 1).timer("N0", TimerLength::byState("乙", {}), "t", false); },
         "domain 甲: the timer N0/t: its length names no domain 乙"},
        {[](System& s) {
             // The length needs a time for every node of the domain it reads; here N1 has none.
             domainWithNodes(s, "甲", 2).timer("N0", TimerLength::byState("甲", {{"N0", 1}}), "t", false);
         },
         "domain 甲: the timer N0/t: its length gives no time for 甲 N1"},
    };
    for (const Case& c : cases) {
        // The declaration and the compilation both run in the child, so the parent survives each
        // fault and goes on to the next case.
        EXPECT_DEATH(
            {
                System system;
                c.declare(system);
                const Machine machine(system);
            },
            c.message)
            << c.message;
    }
}

} // namespace
