#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Base/FileDescriptor.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kit {

// The single-instance file: the running copy of the application holds an exclusive lock on it
// for as long as it runs and writes its process id into it, followed by " ending" while it hands
// over to a new copy (a relaunch). A newcomer that finds the lock held waits for it: a short
// while for a copy that goes on running, longer for one marked ending, whose quitting may take
// the vault's give-back. The lock goes with the process, however it ends.
class InstanceLock {
public:
    struct Holder {
        qint64 pid = 0;
        bool ending = false;
    };

    // $XDG_RUNTIME_DIR/Brimstow/instance, or a folder of this user's under the temporary
    // folder when the runtime folder is not set.
    static QString defaultPath();

    // Takes the lock without waiting (making the file and its folder when needed); nothing when
    // another process holds it or the file cannot be opened.
    static std::optional<InstanceLock> tryTake(const QString& path);
    // Takes the lock, looking every 100 ms on the boot-time clock: for at most `patience` while
    // the holder goes on running, for at most `endingPatience` from when it is seen marked ending.
    // Nothing when the lock stays held. The file is read off the main thread.
    static QCoro::Task<std::optional<InstanceLock>> take(QString path, BootTime::duration patience,
                                                         BootTime::duration endingPatience);
    // What the holder wrote on the file's first line; nothing when the file is missing, empty (a
    // holder that has not written yet) or holds no process id.
    static std::optional<Holder> holder(const QString& path);

    // Marks this copy as ending, or clears the mark. Blocks (a write to the runtime folder).
    void markEnding(bool ending);

private:
    explicit InstanceLock(FileDescriptor fd) : m_fd(std::move(fd)) {}
    void write(bool ending);

    FileDescriptor m_fd;
};

} // namespace kit
