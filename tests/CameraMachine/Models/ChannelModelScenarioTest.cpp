// The channel machine of one session, step by step as its runner drives it.
#include "CameraModelRun.h"

#include "CameraMachine/Models/ChannelModel.h"

#include <gtest/gtest.h>

namespace {

using ChannelRun = ModelRun<machine::ChannelAction>;

// Every test gets the same const machine by reference. What changes during a scenario lives in the
// ChannelRun that each test builds for itself, so no test sees the nodes another one reached.
const machine::Machine<machine::ChannelAction>& channel()
{
    return machine::ChannelModel::machine();
}

// The route is settled once: after the LAN is chosen, the step for the access point is flagged
// true, has no actions and leaves the route at LAN.
TEST(ChannelModelScenario, startIsNoHomeAndNoRuleFires)
{
    ChannelRun run(channel());
    EXPECT_EQ(run.node("路线"), "UNSET");
    EXPECT_EQ(run.node("通道"), "FREE");
    EXPECT_EQ(run.node("工作"), "OFF");
    EXPECT_FALSE(run.isHome());
    play(run,
         {
             {"定路线·局域网", {{"路线", "LAN"}}},
             {"定路线·热点", {{"路线", "LAN"}}, {}, {}, true},
         });
    // Having a route does not make the session home. In these tests home comes only after the
    // channel has reached CLOSED, TIMEOUT or DROPPED.
    EXPECT_FALSE(run.isHome());
}

// Several users waiting: the closing first, then the listing, a video read, the work.
TEST(ChannelModelScenario, grantOrderThenCloseOverTheLAN)
{
    ChannelRun run(channel());
    // A free channel is granted at once, so work gets it first. When that transaction completes,
    // the listing is served before the video read, although the read asked earlier, and the video
    // then goes before the work that has queued again. The closing takes the channel only after
    // the running transaction ends. Work stays in STOP until its next request, which is refused
    // and turns it OFF.
    play(run,
         {
             {"定路线·局域网", {{"路线", "LAN"}}},
             {"开工", {{"工作·开关", "ON"}, {"工作", "PICK"}}, {"挑活"}},
             {"有活", {{"工作", "RUN"}}},
             {"要事务·工作", {{"工作", "BUSY"}, {"通道", "WORK"}}, {"批准·工作"}, {"给工作"}},
             {"要读", {{"视频读", "WAIT"}}},
             {"列卡", {{"列卡", "RUN"}}, {"开始列卡"}},
             {"要事务·列卡", {{"列卡", "WAIT"}, {"通道", "WORK"}}},
             {"要事务·工作", {{"工作", "BUSY"}}, {}, {}, true},
             {"事务完成·工作", {{"工作", "RUN"}, {"通道", "LIST"}, {"列卡", "BUSY"}}, {"批准·列卡"}, {"给列卡"}},
             {"要事务·工作", {{"工作", "WAIT"}}},
             {"事务完成·列卡", {{"列卡", "RUN"}, {"通道", "VIDEO"}, {"视频读", "BUSY"}}, {"批准·视频"}, {"给视频"}},
             {"事务完成·视频", {{"视频读", "IDLE"}, {"通道", "WORK"}, {"工作", "BUSY"}}, {"批准·工作"}, {"给工作"}},
             {"要事务·列卡", {{"列卡", "WAIT"}}},
             // The closing refuses the waiting listing and lets the work's transaction finish.
             {"关通道", {{"关闭", "WAIT"}, {"列卡", "IDLE"}, {"工作", "BUSY_STOP"}, {"通道", "WORK"}}, {"拒绝·列卡"}},
             {"事务完成·工作", {{"通道", "CLOSE"}, {"关闭", "SESSION"}, {"工作", "STOP"}}, {"发关会话"}, {"给关闭"}},
             {"要事务·工作", {{"工作", "OFF"}}, {"拒绝·工作"}},
             {"片完成·列卡", {{"列卡", "IDLE"}}, {}, {}, true},
             {"事务完成·关闭", {{"关闭", "DONE"}, {"通道", "CLOSED"}}, {"取消连接"}},
         });
    EXPECT_TRUE(run.isHome());
}

// Over the camera's access point the closing ends the access point first: press, release,
// then the session.
TEST(ChannelModelScenario, accessPointCloseSequence)
{
    ChannelRun run(channel());
    // Each completed closing transaction sends the next command while the channel stays at CLOSE,
    // so the grant appears only in the first step. Asking to close again during SESSION sends
    // nothing more, and a completion arriving after CLOSED changes nothing.
    play(run,
         {
             {"定路线·热点", {{"路线", "AP"}}},
             {"关通道", {{"关闭", "PRESS"}, {"通道", "CLOSE"}}, {"发关热点·按下"}, {"给关闭"}},
             {"事务完成·关闭", {{"关闭", "RELEASE"}, {"通道", "CLOSE"}}, {"发关热点·松开"}},
             {"事务完成·关闭", {{"关闭", "SESSION"}}, {"发关会话"}},
             {"关通道", {{"关闭", "SESSION"}}},
             {"事务完成·关闭", {{"关闭", "DONE"}, {"通道", "CLOSED"}}, {"取消连接"}},
             {"事务完成·关闭", {{"通道", "CLOSED"}}, {}, {}, true},
         });
    EXPECT_TRUE(run.isHome());
}

// On the LAN there is no access point to end, so the closing skips PRESS and RELEASE and enters
// SESSION directly.
TEST(ChannelModelScenario, lanCloseWithNothingRunning)
{
    ChannelRun run(channel());
    play(run,
         {
             {"定路线·局域网", {{"路线", "LAN"}}},
             {"关通道", {{"关闭", "SESSION"}, {"通道", "CLOSE"}}, {"发关会话"}, {"给关闭"}},
         });
    // Sending the session command is not enough. The session is home only when that transaction's
    // completion moves the closing to DONE and the channel to CLOSED.
    EXPECT_FALSE(run.isHome());
    play(run, {{"事务完成·关闭", {{"关闭", "DONE"}, {"通道", "CLOSED"}}, {"取消连接"}}});
    EXPECT_TRUE(run.isHome());
}

// A transaction that never completes: after 30 seconds the session is cancelled and reported
// to the camera machine as a lost transport; everything settles home in that step.
TEST(ChannelModelScenario, transactionTimeout)
{
    const auto& machine = channel();
    const int channelDomain = *machine.domainIndex("通道");
    std::vector<std::string> timed;
    for (const machine::MachineTimer& timer : machine.timers) {
        // Timers of other domains are skipped, so the 30 seconds and the input name are required
        // of the channel's timers alone.
        if (timer.domain != channelDomain)
            continue;
        EXPECT_EQ(timer.input, "超时");
        EXPECT_EQ(std::get<double>(timer.length), 30.0);
        EXPECT_FALSE(timer.restartsOnActivity);
        // A timer's state is an index into the nodes of its own domain, so the name is looked up
        // by domain first and then by state.
        timed.push_back(
            machine.nodeIDs[static_cast<std::size_t>(channelDomain)][static_cast<std::size_t>(timer.state)]);
    }
    // The comparison covers order as well as content. FREE has no timer because nobody holds the
    // channel then, and the end nodes have none either.
    EXPECT_EQ(timed, (std::vector<std::string> {"WORK", "VIDEO", "LIST", "CLOSE"}));

    ChannelRun run(machine);
    // A timeout while the channel is FREE changes nothing. The same input during WORK ends
    // everything in one step: work goes OFF without waiting for its transaction, and the waiting
    // video read is refused. The late completion and the later disconnect then find TIMEOUT and
    // leave it alone, so the lost transport is reported once.
    play(
        run,
        {
            {"定路线·局域网", {}},
            {"超时", {{"通道", "FREE"}}, {}, {}, true},
            {"开工", {{"工作", "PICK"}}, {"挑活"}},
            {"有活", {{"工作", "RUN"}}},
            {"要事务·工作", {{"通道", "WORK"}}, {"批准·工作"}, {"给工作"}},
            {"要读", {{"视频读", "WAIT"}}},
            {"超时", {{"通道", "TIMEOUT"}, {"工作", "OFF"}, {"视频读", "IDLE"}}, {"取消连接", "传输断开", "拒绝·视频"}},
            {"事务完成·工作", {{"通道", "TIMEOUT"}}, {}, {}, true},
            {"相机断开", {{"通道", "TIMEOUT"}}, {}, {}, true},
        });
    EXPECT_TRUE(run.isHome());
}

// A timeout in the first closing step takes the closing from PRESS straight to DONE, without
// sending the release or the session command. Unlike a completed closing, it also reports the lost
// transport.
TEST(ChannelModelScenario, timeoutDuringTheClosing)
{
    ChannelRun run(channel());
    play(run,
         {
             {"定路线·热点", {}},
             {"关通道", {{"关闭", "PRESS"}}, {"发关热点·按下"}, {"给关闭"}},
             {"超时", {{"通道", "TIMEOUT"}, {"关闭", "DONE"}}, {"取消连接", "传输断开"}},
         });
    EXPECT_TRUE(run.isHome());
}

// A disconnect needs no transaction in progress to end the session. Work is still in PICK and has
// requested nothing, so there is no refusal among the actions.
TEST(ChannelModelScenario, cameraDropsWhileFree)
{
    ChannelRun run(channel());
    play(run,
         {
             {"定路线·局域网", {}},
             {"开工", {{"工作", "PICK"}}, {"挑活"}},
             {"相机断开", {{"通道", "DROPPED"}, {"工作", "OFF"}}, {"取消连接", "传输断开"}},
         });
    EXPECT_TRUE(run.isHome());
}

// The work's own road: nothing to do, picking again, stopping the current piece, and the
// camera machine's work switch.
TEST(ChannelModelScenario, workPicksStopsAndSwitchesOff)
{
    ChannelRun run(channel());
    // How work stops depends on where it is. From IDLE it goes OFF directly, but from BUSY it
    // passes through BUSY_STOP and STOP, and its next request is refused. A read withdrawn while
    // BUSY becomes DROP and keeps the channel until its transaction completes; only then is the
    // waiting work granted.
    play(run,
         {
             {"定路线·局域网", {}},
             {"开工", {{"工作", "PICK"}}, {"挑活"}},
             {"没活", {{"工作", "IDLE"}}},
             {"再挑", {{"工作", "PICK"}}, {"挑活"}},
             {"有活", {{"工作", "RUN"}}},
             {"要事务·工作", {{"工作", "BUSY"}}, {"批准·工作"}, {"给工作"}},
             {"事务完成·工作", {{"工作", "RUN"}, {"通道", "FREE"}}},
             {"要事务·工作", {{"工作", "BUSY"}}, {"批准·工作"}, {"给工作"}},
             {"要读", {{"视频读", "WAIT"}}},
             {"事务完成·工作", {{"工作", "RUN"}, {"视频读", "BUSY"}}, {"批准·视频"}, {"给视频"}},
             {"要事务·工作", {{"工作", "WAIT"}}},
             // Stopping a piece that waits refuses it and picks again at once.
             {"停下当前", {{"工作", "PICK"}}, {"拒绝·工作", "挑活"}},
             {"有活", {{"工作", "RUN"}}},
             {"片完成·工作", {{"工作", "PICK"}}, {"有活动", "挑活"}},
             {"有活", {{"工作", "RUN"}}},
             {"撤回读", {{"视频读", "DROP"}}},
             {"要事务·工作", {{"工作", "WAIT"}}},
             {"事务完成·视频", {{"视频读", "IDLE"}, {"通道", "WORK"}, {"工作", "BUSY"}}, {"批准·工作"}, {"给工作"}},
             {"收工", {{"工作·开关", "OFF"}, {"工作", "BUSY_STOP"}}},
             {"事务完成·工作", {{"工作", "STOP"}, {"通道", "FREE"}}},
             {"要事务·工作", {{"工作", "OFF"}}, {"拒绝·工作"}},
             {"开工", {{"工作", "PICK"}}, {"挑活"}},
             {"没活", {{"工作", "IDLE"}}},
             {"收工", {{"工作", "OFF"}}},
         });
}

TEST(ChannelModelScenario, listingEndsAndFails)
{
    ChannelRun run(channel());
    // A second listing request during RUN starts nothing. Both endings return to IDLE, but
    // completion reports activity while failure reports a lost transport. Once the closing has
    // moved the listing to STOP, a failure is expected and reports nothing. Starting work at that
    // point still records the switch as ON, while the work itself stays OFF.
    play(run,
         {
             {"定路线·局域网", {}},
             {"列卡，新照片排成用户项", {{"列卡", "RUN"}}, {"开始列卡并导入"}},
             {"列卡", {{"列卡", "RUN"}}},
             {"片完成·列卡", {{"列卡", "IDLE"}}, {"有活动"}},
             {"列卡", {{"列卡", "RUN"}}, {"开始列卡"}},
             {"片失败·列卡", {{"列卡", "IDLE"}}, {"传输断开"}},
             {"列卡", {{"列卡", "RUN"}}, {"开始列卡"}},
             {"关通道", {{"列卡", "STOP"}, {"关闭", "SESSION"}}, {"发关会话"}, {"给关闭"}},
             {"片失败·列卡", {{"列卡", "IDLE"}}},
             // Work cannot start once a closing is pending.
             {"开工", {{"工作·开关", "ON"}, {"工作", "OFF"}}},
         });
}

} // namespace
