#pragma once

// A network namespace of the test's own, its loopback up, named with a prefix and the test
// program's process id so that two programs never share one; deleted with the object. Devices,
// addresses and links are set with iproute2. What runs inside comes either from a command run
// through `ip netns exec` or from a thread that entered it: a process started from a thread
// inside lives there too. Needs root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace testsupport {

class NetworkNamespace {
public:
    explicit NetworkNamespace(const QString& prefix) : m_name(prefix + u'-' + QString::number(::getpid()))
    {
        removeOrphans(prefix);
        m_made = ip({"netns", "add", m_name}) && ip({"-n", m_name, "link", "set", "lo", "up"});
    }
    ~NetworkNamespace()
    {
        leave();
        if (m_made)
            ip({"netns", "del", m_name});
    }
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;

    bool made() const { return m_made; }
    const QString& name() const { return m_name; }

    // Runs `ip -n <this namespace> arguments…` to its end; whether it succeeded.
    bool set(const QStringList& arguments) const { return ip(QStringList {"-n", m_name} + arguments); }

    // A veth pair: `device` here at `address`, `peerDevice` in `peer` at `peerAddress` (each an
    // address with its prefix length, "10.77.0.2/24"), both up.
    bool link(const QString& device, const QString& address, const NetworkNamespace& peer, const QString& peerDevice,
              const QString& peerAddress) const
    {
        return set({"link", "add", device, "type", "veth", "peer", "name", peerDevice, "netns", peer.name()})
            && set({"addr", "add", address, "dev", device}) && peer.set({"addr", "add", peerAddress, "dev", peerDevice})
            && set({"link", "set", device, "up"}) && peer.set({"link", "set", peerDevice, "up"});
    }

    // Takes a device of this namespace down or up. Down, what either side sends over the link is
    // lost: no connection over it is closed or told.
    bool setLink(const QString& device, bool up) const { return set({"link", "set", device, up ? "up" : "down"}); }

    // The command that runs `command` inside.
    QStringList inside(const QStringList& command) const
    {
        return QStringList {"ip", "netns", "exec", m_name} + command;
    }

    // Runs `work` with this thread inside, then takes the thread back where it was.
    template<typename Work>
    bool enter(Work work) const
    {
        const int home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        const bool entered = home >= 0 && join();
        if (entered) {
            work();
            ::setns(home, CLONE_NEWNET);
        }
        if (home >= 0)
            ::close(home);
        return entered;
    }

    // Moves this thread inside until leave() or the object's end.
    bool moveIn()
    {
        if (m_home < 0)
            m_home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        return m_home >= 0 && join();
    }
    void leave()
    {
        if (m_home < 0)
            return;
        ::setns(m_home, CLONE_NEWNET);
        ::close(m_home);
        m_home = -1;
    }

    // Kills what still runs inside, but this program: a namespace outlives its deletion while a
    // process is left in it.
    void killProcessesInside() const { killInside(m_name); }

private:
    static bool ip(const QStringList& arguments) { return QProcess::execute(QStringLiteral("ip"), arguments) == 0; }

    static void killInside(const QString& name)
    {
        QProcess pids;
        pids.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("pids"), name});
        pids.waitForFinished(5000);
        for (const QByteArray& pid : pids.readAllStandardOutput().split('\n'))
            if (const int process = pid.trimmed().toInt(); process > 0 && process != ::getpid())
                ::kill(process, SIGKILL);
    }

    // Namespaces of this prefix left by a program that was killed before it could delete them.
    static void removeOrphans(const QString& prefix)
    {
        const QStringList names = QDir(QStringLiteral("/run/netns")).entryList({prefix + QStringLiteral("-*")});
        for (const QString& name : names) {
            bool number = false;
            const int owner = name.mid(prefix.size() + 1).toInt(&number);
            if (number && owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
                killInside(name);
                ip({"netns", "del", name});
            }
        }
    }

    bool join() const
    {
        const int target =
            ::open(QFile::encodeName(QStringLiteral("/run/netns/") + m_name).constData(), O_RDONLY | O_CLOEXEC);
        const bool joined = target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
        return joined;
    }

    QString m_name;
    bool m_made = false;
    int m_home = -1;
};

} // namespace testsupport
