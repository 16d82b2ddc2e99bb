// The channel runner over the real channel machine: grants and refusals of the four lines, the
// video queue, picks and listings, the time-out's restarts in virtual time, drops and the end.
#include "Brimstow/CameraRuntime/SessionChannelRunner.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelWords.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using app::SessionChannelRunner;
using Line = SessionChannelRunner::Line;
using In = machine::ChannelWords::Inputs;
using Dn = machine::ChannelWords::Domains;
using testsupport::waitUntil;
using namespace std::chrono_literals;

namespace {

// Log lines name a camera by the first eight hex digits of its identifier in capitals, so the
// tests below look for 0A1B2C3D in the output.
const QUuid camera = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001"));

// Lets every posted event and spawned task run.
void settle()
{
    // One pass is not enough, because a resumed task can post further events that a later pass has
    // to run. The passes do not wait for timers or sockets, so tests that use a real connection
    // wait with waitUntil instead.
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A request started as a task, its answer read once it ended.
struct Asked {
    // The slot is shared with the spawned task, so the task can still write to it after the test
    // has let its copy go. An empty optional means that the request is still waiting.
    std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
};

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle while it is suspended.
QCoro::Task<> askInto(std::shared_ptr<SessionChannelRunner> runner, Line line, kit::CancellationToken token,
                      std::shared_ptr<std::optional<bool>> answer)
{
    // The slot is filled after the wait and not before, which lets a test tell a waiting request
    // from a refused one.
    const bool granted = co_await runner->request(line, std::move(token));
    *answer = granted;
}

// What the runner's callbacks report and what they are to answer. The callbacks reach it through
// the fixture, so a test with several cases can assign a fresh Recorder before it starts the next
// runner.
struct Recorder {
    std::vector<std::string> told;
    int activities = 0;
    int ended = 0;
    // A pick that finds no work adds its lane too, so the size is the number of picks made and not
    // of jobs run.
    std::vector<kit::Lane> lanes; // lanes handed to picks
    std::vector<SessionChannelRunner::Job> jobs;
    // What the next picks find; an empty entry is "no work".
    std::vector<std::optional<SessionChannelRunner::Job>> picks;
    // Left empty, the listing completes its transaction and then fails with a ProtocolError.
    std::optional<SessionChannelRunner::Listed> listed;
    std::shared_ptr<std::optional<kit::Lane>> listingLane = std::make_shared<std::optional<kit::Lane>>();
};

class ChannelRunnerTest : public ::testing::Test {
protected:
    // Installed before a runner exists, so the channel's time-out counts in virtual time and moves
    // when a test advances the clock.
    ChannelRunnerTest() { kit::Clock::use(&clock); }
    ~ChannelRunnerTest() override
    {
        // A listing still held at the gate has to go on to its end before the fixture's members
        // are destroyed. Some tests have opened the gate already, in which case this is a second
        // completion.
        listingOpen.complete();
        if (runner && !runner->isEnded())
            runner->end();
        // The tasks released by the end must run while the record and the clock they use still
        // exist. The runner goes next, and the clock is uninstalled last.
        settle();
        runner.reset();
        kit::Clock::use(nullptr);
    }

    // Builds a runner whose callbacks write to `record` and makes it the fixture's current one. A
    // test that calls this again ends and settles the earlier runner first, since both would
    // report to the same record.
    std::shared_ptr<SessionChannelRunner> start(bool overHotspot = false,
                                                std::shared_ptr<kit::PTPSession> connected = nullptr)
    {
        SessionChannelRunner::Work work;
        work.next = [this](kit::Lane lane) -> std::optional<SessionChannelRunner::Job> {
            // The lane is stored before the job is handed out, because a job finds its lane by the
            // number of its pick when it is run.
            record.lanes.push_back(lane);
            if (record.picks.empty())
                return std::nullopt;
            // An entry is used up even when it is empty, so an empty entry makes this pick find no
            // work and leaves the later entries for the next picks.
            std::optional<SessionChannelRunner::Job> next = record.picks.front();
            record.picks.erase(record.picks.begin());
            return next;
        };
        work.list = [this](bool, kit::Lane lane) {
            // Read when the listing starts, so a test must set holdListing before it posts the
            // input that starts one.
            if (holdListing)
                return heldListing(std::move(lane), listingGate);
            return listing(std::move(lane), record.listed);
        };
        work.tell = [this](std::string_view input) { record.told.emplace_back(input); };
        work.activity = [this] { ++record.activities; };
        work.ended = [this] { ++record.ended; };
        // Without a session from the test, the runner gets one that the fixture does not connect.
        // That is enough for the tests of grants and queues, which call request and finish
        // themselves and send nothing to a camera.
        session = connected ? std::move(connected)
                            : std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), 9, QStringLiteral("guid"));
        runner = SessionChannelRunner::make(camera, session, overHotspot, std::move(work));
        return runner;
    }

