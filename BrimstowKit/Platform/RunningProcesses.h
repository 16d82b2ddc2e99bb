#pragma once

#include <QString>

#include <optional>
#include <vector>

#include <sys/types.h>

namespace kit {

// One process as /proc shows it. The executable is unknown for a process whose link this user
// may not read, or that has none (a kernel thread).
struct RunningProcess {
    pid_t pid = 0;
    std::optional<QString> executable;
    std::optional<uid_t> user;
    bool zombie = false;
};

// Every process under `root` (a /proc), in the order its folder lists them; a process that ends
// while it is read is left out.
std::vector<RunningProcess> runningProcesses(const QString& root = QStringLiteral("/proc"));

// This process: its id, its executable and its user.
RunningProcess ownProcess();

// Whether `process` is another running copy of `own`'s program: the same executable and the same
// user, another process id, not a zombie. An unknown executable on either side matches nothing.
bool isOtherInstance(const RunningProcess& process, const RunningProcess& own);

} // namespace kit
