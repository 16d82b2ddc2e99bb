/*
 * Plays written input sequences against the global machine, which combines the vault's
 * availability, channel requests, the pause and the state of vault writes, then checks its whole
 * state space and its action words. The four parts are mostly independent, but a channel request
 * also reaches the write part, where it triggers a retry after a failure. Each scenario starts
 * with the vault unavailable, no pause and no write failure.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

// Nodes are written (vault, channel request, pause, vault write).
TEST(GlobalModel, ChannelRequestsAreDecidedInTheirOwnStep)
{
    // Vault changes are announced only when the node really changes, so a repeated post yields no
    // action. Each channel request is answered, even directly after another, and its node reads
    // NONE again by the end of the step.
    runScenario(GlobalModel::machine(),
                {
                    {"可用", "可用", "AVAILABLE NONE NO NONE"},
                    {"可用", "", "AVAILABLE NONE NO NONE"},
                    {"要通道", "建真通道", "AVAILABLE NONE NO NONE"},
                    {"要通道", "建真通道", "AVAILABLE NONE NO NONE"},
                    {"关通道", "", "AVAILABLE NONE NO NONE"},
                    {"不可用", "不可用", "UNAVAILABLE NONE NO NONE"},
                    {"不可用", "", "UNAVAILABLE NONE NO NONE"},
                });
}

TEST(GlobalModel, PauseStopsCurrentWorkOnce)
{
    // The stop is sent on entering the pause, not on every pause input. Continuing sends nothing,
    // whether or not a pause was set.
    runScenario(GlobalModel::machine(),
                {
                    {"继续", "", "UNAVAILABLE NONE NO NONE"},
                    {"暂停", "停下当前", "UNAVAILABLE NONE YES NONE"},
                    {"暂停", "", "UNAVAILABLE NONE YES NONE"},
                    {"继续", "", "UNAVAILABLE NONE NO NONE"},
                });
}

TEST(GlobalModel, VaultWriteStopsAndRetries)
{
    // The two RETRY nodes remember which notice is showing. From RETRY_FULL, another lack of space
    // returns to FULL silently, whereas a different write failure moves to FAILED and notifies
    // again. A successful write counts only during a retry: in FULL it is dropped, and in
    // RETRY_FULL it withdraws the notice. Dismissing the notice also clears the failure.
    runScenario(GlobalModel::machine(),
                {
                    {"提示作废", dropped, "UNAVAILABLE NONE NO NONE"},
                    {"写进去了", dropped, "UNAVAILABLE NONE NO NONE"},
                    {"空间不足", "通知下载停了", "UNAVAILABLE NONE NO FULL"},
                    {"空间不足", dropped, "UNAVAILABLE NONE NO FULL"},
                    {"写进去了", dropped, "UNAVAILABLE NONE NO FULL"},
                    {"继续", "", "UNAVAILABLE NONE NO RETRY_FULL"},
                    {"继续", "", "UNAVAILABLE NONE NO RETRY_FULL"},
                    {"写进去了", "撤下载停了的提示", "UNAVAILABLE NONE NO NONE"},
                    {"空间不足", "通知下载停了", "UNAVAILABLE NONE NO FULL"},
                    {"继续", "", "UNAVAILABLE NONE NO RETRY_FULL"},
                    // The same kind of failure again keeps the notice; the other kind replaces it.
                    {"空间不足", "", "UNAVAILABLE NONE NO FULL"},
                    {"继续", "", "UNAVAILABLE NONE NO RETRY_FULL"},
                    {"写不进去", "通知下载停了", "UNAVAILABLE NONE NO FAILED"},
                    // A camera asking for a channel tries the downloads again, in the step that builds it.
                    {"要通道", "建真通道", "UNAVAILABLE NONE NO RETRY_FAILED"},
                    {"写不进去", "", "UNAVAILABLE NONE NO FAILED"},
                    {"继续", "", "UNAVAILABLE NONE NO RETRY_FAILED"},
                    {"空间不足", "通知下载停了", "UNAVAILABLE NONE NO FULL"},
                    {"提示作废", "撤下载停了的提示", "UNAVAILABLE NONE NO NONE"},
                    {"写不进去", "通知下载停了", "UNAVAILABLE NONE NO FAILED"},
                    {"要通道", "建真通道", "UNAVAILABLE NONE NO RETRY_FAILED"},
                    {"写进去了", "撤下载停了的提示", "UNAVAILABLE NONE NO NONE"},
                    {"空间不足", "通知下载停了", "UNAVAILABLE NONE NO FULL"},
                    {"要通道", "建真通道", "UNAVAILABLE NONE NO RETRY_FULL"},
                    {"要通道", "建真通道", "UNAVAILABLE NONE NO RETRY_FULL"},
                });
}

TEST(GlobalModel, ExhaustiveCheckPasses)
{
    const Machine<GlobalAction>& machine = GlobalModel::machine();
    const CompileReport report = machine.check({}, 1'000'000);
    EXPECT_TRUE(report.passed());
    // Between steps the channel request is always decided: 2 vault × 2 pause × 5 write nodes.
    EXPECT_EQ(report.states, 20);
    // All 20 states are home, so a pause or a failed write never keeps this machine from being at
    // rest.
    EXPECT_EQ(homeCount(machine, report), 20);
    EXPECT_EQ(report.edges, 168);
}

TEST(GlobalModel, ActionWordsRoundTrip)
{
    // Converting each action to its word and back also shows that no two actions share a word,
    // since one of them would come back as the other.
    for (const GlobalAction action : allActions<GlobalAction>)
        EXPECT_EQ(actionFromRawValue<GlobalAction>(rawValue(action)), action);
    EXPECT_FALSE(actionFromRawValue<GlobalAction>(""));
    // The vault domain's node names are what the camera runtime posts to camera machines.
    EXPECT_EQ(rawValue(GlobalAction::available), GlobalWords::Vault::available);
    // The enum and the word list are separate definitions of the same text, so a change to either
    // has to be made in both.
    EXPECT_EQ(rawValue(GlobalAction::unavailable), GlobalWords::Vault::unavailable);
}

} // namespace