    // A listing that asks the lane once and then succeeds with `listed`, or fails without it.
    static QCoro::Task<SessionChannelRunner::Listed> listing(kit::Lane lane,
                                                             std::optional<SessionChannelRunner::Listed> listed)
    {
        const bool granted = co_await lane.request();
        // A refusal is thrown as ChannelStopped, which keeps it apart from the ProtocolError of a
        // listing that ran and found bad content.
        if (!granted)
            throw kit::ChannelStopped();
        // The transaction is reported as successful even if the listing fails next: the fault is
        // then in the content and not in the connection, and finishing with false would drop the
        // channel.
        co_await lane.finished(true);
        if (!listed)
            throw kit::ProtocolError(QStringLiteral("The listing does not add up."));
        co_return *listed;
    }

    // A listing that takes the channel and keeps it until `gate` opens.
    static QCoro::Task<SessionChannelRunner::Listed> heldListing(kit::Lane lane, kit::OneShot<> gate)
    {
        const bool granted = co_await lane.request();
        if (!granted)
            throw kit::ChannelStopped();
        // The lane is granted but not finished here, so the channel stays in LIST and other
        // requests have to wait until the gate opens.
        co_await gate.wait();
        co_await lane.finished(true);
        co_return SessionChannelRunner::Listed {};
    }

    // Has a listing hold the channel.
    void holdChannelWithListing()
    {
        // The flag stays set for the rest of the test; opening the gate through listingOpen is
        // what frees the channel.
        holdListing = true;
        runner->run().post(In::list);
        settle();
        ASSERT_EQ(node(Dn::channel), "LIST");
    }

    // Starts a request and gives it time to be answered. If the slot is still empty on return, the
    // request is waiting behind something; a grant or refusal given at once is already in it.
    Asked ask(Line line, kit::CancellationToken token = {})
    {
        Asked asked;
        kit::spawn(askInto, runner, line, std::move(token), asked.answer);
        settle();
        return asked;
    }

    // Reports the end of a granted line's transaction and settles, so a waiter that gets the freed
    // channel has its answer on return. With `ok` false the transaction failed on the connection.
    void finish(Line line, bool ok = true)
    {
        auto done = [this, line, ok] { return runner->finish(line, ok); };
        runTask(done);
        settle();
    }

    // Reads the current runner, so it follows the latest start(). The state can still be read
    // after the runner ended, until the pointer is reset.
    const std::string& node(const char* domain) { return runner->run().nodeID(domain); }

    // Members are destroyed in reverse order, so the clock and the record outlive the runner whose
    // callbacks use them. listingOpen is made from listingGate and must stay declared after it.
    kit::VirtualClock clock;
    Recorder record;
    bool holdListing = false;
    kit::OneShot<> listingGate;
    kit::Completion<> listingOpen = listingGate.completion();
    std::shared_ptr<kit::PTPSession> session;
    std::shared_ptr<SessionChannelRunner> runner;
};

