#pragma once

#include "Brimstow/Runners/MachineRun.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/Cancellation.h"

#include "CameraMachine/Models/RelaunchAction.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class InstanceLock;
}

namespace app {

// Restarts the application: marks this copy as ending in the single-instance file, opens a new
// copy of the program, watches every 0.1 s until that copy runs and then quits this one, still
// marked, so the newcomer waits for it and takes the single-instance lock once it is gone; after
// 10 s without one it gives up, clears the mark and stays. The relaunch machine decides; the
// runner opens, watches and quits. Main thread only.
class RelaunchRunner final : public QObject {
    Q_OBJECT

public:
    // What the runner does to the system; the blocking ones run off the main thread.
    struct Services {
        // Marks this copy as ending in the single-instance file, or clears the mark. Blocks.
        std::function<void(bool ending)> markEnding;
        // Opens a new copy of the program; the system's description when it cannot. Blocks.
        std::function<std::optional<QString>()> openNewCopy;
        // Whether the copy the last successful open started runs this program. Only that copy
        // counts: another one of the same user (a test's, one with another home or session) holds
        // a single-instance lock of its own and never takes this one over.
        std::function<bool()> newCopyRunning;
        // Asks the application to terminate through its normal path.
        std::function<void()> quit;
    };

    // The system's services: `program` (the application's own executable) started anew without
    // arguments, /proc for the process it started, the application's quit, and the mark in `lock`
    // (which must outlive the runner).
    static Services systemServices(kit::InstanceLock& lock, QString program);

    explicit RelaunchRunner(Services services);
    ~RelaunchRunner() override;

    MachineRun<machine::RelaunchAction>& stepper() { return m_stepper; }
    bool isWatching() const { return m_watch != nullptr; }

private:
    bool isWaiting() const;
    void react(const std::vector<machine::RelaunchAction>& actions, machine::MachineState old,
               machine::MachineState now);
    static QCoro::Task<> watch(QPointer<RelaunchRunner> self, kit::CancellationToken token);
    static QCoro::Task<> open(QPointer<RelaunchRunner> self, Services services, std::shared_ptr<kit::AsyncMutex> marks,
                              std::shared_ptr<kit::AsyncMutex> opens, std::uint64_t wait);
    static QCoro::Task<> quit(Services services, std::shared_ptr<kit::AsyncMutex> marks);
    // Writes the mark off the main thread, after every write asked for before it.
    static QCoro::Task<> writeMark(Services services, std::shared_ptr<kit::AsyncMutex> marks, bool ending);

    MachineRun<machine::RelaunchAction> m_stepper;
    Services m_services;
    std::shared_ptr<kit::AsyncMutex> m_marks = std::make_shared<kit::AsyncMutex>();
    // Held by an open from its start to its outcome: an open of a later wait waits for it, so an
    // open still under way when its wait gave up cannot run beside a second one.
    std::shared_ptr<kit::AsyncMutex> m_opens = std::make_shared<kit::AsyncMutex>();
    // The waits for a new copy so far; the current one's number.
    std::uint64_t m_waits = 0;
    // An open made a new copy during the current wait: the copy this wait looks for.
    bool m_copyOpened = false;
    std::unique_ptr<kit::CancellationSource> m_watch;
    bool m_quitting = false;
    // While the open runs, the new copy may be a fork of this one that has not yet run the
    // program (or never will): it has this executable and user, so the watch does not look.
    bool m_opening = false;
};

} // namespace app
