// The app-wide runner's reactions against a fake camera runner and fake channels.
#include "Brimstow/Runners/CameraRunner.h"
#include "Brimstow/Runners/GlobalRunner.h"

#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using app::DownloadStop;
using app::GlobalRunner;
using In = machine::GlobalWords::Inputs;

namespace {

// Drives a real GlobalRunner through its state machine and checks what it does to its
// surroundings, which are recording fakes. FakeCameraRunner owns the runner under test and gives
// it the broadcasts, posts, channel building, open channels and download-hold model it works on. A
// test posts an input word to the machine, or asks for a channel, and then reads what the fakes
// wrote down. The records add up over a test, so an expected list names everything raised since
// its start.
class FakeModel final : public app::DownloadHolds {
public:
    bool downloadsHeld() const override { return held; }
    void setDownloadsHeld(bool value) override
    {
        held = value;
        // Counts writes that repeat the old value too, so a redundant write shows up even though
        // the flag looks the same.
        ++heldWrites;
    }
    void notifyDownloadStop(DownloadStop stop) override { notices.push_back(stop); }
    void clearDownloadStop() override { ++withdrawals; }

    bool held = false;
    int heldWrites = 0;
    std::vector<DownloadStop> notices;
    int withdrawals = 0;
};

class FakeChannel final : public app::ChannelRunner {
public:
    explicit FakeChannel(bool ended) : m_ended(ended)
    {
        // Reacting only counts, so a stepped channel does no real work. The lambda keeps this
        // object's address, so the channel must not move.
        m_run.react = [this](const auto&, machine::MachineState, machine::MachineState) { ++steps; };
    }
    app::MachineRun<machine::ChannelAction>& run() override { return m_run; }
    bool isEnded() const override { return m_ended; }

    int steps = 0;

private:
    app::MachineRun<machine::ChannelAction> m_run {machine::ChannelModel::machine(), QStringLiteral("Channel")};
    // Told by the test and independent of the node the channel's machine stands at.
    bool m_ended;
};

class FakeCameraRunner final : public app::CameraRunner {
public:
    FakeCameraRunner() : m_global(*this) {}

    void broadcast(std::string_view input) override
    {
        // Recorded before the hook runs, so whatever the hook triggers already finds this
        // broadcast in the list.
        broadcasts.emplace_back(input);
        if (onBroadcast)
            onBroadcast(input);
    }
    void post(const QUuid& camera, std::string_view input) override { posts.emplace_back(camera, std::string(input)); }
    std::vector<app::ChannelRunner*> channels() override
    {
        // Ended channels are listed as well, so leaving them out is up to the caller. The pointers
        // are borrowed from `open`, which keeps ownership.
        std::vector<app::ChannelRunner*> all;
        for (const auto& channel : open)
            all.push_back(channel.get());
        return all;
    }
    void buildChannel(const QUuid& camera, bool hotspot) override { built.emplace_back(camera, hotspot); }
    GlobalRunner& global() override { return m_global; }
    app::DownloadHolds* model() override { return modelGone ? nullptr : &fakeModel; }

    FakeModel fakeModel;
    // Makes model() answer null while fakeModel stays readable, so a test can still prove that
    // nothing reached it.
    bool modelGone = false;
    // Held by pointer so that a channel keeps its address when the vector grows.
    std::vector<std::unique_ptr<FakeChannel>> open;
    std::vector<std::string> broadcasts;
    std::function<void(std::string_view)> onBroadcast;
    std::vector<std::pair<QUuid, std::string>> posts;
    std::vector<std::pair<QUuid, bool>> built;

private:
    // Declared last: it is built after the model and the records it can reach through the runner,
    // and destroyed before them.
    GlobalRunner m_global;
};

const QUuid cameraA = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-000000000001}"));
const QUuid cameraB = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-000000000002}"));

class GlobalRunnerTest : public ::testing::Test {
protected:
    GlobalRunner& global() { return runner.global(); }
    std::string writeNode() { return global().run().nodeID(machine::GlobalWords::Domains::vaultWrite); }

    FakeCameraRunner runner;
};

TEST_F(GlobalRunnerTest, twoCamerasAskingAtOnceBothGetTheirChannelInOrder)
{
    // Both cameras learn that the vault is available inside the same step and ask for their
    // channels from inside it: the second request waits behind the first instead of replacing it.
    runner.onBroadcast = [&](std::string_view) {
        // The hotspot flags differ so that a mix-up between the two waiting requests would show in
        // the built list.
        global().requestChannel(cameraA, true);
        global().requestChannel(cameraB, false);
    };
    EXPECT_TRUE(global().run().post(In::available));
    EXPECT_EQ(runner.built, (std::vector<std::pair<QUuid, bool>> {{cameraA, true}, {cameraB, false}}));
    // Each request left the queue when its channel was built.
    EXPECT_TRUE(global().waiting().empty());
    EXPECT_TRUE(runner.posts.empty());
}

TEST_F(GlobalRunnerTest, aRequestTheMachineDoesNotTakeIsAnsweredWithTheFailureInput)
{
    // A stopped run refuses every later input, which forces the refusal this test needs.
    global().run().stop();
    global().requestChannel(cameraA, false);
    EXPECT_TRUE(runner.built.empty());
    // The refused request must leave the queue as well: the camera has been told of the failure
    // and must not count as waiting any more.
    EXPECT_TRUE(global().waiting().empty());
    EXPECT_EQ(runner.posts, (std::vector<std::pair<QUuid, std::string>> {{cameraA, "建立失败"}}));
}

