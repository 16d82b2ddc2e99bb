/*
 * Drives the pairing machine through tables of posted inputs and then checks its declaration as a
 * whole. Each table starts a new run from the start state, and timing results are posted as plain
 * words, so no row waits. In a row, an empty action text means the input was taken and emitted
 * nothing, while `dropped` means the run refused it. A mismatch does not stop a table, so the
 * first failing step is the one to read.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/PairingModel.h"
#include "CameraMachine/Models/SetupModel.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

TEST(PairingModel, FromSearchToSuccess)
{
    runScenario(PairingModel::machine(),
                {
                    {"确认", dropped, "NONE"},
                    {"取消", dropped, "NONE"},
                    {"找到了", dropped, "NONE"},
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"确认", dropped, "SEARCHING"},
                    {"找到了", "", "FOUND"},
                    {"找到了", dropped, "FOUND"},
                    {"确认", "配对", "CONFIRMING"},
                    // The camera is listed before its machine hears it is paired and before its setup.
                    {"配对成功", "加入相机, 重新配对, 设置网络", "NONE"},
                });
}

TEST(PairingModel, EachFailureWaitsForTheUser)
{
    // These three results end an attempt at CONFIRMING, so they share one table; 没找到 arrives at
    // SEARCHING and has its own below.
    const std::vector<std::pair<std::string, std::string>> failures {
        {"旧配对", "STALE"}, {"没确认", "NOT_CONFIRMED"}, {"配对出错", "FAILED"}};
    for (const auto& [result, node] : failures) {
        SCOPED_TRACE(result);
        // Each failure node is reached twice because it has two ways out: 开始配对 searches again and
        // 取消 emits 停配对. A late 配对成功 must not revive the failed attempt.
        runScenario(PairingModel::machine(),
                    {
                        {"开始配对", "搜配对相机", "SEARCHING"},
                        {"找到了", "", "FOUND"},
                        {"确认", "配对", "CONFIRMING"},
                        {result, "", node},
                        {"配对成功", dropped, node},
                        {"确认", dropped, node},
                        {"开始配对", "搜配对相机", "SEARCHING"},
                        {"找到了", "", "FOUND"},
                        {"确认", "配对", "CONFIRMING"},
                        {result, "", node},
                        {"取消", "停配对", "NONE"},
                    });
    }
    runScenario(PairingModel::machine(),
                {
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"没找到", "", "NOT_FOUND"},
                    {"取消", "停配对", "NONE"},
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"没找到", "", "NOT_FOUND"},
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"找到了", "", "FOUND"},
                    {"取消", "停配对", "NONE"},
                });
}

TEST(PairingModel, StartingAgainRestartsAPairingInProgress)
{
    // 开始配对 at SEARCHING keeps the node but emits the search again. From CONFIRMING it goes back to
    // SEARCHING, where a success of the abandoned attempt is dropped.
    runScenario(PairingModel::machine(),
                {
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"找到了", "", "FOUND"},
                    {"确认", "配对", "CONFIRMING"},
                    {"开始配对", "搜配对相机", "SEARCHING"},
                    {"配对成功", dropped, "SEARCHING"},
                });
}

TEST(PairingModel, EveryPairHasExactlyOneAnswer)
{
    const System<PairingAction> system = PairingModel::system();
    const Domain<PairingAction>& pairing = system.domains.front();
    // Eight nodes times nine inputs give 72. With a move found for each pair below, this total
    // leaves no room for a second move on a pair.
    EXPECT_EQ(pairing.moves.size(), 72u);
    for (const Node& node : pairing.nodes) {
        for (const std::string& input : pairing.alphabet)
            EXPECT_NE(pairing.lookupMove(node.id, input), nullptr) << node.id << " " << input;
    }
}

TEST(PairingModel, ExhaustiveCheckPasses)
{
    const Machine<PairingAction>& machine = PairingModel::machine();
    const CompileReport report = machine.check({}, 1'000);
    EXPECT_TRUE(report.passed());
    EXPECT_EQ(report.states, 8);
    // homeCount also compares the report with an independent walk, so this line can fail on more
    // than the count.
    EXPECT_EQ(homeCount(machine, report), 1);
    EXPECT_EQ(report.edges, 22);
}

TEST(PairingModel, ActionWordsRoundTrip)
{
    for (const PairingAction action : allActions<PairingAction>)
        EXPECT_EQ(actionFromRawValue<PairingAction>(rawValue(action)), action);
    // The trailing space shows that words are matched exactly, without trimming.
    EXPECT_FALSE(actionFromRawValue<PairingAction>("配对 "));
    // A pairing starts the network setup with the setup machine's own input word.
    EXPECT_TRUE(SetupModel::machine().takes(rawValue(PairingAction::setUpNetwork)));
}

} // namespace
