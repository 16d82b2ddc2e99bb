// The main roads of the per-camera machine, step by step as the camera runtime drives it.
#include "CameraModelRun.h"

#include "CameraMachine/Models/CameraModel.h"

#include <gtest/gtest.h>

namespace {

using CameraRun = ModelRun<machine::CameraAction>;

const machine::Machine<machine::CameraAction>& camera()
{
    return machine::CameraModel::machine();
}

// The preferences as the runtime posts them when it starts a camera's state: the defaults.
const std::vector<ScenarioRow> defaultSettings {
    {"打开相机变成开机时连接", {{"设置·相机变成开机时连接", "ON"}}},
    {"打开按需连接", {{"设置·按需连接", "ON"}}},
    {"关闭充电时备份", {{"设置·充电时备份", "OFF"}}},
    {"关闭自动导入新照片", {{"设置·自动导入新照片", "OFF"}}},
    {"关闭允许热点", {{"设置·允许热点", "OFF"}}},
};

TEST(CameraModelScenario, startsIdleAndAway)
{
    const CameraRun run(camera());
    EXPECT_EQ(run.node("相机"), "AWAY");
    EXPECT_EQ(run.node("局域网"), "NEVER");
    EXPECT_EQ(run.node("软件·连接"), "IDLE");
    EXPECT_EQ(run.node("软件·探测档位"), "L1");
    EXPECT_EQ(run.node("软件·配对"), "VALID");
    EXPECT_TRUE(run.isHome());
}

// Switched on at home, found on the LAN, connected through the tunnel, listed, worked, idle,
// then switched off and carried away.
TEST(CameraModelScenario, lanSessionFromPowerOnToAway)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run,
         {
             {"可用", {{"存储库", "AVAILABLE"}, {"数据·队列读回", "READING"}}},
             {"读回完成", {{"数据·队列读回", "READ"}}},
             {"开机",
              {{"相机", "ON"},
               {"局域网", "JUST_ON"},
               {"软件·开机待处理", "PENDING"},
               {"数据·开过机", "YES"},
               {"软件·连接", "WATCH"},
               {"蓝牙链路", "CONNECTING"}},
              {"建立蓝牙连接，订阅 CC10"},
              {"发起连接"}},
             {"开始搜索", {{"局域网", "FIRST_SEARCH"}, {"软件·连接", "WATCH"}}},
             {"连上", {{"蓝牙链路", "CONNECTED"}, {"相机", "ON"}}},
             {"搜索结束·有应答",
              {{"局域网", "ANSWERING"},
               {"软件·连接", "USER_SESSION"},
               {"软件·开机待处理", "NONE"},
               {"传输链路", "BUILD_LAN"},
               {"软件·会话阶段", "BUILD"}},
              {"要通道"},
              {"开机已处理", "走局域网"}},
             {"建立成功", {{"传输链路", "UP_LAN"}, {"软件·会话阶段", "LISTING"}}, {"列卡"}, {"开始列卡"}},
             {"列卡有缺失", {{"数据·待备份", "SOME"}, {"软件·会话阶段", "WORK"}}, {"开工"}},
             {"补齐", {{"数据·待备份", "NONE"}, {"软件·连接", "USER_SESSION"}}},
             {"空闲超时",
              {{"软件·会话阶段", "NONE"}, {"传输链路", "NONE"}, {"软件·连接", "WATCH"}, {"蓝牙链路", "CONNECTED"}},
              {"收工", "关通道", "建立蓝牙连接，订阅 CC10"},
              {"传输断开", "发起连接"}},
             // Dropping the watch link of a camera that is off makes it count as woken.
             {"关机",
              {{"相机", "WOKEN"}, {"软件·连接", "IDLE"}, {"蓝牙链路", "NONE"}, {"软件·探测冷却", "COOLING"}},
              {"断开"},
              {"断开", "探测冷却开始"}},
             {"关机",
              {{"相机", "OFF"}, {"数据·待备份", "UNKNOWN"}, {"数据·开过机", "NO"}, {"软件·连接", "IDLE"}},
              {},
              {"可能拍了照", "已记下"}},
             {"远离", {{"相机", "AWAY"}, {"软件·连接", "IDLE"}, {"软件·探测档位", "L1"}}},
         });
    EXPECT_TRUE(run.isHome());
}

