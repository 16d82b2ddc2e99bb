// Where the order of the connection rules decides: a lost pairing, a camera switched off while
// its watch link still connects, a backup session stopped by unplugging, a LAN route that fails.
#include "CameraModelRun.h"

#include "CameraMachine/Models/CameraModel.h"

#include <gtest/gtest.h>

namespace {

using CameraRun = ModelRun<machine::CameraAction>;

CameraRun newRun()
{
    return CameraRun(machine::CameraModel::machine());
}

TEST(CameraModelEdgeCase, lostPairingRefusesEveryConnection)
{
    CameraRun run = newRun();
    play(run,
         {
             {"开机", {{"软件·连接", "WATCH"}, {"蓝牙链路", "CONNECTING"}}, {"建立蓝牙连接，订阅 CC10"}, {"发起连接"}},
             // The camera refuses the watch link: the notice, the cooldowns, and the pending
             // power-on is settled without a session.
             {"配对失效",
              {{"软件·配对", "LOST"},
               {"蓝牙链路", "NONE"},
               {"软件·连接", "IDLE"},
               {"软件·监听冷却", "COOLING"},
               {"软件·开机待处理", "NONE"}},
              {"常驻通知「需要重新配对」"},
              {"冷却开始", "探测冷却开始", "开机已处理"}},
             {"配对失效", {{"软件·配对", "LOST"}}, {}, {}, true},
             {"开始搜索", {{"局域网", "FIRST_SEARCH"}}},
             {"搜索结束·无应答", {{"局域网", "WAITING"}}},
             {"无应答", {{"局域网", "WAITING"}}},
             {"等待接入超时", {{"局域网", "SILENT"}}},
             // No LAN and no hotspot: "1b″" is tried before "1d" and refuses with the no-LAN notice.
             {"点连接", {{"用户", "NONE"}, {"软件·连接", "IDLE"}}, {"通知「相机没进 WLAN」"}, {"取消"}},
             {"关机", {{"相机", "OFF"}, {"数据·开过机", "NO"}}, {}, {"可能拍了照", "已记下"}},
             {"点连接", {{"用户", "NONE"}, {"软件·连接", "IDLE"}}, {"常驻通知「需要重新配对」"}, {"取消"}},
             {"冷却结束", {{"软件·监听冷却", "NONE"}, {"软件·排队待处理", "NONE"}}},
             {"重新配对", {{"软件·配对", "VALID"}, {"软件·连接", "IDLE"}}, {"撤回通知"}},
             {"重新配对", {{"软件·配对", "VALID"}}, {}, {}, true},
         });
}

// Switched off while the watch link is still connecting: the camera may have been woken by us,
// so it is owed a send-back ("W2′" before "W2").
TEST(CameraModelEdgeCase, offWhileWatchConnectsLeavesADebt)
{
    CameraRun run = newRun();
    play(run,
         {
             {"开机", {{"软件·连接", "WATCH"}, {"蓝牙链路", "CONNECTING"}}, {"建立蓝牙连接，订阅 CC10"}, {"发起连接"}},
             {"关机",
              {{"相机", "WOKEN"},
               {"软件·连接", "SLEEP"},
               {"软件·欠账", "OWED"},
               {"软件·送回", "DIAL1"},
               {"蓝牙链路", "CONNECTING"},
               {"软件·开机待处理", "NONE"}},
              {"断开"},
              {"断开", "记欠账", "探测冷却开始", "开始送回", "发起连接"}},
             {"连上", {{"蓝牙链路", "NONE"}, {"软件·送回", "WAIT1"}}, {"发 CC02"}, {"断开"}},
             {"关机",
              {{"相机", "OFF"}, {"软件·欠账", "NONE"}, {"软件·送回", "NONE"}, {"软件·连接", "IDLE"}},
              {"断开"},
              {"还清", "结束", "断开", "可能拍了照", "已记下"}},
             {"等待超时", {{"软件·送回", "NONE"}}, {}, {}, true},
         });
    EXPECT_TRUE(run.isHome());
}

// A camera we woke on the charger, in a backup session that has queued its batch.
const std::vector<ScenarioRow> backupWorking {
    {"打开充电时备份", {}},
    {"打开允许热点", {}},
    {"可用", {}},
    {"关机", {{"软件·连接", "PROBE"}}, {"开始连接"}, {"读数作废", "发起连接", "记欠账"}},
    {"连上", {{"相机", "WOKEN"}}},
    {"充电", {{"软件·连接", "BACKUP_SESSION"}}, {}, {"探测冷却开始"}},
    {"无应答", {{"传输链路", "BUILD_AP"}}, {"要通道"}, {"走热点"}},
    {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡"}, {"开始列卡"}},
    {"列卡有缺失", {{"数据·备份项", "PENDING"}}, {"开工"}, {"排备份"}},
};

// Stopped by unplugging while a debt is owed: the batch is dropped, the notice shown, and the
// idle rules send the camera back to sleep.
TEST(CameraModelEdgeCase, unpluggedBackupWithADebtEndsAndSendsBack)
{
    CameraRun run = newRun();
    play(run, backupWorking);
    play(run,
         {
             {"未充电",
              {{"电源", "NOT_CHARGING"},
               {"数据·备份项", "UNQUEUED"},
               {"传输链路", "NONE"},
               {"软件·会话阶段", "NONE"},
               {"软件·连接", "SLEEP"},
               {"软件·送回", "WAIT1"},
               {"软件·备份冷却", "NONE"}},
              {"通知「自动备份已暂停」", "收工", "关通道", "发 CC02"},
              {"撤掉备份项", "传输断开", "开始送回", "断开"}},
         });
}

// The user takes the backup session over: the channel and the work carry on, and unplugging
// then only drops the batch.
TEST(CameraModelEdgeCase, userTakesOverABackupSession)
{
    CameraRun run = newRun();
    play(run, backupWorking);
    play(run,
         {
             {"点连接",
              {{"软件·连接", "USER_SESSION"}, {"软件·会话阶段", "WORK"}, {"用户", "NONE"}},
              {},
              {"连接已开始"}},
             {"未充电",
              {{"数据·备份项", "UNQUEUED"}, {"软件·连接", "USER_SESSION"}, {"传输链路", "UP_AP"}},
              {},
              {"撤掉备份项"}},
             {"充电", {{"数据·备份项", "PENDING"}}, {}, {"排备份"}},
         });
}

// A LAN route that fails falls back to the access point when the hotspot is allowed; a failed
// access point ends the user session with the notice.
TEST(CameraModelEdgeCase, failedLANFallsBackToTheHotspot)
{
    CameraRun run = newRun();
    play(run,
         {
             {"打开允许热点", {}},
             {"开机", {{"软件·连接", "WATCH"}}, {"建立蓝牙连接，订阅 CC10"}, {"发起连接"}},
             {"开始搜索", {}},
             {"连上", {{"蓝牙链路", "CONNECTED"}}},
             {"搜索结束·有应答",
              {{"软件·连接", "USER_SESSION"}, {"传输链路", "BUILD_LAN"}},
              {"要通道"},
              {"开机已处理", "走局域网"}},
             {"建立失败",
              {{"传输链路", "BUILD_AP"},
               {"局域网", "SILENT"},
               {"软件·会话阶段", "BUILD"},
               {"软件·连接", "USER_SESSION"}},
              {"要通道", "清空应答窗口"},
              {"走热点"}},
             {"建立失败",
              {{"传输链路", "NONE"}, {"软件·会话阶段", "NONE"}, {"软件·连接", "WATCH"}},
              {"关通道", "提示连接失败", "建立蓝牙连接，订阅 CC10"},
              {"发起连接"}},
             // The channel is gone: a late result is not stepped.
             {"建立成功", {{"传输链路", "NONE"}}, {}, {}, true},
         });
}

} // namespace
