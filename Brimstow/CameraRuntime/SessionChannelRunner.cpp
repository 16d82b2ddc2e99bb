/*
 * Drives the channel machine and carries out what it decides: requests, handed-back transactions
 * and job results are posted as inputs, and the actions that come back through react() answer a
 * waiting line, start a coroutine or cancel the session. A caller goes through request(), which
 * waits on a one-shot kept in m_waiting until answer() completes it, and gives the channel back
 * through finish(). Video reads first queue among themselves, because a line holds one waiter.
 * Once end() has set m_ended, nothing more is posted to the machine, and requests on lines other
 * than close are answered false.
 */
#include "Brimstow/CameraRuntime/SessionChannelRunner.h"

#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/ChannelWords.h"

#include <chrono>

namespace app {

using machine::ChannelAction;
using In = machine::ChannelWords::Inputs;

namespace {

std::string_view wantInput(SessionChannelRunner::Line line)
{
    // Only work and listing get here: request() grants close by itself and requestVideo() posts
    // wantRead, so whatever is not work can be taken as listing.
    return line == SessionChannelRunner::Line::work ? In::wantWork : In::wantListing;
}

std::string_view doneInput(SessionChannelRunner::Line line)
{
    switch (line) {
    case SessionChannelRunner::Line::work:
        return In::workDone;
    case SessionChannelRunner::Line::video:
        return In::videoDone;
    case SessionChannelRunner::Line::listing:
        return In::listingDone;
    case SessionChannelRunner::Line::close:
        return In::closeDone;
    }
    return In::workDone;
}

QString durationText(kit::BootTime::duration duration)
{
    // Going through double keeps the fraction: 1500 microseconds read as "1.500 ms", not as 1 ms.
    const double ms = std::chrono::duration<double, std::milli>(duration).count();
    return QString::number(ms, 'f', 3) + QStringLiteral(" ms");
}

} // namespace

std::string_view SessionChannelRunner::word(Line line)
{
    switch (line) {
    case Line::work:
        return machine::ChannelWords::Lines::work;
    case Line::video:
        return machine::ChannelWords::Lines::video;
    case Line::listing:
        return machine::ChannelWords::Lines::listing;
    case Line::close:
        return machine::ChannelWords::Lines::close;
    }
    return {};
}

std::shared_ptr<SessionChannelRunner> SessionChannelRunner::make(QUuid camera, std::shared_ptr<kit::PTPSession> session,
                                                                 bool overHotspot, Work work)
{
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<SessionChannelRunner> runner(
        new SessionChannelRunner(std::move(camera), std::move(session), std::move(work)));
    // The route is posted only once a shared_ptr owns the runner: the step may perform actions
    // that call shared_from_this(), which would throw inside the constructor.
    runner->m_run.post(overHotspot ? In::routeHotspot : In::routeLAN);
    return runner;
}

SessionChannelRunner::SessionChannelRunner(QUuid camera, std::shared_ptr<kit::PTPSession> session, Work work)
    : m_camera(std::move(camera)), m_session(std::move(session)), m_work(std::move(work)),
      m_run(machine::ChannelModel::machine(), QStringLiteral("Channel ") + cameraShortID(m_camera))
{
    Q_ASSERT(kit::isMainThread());
    // These inputs ask for and hand back a transaction on the three lines the machine grants. The
    // close line is not among them, as request() posts nothing for it.
    m_run.routine = {In::wantWork, In::workDone, In::wantRead, In::videoDone, In::wantListing, In::listingDone};
    // One action that grants a line or starts a session step is enough to name the timeout input;
    // a step with pick alone, for example, gives the empty set.
    m_run.restarts = [](const std::vector<ChannelAction>& actions) {
        for (const ChannelAction action : actions) {
            switch (action) {
            case ChannelAction::grantWork:
            case ChannelAction::grantVideo:
            case ChannelAction::grantListing:
            case ChannelAction::endHotspotPress:
            case ChannelAction::endHotspotRelease:
            case ChannelAction::closeSession:
                return std::set<std::string, std::less<>> {In::timeout};
            default:
                break;
            }
        }
        return std::set<std::string, std::less<>> {};
    };
    // A plain this is enough, since m_run is a member and its callback goes with the runner. A
    // shared_ptr here would be a cycle that keeps the runner alive for good.
    m_run.react = [this](const std::vector<ChannelAction>& actions, machine::MachineState, machine::MachineState now) {
        react(actions, now);
    };
}

SessionChannelRunner::~SessionChannelRunner() = default;

QString SessionChannelRunner::prefix() const
{
    return cameraPrefix(m_camera);
}

kit::Lane SessionChannelRunner::lane(Line line, kit::CancellationToken token)
{
    kit::Lane lane;
    // The closures carry the line, so whoever holds the lane need not know which one it is. The
    // token is copied into each request, so one lane can ask many times.
    lane.request = [self = shared_from_this(), line, token]() { return self->request(line, token); };
    lane.finished = [self = shared_from_this(), line](bool returned) { return self->finish(line, returned); };
    return lane;
}

QCoro::Task<bool> SessionChannelRunner::request(Line line, kit::CancellationToken token)
{
    Q_ASSERT(kit::isMainThread());
    // The coroutine frame holds the runner until the answer comes, even if the caller's lane is
    // dropped meanwhile.
    const std::shared_ptr<SessionChannelRunner> self = shared_from_this();
    // Close is used by the session steps, which the machine starts by its own actions. No action
    // grants this line, so a waiter stored for it would never be answered true.
    if (line == Line::close)
        co_return true;
    // The token counts for video reads only; the other lines ignore it.
    if (line == Line::video) {
        const bool granted = co_await requestVideo(std::move(token));
        co_return granted;
    }
    const kit::OneShot<bool> shot = ask(line, wantInput(line));
    const bool granted = co_await shot.wait();
    co_return granted;
}

kit::OneShot<bool> SessionChannelRunner::ask(Line line, std::string_view input)
{
    kit::OneShot<bool> shot;
    const std::uint64_t id = ++m_nextWaiter;
    // One waiter per line. The machine already waits to grant this line to the earlier request:
    // that one is refused, never left waiting, and the new one takes its place in the grant.
    if (const auto displaced = m_waiting.find(line); displaced != m_waiting.end()) {
        // The new waiter is in place before the old one is refused, so whatever the refused caller
        // does next finds the map settled. If request 7 waits and request 8 arrives, 7 gets false,
        // 8 takes the slot and no second input is posted.
        const kit::Completion<bool> completion = std::move(displaced->second.completion);
        displaced->second = Waiter {id, shot.completion()};
        completion.complete(false);
        return shot;
    }
    m_waiting.insert_or_assign(line, Waiter {id, shot.completion()});
    // The waiter is stored first: the step of this post can already grant or refuse it.
    if (m_ended || !m_run.post(input)) {
        // The post may already have answered and erased this waiter, and a later request may have
        // stored its own under the same line. The id tells them apart, so this call refuses only
        // the waiter it stored.
        const auto mine = m_waiting.find(line);
        if (mine != m_waiting.end() && mine->second.id == id) {
            const kit::Completion<bool> completion = std::move(mine->second.completion);
            m_waiting.erase(mine);
            completion.complete(false);
        }
    }
    return shot;
}

QCoro::Task<bool> SessionChannelRunner::requestVideo(kit::CancellationToken token)
{
    // Being woken is only a turn to try, not a grant. The loop tests the end and the line again,
    // because either may have changed between the wake and the resumption.
    for (;;) {
        if (m_ended)
            co_return false;
        // Both tests are needed: the machine must have no read in progress and no other read may
        // be waiting. Nothing suspends between this test and ask(), so a video read never
        // displaces another one there.
        if (m_run.nodeName(machine::ChannelWords::Domains::videoRead) == machine::ChannelWords::VideoRead::idle
            && !m_waiting.contains(Line::video)) {
            if (token.isCancelled()) {
                // This read may have used up a wake-up. Without passing it on, the reads queued
                // behind it could wait with the line idle.
                wakeNextVideo();
                co_return false;
            }
            const kit::OneShot<bool> shot = ask(Line::video, In::wantRead);
            // The callback holds the runner weakly, so a long-lived token does not keep it alive,
            // and hops to the main thread, as the machine may be posted to only there.
            const std::weak_ptr<SessionChannelRunner> weak = weak_from_this();
            kit::CancellationToken::Registration withdrawal = token.onCancel([weak] {
                kit::postToMain([weak] {
                    const std::shared_ptr<SessionChannelRunner> runner = weak.lock();
                    if (runner && !runner->m_ended)
                        runner->m_run.post(In::withdrawRead);
                });
            });
            const bool granted = co_await shot.wait();
            // The request has its answer, so a later cancel must no longer register as a
            // withdrawal.
            withdrawal.reset();
            if (granted && token.isCancelled()) {
                // The caller is gone and will not read: the line goes back at once.
                co_await finish(Line::video, true);
                co_return false;
            }
            co_return granted;
        }
        // Reads wait in order of arrival. With A reading and B and C queued, A's finish wakes B
        // alone, and C stays until B passes the turn on. A token cancelled in the queue is noticed
        // only after the wake.
        kit::OneShot<> turn;
        m_videoQueue.push_back(turn.completion());
        co_await turn.wait();
    }
}

QCoro::Task<> SessionChannelRunner::finish(Line line, bool ok)
{
    Q_ASSERT(kit::isMainThread());
    const std::shared_ptr<SessionChannelRunner> self = shared_from_this();
    // An answered transaction is reported by its line, but a missing answer is the same
    // cameraDropped for all lines, as it concerns the connection and not the line.
    if (!m_ended)
        m_run.post(ok ? doneInput(line) : std::string_view(In::cameraDropped));
    // The wake follows the post, so the woken read tests the video state after the machine has
    // taken this read's end.
    if (line == Line::video)
        wakeNextVideo();
    co_return;
}

void SessionChannelRunner::answer(Line line, bool granted)
{
    const auto found = m_waiting.find(line);
    if (found != m_waiting.end()) {
        // The entry is erased before the caller is told, so a request made in response finds the
        // line free. Without a waiter there is nothing to complete.
        const kit::Completion<bool> completion = std::move(found->second.completion);
        m_waiting.erase(found);
        completion.complete(granted);
    }
    // A refused read has no transaction to hand back, so the next one is woken here; after a
    // grant, finish() does it.
    if (!granted && line == Line::video)
        wakeNextVideo();
}

void SessionChannelRunner::wakeNextVideo()
{
    if (m_videoQueue.empty())
        return;
    // One read is woken at a time, since there is one waiter slot. It leaves the queue before it
    // is completed, so a nested wake cannot pick it again.
    const kit::Completion<> next = std::move(m_videoQueue.front());
    m_videoQueue.pop_front();
    next.complete();
}

void SessionChannelRunner::react(const std::vector<ChannelAction>& actions, machine::MachineState now)
{
    for (const ChannelAction action : actions)
        perform(action);
    // The test for rest comes after the actions, so grants and refusals of the last step reach
    // their waiters before end() answers the remaining ones false.
    if (!m_ended && machine::Machine<ChannelAction>::holds(m_run.machine().home, now))
        end();
}

void SessionChannelRunner::perform(ChannelAction action)
{
    switch (action) {
    case ChannelAction::pick:
        pick();
        return;
    case ChannelAction::startListing:
        // The shared_ptr passed along keeps the runner alive until the coroutine returns, even
        // when end() has run by then.
        kit::spawn(&SessionChannelRunner::runListing, shared_from_this(), false);
        return;
    case ChannelAction::startListingWithImport:
        kit::spawn(&SessionChannelRunner::runListing, shared_from_this(), true);
        return;
    case ChannelAction::grantWork:
        answer(Line::work, true);
        return;
    case ChannelAction::grantVideo:
        answer(Line::video, true);
        return;
    case ChannelAction::grantListing:
        answer(Line::listing, true);
        return;
    case ChannelAction::refuseWork:
        answer(Line::work, false);
        return;
    case ChannelAction::refuseVideo:
        answer(Line::video, false);
        return;
    case ChannelAction::refuseListing:
        answer(Line::listing, false);
        return;
    case ChannelAction::endHotspotPress:
        kit::spawn(&SessionChannelRunner::runSessionStep, shared_from_this(), SessionStep::press);
        return;
    case ChannelAction::endHotspotRelease:
        kit::spawn(&SessionChannelRunner::runSessionStep, shared_from_this(), SessionStep::release);
        return;
    case ChannelAction::closeSession:
        kit::spawn(&SessionChannelRunner::runSessionStep, shared_from_this(), SessionStep::close);
        return;
    case ChannelAction::cancelConnection:
        m_session->cancel();
        return;
    case ChannelAction::activity:
        if (m_work.activity)
            m_work.activity();
        return;
    case ChannelAction::dropped:
        if (m_work.tell)
            m_work.tell(machine::CameraWords::Inputs::dropped);
        return;
    }
}

void SessionChannelRunner::pick()
{
    // The number rises on each pick, also when no job is found, so a job left over from an earlier
    // pick can be recognised in runJob().
    ++m_piece;
    std::optional<Job> job = m_work.next ? m_work.next(lane(Line::work)) : std::nullopt;
    if (!job) {
        if (!m_ended)
            m_run.post(In::noWork);
        return;
    }
    // The machine hears of the work before the job starts, since the job may ask for its lane at
    // once and wantWork must not come first.
    if (!m_ended)
        m_run.post(In::hasWork);
    kit::spawn(&SessionChannelRunner::runJob, shared_from_this(), std::move(*job), m_piece);
}

QCoro::Task<> SessionChannelRunner::runJob(Job job, std::int64_t piece)
{
    try {
        co_await job();
    } catch (const kit::ChannelStopped&) {
        // The channel took the work back: nothing failed, and the channel goes on as it decided.
        co_return;
    } catch (const std::exception& error) {
        // A failed piece ends like a finished one, so the session goes on with the next piece.
        kit::appLog(prefix() + QStringLiteral(": work stopped: ") + errorText(error));
    }
    // A job can return after the channel has moved on. If job 4 ends when piece 5 has been picked,
    // 4 differs from 5 and nothing is posted, so job 5 is not taken for finished.
    if (piece == m_piece && !m_ended)
        m_run.post(In::workPieceDone);
}

QCoro::Task<> SessionChannelRunner::runListing(bool withImport)
{
    Listed listed;
    try {
        kit::Lane listingLane = lane(Line::listing);
        listed = co_await m_work.list(withImport, std::move(listingLane));
    } catch (const kit::ChannelStopped&) {
        // The channel took the listing back: nothing failed, and the channel goes on as it decided.
        co_return;
    } catch (const std::exception& error) {
        kit::appLog(prefix() + QStringLiteral(": listing the card failed: ") + errorText(error));
        if (!m_ended)
            m_run.post(In::listingPieceFailed);
        co_return;
    }
    // When the machine does not take the input, the result is dropped and the camera's machine is
    // told nothing.
    if (m_ended || !m_run.post(In::listingPieceDone))
        co_return;
    // The import is told before the listing result. With queued and backlog both true,
    // autoImported goes first and listedMissing second; with both false, listedComplete goes
    // alone.
    if (listed.queued)
        m_work.tell(machine::CameraWords::Inputs::autoImported);
    m_work.tell(listed.backlog ? machine::CameraWords::Inputs::listedMissing
                               : machine::CameraWords::Inputs::listedComplete);
}

QCoro::Task<> SessionChannelRunner::runSessionStep(SessionStep step)
{
    // No input is posted in this method. The outcome reaches the machine through the lane's
    // finished callback, and the handlers below only log.
    kit::Lane closeLane = lane(Line::close);
    try {
        switch (step) {
        case SessionStep::press:
            co_await m_session->endHotspot(2, std::move(closeLane));
            break;
        case SessionStep::release:
            co_await m_session->endHotspot(1, std::move(closeLane));
            kit::appLog(prefix() + QStringLiteral(": the camera ended its hotspot."));
            break;
        case SessionStep::close:
            co_await m_session->closeSession(std::move(closeLane));
            break;
        }
    } catch (const kit::CameraClosedConnection& error) {
        if (step == SessionStep::release)
            kit::appLog(prefix() + QStringLiteral(": the camera closed the connection while ending its hotspot."));
        else
            kit::appLog(prefix() + QStringLiteral(": ") + errorText(error));
    } catch (const kit::CancellationError&) {
        // The channel was let go while the step ran: nothing failed.
    } catch (const std::exception& error) {
        kit::appLog(prefix() + QStringLiteral(": ") + errorText(error));
    }
}

void SessionChannelRunner::end()
{
    Q_ASSERT(kit::isMainThread());
    if (m_ended)
        return;
    // The flag is set before anyone is answered, so callers that resume find the runner ended and
    // post nothing more.
    m_ended = true;
    m_run.stop();
    // The waiters are moved out first, so a resumed caller that touches m_waiting cannot disturb
    // this loop.
    std::map<Line, Waiter> waiting = std::exchange(m_waiting, {});
    for (auto& [line, waiter] : waiting)
        waiter.completion.complete(false);
    std::deque<kit::Completion<>> queued = std::exchange(m_videoQueue, {});
    // Queued reads get no answer here, only their turn: each goes round the loop in
    // requestVideo(), sees m_ended and returns false.
    for (const kit::Completion<>& waiter : queued)
        waiter.complete();
    const RoutineSteps& steps = m_run.routineSteps();
    kit::appLog(QStringLiteral("Channel ") + cameraShortID(m_camera) + QStringLiteral(": ended; ")
                + QString::number(steps.count) + QStringLiteral(" transaction steps, slowest ")
                + durationText(steps.slowest) + QStringLiteral("."));
    // The camera runner lets go of this runner when told, which must not happen inside the run's
    // own step: it hears of the end on the next turn.
    kit::postToMain([self = shared_from_this()] {
        if (self->m_work.ended)
            self->m_work.ended();
    });
}

} // namespace app