// With the hotspot allowed and no LAN answer, the session goes over the camera's access point.
TEST(CameraModelScenario, hotspotSessionUntilTheUserDisconnects)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run,
         {
             {"打开允许热点", {{"设置·允许热点", "ON"}}},
             {"可用", {{"存储库", "AVAILABLE"}}},
             {"开机", {{"相机", "ON"}, {"软件·连接", "WATCH"}}, {"建立蓝牙连接，订阅 CC10"}, {"发起连接"}},
             {"开始搜索", {{"局域网", "FIRST_SEARCH"}}},
             {"连上", {{"蓝牙链路", "CONNECTED"}}},
             // WAITING is left at once when the hotspot is allowed.
             {"搜索结束·无应答",
              {{"局域网", "SILENT"},
               {"软件·连接", "USER_SESSION"},
               {"传输链路", "BUILD_AP"},
               {"软件·会话阶段", "BUILD"}},
              {"要通道"},
              {"开机已处理", "走热点"}},
             {"建立成功", {{"传输链路", "UP_AP"}, {"软件·会话阶段", "LISTING"}}, {"列卡"}, {"开始列卡"}},
             {"列卡无缺失", {{"数据·待备份", "NONE"}, {"软件·会话阶段", "WORK"}}, {"开工"}},
             {"用户断开",
              {{"软件·会话阶段", "NONE"}, {"传输链路", "NONE"}, {"软件·连接", "WATCH"}},
              {"收工", "关通道", "建立蓝牙连接，订阅 CC10"},
              {"传输断开", "发起连接"}},
             {"用户断开", {{"软件·会话阶段", "NONE"}}, {}, {}, true},
         });
}

// The user's Connect while the camera is on and answers on the LAN.
TEST(CameraModelScenario, userConnectWithAutoImport)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run,
         {
             {"关闭相机变成开机时连接", {{"设置·相机变成开机时连接", "OFF"}}},
             {"打开自动导入新照片", {{"设置·自动导入新照片", "ON"}}},
             // Connecting on power-on is off: the pending power-on asks the user instead.
             {"开机",
              {{"相机", "ON"}, {"用户", "ASKING"}, {"软件·开机待处理", "NONE"}, {"软件·连接", "WATCH"}},
              {"建立蓝牙连接，订阅 CC10"},
              {"发询问", "开机已处理", "发起连接"}},
             // Answers in the window may predate the power-on: only the first round counts.
             {"有应答", {{"局域网", "JUST_ON"}}},
             {"开始搜索", {{"局域网", "FIRST_SEARCH"}}},
             {"搜索结束·有应答", {{"局域网", "ANSWERING"}, {"软件·连接", "WATCH"}}},
             {"点连接",
              {{"用户", "NONE"}, {"软件·连接", "USER_SESSION"}, {"软件·会话阶段", "PREP"}},
              {"撤回通知"},
              {"连接已开始"}},
             {"连上",
              {{"蓝牙链路", "CONNECTED"}, {"传输链路", "BUILD_LAN"}, {"软件·会话阶段", "BUILD"}},
              {"要通道"},
              {"走局域网"}},
             {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡，新照片排成用户项"}, {"开始列卡"}},
             {"自动导入加入", {{"数据·用户项", "PENDING"}}},
             {"列卡有缺失", {{"软件·会话阶段", "WORK"}}, {"开工"}},
             // Work remains: the expired session resumes.
             {"空闲超时", {{"软件·会话阶段", "WORK"}, {"软件·连接", "USER_SESSION"}}, {"收工", "开工"}, {"恢复工作"}},
             {"用户项清空", {{"数据·用户项", "EMPTY"}}},
             {"空闲超时",
              {{"软件·连接", "WATCH"}, {"传输链路", "NONE"}},
              {"收工", "关通道", "建立蓝牙连接，订阅 CC10"},
              {"传输断开", "发起连接"}},
         });
}

