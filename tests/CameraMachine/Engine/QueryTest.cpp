// The read-only questions runners ask of a machine and a state.
#include "Doorbell.h"

#include <gtest/gtest.h>

namespace {

using machine::MachineState;
using Machine = machine::Machine<TestAction>;

// The machine is compiled on the first call and then shared by the tests. They can share it
// because it is const and the state is passed in separately.
const Machine& doorbell()
{
    static const Machine machine(doorbellSystem());
    return machine;
}

MachineState openDoorRingingBell()
{
    // Indexes follow the order of declaration in doorbellSystem. The fields are set directly, so
    // nothing cascades: the cat stays asleep, where a push would have woken it.
    MachineState state;
    state.setNode(0, 1);
    state.setNode(2, 1);
    return state;
}

TEST(Query, namesOfDomainsNodesAndInputs)
{
    const Machine& m = doorbell();
    EXPECT_EQ(m.domainIndex("铃"), 2);
    // The lookup goes by display name only; an English name finds nothing.
    EXPECT_EQ(m.domainIndex("bell"), std::nullopt);
    EXPECT_EQ(m.nodeID(openDoorRingingBell(), 2), "RINGING");
    EXPECT_EQ(m.nodeName(openDoorRingingBell(), 2), "响");
    EXPECT_EQ(m.englishName("推"), "push");
    // This name is put together from the domain's English name and the node's id. An unknown input
    // comes back unchanged.
    EXPECT_EQ(m.englishName("门→开着"), "door→OPEN");
    EXPECT_EQ(m.englishName("雨"), "雨");
    EXPECT_TRUE(m.takes("铃→静"));
    EXPECT_FALSE(m.takes("雨"));
    EXPECT_TRUE(m.isActionOnly("记"));
    EXPECT_FALSE(m.isActionOnly("推"));
    EXPECT_FALSE(m.isActionOnly("门→开着"));
    EXPECT_FALSE(m.isActionOnly("雨"));
}

TEST(Query, changesInEnglishByIds)
{
    const Machine& m = doorbell();
    MachineState after = openDoorRingingBell();
    after.setNode(4, 1);
    EXPECT_EQ(m.changes(m.start(), after),
              (std::vector<std::string> {"door SHUT→OPEN", "bell IDLE→RINGING", "counter ZERO→ONE"}));
    // The last argument lists domains to leave out, here the door and the counter.
    EXPECT_EQ(m.changes(m.start(), after, {0, 4}), (std::vector<std::string> {"bell IDLE→RINGING"}));
    EXPECT_TRUE(m.changes(after, after).empty());
    MachineState onlyDoor = m.start();
    onlyDoor.setNode(0, 1);
    EXPECT_TRUE(m.changes(m.start(), onlyDoor, {0}).empty());
}

TEST(Query, describeUsesDisplayNames)
{
    EXPECT_EQ(doorbell().describe(openDoorRingingBell()), "门=开着  灯=暗  铃=响  猫=睡  计数=零");
    // A machine without domains still compiles and describes its state as an empty text.
    machine::System<TestAction> empty;
    EXPECT_EQ(Machine(empty).describe({}), "");
}

TEST(Query, duringConditionsAndTheRunnersGate)
{
    const Machine& m = doorbell();
    // The three empty lists have different causes: 推 has an origin without conditions, 雨 is
    // unknown, and 门→开着 has no origin.
    EXPECT_TRUE(m.duringConditions("推").empty()); // an origin without during texts
    EXPECT_TRUE(m.duringConditions("雨").empty());
    EXPECT_TRUE(m.duringConditions("门→开着").empty());
    EXPECT_EQ(m.duringConditions("风"), (std::vector<machine::Condition> {{0, 0b10, true}}));
    EXPECT_TRUE(m.holds(m.duringConditions("推"), m.start()));
    // 风 arrives only while the door is open, and the door is shut at the start.
    EXPECT_FALSE(m.holds(m.duringConditions("风"), m.start()));
    EXPECT_TRUE(m.holds(m.duringConditions("风"), openDoorRingingBell()));
}

TEST(Query, homeAndEnabledInputs)
{
    const Machine& m = doorbell();
    // Home needs the door shut and the bell idle; the state below breaks both.
    EXPECT_TRUE(m.isHome(m.start()));
    EXPECT_FALSE(m.isHome(openDoorRingingBell()));
    // 记 is action-only, entered-node inputs have no origin: neither is ever enabled.
    EXPECT_EQ(m.enabledInputs(m.start()), (std::vector<int> {m.inputIndex.at("推")}));
    EXPECT_EQ(m.enabledInputs(openDoorRingingBell()),
              (std::vector<int> {m.inputIndex.at("推"), m.inputIndex.at("风")}));
}

// More external inputs than one 64-bit block holds: every third arrives only while the switch
// is on, every third only while it is off; the list keeps the inputs' order across the blocks.
TEST(Query, enabledInputsPastSixtyFour)
{
    machine::System<TestAction> s;
    auto& toggle = s.domain("开关", "toggle", "OFF", "");
    toggle.node("OFF", "关", "", machine::Node::Status::done);
    toggle.node("ON", "开", "", machine::Node::Status::done);
    constexpr int count = 70;
    // Inputs 64 to 69 fall in the second block and include all three kinds, so both states have
    // inputs to find there. Naming both nodes after ∈ makes a condition that holds in either
    // state.
    for (int k = 0; k < count; ++k) {
        const std::string input = "入" + std::to_string(k);
        toggle.input(input, "", "");
        toggle.ignore("OFF", input, "");
        toggle.ignore("ON", input, "");
        s.origin(input, {machine::Origin::Kind::result},
                 {k % 3 == 0       ? "开关∈关|开"
                      : k % 3 == 1 ? "开关=开"
                                   : "开关≠开"});
    }
    const Machine m(s);
    MachineState on;
    on.setNode(0, 1);
    // Per state, the inputs besides every third from 0 that arrive in it: those from 2 off, from 1 on.
    for (const auto& [state, alsoFrom] : {std::pair {m.start(), 2}, std::pair {on, 1}}) {
        // Both states admit 47 inputs (24 + 23), so the lists have to be compared, not just their
        // sizes.
        std::vector<int> expected;
        for (int k = 0; k < count; ++k)
            if (k % 3 == 0 || k % 3 == alsoFrom)
                expected.push_back(m.inputIndex.at("入" + std::to_string(k)));
        EXPECT_EQ(m.enabledInputs(state), expected) << alsoFrom;
    }
}

TEST(QueryDeath, nodeOfADomainOutsideTheMachineStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The packed state has room for a domain 5 and would read 0 there, but this machine has names
    // only for domains 0 to 4, so the lookup stops.
    EXPECT_DEATH(doorbell().nodeID({}, 5), "domain index 5 is not a domain of the machine");
    EXPECT_DEATH(doorbell().nodeName({}, -1), "domain index -1 is not a domain of the machine");
}

} // namespace
