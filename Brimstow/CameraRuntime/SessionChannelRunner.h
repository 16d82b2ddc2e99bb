#pragma once

#include "Brimstow/Runners/CameraRunner.h"
#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/Values/CardImport.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include "CameraMachine/Models/ChannelAction.h"

#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace app {

// The channel runner of one open camera session: it shares the session's one command channel
// among the download work, the video reads, the card listing and the closing through lanes, has
// the channel machine decide who is next, and carries out the machine's actions. It ends itself
// when the machine is back at rest. Main thread only; lanes and running jobs keep it alive.
class SessionChannelRunner final : public ChannelRunner, public std::enable_shared_from_this<SessionChannelRunner> {
public:
    enum class Line { work, video, listing, close };

    // One piece of work, run through the lane it was picked with.
    using Job = std::function<QCoro::Task<>()>;
    // What the card listing found: whether a shot on the card is not fully in the vault, and
    // whether the automatic import queued a new one.
    using Listed = CardImport;
    // What the runner asks of the camera runner and the model.
    struct Work {
        // The next piece of work of this camera, run through the lane; nothing when none is left.
        std::function<std::optional<Job>(kit::Lane)> next;
        // Lists the camera's card through the lane and records it, importing new shots when asked.
        std::function<QCoro::Task<Listed>(bool withImport, kit::Lane)> list;
        // Posts an input to this camera's machine.
        std::function<void(std::string_view)> tell;
        std::function<void()> activity;
        // The channel has ended: the camera runner forgets this runner and closes the channel.
        std::function<void()> ended;
    };

    static std::shared_ptr<SessionChannelRunner> make(QUuid camera, std::shared_ptr<kit::PTPSession> session,
                                                      bool overHotspot, Work work);
    ~SessionChannelRunner() override;
    SessionChannelRunner(const SessionChannelRunner&) = delete;
    SessionChannelRunner& operator=(const SessionChannelRunner&) = delete;

    static std::string_view word(Line line);

    // Asks for the command channel for one transaction: true once granted, false when refused or
    // once the runner has ended. A video read whose `token` is cancelled while it waits withdraws.
    QCoro::Task<bool> request(Line line, kit::CancellationToken token = {});
    // Hands the channel back after a transaction: `ok` when the camera answered.
    QCoro::Task<> finish(Line line, bool ok);
    // A lane of one line; it keeps the runner alive.
    kit::Lane lane(Line line, kit::CancellationToken token = {});

    // Ends the runner: the run stops, every waiting request is answered false, the summary line is
    // written and the camera runner told. Later calls do nothing.
    void end();

    MachineRun<machine::ChannelAction>& run() override { return m_run; }
    bool isEnded() const override { return m_ended; }
    const QUuid& camera() const { return m_camera; }
    const std::shared_ptr<kit::PTPSession>& session() const { return m_session; }

private:
    struct Waiter {
        std::uint64_t id = 0;
        kit::Completion<bool> completion;
    };

    SessionChannelRunner(QUuid camera, std::shared_ptr<kit::PTPSession> session, Work work);

    QCoro::Task<bool> requestVideo(kit::CancellationToken token);
    // Stores a waiter for the line and posts `input`; answers it false at once when the post is
    // not taken. The returned one-shot is what the caller waits on.
    kit::OneShot<bool> ask(Line line, std::string_view input);
    void answer(Line line, bool granted);
    void wakeNextVideo();

    void react(const std::vector<machine::ChannelAction>& actions, machine::MachineState now);
    void perform(machine::ChannelAction action);
    void pick();
    QCoro::Task<> runJob(Job job, std::int64_t piece);
    QCoro::Task<> runListing(bool withImport);
    enum class SessionStep { press, release, close };
    QCoro::Task<> runSessionStep(SessionStep step);

    QString prefix() const;

    QUuid m_camera;
    std::shared_ptr<kit::PTPSession> m_session;
    Work m_work;
    MachineRun<machine::ChannelAction> m_run;
    std::map<Line, Waiter> m_waiting;
    std::deque<kit::Completion<>> m_videoQueue;
    std::int64_t m_piece = 0;
    bool m_ended = false;
    std::uint64_t m_nextWaiter = 0;
};

} // namespace app