// Switched on, watched, found on the LAN: the power-on session asks for a LAN channel.
const std::vector<ScenarioRow> onIntoALANSession {
    {"开机", {{"相机", "ON"}, {"软件·连接", "WATCH"}}, {"建立蓝牙连接，订阅 CC10"}, {"发起连接"}},
    {"开始搜索", {{"局域网", "FIRST_SEARCH"}}},
    {"连上", {{"蓝牙链路", "CONNECTED"}}},
    {"搜索结束·有应答",
     {{"软件·连接", "USER_SESSION"}, {"传输链路", "BUILD_LAN"}},
     {"要通道"},
     {"开机已处理", "走局域网"}},
};

// The watch cooldown's end with nothing owed: the camera is watched again, nothing else.
const ScenarioRow watchedAgain {"冷却结束",
                                {{"软件·连接", "WATCH"}, {"软件·排队待处理", "NONE"}, {"传输链路", "NONE"}},
                                {"建立蓝牙连接，订阅 CC10"},
                                {"发起连接"}};

// Downloading over the LAN with automatic import, until the channel drops with items waiting:
// they bring a new channel over the Bluetooth link that stayed up.
CameraRun channelDroppedWithItemsWaiting()
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run, {{"打开自动导入新照片", {{"设置·自动导入新照片", "ON"}}}});
    play(run, onIntoALANSession);
    play(run,
         {
             {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡，新照片排成用户项"}, {"开始列卡"}},
             {"自动导入加入", {{"数据·用户项", "PENDING"}}},
             {"列卡有缺失", {{"软件·会话阶段", "WORK"}}, {"开工"}},
             {"传输断开",
              {{"软件·连接", "USER_SESSION"},
               {"软件·排队待处理", "NONE"},
               {"蓝牙链路", "CONNECTED"},
               {"传输链路", "BUILD_LAN"},
               {"软件·会话阶段", "BUILD"}},
              {"关通道", "收工", "开始连接", "要通道"},
              {"重新排队", "发起连接", "排队已处理", "走局域网"}},
         });
    return run;
}

