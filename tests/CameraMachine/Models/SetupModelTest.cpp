/*
 * Plays a camera's network setup from the request to its end, over a link borrowed from the camera
 * machine or one the setup opens itself. The step column carries the main path: get a link, choose
 * and join a network, check the Wi-Fi feature, then search in rounds until the camera is online.
 * The link, the scan and the search deadline live in columns of their own and can outlast a step.
 * Separate tables cover losing each kind of link, and the last tests check the timers, the
 * reachable states and the completeness of the declaration.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/SetupModel.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

// Nodes are written (camera, step, link, scan, find deadline).
TEST(SetupModel, SharedLinkJoinAndFound)
{
    // The scan runs beside the steps: started at NETWORKS, it is still YES at JOINING until 扫描完
    // arrives. 重扫 is therefore dropped while a scan runs, and at JOINING in any case. The deadline
    // becomes RUNNING on the first entry to FIND and keeps running through PAUSE and the next
    // round, so new rounds do not extend it. A second 设置网络 during a setup is dropped.
    runScenario(SetupModel::machine(),
                {
                    {"取消", dropped, "OFF NONE NONE NO NONE"},
                    {"相机开机", "", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"设置网络", dropped, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"重扫", dropped, "ON NETWORKS SHARED YES NONE"},
                    {"扫描完", "", "ON NETWORKS SHARED NO NONE"},
                    {"重扫", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"重扫", dropped, "ON JOINING SHARED YES NONE"},
                    {"扫描完", "", "ON JOINING SHARED NO NONE"},
                    {"加入失败", "", "ON NETWORKS SHARED NO NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED NO NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED NO NONE"},
                    {"功能关着", "开 Wi-Fi 功能", "ON ENABLE SHARED NO NONE"},
                    {"开功能完", "找一轮", "ON FIND SHARED NO RUNNING"},
                    {"这轮没找到", "", "ON PAUSE SHARED NO RUNNING"},
                    {"再找", "找一轮", "ON FIND SHARED NO RUNNING"},
                    // The shared link is the camera machine's: the end of the setup leaves it alone.
                    {"在网上", "停设置, 网络设好了, 结束设置", "ON NONE NONE NO NONE"},
                });
}

TEST(SetupModel, OwnLinkRetriedAndCancelled)
{
    // 相机没开机 has three results. At WAIT_SHARED it only returns the step to WAIT_ON; at OWN it must
    // also disconnect the attempt under way; at NETWORKS only the camera column changes, because
    // the established link decides from then on. A failed attempt does not repeat itself directly:
    // after RETRY the shared link is looked for again, and 自己连 follows only if that times out.
    // Once at OWN, a shared link that turns up late is dropped.
    runScenario(SetupModel::machine(),
                {
                    {"设置网络", "开始设置", "OFF WAIT_ON NONE NO NONE"},
                    {"相机开机", "看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"共用连接到了", dropped, "ON OWN NONE NO NONE"},
                    {"自己连失败", "", "ON RETRY NONE NO NONE"},
                    {"重试到", "看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"相机没开机", "断开自己的连接", "OFF WAIT_ON NONE NO NONE"},
                    {"相机开机", "看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"相机没开机", "", "OFF WAIT_ON NONE NO NONE"},
                    {"相机开机", "看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"相机没开机", "", "OFF NETWORKS OWN YES NONE"},
                    // Our own link is disconnected and the scan stops when the setup ends.
                    {"取消", "停设置, 结束设置, 断开自己的连接", "OFF NONE NONE NO NONE"},
                });
}

TEST(SetupModel, FoundOverOurOwnLink)
{
    // 功能开着 leads straight to FIND, skipping ENABLE. The scan is still YES when 在网上 arrives, so the
    // end of the setup has to clear it without waiting for 扫描完.
    runScenario(SetupModel::machine(),
                {
                    {"相机开机", "", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"加入", "加入网络", "ON JOINING OWN YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK OWN YES NONE"},
                    {"功能开着", "找一轮", "ON FIND OWN YES RUNNING"},
                    // Ending the setup disconnects our own link and stops the scan in the same step.
                    {"在网上", "停设置, 网络设好了, 结束设置, 断开自己的连接", "ON NONE NONE NO NONE"},
                });
}

TEST(SetupModel, SearchGivesUpAfterItsDeadline)
{
    // 找相机到期 does not interrupt the step it arrives in. At PAUSE it only turns the deadline to
    // OVER, and the following 再找 then leads to NOT_FOUND instead of another FIND. NOT_FOUND keeps
    // the shared link until the user cancels. 功能不明 is treated like 功能开着: the search starts without
    // trying to enable anything.
    runScenario(SetupModel::machine(),
                {
                    {"相机开机", "", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED YES NONE"},
                    {"功能不明", "找一轮", "ON FIND SHARED YES RUNNING"},
                    {"扫描完", "", "ON FIND SHARED NO RUNNING"},
                    {"这轮没找到", "", "ON PAUSE SHARED NO RUNNING"},
                    {"找相机到期", "", "ON PAUSE SHARED NO OVER"},
                    {"再找", "", "ON NOT_FOUND SHARED NO OVER"},
                    {"找相机到期", dropped, "ON NOT_FOUND SHARED NO OVER"},
                    {"取消", "停设置, 结束设置", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED YES NONE"},
                    {"功能开着", "找一轮", "ON FIND SHARED YES RUNNING"},
                    // Cancelled mid-search, the deadline starts over with the next setup.
                    {"取消", "停设置, 结束设置", "ON NONE NONE NO NONE"},
                });
}

// A borrowed link that the camera runner drops sends every step that talks over it back to
// waiting for a link, and looks for the shared one again at once; the LAN search goes on without
// it, and a link of our own is not the camera runner's to lose.
TEST(SetupModel, ALostSharedLinkSendsTheStepsOverItBackToWaiting)
{
    // The link is lost once each at NETWORKS, JOINING, CHECK and ENABLE, and every loss restarts
    // the path from WAIT_SHARED, so the network has to be chosen and joined again. At FIND the
    // loss clears the link and the scan but leaves the deadline RUNNING and emits nothing. A
    // second loss there is dropped, as the link is already NONE.
    runScenario(SetupModel::machine(),
                {
                    {"相机开机", "", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接断了", dropped, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"共用连接断了", "停设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"共用连接断了", "停设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"扫描完", "", "ON NETWORKS SHARED NO NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED NO NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED NO NONE"},
                    {"共用连接断了", "停设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED YES NONE"},
                    {"功能关着", "开 Wi-Fi 功能", "ON ENABLE SHARED YES NONE"},
                    {"共用连接断了", "停设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"加入", "加入网络", "ON JOINING SHARED YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK SHARED YES NONE"},
                    {"功能开着", "找一轮", "ON FIND SHARED YES RUNNING"},
                    {"共用连接断了", "", "ON FIND NONE NO RUNNING"},
                    {"共用连接断了", dropped, "ON FIND NONE NO RUNNING"},
                    {"在网上", "停设置, 网络设好了, 结束设置", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"共用连接断了", dropped, "ON NETWORKS OWN YES NONE"},
                });
}

// Our own link dropping sends every step that talks over it back to waiting for a link and lets
// the dead link go; the LAN search does not use it and keeps it until the setup ends, and a
// borrowed link is not ours to lose.
TEST(SetupModel, ALostOwnLinkSendsTheStepsOverItBackToWaiting)
{
    // Actions are compared as one joined text, so their order counts. Compared with the loss of a
    // shared link, the disconnection is added at the end.
    const char* const lost = "停设置, 看共用连接, 断开自己的连接";
    // Before the link is up, at OWN, its loss is dropped. At FIND the link column stays OWN after
    // the loss, unlike the shared case where it becomes NONE. That is why a second 自己连断了 is still
    // taken, with no action, and why 在网上 still emits the disconnection at the end.
    runScenario(SetupModel::machine(),
                {
                    {"相机开机", "", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连断了", dropped, "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"自己连断了", lost, "ON WAIT_SHARED NONE NO NONE"},
                    {"自己连断了", dropped, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"加入", "加入网络", "ON JOINING OWN YES NONE"},
                    {"自己连断了", lost, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"扫描完", "", "ON NETWORKS OWN NO NONE"},
                    {"加入", "加入网络", "ON JOINING OWN NO NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK OWN NO NONE"},
                    {"自己连断了", lost, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"加入", "加入网络", "ON JOINING OWN YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK OWN YES NONE"},
                    {"功能关着", "开 Wi-Fi 功能", "ON ENABLE OWN YES NONE"},
                    {"自己连断了", lost, "ON WAIT_SHARED NONE NO NONE"},
                    {"共用超时", "自己连", "ON OWN NONE NO NONE"},
                    {"自己连上", "扫描网络", "ON NETWORKS OWN YES NONE"},
                    {"加入", "加入网络", "ON JOINING OWN YES NONE"},
                    {"加入成功", "查 Wi-Fi 功能", "ON CHECK OWN YES NONE"},
                    {"功能开着", "找一轮", "ON FIND OWN YES RUNNING"},
                    {"自己连断了", "", "ON FIND OWN NO RUNNING"},
                    {"自己连断了", "", "ON FIND OWN NO RUNNING"},
                    {"在网上", "停设置, 网络设好了, 结束设置, 断开自己的连接", "ON NONE NONE NO NONE"},
                    {"设置网络", "开始设置, 看共用连接", "ON WAIT_SHARED NONE NO NONE"},
                    {"共用连接到了", "扫描网络", "ON NETWORKS SHARED YES NONE"},
                    {"自己连断了", dropped, "ON NETWORKS SHARED YES NONE"},
                });
}

TEST(SetupModel, Timers)
{
    const Machine<SetupAction>& machine = SetupModel::machine();
    std::vector<std::string> timers;
    // Each timer is flattened into one line of domain, node, length and input, so that a mismatch
    // prints readable names rather than indices.
    for (const MachineTimer& timer : machine.timers) {
        // The domain index is needed twice, because a node index means something only within its
        // own domain's list. The cast to int keeps the length short: 10.0 becomes "10" instead of
        // "10.000000".
        timers.push_back(machine.domainNames[static_cast<size_t>(timer.domain)] + " "
                         + machine.nodeIDs[static_cast<size_t>(timer.domain)][static_cast<size_t>(timer.state)] + " "
                         + std::to_string(static_cast<int>(std::get<double>(timer.length))) + " " + timer.input);
    }
    // The list is compared in the machine's own timer order, so reordering the timers fails as
    // well. 找期限 is a separate domain from 步骤, which lets its 600 run on while PAUSE starts its
    // timer of 1 again in every round.
    EXPECT_EQ(timers,
              (std::vector<std::string> {"步骤 WAIT_SHARED 10 共用超时", "步骤 RETRY 2 重试到", "步骤 PAUSE 1 再找",
                                         "找期限 RUNNING 600 找相机到期"}));
}

TEST(SetupModel, ExhaustiveCheckPasses)
{
    const Machine<SetupAction>& machine = SetupModel::machine();
    // The check explores from the start state, so its figures cover combinations that can really
    // be reached and not the full product of the five columns.
    const CompileReport report = machine.check({}, 1'000'000);
    EXPECT_TRUE(report.passed());
    // Among them the searches that go on after the borrowed link went (no link, no scan).
    EXPECT_EQ(report.states, 89);
    // At rest only the camera's power varies.
    EXPECT_EQ(homeCount(machine, report), 2);
    // A move that becomes taken instead of dropped can change this figure while the number of
    // states stays the same.
    EXPECT_EQ(report.edges, 432);
}

TEST(SetupModel, EveryNodeAnswersEveryInputOfItsDomain)
{
    const System<SetupAction> system = SetupModel::system();
    // The domain name is streamed so that a failure tells which domain has a missing or surplus
    // move.
    for (const Domain<SetupAction>& domain : system.domains)
        EXPECT_EQ(domain.moves.size(), domain.nodes.size() * domain.alphabet.size()) << domain.name;
    // The scenarios above post 24 different input words, which is this number. A new input raises
    // it and should get a row in a table too.
    EXPECT_EQ(system.englishInputs.size(), 24u);
}

TEST(SetupModel, ActionWordsRoundTrip)
{
    // The loop takes its actions from the enumeration itself, so a new action is covered without
    // touching this test.
    for (const SetupAction action : allActions<SetupAction>)
        EXPECT_EQ(actionFromRawValue<SetupAction>(rawValue(action)), action);
    EXPECT_FALSE(actionFromRawValue<SetupAction>(""));
}

} // namespace
