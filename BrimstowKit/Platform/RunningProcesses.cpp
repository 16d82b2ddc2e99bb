/*
 * Reads a process tree such as /proc into plain records and tells whether one of them is a second
 * copy of the calling program. Listed processes and the calling one both get their executable
 * through executableOf, so the paths that isOtherInstance compares have been cleaned in the same
 * way. No state is kept between calls.
 */
#include "BrimstowKit/Platform/RunningProcesses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kit {

namespace {

// The target of an executable link; a program replaced on disk while it runs reads as its path
// followed by " (deleted)", which is still the same program.
std::optional<QString> executableOf(const QString& link)
{
    const QString target = QFileInfo(link).symLinkTarget();
    if (target.isEmpty())
        return std::nullopt;
    static const QString deleted = QStringLiteral(" (deleted)");
    // A link reading "/usr/bin/app (deleted)" loses its last 10 characters and gives
    // "/usr/bin/app".
    return target.endsWith(deleted) ? target.chopped(deleted.size()) : target;
}

} // namespace

std::vector<RunningProcess> runningProcesses(const QString& root)
{
    std::vector<RunningProcess> processes;
    const QStringList entries = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric || pid <= 0)
            continue;
        QFile status(root + QLatin1Char('/') + entry + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        RunningProcess process;
        process.pid = pid;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("State:"))
                process.zombie = line.mid(6).trimmed().startsWith('Z');
            else if (line.startsWith("Uid:")) {
                bool number = false;
                // The line reads "Uid:", a tab, then the real, effective, saved and file system
                // ids with tabs between them. Trimming first removes the leading tab, which would
                // otherwise make field 0 empty. Field 0 is the real id, the one ::getuid() gives
                // in ownProcess.
                const uint user = line.mid(4).trimmed().split('\t').value(0).trimmed().toUInt(&number);
                if (number)
                    process.user = static_cast<uid_t>(user);
            }
        }
        process.executable = executableOf(root + QLatin1Char('/') + entry + QStringLiteral("/exe"));
        processes.push_back(std::move(process));
    }
    return processes;
}

RunningProcess ownProcess()
{
    return {::getpid(), executableOf(QStringLiteral("/proc/self/exe")), ::getuid(), false};
}

bool isOtherInstance(const RunningProcess& process, const RunningProcess& own)
{
    // Both optionals are tested before they are dereferenced.
    return process.executable && own.executable && *process.executable == *own.executable && process.user && own.user
        && *process.user == *own.user && process.pid != own.pid && !process.zombie;
}

} // namespace kit