// The channel built again is used; a drop with nothing left waiting ends the session.
TEST(CameraModelScenario, droppedChannelWithItemsWaitingIsBuiltAgain)
{
    CameraRun run = channelDroppedWithItemsWaiting();
    play(run,
         {
             {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡，新照片排成用户项"}, {"开始列卡"}},
             {"列卡有缺失", {{"软件·会话阶段", "WORK"}}, {"开工"}},
             {"用户项清空", {{"数据·用户项", "EMPTY"}}},
             {"传输断开",
              {{"软件·连接", "WATCH"}, {"软件·排队待处理", "NONE"}, {"传输链路", "NONE"}},
              {"关通道", "收工", "建立蓝牙连接，订阅 CC10"},
              {"发起连接"}},
         });
}

// The channel built again fails (the camera refused it): the session ends with the notice and
// no new attempt at once, but owes the batch one retry at the end of the 30-second cooldown.
const ScenarioRow rebuildFails {"建立失败",
                                {{"软件·连接", "IDLE"},
                                 {"传输链路", "NONE"},
                                 {"软件·监听冷却", "COOLING"},
                                 {"软件·排队重试", "OWED"},
                                 {"软件·排队待处理", "NONE"},
                                 {"蓝牙链路", "CONNECTED"}},
                                {"提示连接失败", "关通道"},
                                {"传输断开", "冷却开始", "欠下重试"}};
// The cooldown's end spends the retry: the queue is raised again and a channel asked for.
const ScenarioRow retryAfterCooldown {"冷却结束",
                                      {{"软件·连接", "USER_SESSION"},
                                       {"软件·监听冷却", "NONE"},
                                       {"软件·排队重试", "SPENT"},
                                       {"软件·排队待处理", "NONE"},
                                       {"传输链路", "BUILD_LAN"}},
                                      {"开始连接", "要通道"},
                                      {"用掉重试", "重新排队", "发起连接", "排队已处理", "走局域网"}};
// The retry fails too: the session ends as any failed one does, with the notice and no
// cooldown, and the camera is watched again; the items stay queued.
const ScenarioRow retryFails {"建立失败",
                              {{"软件·连接", "WATCH"},
                               {"传输链路", "NONE"},
                               {"软件·监听冷却", "NONE"},
                               {"软件·排队重试", "SPENT"},
                               {"软件·排队待处理", "NONE"},
                               {"数据·用户项", "PENDING"}},
                              {"提示连接失败", "关通道", "建立蓝牙连接，订阅 CC10"},
                              {"传输断开", "发起连接"}};

// One retry per batch: after it fails nothing more is tried, however long the items wait.
TEST(CameraModelScenario, failedRebuildIsTriedOnceAfterTheCooldown)
{
    CameraRun run = channelDroppedWithItemsWaiting();
    play(run,
         {
             rebuildFails,
             retryAfterCooldown,
             retryFails,
             // No cooldown runs, so no timer brings another attempt; a LAN answer brings none.
             {"冷却结束", {{"软件·连接", "WATCH"}}, {}, {}, true},
             {"有应答", {{"软件·连接", "WATCH"}, {"软件·排队待处理", "NONE"}}},
         });
}

// Queuing again is a new batch with its own retry; a rebuilt channel that reaches work gives a
// later drop its own retry too. With the items gone no retry is owed.
TEST(CameraModelScenario, newBatchOrWorkingChannelGetsItsOwnRetry)
{
    CameraRun run = channelDroppedWithItemsWaiting();
    play(run,
         {
             rebuildFails,
             retryAfterCooldown,
             retryFails,
             {"用户加入队列",
              {{"软件·排队重试", "NONE"}, {"软件·连接", "USER_SESSION"}, {"传输链路", "BUILD_LAN"}},
              {"要通道"},
              {"排队已处理", "走局域网"}},
             rebuildFails,
             retryAfterCooldown,
             {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡，新照片排成用户项"}, {"开始列卡"}},
             {"列卡有缺失", {{"软件·会话阶段", "WORK"}, {"软件·排队重试", "NONE"}}, {"开工"}},
             {"传输断开",
              {{"软件·连接", "USER_SESSION"}, {"传输链路", "BUILD_LAN"}},
              {"关通道", "收工", "开始连接", "要通道"},
              {"重新排队", "发起连接", "排队已处理", "走局域网"}},
             rebuildFails,
             {"用户项清空",
              {{"数据·用户项", "EMPTY"},
               {"软件·排队重试", "NONE"},
               {"软件·连接", "IDLE"},
               {"软件·监听冷却", "COOLING"}}},
             watchedAgain,
         });
}

// A channel built again that drops while the card is listed, before it reaches work, counts as
// one that could not be built: the batch's one retry after the cooldown, then the end with the
// notice, instead of a new channel at once for every drop. Switching connecting on demand off and
// on again leaves the retry spent.
TEST(CameraModelScenario, channelLostBeforeWorkIsAFailedBuild)
{
    CameraRun run = channelDroppedWithItemsWaiting();
    const ScenarioRow built {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡，新照片排成用户项"}, {"开始列卡"}};
    play(run,
         {
             built,
             {"传输断开",
              {{"软件·连接", "IDLE"},
               {"传输链路", "NONE"},
               {"软件·会话阶段", "NONE"},
               {"软件·监听冷却", "COOLING"},
               {"软件·排队重试", "OWED"},
               {"软件·排队待处理", "NONE"},
               {"蓝牙链路", "CONNECTED"}},
              {"关通道", "提示连接失败"},
              {"冷却开始", "欠下重试"}},
             retryAfterCooldown,
             built,
             {"传输断开",
              {{"软件·连接", "WATCH"},
               {"传输链路", "NONE"},
               {"软件·监听冷却", "NONE"},
               {"软件·排队重试", "SPENT"},
               {"软件·排队待处理", "NONE"},
               {"数据·用户项", "PENDING"}},
              {"关通道", "提示连接失败", "建立蓝牙连接，订阅 CC10"},
              {"发起连接"}},
             {"冷却结束", {{"软件·连接", "WATCH"}}, {}, {}, true},
             {"关闭按需连接", {{"设置·按需连接", "OFF"}, {"软件·排队重试", "SPENT"}}},
             {"打开按需连接", {{"设置·按需连接", "ON"}, {"软件·排队重试", "SPENT"}}},
         });
}

// With connecting on demand off no retry is owed: a failed build ends with its notice and the
// camera is watched again, and a retry owed when the setting goes off is dropped; neither asks
// the user again.
TEST(CameraModelScenario, noRetryWhileConnectingOnDemandIsOff)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run, {{"关闭按需连接", {{"设置·按需连接", "OFF"}}}});
    play(run, onIntoALANSession);
    play(run,
         {
             {"用户加入队列", {{"数据·用户项", "PENDING"}, {"软件·排队待处理", "NONE"}}, {}, {"排队已处理"}},
             {"建立失败",
              {{"软件·连接", "WATCH"},
               {"传输链路", "NONE"},
               {"软件·监听冷却", "NONE"},
               {"软件·排队重试", "NONE"},
               {"用户", "NONE"}},
              {"提示连接失败", "关通道", "建立蓝牙连接，订阅 CC10"},
              {"传输断开", "发起连接"}},
             {"冷却结束", {{"软件·连接", "WATCH"}}, {}, {}, true},
         });

    CameraRun owed = channelDroppedWithItemsWaiting();
    play(owed,
         {
             rebuildFails,
             {"关闭按需连接", {{"设置·按需连接", "OFF"}, {"软件·排队重试", "NONE"}, {"软件·连接", "IDLE"}}},
             watchedAgain,
         });
    EXPECT_EQ(owed.node("用户"), "NONE");
}

// With connecting on demand off the queued items are offered once; the Bluetooth link dropping
// while watching or in a session starts the watch cooldown, whose end watches again without
// asking the user again.
TEST(CameraModelScenario, droppedLinkDoesNotAskAgain)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run,
         {
             {"关闭按需连接", {{"设置·按需连接", "OFF"}}},
         });
    play(run, onIntoALANSession);
    play(run,
         {
             {"用户断开",
              {{"软件·连接", "WATCH"}, {"传输链路", "NONE"}},
              {"关通道", "建立蓝牙连接，订阅 CC10"},
              {"传输断开", "发起连接"}},
             {"用户加入队列",
              {{"数据·用户项", "PENDING"}, {"用户", "ASKING"}, {"软件·排队待处理", "NONE"}},
              {},
              {"发询问", "排队已处理"}},
             {"询问超时", {{"用户", "NONE"}}, {"撤回通知"}},
             // W4: the watch link drops.
             {"断开",
              {{"软件·连接", "IDLE"}, {"蓝牙链路", "NONE"}, {"软件·监听冷却", "COOLING"}},
              {},
              {"冷却开始", "探测冷却开始"}},
             watchedAgain,
             {"连上", {{"蓝牙链路", "CONNECTED"}}},
             // U2: the link drops in a session the user started.
             {"点连接",
              {{"软件·连接", "USER_SESSION"}, {"传输链路", "BUILD_LAN"}},
              {"要通道"},
              {"连接已开始", "走局域网"}},
             {"断开",
              {{"软件·连接", "IDLE"}, {"传输链路", "NONE"}, {"软件·监听冷却", "COOLING"}},
              {"关通道", "重新计时"},
              {"传输断开", "冷却开始", "探测冷却开始"}},
             watchedAgain,
         });
}

