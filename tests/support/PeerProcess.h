#pragma once

// A process a test starts as a peer (a server, a bus, a mock, the application under test) that
// dies with the test program, also when the program crashes or is killed with SIGKILL: the kernel
// sends the peer SIGKILL when the thread that started it ends. Peers are therefore started from
// the main thread, which lives as long as the program. A peer that forks keeps the signal only in
// its first process: a server's own children end when their connection or their parent does.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <csignal>

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class PeerProcess : public QProcess {
public:
    PeerProcess()
    {
        Q_ASSERT_X(::syscall(SYS_gettid) == ::getpid(), "PeerProcess", "peers start from the main thread");
        setChildProcessModifier([parent = ::getpid()] { dieWith(parent); });
    }
    ~PeerProcess() override
    {
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(5000);
        }
    }

    // In a child just forked from `parent`: ends it with SIGKILL once its parent ends, and now
    // when the parent already ended before the child got here. For peers forked by hand.
    static void dieWith(pid_t parent)
    {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    }

    // Starts `command` and waits for a line of its standard output that starts with `ready`.
    bool startUntil(const QStringList& command, const QByteArray& ready)
    {
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start(command.first(), command.mid(1));
        if (!waitForStarted(10'000))
            return false;
        while (waitForReadyRead(15'000)) {
            while (canReadLine())
                if (readLine().startsWith(ready))
                    return true;
        }
        return false;
    }
};

} // namespace testsupport
