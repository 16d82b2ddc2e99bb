#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Platform/InstanceLock.h"

#include <QCoroTask>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace app {

// The copy of the application that runs: it holds the single-instance lock (kit::InstanceLock)
// for as long as it runs and answers newcomers on a local socket beside the lock file. A newcomer
// that asks it to show itself gets "shown" and quits; while this copy is ending (relaunching or
// quitting) it answers "ending", and the newcomer waits for the lock instead. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // How long a newcomer tries to reach a holder that goes on running, and how long it waits for
    // one marked ending to let the lock go.
    static constexpr std::chrono::seconds patience {10};
    static constexpr std::chrono::seconds endingPatience {45};

    // Takes the lock at `lockPath` and returns the running copy. When another copy holds it: one
    // marked ending is waited for (up to endingPatience, on the boot-time clock); one that goes on
    // running is asked to bring its window forward, and once it has answered (or after patience
    // without an answer) the already-running line is logged and none is returned: this copy then
    // exits with status 0.
    static QCoro::Task<std::unique_ptr<SingleInstance>>
    ensureSingleInstance(QString lockPath, kit::BootTime::duration patience = SingleInstance::patience,
                         kit::BootTime::duration endingPatience = SingleInstance::endingPatience);
    // The socket of the lock file at `lockPath`.
    static QString socketPath(const QString& lockPath);

    ~SingleInstance() override;

    kit::InstanceLock& lock() { return m_lock; }
    // From now on newcomers are told that this copy is ending, and the lock file says so, so that
    // a copy started while this one quits waits for it. Blocks for the write of the lock file
    // (the main thread is about to block anyway, giving the vault back).
    void endNow();

signals:
    // A newcomer asked this copy to bring its window forward.
    void showRequested();

private:
    SingleInstance(kit::InstanceLock lock, QString socket);
    void answer(class QLocalSocket* socket);

    kit::InstanceLock m_lock;
    QLocalServer m_server;
    bool m_ending = false;
};

} // namespace app