// A job that asks its lane once, finishes and then ends as `outcome` says.
QCoro::Task<> oneTransaction(kit::Lane lane, std::string outcome)
{
    // A refused job leaves by ChannelStopped, while the "fails" outcome throws after a successful
    // finish, so the piece of work fails and the channel stays usable.
    const bool granted = co_await lane.request();
    if (!granted)
        throw kit::ChannelStopped();
    co_await lane.finished(true);
    if (outcome == "fails")
        throw kit::ProtocolError(QStringLiteral("The camera refused the read."));
}

// The job of the pick numbered `pick` (from 0), run through that pick's lane.
SessionChannelRunner::Job job(Recorder& record, size_t pick, std::string outcome)
{
    // The lane is looked up when the job runs, since it does not exist yet when the test queues
    // the job. `at` throws if the pick number does not match the order of the picks.
    return [&record, pick, outcome]() { return oneTransaction(record.lanes.at(pick), outcome); };
}

// A job that asks its lane once and ends normally whatever the answer.
QCoro::Task<> askOnce(kit::Lane lane)
{
    // The refusal is dropped on purpose: the piece then ends normally, where oneTransaction would
    // end with ChannelStopped.
    co_await lane.request();
}

// A job that asks its lane once and keeps the answer.
QCoro::Task<> askOnceInto(kit::Lane lane, std::shared_ptr<std::optional<bool>> answer)
{
    *answer = co_await lane.request();
}

QCoro::Task<> waitFor(kit::OneShot<> gate)
{
    co_await gate.wait();
}

TEST_F(ChannelRunnerTest, theRouteIsTheFirstInput)
{
    for (const bool hotspot : {true, false}) {
        start(hotspot);
        EXPECT_EQ(node(Dn::route), hotspot ? "AP" : "LAN");
        runner->end();
        settle();
    }
}

TEST_F(ChannelRunnerTest, theCloseLineIsGrantedAtOnceAndItsFinishPostsItsCompletion)
{
    start();
    // A copy of the whole state, so the comparisons below would show a change in any domain and
    // not just in the channel's.
    const machine::MachineState before = runner->run().state();
    const Asked close = ask(Line::close);
    EXPECT_EQ(*close.answer, true);
    EXPECT_EQ(runner->run().state(), before);
    // Nothing holds the channel for closing, so the completion is stepped and changes nothing.
    finish(Line::close);
    EXPECT_EQ(runner->run().state(), before);
}

TEST_F(ChannelRunnerTest, aRequestAfterTheRunStoppedOrTheRunnerEndedIsRefusedAtOnce)
{
    start();
    runner->run().stop();
    for (const Line line : {Line::work, Line::listing}) {
        const Asked asked = ask(line);
        // An empty optional does not equal false, so this check also fails for a request that was
        // left waiting.
        EXPECT_EQ(*asked.answer, false);
    }
    // The first loop ran with the machine stopped and the runner not yet ended by the test; from
    // here the refusals come from an ended runner, for the video line too.
    runner->end();
    settle();
    for (const Line line : {Line::work, Line::listing, Line::video}) {
        const Asked asked = ask(line);
        EXPECT_EQ(*asked.answer, false);
    }
    EXPECT_EQ(record.ended, 1);
}

TEST_F(ChannelRunnerTest, workIsPickedGrantedAndCountedAndTheEndLineSumsTheRoutineSteps)
{
    start();
    record.picks.push_back(job(record, 0, "succeeds"));
    runner->run().post(In::startWork);
    // Posting steps the machine at once, while the job itself runs in the settle below; checked
    // after it, the node would be IDLE already.
    EXPECT_EQ(node(Dn::work), "RUN");
    settle();
    // The job asked, was granted, finished, and the piece's end moved the work to the next pick.
    EXPECT_EQ(record.lanes.size(), 2u);
    // Pick 0 found the job and pick 1 found an empty list, which gives two lanes and brings the
    // work back to IDLE.
    EXPECT_EQ(node(Dn::work), "IDLE");
    EXPECT_EQ(record.activities, 1);
    EXPECT_EQ(runner->run().routineSteps().count, 2);

    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->run().post(In::stopWork);
        runner->run().post(In::cameraDropped);
        settle();
    });
    EXPECT_TRUE(runner->isEnded());
    // The slowest time varies from run to run, so the line is matched up to that number and its
    // unit is checked separately.
    EXPECT_TRUE(said.contains("Channel 0A1B2C3D: ended; 2 transaction steps, slowest ")) << said.toStdString();
    EXPECT_TRUE(said.contains(" ms.")) << said.toStdString();
    EXPECT_EQ(record.told, (std::vector<std::string> {machine::CameraWords::Inputs::dropped}));
    EXPECT_EQ(record.ended, 1);
}

