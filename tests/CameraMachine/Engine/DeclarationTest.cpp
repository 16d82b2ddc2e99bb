// The declaration builders and queries, starting with a complete small model written the way
// a model file declares one (copy its style).
#include "CameraMachine/Engine/ActionTable.h"
#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// A model's action enumeration, its raw values by case index, and its label hook.
enum class LampAction { shine, darken };

// The position ties a text to its enumerator: entry 0, 亮灯, belongs to shine and entry 1, 熄灯, to
// darken, so both lists have to be reordered together. The array is a template argument below and
// therefore must be a constant expression.
constexpr std::array<std::string_view, 2> lampActionRawValues {"亮灯", "熄灯"};

} // namespace

// A specialization of a template from namespace machine cannot be declared inside the unnamed
// namespace, which is why that one closes here and reopens afterwards.
template<>
struct machine::ActionTraits<LampAction> : machine::ActionTable<LampAction, lampActionRawValues> {};

namespace {

using machine::Emit;
using machine::Node;
using machine::Origin;
using machine::TimerLength;
using System = machine::System<LampAction>;
using Machine = machine::Machine<LampAction>;

// The lamp model: a switch that the user flips, and a lamp that follows it by a rule.
System lampSystem()
{
    System system;

    // The builder returns a reference into the system. With plain auto the calls below would fill
    // a copy and the system would keep an empty domain.
    auto& power = system.domain("开关", "power", "OFF", "墙上的开关。");
    power.input("按", "用户 / 按开关", "用户按下开关");
    power.input("超时", "计时器 / 开着太久", "开了十分钟");
    power.node("OFF", "关", "开关关着。", Node::Status::done);
    power.node("ON", "开", "开关开着。", Node::Status::done);
    power.move("OFF", "按", "ON");
    power.move("ON", "按", "OFF");
    power.move("ON", "超时", "OFF");
    power.ignore("OFF", "超时", "关着时不计时");
    // The timer belongs to node ON and names the input 超时, which ON answers with a move to OFF.
    // The input is declared in the same domain, above.
    power.timer("ON", TimerLength::seconds(600), "超时", false);

    auto& lamp = system.domain("灯", "lamp", "DARK", "灯跟着开关。");
    // An entered-node input is spelled as domain name, arrow, node name. It gets no origin below,
    // because it comes from the switch entering 关 and not from outside.
    lamp.input("开关→关", "引擎 / 开关关了", "开关进了关");
    lamp.node("DARK", "暗", "灯不亮。", Node::Status::done);
    lamp.node("LIT", "亮", "灯亮着。", Node::Status::done);
    // The lamp lights and darkens by different means: this rule reads the state of the switch,
    // while the move below answers the event of the switch entering 关.
    lamp.rule("DARK", "1", "LIT", {"开关=开"}, {LampAction::shine});
    lamp.move("LIT", "开关→关", "DARK", {LampAction::darken});
    lamp.ignore("DARK", "开关→关", "已经暗了");

    system.english({{"按", "press"}, {"超时", "timeout"}});
    system.origin("按", {Origin::Kind::environment});
    // The condition limits when the input can arrive: 超时 is tried only while the switch is on.
    // That keeps it out of the edges counted from the OFF state.
    system.origin("超时", {Origin::Kind::result}, {"开关=开"});
    system.invariant("开关关时灯暗", {"开关=关"}, {"灯=暗"});
    // Both conditions hold in the start state. From switch on and lamp lit, 按 or 超时 leads back
    // here, so the checker finds a way home.
    system.home = {"开关=关", "灯=暗"};
    return system;
}

TEST(Declaration, exampleModelHoldsWhatItDeclares)
{
    const System system = lampSystem();
    ASSERT_EQ(system.domains.size(), 2u);
    const auto& power = system.domains[0];
    EXPECT_EQ(power.alphabet, (std::vector<std::string> {"按", "超时"}));
    EXPECT_EQ(power.sources.at("按"), "用户 / 按开关");
    EXPECT_EQ(power.derivations.at("超时"), "开了十分钟");
    ASSERT_EQ(power.timers.size(), 1u);
    // The timer call was given no domain; the builder recorded the name of the domain it was
    // called on.
    EXPECT_EQ(power.timers[0].domain, "开关");
    EXPECT_EQ(*power.timers[0].length.fixedSeconds(), 600.0);
    EXPECT_EQ(system.domains[1].rules[0].actions, std::vector<LampAction> {LampAction::shine});
    EXPECT_EQ(system.home.size(), 2u);
}

// How a model and its runner use the declaration: compile once, keep the machine, step it by
// input texts and read it by names. Validation and the checker are the author's tools.
TEST(Declaration, exampleModelCompilesStepsAndChecks)
{
    static const machine::Machine<LampAction> lamp(lampSystem());

    Machine::Actions actions;
    // One step includes the rules that follow it: 按 moves the switch to ON, then 开关=开 holds and
    // rule 1 takes the lamp from DARK to LIT, adding shine to the actions under the lamp's index.
    const machine::MachineState on = lamp.step(lamp.start(), "按", nullptr, &actions);
    const int lampIndex = *lamp.domainIndex("灯");
    EXPECT_EQ(lamp.nodeName(on, lampIndex), "亮");
    EXPECT_EQ(actions, (Machine::Actions {{lampIndex, LampAction::shine}}));
    // Changes are written with the English domain name and node IDs, unlike nodeName above, which
    // gives the display name.
    EXPECT_EQ(lamp.changes(lamp.start(), on), (std::vector<std::string> {"power OFF→ON", "lamp DARK→LIT"}));

    EXPECT_EQ(lampSystem().validate(), std::vector<std::string> {});
    const machine::CompileReport report = lamp.check({}, 1000);
    EXPECT_TRUE(report.passed());
    EXPECT_EQ(report.states, 2);
    // The states are off with dark and on with lit. The edges are 按 from the first, and 按 and 超时
    // from the second.
    EXPECT_EQ(report.edges, 3);
}

TEST(Declaration, newSystemIsEmpty)
{
    const System system;
    EXPECT_TRUE(system.domains.empty());
    EXPECT_TRUE(system.origins.empty());
    EXPECT_TRUE(system.invariants.empty());
    EXPECT_TRUE(system.home.empty());
    EXPECT_TRUE(system.englishInputs.empty());
}

TEST(Declaration, handleChangesTheDomainTheSystemHolds)
{
    System system;
    auto& first = system.domain("甲", "a", "X", "");
    for (int i = 0; i < 40; ++i) // more domains must not move the first one
        system.domain("域" + std::to_string(i), "d", "X", "");
    // This writes through the reference taken before the forty additions. A container that
    // relocates its elements as it grows would leave it dangling, so the system's storage has to
    // keep addresses stable.
    first.node("X", "叉", "", Node::Status::frontier);
    EXPECT_EQ(system.domains[0].nodes.size(), 1u);
}

TEST(Declaration, acceptsWhatOnlyValidationReports)
{
    System system;
    auto& a = system.domain("甲", "same", "NOWHERE", "");
    system.domain("乙", "same", "X", "");
    a.node("X", "重名", "", Node::Status::done);
    a.node("Y", "重名", "", Node::Status::done);
    // The text holds none of the operators ∈, ≠ and =, so it cannot be split into a condition, yet
    // the builder stores the rule.
    a.rule("X", "1", "Y", {"no operator"});
    a.rule("Y", "1", "MISSING", {});
    // The node, the input and the target are all undeclared here. Builders accept such names, so
    // declarations may come in an order where a name is used before it exists.
    a.move("GHOST", "不在字母表", "NOWHERE");
    a.timer("X", TimerLength::seconds(1), "t", false);
    a.timer("X", TimerLength::seconds(1), "t", false);
    system.invariant("同名", {}, {});
    system.invariant("同名", {}, {});
    system.english({{"没人收", "nobody"}});
    system.origin("没人收", {});
    EXPECT_EQ(system.domains.size(), 2u);
    EXPECT_EQ(a.timers.size(), 2u);
    EXPECT_EQ(system.invariants.size(), 2u);
}

TEST(Declaration, moveIndexAndLookup)
{
    System system;
    auto& d = system.domain("甲", "a", "X", "");
    d.move("X", "一", "Y");
    d.ignore("X", "二", "不管");
    d.move("Y", "一", std::nullopt, {LampAction::shine});
    // The key is node ID, a zero character, then input text; the separator keeps pairs such as AB
    // with C and A with BC apart. The value is the declaration's position, and ignores take
    // positions too: 0, 1, 2.
    EXPECT_EQ(d.moveIndex.at(std::string("X") + '\0' + "一"), 0);
    EXPECT_EQ(d.moveIndex.at(std::string("X") + '\0' + "二"), 1);
    EXPECT_EQ(d.moveIndex.at(std::string("Y") + '\0' + "一"), 2);
    // An ignored input yields an entry without a target, whereas an unanswered one yields null, as
    // for Y and 二 below. Callers must test the pointer before the target.
    ASSERT_NE(d.lookupMove("X", "二"), nullptr);
    EXPECT_EQ(d.lookupMove("X", "二")->note, "不管");
    EXPECT_FALSE(d.lookupMove("X", "二")->target);
    EXPECT_EQ(*d.lookupMove("X", "一")->target, "Y");
    EXPECT_EQ(d.lookupMove("Y", "一")->actions.size(), 1u);
    EXPECT_EQ(d.lookupMove("Y", "二"), nullptr);
    // A move without a target is the same declaration as an ignore with an empty note.
    d.move("Z", "一", std::nullopt);
    EXPECT_FALSE(d.lookupMove("Z", "一")->target);
    EXPECT_TRUE(d.lookupMove("Z", "一")->note.empty());
}

TEST(Declaration, queries)
{
    System system;
    auto& place = system.domain("位置", "place", "LOST", "");
    place.node("LOST", "不可达", "", Node::Status::done);
    place.node("FOUND", "可达", "", Node::Status::done);
    system.english({{"找", "find"}, {"位置→远方", "farAway"}});

    // Comparing addresses shows that the lookup hands out the stored domain itself. Names must
    // match exactly; the trailing space below is not trimmed.
    EXPECT_EQ(system.domainNamed("位置"), &system.domains[0]);
    EXPECT_EQ(system.domainNamed("位置 "), nullptr);
    // Display names and IDs are separate keys: this lookup takes only the name, nodeWithID only
    // the ID.
    EXPECT_EQ(place.nodeIDNamed("可达"), "FOUND");
    EXPECT_EQ(place.nodeIDNamed("FOUND"), std::nullopt);
    EXPECT_EQ(place.nodeWithID("LOST")->name, "不可达");
    EXPECT_EQ(place.nodeWithID("不可达"), nullptr);
    EXPECT_EQ(place.nodeLabel("LOST"), "LOST 不可达");
    EXPECT_EQ(place.nodeLabel("GONE"), "GONE");

    // Without a declared entry the name is derived: 位置 becomes its English name place, 不可达 its
    // node ID LOST. 位置→远方 has a declared entry and needs no such node, while 位置→别处 has neither and
    // gives nothing.
    EXPECT_EQ(system.englishName("位置→不可达"), "place→LOST");
    EXPECT_EQ(system.englishName("位置→远方"), "farAway");
    EXPECT_EQ(system.englishName("位置→别处"), std::nullopt);
    EXPECT_EQ(system.englishName("找"), "find");
    EXPECT_EQ(system.englishName("丢"), std::nullopt);
}

TEST(Declaration, statusAndKindRawValues)
{
    EXPECT_EQ(Node::rawValue(Node::Status::frontier), "frontier");
    EXPECT_EQ(Node::rawValue(Node::Status::done), "done");
    EXPECT_EQ(Node::statusFromRawValue("done"), Node::Status::done);
    EXPECT_EQ(Node::statusFromRawValue("Done"), std::nullopt);
    const std::vector<std::pair<Origin::Kind, std::string>> kinds {
        {Origin::Kind::action, "动作"},
        {Origin::Kind::environment, "环境"},
        {Origin::Kind::result, "结果"},
        {Origin::Kind::interface, "接口"},
    };
    for (const auto& [kind, text] : kinds) {
        EXPECT_EQ(Origin::rawValue(kind), text);
        EXPECT_EQ(Origin::kindFromRawValue(text), kind);
    }
    // Parsing accepts the raw text 动作, not the enumerator's spelling.
    EXPECT_EQ(Origin::kindFromRawValue("action"), std::nullopt);
}

TEST(Declaration, splitConditionTable)
{
    using machine::SplitCondition;
    struct Case {
        std::string text;
        std::optional<SplitCondition> split;
    };
    // The operators ∈ and ≠ win over = wherever they stand: 甲=一≠二 splits at ≠ and leaves 甲=一 as
    // the subject. The bar separates names only after ∈, where empty names are kept. Spaces are
    // kept too, and a lone = gives an empty subject and one empty name.
    const std::vector<Case> cases {
        {"检查∈未知|一致|失败", SplitCondition {"检查", true, {"未知", "一致", "失败"}}},
        {"租约≠别人持有", SplitCondition {"租约", false, {"别人持有"}}},
        {"租约任务=无", SplitCondition {"租约任务", true, {"无"}}},
        {"租约", std::nullopt},
        {"甲∈一||二", SplitCondition {"甲", true, {"一", "", "二"}}},
        {"甲=一|二", SplitCondition {"甲", true, {"一|二"}}},
        {"甲≠一|二", SplitCondition {"甲", false, {"一|二"}}},
        {"甲≠一=二", SplitCondition {"甲", false, {"一=二"}}},
        {"甲=一≠二", SplitCondition {"甲=一", false, {"二"}}},
        {"甲=一∈二", SplitCondition {"甲=一", true, {"二"}}},
        {" 甲 = 一", SplitCondition {" 甲 ", true, {" 一"}}},
        {"=", SplitCondition {"", true, {""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(machine::splitCondition(c.text), c.split) << c.text;
}

using DeclarationDeath = ::testing::Test;

TEST(DeclarationDeath, duplicatesStopTheProgram)
{
    // In this style GoogleTest runs the test binary afresh for each death check instead of
    // continuing in a forked copy, which is more robust when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            System s;
            s.domain("甲", "a", "X", "");
            s.domain("甲", "b", "X", "");
        },
        "System::domain: a domain 甲 exists");
    EXPECT_DEATH(
        {
            System s;
            auto& d = s.domain("甲", "a", "X", "");
            d.input("一", "a", "b");
            d.input("一", "c", "d");
        },
        "Domain::input: domain 甲 already takes the input 一");
    EXPECT_DEATH(
        {
            System s;
            auto& d = s.domain("甲", "a", "X", "");
            d.node("X", "叉", "", Node::Status::done);
            d.node("X", "另一个", "", Node::Status::done);
        },
        "Domain::node: domain 甲 already has a node X");
    // Moves and ignores share one index, so an ignore after a move for the same node and input
    // counts as a second answer.
    EXPECT_DEATH(
        {
            System s;
            auto& d = s.domain("甲", "a", "X", "");
            d.move("X", "一", "Y");
            d.ignore("X", "一", "");
        },
        "Domain::addMove: domain 甲 already answers 一 at X");
    EXPECT_DEATH(
        {
            System s;
            auto& d = s.domain("甲", "a", "X", "");
            d.rule("X", "1", "Y", {});
            d.rule("X", "1", "Z", {});
        },
        "Domain::rule: domain 甲 already has the rule X/1");
    EXPECT_DEATH(
        {
            System s;
            s.english({{"一", "one"}, {"一", "uno"}});
        },
        "System::english: the input 一 already has an English name");
    // Repeating an identical pair in a later call stops the program as well; equal values are no
    // exception.
    EXPECT_DEATH(
        {
            System s;
            s.english({{"一", "one"}});
            s.english({{"一", "one"}});
        },
        "System::english: the input 一 already has an English name");
    EXPECT_DEATH(
        {
            System s;
            s.origin("一", {Origin::Kind::environment});
            s.origin("一", {Origin::Kind::result}, {"甲=叉"});
        },
        "System::origin: the input 一 already has an origin");
}

// Uniqueness is scoped: an input text is unique within its domain, a move within its node and
// input, a rule ID within its node. The English domain name is not checked by the builder.
TEST(Declaration, sameNamesWhereTheyMayRepeat)
{
    System s;
    auto& a = s.domain("甲", "same", "X", "");
    auto& b = s.domain("乙", "same", "X", "");
    a.input("一", "", "");
    b.input("一", "", "");
    a.move("X", "一", "Y");
    a.move("Y", "一", "X");
    a.rule("X", "1", "Y", {});
    a.rule("Y", "1", "X", {});
    EXPECT_EQ(a.moves.size(), 2u);
    EXPECT_EQ(a.rules.size(), 2u);
}

} // namespace
