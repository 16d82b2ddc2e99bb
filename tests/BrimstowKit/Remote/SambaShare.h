#pragma once

// A throw-away Samba server for one test: smbd on 127.0.0.1:445 (the port the connection string
// and the browser's probe fix) with one share, "share", and one user, started by the test and
// stopped with the value. Needs root; the tests that use it hold the ctest locks "smbd-445" (the
// road into the share, whose smbd is in a network namespace of its own, only "brimtest-account",
// for the fixed user), and the fixture waits for a lock file so test runs of other build folders
// on this computer take turns too.

#include "tests/support/PeerProcess.h"
#include "tests/support/SkipUnlessCI.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Whether something accepts TCP connections on 127.0.0.1:port.
inline bool listening(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Holds the computer-wide turn at port 445 for as long as it lives.
class PortTurn {
public:
    PortTurn() : m_fd(::open("/tmp/brimstow-smbd-445.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~PortTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PortTurn(const PortTurn&) = delete;
    PortTurn& operator=(const PortTurn&) = delete;

private:
    int m_fd;
};

class SambaShare {
public:
    static constexpr const char* user = "brimtest";
    static constexpr const char* password = "Test-Pass-42";
    static constexpr const char* shareName = "share";

    // share: the folder the share serves; by default one of the fixture's own.
    explicit SambaShare(QString share = {}) : m_share(share.isEmpty() ? m_root.path() + "/share" : std::move(share))
    {
        if (::geteuid() != 0) {
            m_why = "smbd needs root";
            return;
        }
        if (!QFile::exists("/usr/sbin/smbd") || !QFile::exists("/usr/bin/smbpasswd")) {
            m_why = "samba is not installed";
            return;
        }
        if (listening(445)) {
            m_why = "something already listens on 127.0.0.1:445";
            return;
        }
        QFile::setPermissions(m_root.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* folder : {"private", "lock", "state", "cache", "run", "ncalrpc", "log", "binddns"})
            QDir().mkpath(m_root.path() + "/" + folder);
        QDir().mkpath(m_share);
        const QString root = m_root.path();
        QFile config(configPath());
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("[global]\n"
                                    "server role = standalone server\n"
                                    "workgroup = WORKGROUP\n"
                                    "netbios name = BRIMSMB\n"
                                    "security = user\n"
                                    "passdb backend = tdbsam:%1/private/passdb.tdb\n"
                                    "private dir = %1/private\n"
                                    "binddns dir = %1/binddns\n"
                                    "lock directory = %1/lock\n"
                                    "state directory = %1/state\n"
                                    "cache directory = %1/cache\n"
                                    "pid directory = %1/run\n"
                                    "ncalrpc dir = %1/ncalrpc\n"
                                    "log file = %1/log/log.%m\n"
                                    // Every sign-in is audited, for the tests that count them.
                                    "log level = 1 auth_audit:3\n"
                                    "interfaces = 127.0.0.1\n"
                                    "bind interfaces only = yes\n"
                                    "smb ports = 445\n"
                                    "disable netbios = yes\n"
                                    "load printers = no\n"
                                    "printing = bsd\n"
                                    "printcap name = /dev/null\n"
                                    "disable spoolss = yes\n"
                                    "map to guest = Never\n"
                                    "usershare path =\n")
                         .arg(root)
                         .toUtf8());
        config.write(shareSection());
        config.close();
        QProcess id;
        id.start("id", {"-u", user});
        id.waitForFinished(5000);
        if (id.exitCode() != 0)
            QProcess::execute("useradd", {"-M", "-d", "/nonexistent", "-s", "/usr/sbin/nologin", user});
        QProcess::execute("chown", {QString(user) + ":", m_share});
        QProcess passwd;
        passwd.start("smbpasswd", {"-c", configPath(), "-a", "-s", user});
        passwd.write(QByteArray(password) + "\n" + password + "\n");
        passwd.closeWriteChannel();
        if (!passwd.waitForFinished(20000) || passwd.exitCode() != 0) {
            m_why = "smbpasswd failed";
            return;
        }
        start();
    }

    ~SambaShare()
    {
        stop();
        // The RPC helpers a share listing starts run with the same configuration file.
        QProcess ps;
        ps.start("ps", {"-eo", "pid=,args="});
        ps.waitForFinished(5000);
        for (const QByteArray& line : ps.readAllStandardOutput().split('\n')) {
            if (line.contains(configPath().toUtf8())) {
                const pid_t pid = line.trimmed().split(' ').value(0).toInt();
                if (pid > 0)
                    ::kill(pid, SIGTERM);
            }
        }
    }

    SambaShare(const SambaShare&) = delete;
    SambaShare& operator=(const SambaShare&) = delete;

    bool ready() const { return m_pid > 0; }
    const std::string& why() const { return m_why; }
    // The folder the share serves, on this computer's disk.
    const QString& folder() const { return m_share; }

    // How many sign-ins the server refused so far, from its audit of authentications.
    int refusedLogons() const
    {
        int refused = 0;
        const QDir logs(m_root.path() + "/log");
        for (const QString& name : logs.entryList(QDir::Files)) {
            QFile log(logs.filePath(name));
            if (!log.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : log.readAll().split('\n'))
                if (line.contains("Auth: [") && line.contains("status [NT_STATUS_")
                    && !line.contains("status [NT_STATUS_OK]"))
                    ++refused;
        }
        return refused;
    }

    // Starts smbd; true when it listens.
    bool start()
    {
        const QByteArray program = "/usr/sbin/smbd";
        const QByteArray configuration = configPath().toUtf8();
        const QByteArray log = (m_root.path() + "/log/smbd.stdout").toUtf8();
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            PeerProcess::dieWith(parent);
            ::setsid();
            const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            const int none = ::open("/dev/null", O_RDONLY);
            ::dup2(none, 0);
            ::execl(program.constData(), "smbd", "--foreground", "--no-process-group", "--debug-stdout", "-s",
                    configuration.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        QElapsedTimer waited;
        waited.start();
        while (!listening(445) && waited.elapsed() < 15000)
            QThread::msleep(50);
        if (!listening(445)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            m_why = "smbd did not start";
            return false;
        }
        m_pid = pid;
        return true;
    }

    // Takes the share out of the server's configuration, as an administrator would, has the
    // running server read it again and closes the connections to the share: Samba lets those made
    // before keep using a share it no longer defines.
    void removeShare()
    {
        QFile config(configPath());
        config.open(QIODevice::ReadOnly);
        const QByteArray text = config.readAll().replace(shareSection(), QByteArray());
        config.close();
        config.open(QIODevice::WriteOnly | QIODevice::Truncate);
        config.write(text);
        config.close();
        ::kill(m_pid, SIGHUP);
        QProcess::execute("smbcontrol", {"-s", configPath(), "smbd", "close-share", shareName});
    }

    // Changes the user's password on the server, as an administrator would, and starts smbd again
    // with every session gone, so that the next call signs in anew. True when it is done.
    bool changePassword(const QByteArray& newPassword)
    {
        QProcess passwd;
        passwd.start("smbpasswd", {"-c", configPath(), "-s", user});
        passwd.write(newPassword + "\n" + newPassword + "\n");
        passwd.closeWriteChannel();
        if (!passwd.waitForFinished(20000) || passwd.exitCode() != 0)
            return false;
        // The server's process group: its children serve the sessions signed in with the old one.
        if (m_pid > 0)
            ::kill(-m_pid, SIGTERM);
        stop();
        return start();
    }

    // Stops smbd: the port closes at once.
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        QElapsedTimer waited;
        waited.start();
        while (listening(445) && waited.elapsed() < 5000)
            QThread::msleep(20);
    }

private:
    QString configPath() const { return m_root.path() + "/smb.conf"; }
    QByteArray shareSection() const
    {
        return QStringLiteral("[share]\n"
                              "path = %1\n"
                              "read only = no\n"
                              "browseable = yes\n"
                              "valid users = brimtest\n")
            .arg(m_share)
            .toUtf8();
    }

    PortTurn m_turn;
    QTemporaryDir m_root;
    QString m_share;
    pid_t m_pid = -1;
    std::string m_why;
};

} // namespace testsupport

#define REQUIRE_SAMBA(samba)                                                                                           \
    do {                                                                                                               \
        if (!(samba).ready())                                                                                          \
            SKIP_UNLESS_CI((samba).why());                                                                             \
    } while (false)
