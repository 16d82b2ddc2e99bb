// Model validation: one faulty system that shows every problem line, and the edge cases.
#include "CameraMachine/Engine/System.h"
#include "TestAction.h"

#include <gtest/gtest.h>

namespace {

using machine::Node;
using machine::Origin;
using machine::TimerLength;
using System = machine::System<TestAction>;
using Lines = std::vector<std::string>;
constexpr auto done = Node::Status::done;
constexpr auto frontier = Node::Status::frontier;

// Builds one system with a fault for each check, and sound declarations between them that must add
// no line. Each domain reference is used up before the next domain is added, so nothing relies on
// it surviving growth.
System faultySystem()
{
    System s;
    auto& a = s.domain("甲", "alpha", "A", "");
    // An input with an arrow is read as a domain and one of its states. 乙→开 fits, as 乙 has a state
    // named 开; 乙→无 names no such state, and x→y→z does not split into such a pair.
    for (const char* input : {"走", "停", "乙→开", "乙→无", "x→y→z"})
        a.input(input, "", "");
    a.node("A", "一", "", done);
    a.node("B", "二", "", done);
    a.node("C", "三", "", frontier);
    a.node("U", "孤", "", done);     // unreachable
    a.node("F", "前", "", frontier); // unreachable too, but not written yet: no line
    a.node("G", "鬼", "", frontier); // an ignore counts as an answer
    a.move("A", "走", "B");
    a.ignore("A", "停", "");
    a.move("GHOST", "走", "A");
    // Two faults in one move: 飞 is missing from the alphabet and NOPE is no node. The move still
    // counts for the layers, where NOPE comes out at distance 2.
    a.move("B", "飞", "NOPE");
    a.move("C", "走", "A");
    a.ignore("G", "走", "");
    // Only the first condition and the first emission hold up. The rule still leads to C, which
    // layers() places at distance 1.
    a.rule("A", "1", "C", {"乙=开", "乙∈开|无", "无运算", "丁=开"}, {}, {{"乙", "开门"}, {"丁", "x"}, {"乙", "不收"}});
    a.rule("Q", "2a", "R", {});
    a.timer("Z", TimerLength::byState("丁", {}), "响", false);
    // Times are keyed by node id. SHUT has no entry and is reported, and 停 has only the
    // environment as its origin, so a timer may not fire it.
    a.timer("B", TimerLength::byState("乙", {{"OPEN", 1}}), "停", false);
    a.timer("A", TimerLength::seconds(1), "走", false);

    auto& b = s.domain("乙", "Beta", "OPEN", "");
    b.input("开门", "", "");
    b.input("走", "", "");
    b.node("OPEN", "开", "", done);
    b.node("SHUT", "关", "", done);
    b.move("OPEN", "开门", "OPEN");
    b.move("OPEN", "走", "SHUT");
    b.move("SHUT", "开门", "OPEN");
    b.ignore("SHUT", "走", "");

    s.domain("丙", "alpha", "NONE", "");
    s.domain("丁丁", "alpha", "X", "").node("X", "叉", "", done); // empty alphabet: nothing unanswered

    auto& e = s.domain("戊", "eps", "S", "");
    e.node("S", "始", "", frontier);
    for (const char* input : {"a1", "a2", "a3", "a4", "a5", "a6", "a7"})
        e.input(input, "", "");

    s.home = {"乙=开", "乙=无", "乱"};
    // Each of a2 to a7 tries one way of filling an origin, and a1 gets none. Only a6 is sound: its
    // result kind comes with a during condition and its interface kind with a machine name.
    s.origin("a2", {});
    s.origin("a3", {Origin::Kind::result});
    s.origin("a4", {Origin::Kind::interface});
    s.origin("a5", {Origin::Kind::environment}, {}, "云");
    s.origin("a6", {Origin::Kind::result, Origin::Kind::interface}, {"乙=开"}, "云");
    // The = operator takes a single state, so 开|关 is looked up as one name and fails even though
    // both states exist; a list needs ∈.
    s.origin("a7", {Origin::Kind::environment}, {"乙=开", "乙≠无", "乙=开|关"});
    s.origin("停", {Origin::Kind::environment});
    s.origin("开门", {Origin::Kind::action});
    s.origin("走", {Origin::Kind::environment, Origin::Kind::result}, {"乙=开"});
    // The alphabet of 甲 holds this word, but it stands for a state change inside the system, so
    // giving it an origin or an English name is reported.
    s.origin("乙→开", {Origin::Kind::environment});
    s.origin("幽灵", {Origin::Kind::environment});
    s.english({{"a1", "aOne"},
               {"a2", "a_b"},
               {"a3", ""},
               {"a4", "aOne"},
               {"a6", "aé"},
               {"a7", "alpha"},
               {"停", "stop"},
               {"开门", "open"},
               {"走", "walk"},
               {"乙→开", "x"},
               {"无人", "nobody"}});
    return s;
}

TEST(Validation, everyProblemLineInOrder)
{
    // The comparison covers order and number as well as text. Lines come domain by domain, then
    // home, origins and English names. A name used three times is reported against its latest
    // holder, so alpha gives 甲 with 丙 and then 丙 with 丁丁.
    EXPECT_EQ(faultySystem().validate(),
              (Lines {
                  "[甲] GHOST: moves from an undefined node",
                  "[甲] B: input 飞 is not in the alphabet",
                  "[甲] B --飞--> NOPE: undefined target",
                  "[甲] A 一: marked done but does not answer 乙→开, 乙→无, x→y→z",
                  "[甲] B 二: marked done but does not answer 走, 停, 乙→开, 乙→无, x→y→z",
                  "[甲] C 三: has moves but is still marked frontier",
                  "[甲] U 孤: marked done but does not answer 走, 停, 乙→开, 乙→无, x→y→z",
                  "[甲] G 鬼: has moves but is still marked frontier",
                  "[甲] U 孤: unreachable from A",
                  "[甲] rule A/1: condition 乙∈开|无 names no state 无 of 乙",
                  "[甲] rule A/1: condition 无运算 has none of =, ≠, ∈",
                  "[甲] rule A/1: condition 丁=开 names no domain",
                  "[甲] rule A/1: emits 丁/x, which that domain does not take",
                  "[甲] rule A/1: emits 乙/不收, which that domain does not take",
                  "[甲] rule Q/2a: undefined node Q",
                  "[甲] rule Q/2a: undefined node R",
                  "[甲] input 乙→无 names no domain state",
                  "[甲] input x→y→z names no domain state",
                  "[甲] timer on undefined node Z",
                  "[甲] timer fires 响, which this domain does not take",
                  "[甲] timer fires 响, which is not a 结果",
                  "[甲] timer length names no domain 丁",
                  "[甲] timer fires 停, which is not a 结果",
                  "[甲] timer length gives no time for 乙 SHUT",
                  "[丙] start NONE is not a node",
                  "[home] 乙=无 names no domain state",
                  "[home] 乱 names no domain state",
                  "[来源] a1: no origin given",
                  "[来源] a2: no kinds",
                  "[来源] a3: a result must say during which state it can arrive",
                  "[来源] a4: an 接口 input, and only one, names the machine it comes from",
                  "[来源] a5: an 接口 input, and only one, names the machine it comes from",
                  "[来源] a7: during 乙≠无 names no domain state",
                  "[来源] a7: during 乙=开|关 names no domain state",
                  "[来源] 乙→开: origin given for an input no domain takes",
                  "[来源] 幽灵: origin given for an input no domain takes",
                  "[English] domain 乙: Beta is not a lowerCamelCase word",
                  "[English] alpha names both 甲 and 丙",
                  "[English] alpha names both 丙 and 丁丁",
                  "[English] a2: a_b is not a lowerCamelCase word",
                  "[English] a3:  is not a lowerCamelCase word",
                  "[English] aOne names both a1 and a4",
                  "[English] a5: no English name given",
                  "[English] a6: aé is not a lowerCamelCase word",
                  "[English] 乙→开: English name given for an input no domain takes",
                  "[English] 无人: English name given for an input no domain takes",
              }));
}

TEST(Validation, emptySystemHasOnlyNoHome)
{
    EXPECT_EQ(System().validate(), (Lines {"[home] no home given: where the machine must be able to get back to"}));
}

TEST(Validation, aSoundSystemHasNoLines)
{
    System s;
    auto& d = s.domain("位置", "place", "LOST", "");
    d.node("LOST", "不可达", "", done);
    d.node("FOUND", "可达", "", done);
    d.input("找", "", "");
    d.input("丢了", "", "");
    d.move("LOST", "找", "FOUND");
    d.ignore("LOST", "丢了", "");
    d.ignore("FOUND", "找", "");
    d.move("FOUND", "丢了", "LOST");
    // The length may depend on the timer's own domain, as long as every node id has a time.
    d.timer("FOUND", TimerLength::byState("位置", {{"LOST", 1}, {"FOUND", 2}}), "丢了", false);
    s.origin("找", {Origin::Kind::environment});
    s.origin("丢了", {Origin::Kind::result, Origin::Kind::interface}, {"位置=可达"}, "云同步");
    s.english({{"找", "find"}, {"丢了", "lost"}});
    s.home = {"位置∈不可达|可达"};
    EXPECT_EQ(s.validate(), Lines {});
}

TEST(Validation, lowerCamelCaseWords)
{
    for (const char* word : {"a", "aB", "a1", "findAgain2"})
        EXPECT_TRUE(machine::isLowerCamelCase(word)) << word;
    for (const char* word : {"", "A", "1a", "a_b", "aé", "a b", "é"})
        EXPECT_FALSE(machine::isLowerCamelCase(word)) << word;
}

TEST(Validation, layersFollowMovesThenRules)
{
    const System s = faultySystem();
    const auto layers = s.domains[0].layers();
    // B comes by the move on 走 and C by the rule, both one step from A; NOPE follows from B's move
    // on 飞. The nodes U, F and G are not reached and appear in no layer.
    EXPECT_EQ(layers.layers, (std::vector<Lines> {{"A"}, {"B", "C"}, {"NOPE"}}));
    EXPECT_EQ(layers.distances, (std::map<std::string, int> {{"A", 0}, {"B", 1}, {"C", 1}, {"NOPE", 2}}));
    // A start that is no node is still the root.
    EXPECT_EQ(s.domains[2].layers().layers, (std::vector<Lines> {{"NONE"}}));
}

enum class SenderAction { lost, found };

} // namespace