TEST_F(ChannelRunnerTest, aFailedPieceIsLoggedAndEndsLikeAFinishedOne)
{
    start();
    record.picks.push_back(job(record, 0, "fails"));
    record.picks.push_back(job(record, 1, "succeeds"));
    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->run().post(In::startWork);
        settle();
    });
    EXPECT_TRUE(said.contains("Camera 0A1B2C3D: work stopped: The camera refused the read.")) << said.toStdString();
    // The failed piece ended, so the next was picked and ran; the third pick found nothing.
    EXPECT_EQ(record.lanes.size(), 3u);
    // The failed piece counts as activity as well, because its transaction had finished before the
    // error was thrown.
    EXPECT_EQ(record.activities, 2);
    EXPECT_EQ(node(Dn::work), "IDLE");
}

TEST_F(ChannelRunnerTest, aPieceThatEndsAfterANewerPickPostsNothing)
{
    start();
    // The first piece is told to stop before it asks; its refused request starts a new pick, and
    // it then ends normally while the second piece still runs.
    record.picks.push_back(SessionChannelRunner::Job([this] { return askOnce(record.lanes.at(0)); }));
    // The gate is not opened during the checks, so the second piece keeps running and the work
    // must stay in RUN.
    kit::OneShot<> gate;
    const kit::Completion<> open = gate.completion();
    record.picks.push_back(SessionChannelRunner::Job([gate] { return waitFor(gate); }));
    runner->run().post(In::startWork);
    // Posted before the event loop turns, so the stop reaches the machine before the first job has
    // asked for its lane.
    runner->run().post(In::stopCurrent);
    EXPECT_EQ(node(Dn::work), "STOP");
    settle();
    EXPECT_EQ(record.lanes.size(), 2u);
    // Had the end of the first piece been posted as the end of the second, the work would have
    // left RUN and a third lane could have been picked.
    EXPECT_EQ(node(Dn::work), "RUN");
    // The first request was refused and the second piece asks for nothing, so no transaction took
    // place.
    EXPECT_EQ(record.activities, 0);
}

TEST_F(ChannelRunnerTest, aSecondWorkRequestRefusesTheWaitingOneAndTakesItsGrant)
{
    start();
    // The read occupies the channel, so the work requests below have to wait instead of being
    // granted at once.
    const Asked video = ask(Line::video);
    ASSERT_EQ(*video.answer, true);
    // The first piece asks and waits behind the video read.
    const Asked first;
    record.picks.push_back(
        SessionChannelRunner::Job([this, answer = first.answer] { return askOnceInto(record.lanes.at(0), answer); }));
    runner->run().post(In::startWork);
    settle();
    ASSERT_EQ(node(Dn::work), "WAIT");
    ASSERT_FALSE(first.answer->has_value());
    // This request goes straight to the runner and not through a pick, so the number of lanes
    // stays at one.
    const Asked second = ask(Line::work);
    // The displaced waiter is answered with a refusal before the second takes its place.
    EXPECT_EQ(*first.answer, false);
    EXPECT_FALSE(second.answer->has_value());
    // Freeing the channel grants the work that waits, and the grant must reach the second request,
    // which now holds the waiter's place.
    finish(Line::video);
    EXPECT_EQ(*second.answer, true);
    EXPECT_EQ(node(Dn::work), "BUSY");
    // The refused first piece ended silently: nothing was picked after it.
    EXPECT_EQ(record.lanes.size(), 1u);
}

