// MachineRun over the engine's own test machines and the real channel machine: the queue behind a
// running step, the step lines and routine counts, the timers in virtual time.
#include "Brimstow/Runners/MachineRun.h"

#include "BrimstowKit/Async/VirtualClock.h"

#include "CameraMachine/Engine/Doorbell.h"
#include "CameraMachine/Engine/TestAction.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/ChannelWords.h"

#include "support/StandardStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using app::MachineRun;
using machine::MachineState;
using namespace std::chrono_literals;

namespace {

const machine::Machine<TestAction>& doorbell()
{
    static const machine::Machine<TestAction> compiled {doorbellSystem()};
    return compiled;
}

// A lamp with a timer: while it is on, "到点" fires every 5 s and counts up to three; "闪" keeps it
// on and emits `ring`; "关" is taken only while it is on; "卡住" is taken but cannot be stepped, its
// domain's node having no answer yet. `lampStartsOn` makes the timer's node the start node.
machine::System<TestAction> lampSystem(bool lampStartsOn)
{
    constexpr auto done = machine::Node::Status::done;
    machine::System<TestAction> system;
    auto& lamp = system.domain("灯", "lamp", lampStartsOn ? "ON" : "OFF", "");
    for (const char* input : {"开", "关", "闪", "到点", "别的"})
        lamp.input(input, "", "");
    lamp.node("OFF", "灭", "", done);
    lamp.node("ON", "亮", "", done);
    lamp.move("OFF", "开", "ON", {TestAction::send});
    lamp.ignore("ON", "开", "");
    lamp.move("ON", "关", "OFF");
    lamp.ignore("OFF", "关", "");
    lamp.move("ON", "闪", "ON", {TestAction::ring});
    lamp.ignore("OFF", "闪", "");
    lamp.ignore("OFF", "到点", "");
    lamp.ignore("ON", "到点", "");
    lamp.ignore("OFF", "别的", "");
    lamp.ignore("ON", "别的", "");
    lamp.timer("ON", machine::TimerLength::seconds(5), "到点", false);

    auto& count = system.domain("计", "count", "ZERO", "");
    count.input("到点", "", "");
    count.node("ZERO", "零", "", done);
    count.node("ONE", "一", "", done);
    count.node("TWO", "二", "", done);
    count.node("THREE", "三", "", done);
    count.move("ZERO", "到点", "ONE");
    count.move("ONE", "到点", "TWO");
    count.move("TWO", "到点", "THREE");
    count.ignore("THREE", "到点", "");

    auto& jam = system.domain("卡", "jam", "X", "");
    jam.input("卡住", "", "");
    jam.node("X", "叉", "", machine::Node::Status::frontier);

    system.origin("关", {machine::Origin::Kind::environment}, {"灯=亮"});
    system.english(
        {{"开", "on"}, {"关", "off"}, {"闪", "flash"}, {"到点", "tick"}, {"别的", "other"}, {"卡住", "stick"}});
    return system;
}

const machine::Machine<TestAction>& lamp(bool startsOn = false)
{
    static const machine::Machine<TestAction> off {lampSystem(false)};
    static const machine::Machine<TestAction> on {lampSystem(true)};
    return startsOn ? on : off;
}

std::vector<std::string> lines(const QByteArray& output)
{
    std::vector<std::string> result;
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            result.push_back(line.toStdString());
    return result;
}

// Records each reaction: the input it followed (told by the test) and the actions.
struct Reactions {
    std::vector<std::vector<TestAction>> actions;
    int calls = 0;
};

class MachineRunTest : public ::testing::Test {
protected:
    MachineRunTest() { kit::Clock::use(&clock); }
    ~MachineRunTest() override { kit::Clock::use(nullptr); }

    const std::string& node(const MachineRun<TestAction>& run, const char* domain) { return run.nodeID(domain); }

