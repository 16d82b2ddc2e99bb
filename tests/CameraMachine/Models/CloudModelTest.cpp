/*
 * Plays written input sequences against the cloud machine, comparing the actions and the two nodes
 * after each input, then checks the machine as a whole. Upload and trim advance side by side: a
 * round that uploaded something asks for a trim, and a trim can outlast several rounds. The
 * remaining tests pin the size of the state space, the timers, the completeness of the move tables
 * and the action words.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/CloudModel.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

// Nodes are written (upload, trim).
TEST(CloudModel, RoundsUploadFindNothingFailAndRetry)
{
    // Only a restart leaves OFF. An empty action text is an input that was accepted without
    // effect, while dropped marks one that does not count in that node. The second successful
    // round finds the trim BUSY and does not start another.
    runScenario(CloudModel::machine(),
                {
                    {"戳", "", "OFF IDLE"},
                    {"清理", dropped, "OFF IDLE"},
                    {"醒", dropped, "OFF IDLE"},
                    {"重新开始", "作废, 开始一轮", "RUN IDLE"},
                    {"醒", dropped, "RUN IDLE"},
                    {"一轮完·传过", "清理", "NAP BUSY"},
                    {"醒", "开始一轮", "RUN BUSY"},
                    {"一轮完·传过", "", "NAP BUSY"},
                    {"戳", "开始一轮", "RUN BUSY"},
                    {"一轮出错", "丢了", "RETRY BUSY"},
                    {"一轮出错", dropped, "RETRY BUSY"},
                    {"醒", "开始一轮", "RUN BUSY"},
                    {"一轮完·没传", "", "NAP BUSY"},
                    {"清理完", "", "NAP IDLE"},
                    {"清理完", dropped, "NAP IDLE"},
                    {"醒", "开始一轮", "RUN IDLE"},
                    {"一轮完·没传", "", "NAP IDLE"},
                });
}

TEST(CloudModel, PokesDuringARoundMakeOneMoreRound)
{
    // AGAIN is a flag, not a counter: two pokes in one round lead to a single extra round, even if
    // the first one fails. A restart during AGAIN keeps the flag, so the restarted round is
    // followed by one more.
    runScenario(CloudModel::machine(),
                {
                    {"重新开始", "作废, 开始一轮", "RUN IDLE"},
                    {"戳", "", "AGAIN IDLE"},
                    {"戳", "", "AGAIN IDLE"},
                    {"一轮完·没传", "开始一轮", "RUN IDLE"},
                    {"戳", "", "AGAIN IDLE"},
                    {"一轮出错", "丢了, 开始一轮", "RUN IDLE"},
                    {"戳", "", "AGAIN IDLE"},
                    {"重新开始", "作废, 开始一轮", "AGAIN IDLE"},
                    {"一轮完·传过", "开始一轮, 清理", "RUN BUSY"},
                    {"一轮完·传过", "", "NAP BUSY"},
                });
}

TEST(CloudModel, SwitchingTheVaultStopsATrim)
{
    // A stopped trim still has to report its end before another may start. STOP_AGAIN remembers a
    // trim requested meanwhile, survives a further restart, and starts that trim when the old one
    // finishes. The stop action is sent once, on leaving BUSY.
    runScenario(CloudModel::machine(),
                {
                    {"重新开始", "作废, 开始一轮", "RUN IDLE"},
                    {"清理", "清理", "RUN BUSY"},
                    {"清理", "", "RUN BUSY"},
                    {"重新开始", "作废, 开始一轮, 停止清理", "RUN STOP"},
                    {"重新开始", "作废, 开始一轮", "RUN STOP"},
                    {"清理完", "", "RUN IDLE"},
                    {"一轮完·传过", "清理", "NAP BUSY"},
                    {"重新开始", "作废, 开始一轮, 停止清理", "RUN STOP"},
                    {"清理", "", "RUN STOP_AGAIN"},
                    {"一轮完·传过", "", "NAP STOP_AGAIN"},
                    {"重新开始", "作废, 开始一轮", "RUN STOP_AGAIN"},
                    {"清理完", "清理", "RUN BUSY"},
                });
}

TEST(CloudModel, ExhaustiveCheckPasses)
{
    const Machine<CloudAction>& machine = CloudModel::machine();
    const CompileReport report = machine.check({}, 1'000'000);
    EXPECT_TRUE(report.passed());
    // Of the 5 × 4 node pairs, OFF occurs only with an IDLE trim, which gives 4 × 4 + 1 = 17.
    EXPECT_EQ(report.states, 17);
    EXPECT_EQ(homeCount(machine, report), 3);
    EXPECT_EQ(report.edges, 94);
}

TEST(CloudModel, TimersAndFill)
{
    const Machine<CloudAction>& machine = CloudModel::machine();
    // An assertion that ends the test, because the lines below index both timers.
    ASSERT_EQ(machine.timers.size(), 2u);
    EXPECT_EQ(machine.nodeIDs[0][static_cast<size_t>(machine.timers[0].state)], "NAP");
    EXPECT_EQ(machine.timers[0].input, "醒");
    EXPECT_EQ(machine.timers[1].input, "醒");
    EXPECT_EQ(machine.nodeIDs[0][static_cast<size_t>(machine.timers[1].state)], "RETRY");

    const System<CloudAction> system = CloudModel::system();
    int filled = 0;
    // Counts moves by the exact text of their note, so rewording the note changes this count.
    for (const Move<CloudAction>& move : system.domains[0].moves)
        filled += move.note == "this step does not come; if it comes it is a stale result" ? 1 : 0;
    EXPECT_EQ(filled, 12);
    for (const Domain<CloudAction>& domain : system.domains)
        EXPECT_EQ(domain.moves.size(), domain.nodes.size() * domain.alphabet.size()) << domain.name;
}

TEST(CloudModel, ActionWordsRoundTrip)
{
    for (const CloudAction action : allActions<CloudAction>)
        EXPECT_EQ(actionFromRawValue<CloudAction>(rawValue(action)), action);
    // This is only the beginning of a real action word, so a lookup must match whole words.
    EXPECT_FALSE(actionFromRawValue<CloudAction>("丢"));
}

} // namespace