TEST_F(ChannelRunnerTest, aFreedChannelGoesToTheListingThenAVideoReadThenTheWork)
{
    start();
    const Asked first = ask(Line::video);
    ASSERT_EQ(*first.answer, true);
    // Behind the running read: a piece of work, a listing and a second read all wait.
    const Asked work;
    // The job writes to the slot of `work`, so the test sees the answer of a request that was made
    // through a pick.
    record.picks.push_back(
        SessionChannelRunner::Job([this, answer = work.answer] { return askOnceInto(record.lanes.at(0), answer); }));
    runner->run().post(In::startWork);
    holdListing = true;
    runner->run().post(In::list);
    const Asked second = ask(Line::video);
    ASSERT_EQ(node(Dn::work), "WAIT");
    ASSERT_EQ(node(Dn::listing), "WAIT");
    ASSERT_FALSE(second.answer->has_value());

    finish(Line::video);
    // The held listing stops the sequence here, which lets the test see that the read and the work
    // are still waiting. Opening the gate passes the channel to the read, and finishing that
    // passes it to the work.
    EXPECT_EQ(node(Dn::channel), "LIST");
    EXPECT_FALSE(second.answer->has_value());
    EXPECT_FALSE(work.answer->has_value());
    listingOpen.complete();
    settle();
    EXPECT_EQ(node(Dn::channel), "VIDEO");
    EXPECT_EQ(*second.answer, true);
    EXPECT_FALSE(work.answer->has_value());
    finish(Line::video);
    EXPECT_EQ(node(Dn::channel), "WORK");
    EXPECT_EQ(*work.answer, true);
}

TEST_F(ChannelRunnerTest, videoReadsLineUpBehindTheRunningOne)
{
    start();
    const Asked running = ask(Line::video);
    EXPECT_EQ(*running.answer, true);
    EXPECT_EQ(node(Dn::videoRead), "BUSY");
    const Asked second = ask(Line::video);
    const Asked third = ask(Line::video);
    EXPECT_FALSE(second.answer->has_value());
    EXPECT_FALSE(third.answer->has_value());
    // One finish grants one read: the second gets the channel, and the third waits until the
    // second is finished.
    finish(Line::video);
    EXPECT_EQ(*second.answer, true);
    EXPECT_FALSE(third.answer->has_value());
    finish(Line::video);
    EXPECT_EQ(*third.answer, true);
    finish(Line::video);
    EXPECT_EQ(node(Dn::videoRead), "IDLE");
}

TEST_F(ChannelRunnerTest, aCancelledVideoReadWithdrawsOrWakesTheNext)
{
    start();
    // With a listing on the channel, the read gets as far as asking the machine and waits there in
    // WAIT. Cancelling it must withdraw that request, which the return to IDLE shows.
    holdChannelWithListing();
    kit::CancellationSource waiting;
    const Asked read = ask(Line::video, waiting.token());
    EXPECT_EQ(node(Dn::videoRead), "WAIT");
    waiting.cancel();
    settle();
    EXPECT_EQ(*read.answer, false);
    EXPECT_EQ(node(Dn::videoRead), "IDLE");
    listingOpen.complete();
    settle();
    // The second part needs a free channel, so that its first read is granted and the later ones
    // queue behind it.
    ASSERT_EQ(node(Dn::channel), "FREE");

    // Cancelled before it asked: refused, and the next queued read is woken.
    const Asked busy = ask(Line::video);
    EXPECT_EQ(*busy.answer, true);
    kit::CancellationSource early;
    const Asked queued = ask(Line::video, early.token());
    const Asked next = ask(Line::video);
    early.cancel();
    finish(Line::video);
    EXPECT_EQ(*queued.answer, false);
    // The refused read uses up no turn. Without the wake, this slot would stay empty, as no
    // running read would be left to pass the line on.
    EXPECT_EQ(*next.answer, true);
}

