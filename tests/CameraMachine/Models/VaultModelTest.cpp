#include "ScenarioStep.h"

#include "CameraMachine/Models/CloudAction.h"
#include "CameraMachine/Models/VaultModel.h"
#include "CameraMachine/Models/VaultWords.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

// Nodes are written (place, lease, lease task, check).
TEST(VaultModel, OpeningHoldingRepairingAndLeaving)
{
    runScenario(VaultModel::machine(),
                {
                    {"找", "找", "FINDING CHECKING NONE UNKNOWN"},
                    {"找到", "报可达, 抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"列完·无差异", "就绪", "FOUND MINE NONE CONSISTENT"},
                    {"每分钟", "续约", "FOUND MINE RENEW CONSISTENT"},
                    {"每分钟", "", "FOUND MINE RENEW CONSISTENT"},
                    // A renewal does not enter the hold again, so a consistent index is not re-checked.
                    {"续上", "记下续约", "FOUND MINE NONE CONSISTENT"},
                    {"写回", "写回", "FOUND MINE NONE CONSISTENT"},
                    {"检查", "开始检查", "FOUND MINE NONE CHECKING"},
                    {"列完·有差异", "修复", "FOUND MINE NONE REPAIRING"},
                    {"检查", "", "FOUND MINE NONE REPAIRING"},
                    {"修复完", "刷新, 就绪", "FOUND MINE NONE CONSISTENT"},
                    {"离开", "作废, 写回后交还", "LEFT GIVING NONE CONSISTENT"},
                    {"离开", dropped, "LEFT GIVING NONE CONSISTENT"},
                    {"每分钟", "", "LEFT GIVING NONE CONSISTENT"},
                });
}

TEST(VaultModel, AnotherComputerHoldsTheLease)
{
    runScenario(VaultModel::machine(),
                {
                    {"找", "找", "FINDING CHECKING NONE UNKNOWN"},
                    {"找到", "报可达, 抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"被别人占着", "降级, 关闭", "FOUND OTHER NONE UNKNOWN"},
                    {"检查", dropped, "FOUND OTHER NONE UNKNOWN"},
                    {"写回", "", "FOUND OTHER NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND OTHER ACQUIRE UNKNOWN"},
                    {"被别人占着", "", "FOUND OTHER NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND OTHER ACQUIRE UNKNOWN"},
                    {"读到新索引", "刷新", "FOUND OTHER ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 打开, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"每分钟", "续约", "FOUND MINE RENEW CHECKING"},
                    {"被抢走", "降级, 关闭", "FOUND OTHER NONE UNKNOWN"},
                    {"丢了", "丢下, 打开", "LOST CHECKING NONE UNKNOWN"},
                    {"每分钟", "找", "FINDING CHECKING NONE UNKNOWN"},
                });
}

// The hold ends by expiry and by a renewal that could not be written; either way the lease is
// demoted in that step and tried again at the next minute.
TEST(VaultModel, HoldEndsByExpiryOrFailedRenewal)
{
    runScenario(VaultModel::machine(),
                {
                    {"找", "找", "FINDING CHECKING NONE UNKNOWN"},
                    {"找到", "报可达, 抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"每分钟", "续约", "FOUND MINE RENEW CHECKING"},
                    {"续约出错", "降级", "FOUND CHECKING NONE UNKNOWN"},
                    {"到期", dropped, "FOUND CHECKING NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到已过期", "", "FOUND CHECKING NONE UNKNOWN"},
                    {"抢到", dropped, "FOUND CHECKING NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"没抢成", "降级", "FOUND CHECKING NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"列完·有差异", "修复", "FOUND MINE NONE REPAIRING"},
                    {"每分钟", "续约", "FOUND MINE RENEW REPAIRING"},
                    // The repair stops with the hold: only the holder repairs.
                    {"续约出错", "降级", "FOUND CHECKING NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"到期", "降级", "FOUND CHECKING NONE UNKNOWN"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                });
}

TEST(VaultModel, FolderGoneAndSearchAgain)
{
    runScenario(VaultModel::machine(),
                {
                    {"找", "找", "FINDING CHECKING NONE UNKNOWN"},
                    {"没找到", "", "MISSED CHECKING NONE UNKNOWN"},
                    {"每分钟", "找", "REFINDING CHECKING NONE UNKNOWN"},
                    {"找", "", "REFINDING CHECKING NONE UNKNOWN"},
                    {"找到", "报可达, 抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"抢到", "升级, 开始检查", "FOUND MINE NONE CHECKING"},
                    {"文件夹没了", "丢下, 找, 降级", "FINDING CHECKING NONE UNKNOWN"},
                    {"列完·无差异", dropped, "FINDING CHECKING NONE UNKNOWN"},
                    {"没找到", "", "MISSED CHECKING NONE UNKNOWN"},
                    {"离开", "作废", "LEFT CHECKING NONE UNKNOWN"},
                });
}

TEST(VaultModel, DifferencesWithoutTheLeaseAreNotRepaired)
{
    runScenario(VaultModel::machine(),
                {
                    {"检查", dropped, "LOST CHECKING NONE UNKNOWN"},
                    {"找", "找", "FINDING CHECKING NONE UNKNOWN"},
                    {"找到", "报可达, 抢租约", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"检查", "开始检查", "FOUND CHECKING ACQUIRE CHECKING"},
                    {"每分钟", "", "FOUND CHECKING ACQUIRE CHECKING"},
                    {"列完·有差异", "", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"写回", "", "FOUND CHECKING ACQUIRE UNKNOWN"},
                    {"检查", "开始检查", "FOUND CHECKING ACQUIRE CHECKING"},
                    {"检查出错", "", "FOUND CHECKING ACQUIRE FAILED"},
                    {"没抢成", "降级", "FOUND CHECKING NONE FAILED"},
                    {"每分钟", "抢租约", "FOUND CHECKING ACQUIRE FAILED"},
                    {"丢了", "丢下, 降级", "LOST CHECKING NONE FAILED"},
                    {"每分钟", "找", "FINDING CHECKING NONE FAILED"},
                });
}

TEST(VaultModel, EveryNodeAnswersEveryInputOfItsDomain)
{
    const System<VaultAction> system = VaultModel::system();
    // The fills: every (node, input) pair without a move of its own is an ignore. The lease
    // domain takes "续约出错" too (3 more ignores than without it) and so does the check domain
    // (5 more), so that a failed renewal ends the hold and any check or repair under way.
    const std::vector<std::pair<std::string, int>> ignores {
        {VaultWords::Domains::place, 27},
        {VaultWords::Domains::lease, 26},
        {VaultWords::Domains::leaseTask, 34},
        {VaultWords::Domains::check, 71},
    };
    for (const auto& [name, count] : ignores) {
        const Domain<VaultAction>& domain = *system.domainNamed(name);
        int ignored = 0;
        for (const Move<VaultAction>& move : domain.moves)
            ignored += move.target ? 0 : 1;
        EXPECT_EQ(ignored, count) << name;
        EXPECT_EQ(domain.moves.size(), domain.nodes.size() * domain.alphabet.size()) << name;
    }
}

TEST(VaultModel, ExhaustiveCheckPasses)
{
    const Machine<VaultAction>& machine = VaultModel::machine();
    const CompileReport report = machine.check({}, 1'000'000);
    EXPECT_TRUE(report.passed());
    EXPECT_TRUE(report.stuck.empty());
    EXPECT_TRUE(report.violations.empty());
    EXPECT_FALSE(report.noReturn.has_value());
    // The 43 states (23 of them home) of the declaration without "续约出错" in the lease and
    // check domains stay 43 and 23: a failed renewal leads to the states an expiry leads to.
    EXPECT_EQ(report.states, 43);
    EXPECT_EQ(homeCount(machine, report), 23);
    EXPECT_EQ(report.edges, 301);
}

TEST(VaultModel, ActionWordsRoundTrip)
{
    for (const VaultAction action : allActions<VaultAction>)
        EXPECT_EQ(actionFromRawValue<VaultAction>(rawValue(action)), action);
    EXPECT_FALSE(actionFromRawValue<VaultAction>("找 "));
    // The cloud machine reports a lost vault with the vault machine's own input word.
    EXPECT_EQ(rawValue(CloudAction::lost), VaultWords::Inputs::lost);
    EXPECT_TRUE(VaultModel::machine().takes(rawValue(CloudAction::lost)));
}

} // namespace