    kit::VirtualClock clock;
};

TEST_F(MachineRunTest, aStepLineListsTheChangedDomainsAndTheCaseNamesOfItsActions)
{
    MachineRun<TestAction> run(doorbell(), QStringLiteral("Door"));
    const QByteArray said = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(run.post("推"));
        EXPECT_TRUE(run.post("风"));
    });
    EXPECT_EQ(
        lines(said),
        (std::vector<std::string> {
            // The light goes on and off again within the step: no change of its own.
            "Door push: door SHUT→OPEN; bell IDLE→RINGING; cat SLEEP→AWAKE do: 响铃, send",
            "Door wind: door OPEN→SHUT; bell RINGING→IDLE; cat AWAKE→SLEEP; counter ZERO→ONE do: 记下, 记下, send",
        }));
}

TEST_F(MachineRunTest, theRealChannelMachinePrintsItsCaseNamesAndCountsItsRoutineSteps)
{
    MachineRun<machine::ChannelAction> run(machine::ChannelModel::machine(), QStringLiteral("Channel 0a1b2c3d"));
    using In = machine::ChannelWords::Inputs;
    run.routine = {In::wantWork, In::workDone};
    const QByteArray said = testsupport::standardOutputOf([&] {
        for (const char* input : {In::routeLAN, In::startWork, In::hasWork, In::wantWork, In::workDone, In::wantWork})
            EXPECT_TRUE(run.post(input)) << input;
    });
    const std::vector<std::string> logged = lines(said);
    ASSERT_EQ(logged.size(), 3u) << said.toStdString();
    EXPECT_EQ(logged[1], "Channel 0a1b2c3d startWork: workSwitch OFF→ON; work OFF→PICK do: pick");
    EXPECT_EQ(run.routineSteps().count, 3);
    EXPECT_EQ(run.nodeID(machine::ChannelWords::Domains::channel), "WORK");
}

// The channel machine times out a user that holds the channel for 30 s; each new grant starts the
// 30 s afresh, and the channel's end cancels the connection and reports it dropped.
TEST_F(MachineRunTest, theRealChannelMachineTimesOutAHolderAfterThirtySeconds)
{
    using machine::ChannelAction;
    using In = machine::ChannelWords::Inputs;
    MachineRun<ChannelAction> run(machine::ChannelModel::machine(), QStringLiteral("Channel 0a1b2c3d"));
    std::vector<ChannelAction> reacted;
    run.react = [&reacted](const std::vector<ChannelAction>& actions, const MachineState&, const MachineState&) {
        reacted.insert(reacted.end(), actions.begin(), actions.end());
    };
    const auto channel = [&run] { return run.nodeID(machine::ChannelWords::Domains::channel); };
    testsupport::standardOutputOf([&] {
        for (const char* input : {In::routeLAN, In::startWork, In::hasWork, In::wantWork})
            EXPECT_TRUE(run.post(input)) << input;
        ASSERT_EQ(channel(), "WORK");
        clock.advance(20s);
        EXPECT_TRUE(run.post(In::workDone));
        EXPECT_TRUE(run.post(In::wantWork));
        ASSERT_EQ(channel(), "WORK");
        reacted.clear();
        clock.advance(29s + 900ms); // 49.9 s in, 29.9 s after the second grant
        EXPECT_EQ(channel(), "WORK");
        clock.advance(100ms);
    });
    EXPECT_EQ(channel(), "TIMEOUT");
    EXPECT_NE(std::find(reacted.begin(), reacted.end(), ChannelAction::cancelConnection), reacted.end());
    EXPECT_NE(std::find(reacted.begin(), reacted.end(), ChannelAction::dropped), reacted.end());
    // The channel is gone: no timer is left to fire.
    reacted.clear();
    testsupport::standardOutputOf([&] { clock.advance(60s); });
    EXPECT_TRUE(reacted.empty());
}

TEST_F(MachineRunTest, quietSteps)
{
    // Unlogged domains, a step without any change, and a routine input that moves nodes write
    // nothing; each still reacts.
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    run.unlogged = {"灯"};
    int reactions = 0;
    run.react = [&](const auto&, MachineState, MachineState) { ++reactions; };
    const QByteArray said = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(run.post("开"));   // only the unlogged lamp changes, with an action
        EXPECT_TRUE(run.post("闪"));   // no change, an action
        EXPECT_TRUE(run.post("别的")); // no change, no action
    });
    EXPECT_EQ(said, "");
    EXPECT_EQ(reactions, 3);

    MachineRun<TestAction> routine(doorbell(), QStringLiteral("Door"));
    routine.routine = {"推"};
    EXPECT_EQ(testsupport::standardOutputOf([&] { EXPECT_TRUE(routine.post("推")); }), "");
    EXPECT_EQ(routine.routineSteps().count, 1);
    EXPECT_EQ(routine.nodeID("门"), "OPEN");
}