TEST_F(ChannelRunnerTest, aGrantedVideoReadWhoseCallerWasCancelledHandsTheLineBack)
{
    start();
    holdChannelWithListing();
    kit::CancellationSource source;
    const Asked read = ask(Line::video, source.token());
    ASSERT_EQ(node(Dn::videoRead), "WAIT");
    // The listing's transaction completes and the read is granted; its caller is cancelled before
    // it resumes.
    runner->run().post(In::listingDone);
    // The grant is in the machine already, but the waiting task has not resumed. The input was
    // posted directly, so the listing task itself still stands at its gate until the fixture opens
    // it.
    ASSERT_EQ(node(Dn::videoRead), "BUSY");
    source.cancel();
    settle();
    EXPECT_EQ(*read.answer, false);
    EXPECT_EQ(node(Dn::videoRead), "IDLE");
    // If the refused caller kept its grant, the channel would stay taken by a read that nobody
    // finishes.
    EXPECT_EQ(node(Dn::channel), "FREE");
}

TEST_F(ChannelRunnerTest, aListingTellsTheCameraWhatItFound)
{
    struct Case {
        std::optional<SessionChannelRunner::Listed> listed;
        std::vector<std::string> told;
        const char* logged;
    };
    using Words = machine::CameraWords::Inputs;
    const std::vector<Case> cases {
        {SessionChannelRunner::Listed {true, true}, {Words::autoImported, Words::listedMissing}, nullptr},
        {SessionChannelRunner::Listed {false, false}, {Words::listedComplete}, nullptr},
        {std::nullopt, {Words::dropped}, "Camera 0A1B2C3D: listing the card failed: The listing does not add up."},
    };
    // The whole list of inputs is compared, so order counts: with {true, true} the import is told
    // before the missing files. The runner is ended after each case so that it cannot write to the
    // next record.
    for (const Case& c : cases) {
        record = Recorder {};
        record.listed = c.listed;
        start();
        const QByteArray said = testsupport::standardOutputOf([&] {
            runner->run().post(In::listWithImport);
            settle();
        });
        EXPECT_EQ(record.told, c.told);
        EXPECT_EQ(node(Dn::listing), "IDLE");
        if (c.logged) {
            EXPECT_TRUE(said.contains(c.logged)) << said.toStdString();
        }
        runner->end();
        settle();
    }
}

TEST_F(ChannelRunnerTest, theRestartRuleNamesTheTimeOutForGrantsAndClosingSteps)
{
    using A = machine::ChannelAction;
    start();
    for (const A action :
         {A::grantWork, A::grantVideo, A::grantListing, A::endHotspotPress, A::endHotspotRelease, A::closeSession})
        EXPECT_EQ(runner->run().restarts({A::activity, action}), (std::set<std::string, std::less<>> {In::timeout}));
    // `activity` alone restarts nothing, so the time-out named for the pairs above comes from the
    // other action in the pair.
    for (const A action : {A::pick, A::refuseWork, A::refuseVideo, A::cancelConnection, A::dropped, A::activity})
        EXPECT_TRUE(runner->run().restarts({action}).empty());
}

TEST_F(ChannelRunnerTest, aStepWithoutGrantLeavesTheTimeOutRunning)
{
    start();
    const Asked video = ask(Line::video);
    ASSERT_EQ(*video.answer, true);
    clock.advance(20s);
    // A listing asks and waits: its step leaves the channel's countdown alone.
    record.listed = SessionChannelRunner::Listed {};
    runner->run().post(In::list);
    settle();
    EXPECT_EQ(node(Dn::listing), "WAIT");
    // This makes 29 s since the read was granted, and the channel still holds. The next 2 s make
    // 31 s and pass the limit. If the listing's request had restarted the countdown, just 11 s of
    // it would have gone by then.
    clock.advance(9s);
    EXPECT_EQ(node(Dn::channel), "VIDEO");
    clock.advance(2s);
    EXPECT_EQ(node(Dn::channel), "TIMEOUT");
    EXPECT_EQ(record.told.back(), machine::CameraWords::Inputs::dropped);
}