TEST_F(GlobalRunnerTest, aGrantWithNoRequestBuildsNothing)
{
    // Posting the word directly bypasses requestChannel(), so the machine takes the step while no
    // camera is waiting.
    EXPECT_TRUE(global().run().post(In::requestChannel));
    EXPECT_TRUE(runner.built.empty());
    EXPECT_TRUE(runner.posts.empty());
}

TEST_F(GlobalRunnerTest, theVaultsAvailabilityGoesToEveryCamera)
{
    EXPECT_TRUE(global().run().post(In::available));
    EXPECT_TRUE(global().run().post(In::unavailable));
    EXPECT_EQ(runner.broadcasts, (std::vector<std::string> {"可用", "不可用"}));
}

TEST_F(GlobalRunnerTest, stopsAndRetriesOfTheVaultWrite)
{
    // One row is an input and what must hold after it. The rows build on each other, because a
    // single runner goes through the whole table.
    struct Step {
        const char* input;
        const char* node;
        bool held;
        std::vector<DownloadStop> notices; // every notice raised so far
        int withdrawals;
    };
    // The retry nodes remember the reason: outOfSpace from RETRY_FULL raises nothing new, while
    // cannotWrite from there does. Reaching NONE withdraws the notice and forgets the reason, so
    // the next cannotWrite is announced again although it was also the last reason, and the list
    // grows from two to three.
    const std::vector<Step> steps {
        {In::outOfSpace, "FULL", true, {DownloadStop::noSpace}, 0},
        {In::resume, "RETRY_FULL", false, {DownloadStop::noSpace}, 0},
        // The same reason again: held, no second notice.
        {In::outOfSpace, "FULL", true, {DownloadStop::noSpace}, 0},
        {In::requestChannel, "RETRY_FULL", false, {DownloadStop::noSpace}, 0},
        // The other reason from the retry: a new notice.
        {In::cannotWrite, "FAILED", true, {DownloadStop::noSpace, DownloadStop::cannotWrite}, 0},
        {In::resume, "RETRY_FAILED", false, {DownloadStop::noSpace, DownloadStop::cannotWrite}, 0},
        {In::written, "NONE", false, {DownloadStop::noSpace, DownloadStop::cannotWrite}, 1},
        {In::cannotWrite,
         "FAILED",
         true,
         {DownloadStop::noSpace, DownloadStop::cannotWrite, DownloadStop::cannotWrite},
         1},
        {In::noticeVoid,
         "NONE",
         false,
         {DownloadStop::noSpace, DownloadStop::cannotWrite, DownloadStop::cannotWrite},
         2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.input);
        EXPECT_TRUE(global().run().post(step.input));
        EXPECT_EQ(writeNode(), step.node);
        EXPECT_EQ(runner.fakeModel.held, step.held);
        EXPECT_EQ(runner.fakeModel.notices, step.notices);
        EXPECT_EQ(runner.fakeModel.withdrawals, step.withdrawals);
    }
}

TEST_F(GlobalRunnerTest, downloadsHeldIsWrittenOnlyWhenItChanges)
{
    // The first pause and available leave the flag false, and the second pause leaves it true, so
    // three of the six inputs write nothing.
    for (const char* input : {In::pause, In::available, In::outOfSpace, In::pause, In::resume, In::outOfSpace})
        EXPECT_TRUE(global().run().post(input)) << input;
    // false → true (FULL), true → false (RETRY_FULL), false → true (FULL again).
    EXPECT_EQ(runner.fakeModel.heldWrites, 3);
}

TEST_F(GlobalRunnerTest, withoutTheModelTheNoticesAreSkipped)
{
    runner.modelGone = true;
    // The step itself must still succeed: a missing model costs the side effects, not the
    // transition.
    EXPECT_TRUE(global().run().post(In::outOfSpace));
    EXPECT_TRUE(global().run().post(In::noticeVoid));
    EXPECT_TRUE(runner.fakeModel.notices.empty());
    EXPECT_EQ(runner.fakeModel.withdrawals, 0);
    EXPECT_EQ(runner.fakeModel.heldWrites, 0);
}

TEST_F(GlobalRunnerTest, pausingStopsTheCurrentWorkOfTheLiveChannelsOnly)
{
    // The live channel is at index 0 and the ended one at index 1.
    runner.open.push_back(std::make_unique<FakeChannel>(false));
    runner.open.push_back(std::make_unique<FakeChannel>(true));
    EXPECT_TRUE(global().run().post(In::pause));
    EXPECT_EQ(runner.open[0]->steps, 1);
    // The fake lists the ended channel too, so a zero here shows that the runner passed over it.
    EXPECT_EQ(runner.open[1]->steps, 0);
    // Already paused: no second stop.
    EXPECT_TRUE(global().run().post(In::pause));
    // The second pause is still taken by the machine, hence the true above, but it no longer
    // reaches the channel.
    EXPECT_EQ(runner.open[0]->steps, 1);
}

} // namespace
