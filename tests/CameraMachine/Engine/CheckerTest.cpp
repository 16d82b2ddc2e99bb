// The exhaustive checker on machines whose numbers are worked out by hand in the comments.
#include "CameraMachine/Engine/Machine.h"
#include "TestAction.h"

#include "StuckDescription.h"

#include <gtest/gtest.h>

namespace {

using machine::CompileReport;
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

} // namespace