TEST_F(MachineRunTest, anInputWhoseDuringConditionsFailIsDroppedSilently)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    int reactions = 0;
    run.react = [&](const auto&, MachineState, MachineState) { ++reactions; };
    std::optional<bool> completed;
    // The machine would take "关" in OFF (it ignores it), but its during condition wants the lamp on.
    const QByteArray said =
        testsupport::standardOutputOf([&] { EXPECT_FALSE(run.post("关", [&](bool result) { completed = result; })); });
    EXPECT_EQ(said, "");
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(completed, false);
}

TEST_F(MachineRunTest, anInputTheMachineCannotStepIsLoggedAndChangesNothing)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    const MachineState before = run.state();
    const QByteArray said = testsupport::standardOutputOf([&] { EXPECT_FALSE(run.post("卡住")); });
    EXPECT_EQ(lines(said),
              std::vector<std::string> {"Lamp: stick cannot be stepped: stick: [jam] X has no answer yet (frontier)"});
    EXPECT_EQ(run.state(), before);
}

// A word the machine does not take at all is a fault of the code that posts it and stops the
// program, posted at once or from a reaction; a word it takes passes the check whatever becomes
// of it.
TEST_F(MachineRunTest, onlyAWordTheMachineDoesNotTakeFailsTheCheck)
{
    struct Case {
        const char* name;
        const char* input;
        bool fromReaction;
        bool fails;
    };
    const Case cases[] = {
        {"a word of no domain", "不存在", false, true},
        {"a word of no domain, posted from a reaction", "不存在", true, true},
        {"a word of another machine", "推", false, true},
        {"a word dropped by its during conditions", "关", false, false},
        {"a word dropped by its during conditions, posted from a reaction", "关", true, false},
        {"a word that cannot be stepped", "卡住", false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
        const auto post = [&] {
            if (!each.fromReaction) {
                run.post(each.input);
                return;
            }
            bool posted = false;
            run.react = [&](const auto&, MachineState, MachineState) {
                if (!std::exchange(posted, true))
                    run.post(each.input);
            };
            run.post("别的");
        };
        if (each.fails) {
            EXPECT_DEATH(post(), std::string("Lamp: the machine does not take the input ") + each.input);
        } else {
            testsupport::standardOutputOf(post);
            EXPECT_EQ(run.nodeID("灯"), "OFF");
        }
    }
    const auto label = [] { return QStringLiteral("Check"); };
    EXPECT_DEATH(app::checkTaken(lamp(), "不存在", label), "Check: the machine does not take the input 不存在");
    app::checkTaken(lamp(), "关", label);
}

TEST_F(MachineRunTest, inputsPostedFromAReactionWaitAndRunInOrder)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    std::vector<std::string> order;
    std::vector<bool> queuedAnswers;
    run.react = [&](const std::vector<TestAction>& actions, MachineState, MachineState now) {
        order.push_back(run.nodeID("灯") + (actions.empty() ? "" : "+"));
        EXPECT_EQ(run.state(), now); // the state is stored before the reaction
        if (order.size() == 1) {
            // Both are queued behind this step: applied after this reaction returns, in order.
            queuedAnswers.push_back(run.post("闪", [&](bool result) { order.push_back(result ? "闪 ok" : "闪 no"); }));
            queuedAnswers.push_back(run.post("关"));
            EXPECT_EQ(order.size(), 1u);
        }
    };
    EXPECT_TRUE(run.post("开"));
    EXPECT_EQ(queuedAnswers, (std::vector<bool> {true, true}));
    EXPECT_EQ(order, (std::vector<std::string> {"ON+", "ON+", "闪 ok", "OFF"}));
}