// A switched-off camera on the charger: probed, backed up over its access point, then sent back
// to sleep.
TEST(CameraModelScenario, backupWhileChargingThenSendBack)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(run,
         {
             {"打开充电时备份", {{"设置·充电时备份", "ON"}}},
             {"打开允许热点", {{"设置·允许热点", "ON"}}},
             {"可用", {{"存储库", "AVAILABLE"}}},
             {"读回完成", {{"数据·队列读回", "READ"}}},
             {"关机",
              {{"相机", "OFF"},
               {"软件·连接", "PROBE"},
               {"软件·欠账", "OWED"},
               {"蓝牙链路", "CONNECTING"},
               {"电源", "UNKNOWN"}},
              {"开始连接"},
              {"读数作废", "发起连接", "记欠账"}},
             {"连上", {{"蓝牙链路", "CONNECTED"}, {"相机", "WOKEN"}, {"软件·连接", "PROBE"}}},
             // The search has no result yet: the session waits for it.
             {"充电",
              {{"电源", "CHARGING"},
               {"软件·连接", "BACKUP_SESSION"},
               {"软件·会话阶段", "PREP"},
               {"软件·探测冷却", "COOLING"}},
              {},
              {"探测冷却开始"}},
             {"无应答",
              {{"局域网", "SILENT"}, {"传输链路", "BUILD_AP"}, {"软件·会话阶段", "BUILD"}},
              {"要通道"},
              {"走热点"}},
             {"建立成功", {{"软件·会话阶段", "LISTING"}}, {"列卡"}, {"开始列卡"}},
             {"列卡有缺失",
              {{"数据·待备份", "SOME"}, {"软件·会话阶段", "WORK"}, {"数据·备份项", "PENDING"}},
              {"开工"},
              {"排备份"}},
             // The batch is done but shots are still missing: the session ends with a cooldown,
             // and the woken camera is owed a send-back.
             {"备份项清空",
              {{"软件·连接", "SLEEP"},
               {"数据·备份项", "UNQUEUED"},
               {"软件·备份冷却", "COOLING"},
               {"传输链路", "NONE"},
               {"软件·送回", "WAIT1"},
               {"蓝牙链路", "NONE"},
               {"软件·欠账", "OWED"}},
              {"通知「没备份完」", "收工", "关通道", "发 CC02"},
              {"传输断开", "备份冷却开始", "开始送回", "断开"}},
             {"关机",
              {{"相机", "OFF"}, {"软件·欠账", "NONE"}, {"软件·送回", "NONE"}, {"软件·连接", "IDLE"}},
              {"断开"},
              {"还清", "结束", "断开"}},
         });
    EXPECT_TRUE(run.isHome());
}

