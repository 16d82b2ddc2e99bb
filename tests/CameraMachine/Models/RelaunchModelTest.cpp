/*
 * Tests the relaunch machine, which opens one new copy, waits for it, and returns to NONE when the
 * copy appears, fails to open or takes too long. The timeout is posted by hand in the scenario,
 * and the timer behind it is checked separately.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/RelaunchModel.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

TEST(RelaunchModel, FindsItsNewCopyOrGivesUp)
{
    runScenario(RelaunchModel::machine(),
                {
                    {"新副本在了", dropped, "NONE"},
                    {"等新副本超时", dropped, "NONE"},
                    {"重开", "打开新副本", "WAITING"},
                    // Only one new copy is opened per request.
                    {"重开", "", "WAITING"},
                    {"新副本在了", "退出", "NONE"},
                    {"等新副本超时", dropped, "NONE"},
                    {"重开", "打开新副本", "WAITING"},
                    {"等新副本超时", "不再等", "NONE"},
                    {"新副本在了", dropped, "NONE"},
                    {"重开", "打开新副本", "WAITING"},
                    {"打不开", "", "NONE"},
                });
}

TEST(RelaunchModel, WaitsTenSeconds)
{
    const Machine<RelaunchAction>& machine = RelaunchModel::machine();
    // An assertion that ends the test, because the lines below index the first timer.
    ASSERT_EQ(machine.timers.size(), 1u);
    // A timer holds the index of its node, which nodeIDs turns back into a name.
    EXPECT_EQ(machine.nodeIDs[0][static_cast<size_t>(machine.timers[0].state)], "WAITING");
    EXPECT_EQ(std::get<double>(machine.timers[0].length), 10.0);
    EXPECT_EQ(machine.timers[0].input, "等新副本超时");
    EXPECT_FALSE(machine.timers[0].restartsOnActivity);
}

TEST(RelaunchModel, ExhaustiveCheckPasses)
{
    const Machine<RelaunchAction>& machine = RelaunchModel::machine();
    const CompileReport report = machine.check({}, 1'000);
    EXPECT_TRUE(report.passed());
    EXPECT_EQ(report.states, 2);
    EXPECT_EQ(homeCount(machine, report), 1);
    // The scenario takes five distinct pairs: 重开 at NONE, and 重开, 新副本在了, 等新副本超时 and 打不开 at
    // WAITING.
    EXPECT_EQ(report.edges, 5);
}

TEST(RelaunchModel, ActionWordsRoundTrip)
{
    for (const RelaunchAction action : allActions<RelaunchAction>)
        EXPECT_EQ(actionFromRawValue<RelaunchAction>(rawValue(action)), action);
    EXPECT_FALSE(actionFromRawValue<RelaunchAction>("quit"));
}

} // namespace
