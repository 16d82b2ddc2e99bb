// The exhaustive checker on machines whose numbers are worked out by hand in the comments.
#include "CameraMachine/Engine/Machine.h"
#include "TestAction.h"

#include "PlainWalk.h"
#include "StuckDescription.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using machine::CompileReport;
using machine::Emit;
using machine::Node;
using machine::Origin;
using System = machine::System<TestAction>;
using Machine = machine::Machine<TestAction>;
using Path = std::vector<std::string>;
constexpr auto done = Node::Status::done;
const std::vector<Origin::Kind> environment {Origin::Kind::environment};

// Domain 数 (count) with nodes N0.. named 零, 一, 二, 三, ...
machine::Domain<TestAction>& counter(System& s, int nodes, const std::string& name = "数")
{
    static const char* names[] = {"零", "一", "二", "三",   "四",   "五",   "六",   "七",
                                  "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    auto& d = s.domain(name, "count", "N0", "");
    for (int n = 0; n < nodes; ++n)
        d.node("N" + std::to_string(n), names[n], "", done);
    return d;
}

// N0 -加-> N1 -加-> N2 -加-> N3 -加-> N0, home at 一.
Machine cycle()
{
    System s;
    auto& d = counter(s, 4);
    d.input("加", "", "");
    for (int n = 0; n < 4; ++n)
        d.move("N" + std::to_string(n), "加", "N" + std::to_string((n + 1) % 4));
    s.origin("加", environment);
    s.home = {"数=一"};
    return Machine(s);
}

void expectCounts(const CompileReport& report, int states, int edges, int sweeps, bool truncated)
{
    EXPECT_EQ(report.states, states);
    EXPECT_EQ(report.edges, edges);
    EXPECT_EQ(report.sweeps, sweeps);
    EXPECT_EQ(report.truncated, truncated);
}

TEST(Checker, homeStartWithNothingEnabled)
{
    System s;
    counter(s, 1).input("加", "", ""); // no origin: never tried from outside
    s.home = {"数=零"};
    const CompileReport report = Machine(s).check({}, 100);
    expectCounts(report, 1, 0, 1, false);
    EXPECT_TRUE(report.stuck.empty());
    EXPECT_TRUE(report.violations.empty());
    EXPECT_FALSE(report.noReturn);
    EXPECT_TRUE(report.passed());
}

TEST(Checker, sweepsFollowTheWayHomeBackwards)
{
    // Flags [F,T,F,F]. Pass 1 (3..0): N3->N0 no, N2->N3 no, N0->N1 yes. Pass 2: N3, N2 yes.
    // Pass 3 changes nothing.
    const CompileReport report = cycle().check({}, 100);
    expectCounts(report, 4, 4, 3, false);
    EXPECT_FALSE(report.noReturn);
    EXPECT_TRUE(report.passed());
}

TEST(Checker, limitTruncates)
{
    // Limit 2: N0 and N1 are recorded; N1 -加-> N2 is counted but not recorded.
    CompileReport report = cycle().check({}, 2);
    expectCounts(report, 2, 2, 2, true);
    EXPECT_FALSE(report.noReturn);
    EXPECT_FALSE(report.passed());
    for (const int limit : {0, 1}) {
        report = cycle().check({}, limit);
        expectCounts(report, 1, 1, 1, true);
        ASSERT_TRUE(report.noReturn); // its only way home was not recorded
        EXPECT_EQ(report.noReturn->count, 1);
    }
    // A step back to the start is recorded even at limit 0.
    System s;
    auto& d = counter(s, 1);
    d.input("等", "", "");
    d.ignore("N0", "等", "");
    s.origin("等", environment);
    s.home = {"数=零"};
    report = Machine(s).check({}, 0);
    expectCounts(report, 1, 1, 1, false);
    EXPECT_TRUE(report.passed());
}

TEST(Checker, trapInvariantsAndNoReturn)
{
    // N0 <-进-> N1, and 掉 (only during 数=一) from N1 into 陷, which 进 never leaves.
    System s;
    auto& d = counter(s, 2);
    d.node("TRAP", "陷", "", done);
    d.input("进", "", "");
    d.input("掉", "", "");
    d.move("N0", "进", "N1");
    d.move("N1", "进", "N0");
    d.move("TRAP", "进", "TRAP");
    d.move("N1", "掉", "TRAP");
    s.origin("进", environment);
    s.origin("掉", {Origin::Kind::result}, {"数=一"});
    s.invariant("空", {}, {});
    s.invariant("不在一", {"数≠零"}, {"数=零"});
    s.invariant("不掉", {}, {"数≠陷"});
    s.home = {"数=零"};
    // States N0, N1, TRAP; edges N0-进, N1-进, N1-掉, TRAP-进. Flags [T,F,F]; pass 1 sets N1.
    const CompileReport report = Machine(s).check({}, 100);
    expectCounts(report, 3, 4, 2, false);
    ASSERT_EQ(report.violations.size(), 2u);
    EXPECT_EQ(report.violations[0].name, "不在一"); // fails in N1 and TRAP, reported at N1
    EXPECT_EQ(report.violations[0].path, Path {"进"});
    EXPECT_EQ(report.violations[0].state, "数=一");
    EXPECT_EQ(report.violations[1].name, "不掉");
    EXPECT_EQ(report.violations[1].path, (Path {"进", "掉"}));
    EXPECT_EQ(report.violations[1].state, "数=陷");
    ASSERT_TRUE(report.noReturn);
    EXPECT_EQ(report.noReturn->count, 1);
    EXPECT_EQ(report.noReturn->path, (Path {"进", "掉"}));
    EXPECT_EQ(report.noReturn->state, "数=陷");
    EXPECT_FALSE(report.passed());
}

TEST(Checker, invariantsSharingANameAreReportedOnce)
{
    System s;
    auto& d = counter(s, 3);
    d.input("进", "", "");
    for (int n = 0; n < 3; ++n)
        d.move("N" + std::to_string(n), "进", "N" + std::to_string((n + 1) % 3));
    s.origin("进", environment);
    s.invariant("同名", {}, {"数≠二"});
    s.invariant("同名", {}, {"数≠一"});
    s.home = {"数=零"};
    const CompileReport report = Machine(s).check({}, 100);
    ASSERT_EQ(report.violations.size(), 1u);
    EXPECT_EQ(report.violations[0].path, Path {"进"}); // the second one fails first, at N1
}

TEST(Checker, failingStepsAreFindings)
{
    // N0 -go-> N1, which has no answer: one edge, one stuck entry, N1 cannot get home.
    System s;
    auto& d = counter(s, 2);
    d.input("进", "", "");
    d.move("N0", "进", "N1");
    s.origin("进", environment);
    s.english({{"进", "go"}});
    s.home = {"数=零"};
    const CompileReport report = Machine(s).check({}, 100);
    expectCounts(report, 2, 1, 1, false);
    ASSERT_EQ(report.stuck.size(), 1u);
    EXPECT_EQ(report.stuck[0].first, "go: [count] N1 has no answer yet (frontier)");
    EXPECT_EQ(report.stuck[0].second, (Path {"进", "进"}));
    ASSERT_TRUE(report.noReturn);
    EXPECT_EQ(report.noReturn->count, 1);
    EXPECT_EQ(report.noReturn->path, Path {"进"});
    EXPECT_EQ(report.noReturn->state, "数=一");
}

TEST(Checker, stuckListKeepsTheFirstTwenty)
{
    // 16 × 2 states; in each 进 and 换 succeed (64 edges) and 坏 fails (32 failures).
    System s;
    auto& d = counter(s, 16);
    d.input("进", "", "");
    for (int n = 0; n < 16; ++n)
        d.move("N" + std::to_string(n), "进", n < 15 ? std::optional("N" + std::to_string(n + 1)) : std::nullopt);
    auto& toggle = counter(s, 2, "开关");
    toggle.input("换", "", "");
    toggle.move("N0", "换", "N1");
    toggle.move("N1", "换", "N0");
    auto& broken = s.domain("坏的", "b", "X", "");
    broken.node("X", "叉", "", Node::Status::frontier);
    broken.input("坏", "", "");
    for (const char* input : {"进", "换", "坏"})
        s.origin(input, environment);
    const CompileReport report = Machine(s).check({}, 1000);
    expectCounts(report, 32, 64, 1, false); // no home: every state is home
    ASSERT_EQ(report.stuck.size(), 20u);
    EXPECT_EQ(report.stuck[0].first, "坏: [b] X has no answer yet (frontier)");
    EXPECT_EQ(report.stuck[0].second, Path {"坏"});
    EXPECT_FALSE(report.noReturn);
    EXPECT_FALSE(report.passed());
}

// 门 toggles on 推, 灯 toggles on 按 and ignores 推; the door shuts by a rule once the light is lit.
Machine doorAndLight()
{
    System s;
    auto& door = s.domain("门", "door", "SHUT", "");
    door.node("SHUT", "关", "", done);
    door.node("OPEN", "开", "", done);
    door.input("推", "", "");
    door.move("SHUT", "推", "OPEN");
    door.move("OPEN", "推", "SHUT");
    door.rule("OPEN", "1", "SHUT", {"灯=亮"});
    auto& light = s.domain("灯", "light", "DARK", "");
    light.node("DARK", "暗", "", done);
    light.node("LIT", "亮", "", done);
    light.input("推", "", "");
    light.input("按", "", "");
    light.ignore("DARK", "推", "");
    light.ignore("LIT", "推", "");
    light.move("DARK", "按", "LIT");
    light.move("LIT", "按", "DARK");
    s.origin("推", environment);
    s.origin("按", environment);
    s.home = {"门=关"};
    return Machine(s);
}

TEST(Checker, fixedDomains)
{
    const Machine m = doorAndLight();
    // Fixed light: both inputs are taken by it, so nothing is applied.
    CompileReport report = m.check({{"灯", "亮"}}, 100);
    expectCounts(report, 1, 0, 1, false);
    EXPECT_TRUE(report.passed());
    // Fixed door: 推 is never applied, though the light takes it too; the door still moves by its
    // rule. (开,暗) -按-> (关,亮) -按-> (关,暗) -按-> (关,亮): three states, three edges.
    report = m.check({{"门", "开"}}, 100);
    expectCounts(report, 3, 3, 2, false);
    EXPECT_TRUE(report.passed());
    // Unfixed: (关,暗) (开,暗) (关,亮), two edges each; (开,亮) never settles as such, and from
    // (关,亮) 推 opens the door and the rule shuts it again.
    report = m.check({}, 100);
    expectCounts(report, 3, 6, 2, false);
}

TEST(Checker, faultyFixesAndStartsFail)
{
    const Machine m = doorAndLight();
    EXPECT_EQ(stuckDescription([&] { m.check({{"窗", "开"}}, 10); }), "fixed 窗=开 names no domain state");
    EXPECT_EQ(stuckDescription([&] { m.check({{"门", "OPEN"}}, 10); }), "fixed 门=OPEN names no domain state");

    System s;
    auto& d = counter(s, 1);
    d.rule("N0", "1", "N0", {}, {TestAction::ring});
    EXPECT_EQ(stuckDescription([&] { Machine(s).check({}, 10); }), "rules keep firing; stopped after 50 passes");
}

// The check against a plain breadth-first walk (every enabled input through Machine::advance):
// the check settles only the domains that read what a step changed, drops the steps back to the
// same state from its edge list and picks the inputs by masks, and must still find the same.

// Domain `name` with nodes N0.. named 零, 一, 二, ... and the inputs it takes.
machine::Domain<TestAction>& numbered(System& s, const std::string& name, int nodes,
                                      const std::vector<std::string>& inputs = {})
{
    static const char* names[] = {"零", "一", "二", "三"};
    auto& d = s.domain(name, name, "N0", "");
    for (int n = 0; n < nodes; ++n)
        d.node("N" + std::to_string(n), names[n], "", done);
    for (const std::string& input : inputs)
        d.input(input, "", "");
    return d;
}

// Moves on `input` from each node n to targets[n]; an empty target is an ignore.
void moves(machine::Domain<TestAction>& d, const std::string& input, const std::vector<std::string>& targets)
{
    for (size_t n = 0; n < targets.size(); ++n) {
        const std::string source = "N" + std::to_string(n);
        if (targets[n].empty())
            d.ignore(source, input, "");
        else
            d.move(source, input, targets[n]);
    }
}

void expectAsPlainWalk(const Machine& m)
{
    const CompileReport report = m.check({}, 100'000);
    EXPECT_EQ(machine::differences(report, machine::plainWalk(m)), std::vector<std::string> {});
}

TEST(Checker, findsWhatAPlainWalkFinds)
{
    struct Case {
        std::string what;
        std::function<void(System&)> declare;
        bool stuck;    // the case has steps that fail
        bool noReturn; // and states that cannot get home
    };
    const std::vector<Case> cases {
        {"a rule emits into a lower and a higher domain",
         [](System& s) {
             moves(numbered(s, "甲", 2, {"收"}), "收", {"N1", "N0"});
             auto& middle = numbered(s, "乙", 2, {"推"});
             moves(middle, "推", {"N1", ""});
             middle.rule("N1", "1", "N0", {}, {}, {Emit {"甲", "收"}, Emit {"丙", "发"}});
             auto& above = numbered(s, "丙", 3, {"发", "拉"});
             moves(above, "发", {"N1", "N2", "N0"});
             moves(above, "拉", {"", "N0", ""});
             above.rule("N2", "1", "N0", {"甲=一"});
             s.origin("推", environment);
             s.origin("拉", environment);
             s.home = {"甲=零"};
         },
         false, false},
        {"a rule's entered node cascades through two domains",
         [](System& s) {
             auto& first = numbered(s, "甲", 3, {"进"});
             moves(first, "进", {"N1", "", "N0"});
             first.rule("N1", "1", "N2", {"丙=零"});
             moves(numbered(s, "乙", 2, {"甲→二"}), "甲→二", {"N1", "N0"});
             auto& third = numbered(s, "丙", 2, {"乙→一", "按"});
             moves(third, "乙→一", {"N1", "N0"});
             moves(third, "按", {"N1", "N0"});
             s.origin("进", environment);
             s.origin("按", environment);
             s.home = {"甲=零", "乙=零"};
         },
         false, false},
        {"a domain below reads what a rule and what a move changed",
         [](System& s) {
             auto& below = numbered(s, "甲", 2);
             below.rule("N0", "1", "N1", {"乙=二"});
             below.rule("N1", "1", "N0", {"乙=零"});
             auto& lowest = numbered(s, "丁", 2);
             lowest.rule("N0", "1", "N1", {"乙=一", "甲=零"});
             auto& above = numbered(s, "乙", 3, {"推"});
             moves(above, "推", {"N1", "N0", "N0"});
             above.rule("N1", "1", "N2", {"丁=一"});
             s.origin("推", environment);
             s.home = {"甲=零"};
         },
         false, false},
        {"domains past the sixteenth, in the state's second word, read by one below and one above",
         [](System& s) {
             auto& lowest = numbered(s, "域0", 2);
             lowest.rule("N0", "1", "N1", {"域16=一"});
             for (int d = 1; d < 16; ++d)
                 numbered(s, "域" + std::to_string(d), 2);
             auto& reader = numbered(s, "域16", 2);
             reader.rule("N0", "1", "N1", {"域18=一"});
             reader.rule("N1", "1", "N0", {"域18=零"});
             moves(numbered(s, "域17", 2, {"推"}), "推", {"N1", "N0"});
             auto& highest = numbered(s, "域18", 2, {"推"});
             moves(highest, "推", {"N1", "N0"});
             highest.rule("N1", "1", "N0", {"域0=一", "域17=零"});
             s.origin("推", environment);
             s.home = {"域0=零"};
         },
         false, true},
        {"a node with more than 64 rules, the one that holds past them",
         [](System& s) {
             auto& d = numbered(s, "甲", 3);
             for (int k = 0; k < 66; ++k)
                 d.rule("N0", "n" + std::to_string(k), "N2", {"乙=三"});
             d.rule("N0", "yes", "N1", {"乙=二"});
             d.rule("N1", "back", "N0", {"乙=零"});
             moves(numbered(s, "乙", 4, {"推"}), "推", {"N1", "N2", "N0", "N0"});
             s.origin("推", environment);
             s.home = {"甲=零"};
         },
         false, false},
        {"a step without an answer and one whose rules keep firing",
         [](System& s) {
             auto& d = numbered(s, "甲", 4, {"推", "跳"});
             d.move("N0", "推", "N1"); // and no answer in N1
             moves(d, "跳", {"N2", "N0", "", ""});
             d.rule("N2", "1", "N3", {}, {TestAction::ring});
             d.rule("N3", "1", "N2", {}, {TestAction::ring});
             moves(numbered(s, "乙", 2, {"按"}), "按", {"N1", "N0"});
             for (const char* input : {"推", "跳", "按"})
                 s.origin(input, environment);
             s.home = {"甲=零"};
         },
         true, false},
        {"a trap that no input leaves",
         [](System& s) {
             moves(numbered(s, "甲", 3, {"推"}), "推", {"N1", "N2", ""});
             moves(numbered(s, "乙", 2, {"按"}), "按", {"N1", "N0"});
             s.origin("推", environment);
             s.origin("按", environment, {"甲≠零"});
             s.home = {"甲=零"};
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        System s;
        c.declare(s);
        const Machine m(s);
        expectAsPlainWalk(m);
        const CompileReport report = m.check({}, 100'000);
        EXPECT_EQ(!report.stuck.empty(), c.stuck);
        EXPECT_EQ(report.noReturn.has_value(), c.noReturn);
    }
}

// A small machine drawn from `random`: two to four domains of two to four nodes, each taking an
// input from outside (some shared) and one only its rules emit, moves to random nodes, a few
// ignores and missing answers, rules with random conditions and emits, entered-node inputs.
System randomSystem(std::mt19937& random)
{
    static const char* domains[] = {"甲", "乙", "丙", "丁"};
    static const char* names[] = {"零", "一", "二", "三"};
    const auto pick = [&](std::uint32_t n) { return static_cast<int>(random() % n); };
    const int count = 2 + pick(3);
    std::vector<int> sizes;
    for (int d = 0; d < count; ++d)
        sizes.push_back(2 + pick(3));
    const auto condition = [&] {
        const int d = pick(static_cast<std::uint32_t>(count));
        return std::string(domains[d]) + (pick(3) == 0 ? "≠" : "=") + names[pick(static_cast<std::uint32_t>(sizes[d]))];
    };
    System s;
    for (int d = 0; d < count; ++d) {
        auto& domain = numbered(s, domains[d], sizes[static_cast<size_t>(d)]);
        std::vector<std::string> inputs {"外" + std::to_string(d), "内" + std::to_string(d)};
        if (pick(2) == 0)
            inputs.push_back("外" + std::to_string(pick(static_cast<std::uint32_t>(count))));
        // An entered-node input of a lower domain.
        if (d > 0 && pick(2) == 0) {
            const int lower = pick(static_cast<std::uint32_t>(d));
            inputs.push_back(std::string(domains[lower]) + "→"
                             + names[pick(static_cast<std::uint32_t>(sizes[static_cast<size_t>(lower)]))]);
        }
        for (const std::string& input : inputs) {
            if (std::find(domain.alphabet.begin(), domain.alphabet.end(), input) != domain.alphabet.end())
                continue;
            domain.input(input, "", "");
            for (int n = 0; n < sizes[static_cast<size_t>(d)]; ++n) {
                const std::string source = "N" + std::to_string(n);
                const int kind = pick(12);
                if (kind == 0)
                    continue; // no answer
                if (kind < 3)
                    domain.ignore(source, input, "");
                else
                    domain.move(source, input,
                                "N" + std::to_string(pick(static_cast<std::uint32_t>(sizes[static_cast<size_t>(d)]))));
            }
        }
        for (int r = pick(4); r > 0; --r) {
            std::vector<std::string> when;
            for (int k = pick(3); k > 0; --k)
                when.push_back(condition());
            std::vector<Emit> emits;
            if (pick(3) == 0) {
                const int to = pick(static_cast<std::uint32_t>(count));
                emits.push_back(Emit {domains[to], "内" + std::to_string(to)});
            }
            const int size = sizes[static_cast<size_t>(d)];
            domain.rule("N" + std::to_string(pick(static_cast<std::uint32_t>(size))), "r" + std::to_string(r),
                        "N" + std::to_string(pick(static_cast<std::uint32_t>(size))), when, {}, emits);
        }
    }
    for (int d = 0; d < count; ++d) {
        std::vector<std::string> during;
        if (pick(3) == 0)
            during.push_back(condition());
        s.origin("外" + std::to_string(d), environment, during);
    }
    s.home = {"甲=零"};
    return s;
}

TEST(Checker, findsWhatAPlainWalkFindsInRandomMachines)
{
    std::mt19937 random(50);
    int machines = 0;
    int withStuck = 0;
    int withNoReturn = 0;
    for (int attempt = 0; attempt < 400 && machines < 60; ++attempt) {
        const Machine m(randomSystem(random));
        try {
            m.start();
        } catch (const machine::Stuck&) {
            continue; // rules that keep firing from the start: nothing to walk
        }
        SCOPED_TRACE("machine " + std::to_string(machines));
        ++machines;
        expectAsPlainWalk(m);
        const CompileReport report = m.check({}, 100'000);
        withStuck += report.stuck.empty() ? 0 : 1;
        withNoReturn += report.noReturn ? 1 : 0;
    }
    EXPECT_EQ(machines, 60);
    // The draw covers failing steps and states without a way home too.
    EXPECT_GT(withStuck, 0);
    EXPECT_GT(withNoReturn, 0);
}

} // namespace