TEST_F(MachineRunTest, aQueuedInputThatIsLaterDroppedAnswersItsCompletionWithFalse)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    std::vector<std::string> answers;
    run.react = [&](const std::vector<TestAction>&, MachineState, MachineState) {
        if (run.nodeID("灯") != "ON")
            return;
        run.post("关", [&](bool result) { answers.push_back(result ? "off" : "off refused"); });
        // Once the first "关" is applied the lamp is off: this one's during condition fails.
        run.post("关", [&](bool result) { answers.push_back(result ? "off again" : "off again dropped"); });
    };
    EXPECT_TRUE(run.post("开"));
    EXPECT_EQ(answers, (std::vector<std::string> {"off", "off again dropped"}));
}

TEST_F(MachineRunTest, stopFromAReactionDiscardsWhatWaitsAndRefusesLaterInputs)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    std::vector<std::string> answers;
    int reactions = 0;
    run.react = [&](const std::vector<TestAction>&, MachineState, MachineState) {
        ++reactions;
        run.post("闪", [&](bool result) { answers.push_back(result ? "applied" : "discarded"); });
        run.stop();
    };
    EXPECT_TRUE(run.post("开"));
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(answers, std::vector<std::string> {"discarded"});
    EXPECT_TRUE(run.isStopped());
    const MachineState stopped = run.state();
    EXPECT_FALSE(run.post("关", [&](bool result) { answers.push_back(result ? "late applied" : "late refused"); }));
    EXPECT_EQ(answers.back(), "late refused");
    EXPECT_EQ(run.state(), stopped);
    // Its timer was cancelled with the stop.
    clock.advance(20s);
    EXPECT_EQ(run.nodeID("计"), "ZERO");
}

TEST_F(MachineRunTest, aTimerRepeatsWhileItsDomainStaysAtItsNodeAndStopsWhenItLeaves)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    EXPECT_TRUE(run.post("开"));
    clock.advance(4900ms);
    EXPECT_EQ(run.nodeID("计"), "ZERO");
    clock.advance(100ms);
    EXPECT_EQ(run.nodeID("计"), "ONE");
    clock.advance(5s);
    EXPECT_EQ(run.nodeID("计"), "TWO");
    clock.advance(4s);
    // Leaving the node cancels the timer, whose deadline was 1 s away.
    EXPECT_TRUE(run.post("关"));
    clock.advance(30s);
    EXPECT_EQ(run.nodeID("计"), "TWO");
}

TEST_F(MachineRunTest, theRestartRuleStartsARunningTimerAgain)
{
    MachineRun<TestAction> run(lamp(), QStringLiteral("Lamp"));
    run.restarts = [](const std::vector<TestAction>& actions) {
        std::set<std::string, std::less<>> restarted;
        if (!actions.empty() && actions.front() == TestAction::ring)
            restarted.insert("到点");
        return restarted;
    };
    EXPECT_TRUE(run.post("开"));
    clock.advance(4s);
    EXPECT_TRUE(run.post("闪")); // emits ring: the 5 s start again
    clock.advance(4s);
    EXPECT_EQ(run.nodeID("计"), "ZERO");
    EXPECT_TRUE(run.post("别的")); // no ring: the timer runs on
    clock.advance(1s);
    EXPECT_EQ(run.nodeID("计"), "ONE");
}

TEST_F(MachineRunTest, aTimerOfTheStartNodeIsArmedByTheFirstSuccessfulStep)
{
    MachineRun<TestAction> run(lamp(true), QStringLiteral("Lamp"));
    clock.advance(20s);
    EXPECT_EQ(run.nodeID("计"), "ZERO");
    EXPECT_FALSE(run.post("卡住")); // a failed step arms nothing
    clock.advance(20s);
    EXPECT_EQ(run.nodeID("计"), "ZERO");
    EXPECT_TRUE(run.post("别的")); // changes nothing, yet the timer upkeep runs
    clock.advance(5s);
    EXPECT_EQ(run.nodeID("计"), "ONE");
}

TEST_F(MachineRunTest, aReleasedRunsTimersNeverFire)
{
    auto run = std::make_unique<MachineRun<TestAction>>(lamp(), QStringLiteral("Lamp"));
    int reactions = 0;
    run->react = [&](const auto&, MachineState, MachineState) { ++reactions; };
    EXPECT_TRUE(run->post("开"));
    run.reset();
    clock.advance(10s);
    EXPECT_EQ(reactions, 1);
}

} // namespace