// A woken camera that never shows its power-off frame: three rounds, then the debt is stuck.
TEST(CameraModelScenario, sendBackGivesUpAfterThreeRounds)
{
    CameraRun run(camera());
    play(run, defaultSettings);
    play(
        run,
        {
            {"打开允许热点", {{"设置·允许热点", "ON"}}},
            {"蓝牙唤醒", {{"相机", "WOKEN"}}},
            {"点连接",
             {{"软件·连接", "USER_SESSION"}, {"软件·欠账", "OWED"}, {"蓝牙链路", "CONNECTING"}},
             {"开始连接"},
             {"发起连接", "连接已开始", "记欠账"}},
            // The user session loses its link; the woken camera is owed a send-back, whose first
            // round dials at once.
            {"连接失败",
             {{"蓝牙链路", "CONNECTING"}, {"软件·连接", "SLEEP"}, {"软件·送回", "DIAL1"}, {"软件·探测冷却", "COOLING"}},
             {},
             {"传输断开", "冷却开始", "探测冷却开始", "开始送回", "发起连接"}},
            {"连接失败", {{"蓝牙链路", "NONE"}, {"软件·送回", "WAIT1"}}},
            {"等待超时", {{"软件·送回", "DIAL2"}, {"蓝牙链路", "CONNECTING"}}, {}, {"发起连接"}},
            {"连上", {{"蓝牙链路", "NONE"}, {"软件·送回", "WAIT2"}}, {"发 CC02"}, {"断开"}},
            {"等待超时", {{"软件·送回", "DIAL3"}, {"蓝牙链路", "CONNECTING"}}, {}, {"发起连接"}},
            {"连接失败", {{"软件·送回", "WAIT3"}}},
            {"等待超时",
             {{"软件·送回", "NONE"}, {"软件·欠账", "STUCK"}, {"软件·连接", "IDLE"}},
             {"发常驻通知「可能还开着」"},
             {"送回睡眠失败", "结束"}},
            {"再试关机",
             {{"软件·欠账", "OWED"}, {"软件·连接", "SLEEP"}, {"软件·送回", "DIAL1"}},
             {"撤回通知"},
             {"开始送回", "发起连接"}},
        });
}

} // namespace