// The specialisation has to stand outside the unnamed namespace, because a template may be
// specialised only in its own namespace or one that encloses it.
template<>
struct machine::ActionTraits<SenderAction> {
    static std::string_view label(SenderAction action) { return action == SenderAction::lost ? "丢了" : "找到"; }
};

namespace {

TEST(Validation, interfaceProblems)
{
    machine::System<SenderAction> cloud;
    auto& d = cloud.domain("上传", "upload", "IDLE", "");
    d.move("IDLE", "x", "BUSY", {SenderAction::lost});
    d.rule("BUSY", "1", "IDLE", {}, {});

    System vault;
    // Only origins of the interface kind that name 云同步 are compared. 别的 belongs to 配对 and 普通 has
    // no interface kind, so neither is reported.
    vault.origin("丢了", {Origin::Kind::environment, Origin::Kind::interface}, {}, "云同步");
    vault.origin("找到", {Origin::Kind::interface}, {}, "云同步");
    vault.origin("别的", {Origin::Kind::interface}, {}, "配对");
    vault.origin("普通", {Origin::Kind::environment});
    EXPECT_EQ(System::interfaceProblems(cloud, "云同步", vault), (Lines {"[接口] 找到: no action of 云同步 sends it"}));

    // Adding the action to a rule is enough: rules count as senders just as moves do.
    cloud.domains[0].rules[0].actions.push_back(SenderAction::found);
    EXPECT_EQ(System::interfaceProblems(cloud, "云同步", vault), Lines {});
}

} // namespace