TEST_F(ChannelRunnerTest, aTransactionThatFailsOnTheConnectionDropsTheChannel)
{
    start();
    const Asked video = ask(Line::video);
    ASSERT_EQ(*video.answer, true);
    // A transaction that fails on the connection ends the whole runner, unlike a piece of work or
    // a listing that throws after finishing with true.
    finish(Line::video, false);
    EXPECT_EQ(node(Dn::channel), "DROPPED");
    EXPECT_TRUE(runner->isEnded());
    EXPECT_EQ(record.ended, 1);
}

TEST_F(ChannelRunnerTest, endingAnswersEveryWaiterAndEveryQueuedRead)
{
    start();
    const Asked video = ask(Line::video);
    ASSERT_EQ(*video.answer, true);
    // The two waiters differ: this read queues behind the running one, while the work request
    // waits for the channel. Both must be answered, or their tasks would stay suspended.
    const Asked queued = ask(Line::video);
    const Asked work = ask(Line::work);
    runner->end();
    settle();
    EXPECT_EQ(*queued.answer, false);
    EXPECT_EQ(*work.answer, false);
    EXPECT_EQ(record.ended, 1);
    // Ending twice is allowed, and the `ended` callback is not called a second time.
    runner->end();
    settle();
    EXPECT_EQ(record.ended, 1);
}

} // namespace

namespace {

TEST_F(ChannelRunnerTest, closingEndsTheHotspotFirstOverItThenClosesTheSessionAgainstTheEmulator)
{
    // The emulator drops the connection as its access point ends, as the camera does.
    struct Case {
        bool hotspot;
        // Over the hotspot the connection is gone after the second 0x9207, so no 0x1003 follows;
        // off the hotspot 0x1003 is the one closing operation expected.
        std::vector<std::string> operations;
        const char* channel;
        const char* line;
    };
    const std::vector<Case> cases {
        {true,
         {"0x9207", "0x9207"},
         "DROPPED",
         "Camera 0A1B2C3D: the camera closed the connection while ending its hotspot."},
        {false, {"0x1003"}, "CLOSED", nullptr},
    };
    for (const Case& c : cases) {
        // The card is declared before the emulator that serves it, so it is removed after the
        // emulator has stopped.
        testsupport::CardFolder card;
        testsupport::CameraEmulator emulator({card.path()});
        auto connected =
            std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), emulator.port(), testsupport::testGUID);
        // The runner takes the session as it is given, so it has to be connected before start().
        runTask([&] { return testsupport::connectSession(*connected); });
        record = Recorder {};
        start(c.hotspot, connected);
        const QByteArray said = testsupport::standardOutputOf([&] {
            runner->run().post(In::closeChannel);
            // The closing steps go over a real socket, so the test waits for the runner's end
            // instead of settling. The virtual clock is not advanced here, so the channel's
            // time-out does not cut the close short.
            EXPECT_TRUE(waitUntil([&] { return record.ended == 1; }));
        });
        EXPECT_EQ(node(Dn::channel), c.channel);
        EXPECT_EQ(node(Dn::closing), "DONE");
        EXPECT_TRUE(connected->isClosing());
        std::vector<std::string> operations;
        std::vector<qint64> values;
        for (const QJsonObject& operation : emulator.operations()) {
            const std::string op = operation[QStringLiteral("op")].toString().toStdString();
            // The emulator also lists the operations from connecting. Both closing codes are kept
            // in either case, so one that does not belong there makes the comparison fail.
            if (op == "0x9207" || op == "0x1003")
                operations.push_back(op);
        }
        EXPECT_EQ(operations, c.operations);
        if (c.line) {
            EXPECT_TRUE(said.contains(c.line)) << said.toStdString();
        }
        // The dropped connection is the expected end of the hotspot and must not be logged as a
        // failure to end it.
        EXPECT_EQ(said.contains(": Ending the camera's hotspot failed"), false) << said.toStdString();
        // The runner is let go while this case's emulator still exists. After the last case the
        // pointer is null, which the fixture's destructor checks for.
        runner.reset();
    }
}

} // namespace
