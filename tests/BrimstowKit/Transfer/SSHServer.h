/*
 * Constructing an SSHServer does the whole setup: it takes the shared account, makes a host key,
 * writes a configuration into its own temporary directory, starts sshd and polls the port until a
 * connection succeeds. A setup step that fails ends the constructor early with `running` still
 * false and the reason in why(), so check `running` (as REQUIRE_SSH_SERVER does) before using the
 * port or credentials. Key, port, configuration and log belong to one server, while the account is
 * shared by all servers in the program.
 */
#pragma once

// OpenSSH's sshd on loopback for the tunnel's tests: its own host key and configuration on a free
// port, logging in a throw-away local account that the test program makes once (with a name
// unique to the run) and removes when it ends. Needs root and openssh-server: without them the
// test is skipped, except in CI, where it fails. The benchmarks use it too, so it needs no test
// framework; REQUIRE_SSH_SERVER wants support/SkipUnlessCI.h.

#include "tests/support/PeerProcess.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

// Runs a command to its end; its exit code, or -1.
inline int runCommand(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                      QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10'000))
        return -1;
    process.write(input);
    // End of input: a command such as chpasswd reads until it sees this and would otherwise sit
    // there until the 30-second limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(30'000))
        return -1;
    // Filled even when the command ends with an error code, but left untouched on a timeout.
    // Standard output only.
    if (output)
        *output = process.readAllStandardOutput();
    // After a crash exitCode() means nothing, so that also becomes -1.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A port on 127.0.0.1 that nothing listens on at the moment.
inline uint16_t freePort()
{
    // The port in `address` stays 0, so bind() lets the kernel pick a free one and getsockname()
    // reads back which.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    return ntohs(address.sin_port);
}

// The throw-away account, made on first use and removed when the program ends.
class SSHAccount {
public:
    static SSHAccount& shared()
    {
        // Built once, on the first call. A failed setup is not tried again: later servers get the
        // same `made` and `why`.
        static SSHAccount account;
        return account;
    }

    QString user;
    QString password;
    // True only once the account exists and has its password.
    bool made = false;
    std::string why;

private:
    SSHAccount()
    {
        // Returning before `user` is set leaves the destructor nothing to delete.
        if (::geteuid() != 0) {
            why = "the sshd tests need root to make a local account";
            return;
        }
        // "bt" and ten hex digits make 12 characters, well within the 32 that Linux allows for a
        // login name.
        user = QStringLiteral("bt") + QUuid::createUuid().toString(QUuid::Id128).left(10);
        // Id128 gives plain hex digits, so the password cannot contain the colon or newline that
        // delimit a chpasswd record.
        password = QStringLiteral("Pw-") + QUuid::createUuid().toString(QUuid::Id128);
        // The account files may be locked by another program for a moment.
        for (int attempt = 0; attempt < 10 && !made; ++attempt) {
            // No home directory and no usable shell: the account can log in and forward ports, but
            // not get a shell. Ten failures with 300 ms after each give up after about 3 s of
            // waiting.
            made = runCommand(QStringLiteral("/usr/sbin/useradd"),
                              {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), user})
                == 0;
            if (!made)
                QThread::msleep(300);
        }
        if (!made) {
            why = "cannot make a local account";
            return;
        }
        // The password travels over standard input, which keeps it out of the process list.
        if (runCommand(QStringLiteral("/usr/sbin/chpasswd"), {}, (user + u':' + password + u'\n').toUtf8()) != 0) {
            why = "cannot set the account's password";
            // `user` stays set, so the destructor still removes the account that useradd made.
            made = false;
        }
    }
    ~SSHAccount()
    {
        // Tests `user`, not `made`, to cover an account left without a password. With -f it goes
        // even if a session still uses it.
        if (!user.isEmpty())
            runCommand(QStringLiteral("/usr/sbin/userdel"), {QStringLiteral("-f"), user});
    }
};

class SSHServer {
public:
    // `hostKey` is "ed25519", "ecdsa" or "rsa"; `rsaOnly` leaves the other types out.
    explicit SSHServer(const QString& keyType = QStringLiteral("ed25519"), const QStringList& extra = {})
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/sshd"))) {
            m_why = "openssh-server is not installed";
            return;
        }
        SSHAccount& account = SSHAccount::shared();
        if (!account.made) {
            m_why = account.why;
            return;
        }
        QDir().mkpath(QStringLiteral("/run/sshd"));
        QFile::setPermissions(QStringLiteral("/run/sshd"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString key = m_dir.filePath(QStringLiteral("host_") + keyType);
        if (runCommand(QStringLiteral("/usr/bin/ssh-keygen"),
                       {QStringLiteral("-q"), QStringLiteral("-t"), keyType, QStringLiteral("-N"), QString(),
                        QStringLiteral("-f"), key})
            != 0) {
            m_why = "ssh-keygen failed";
            return;
        }
        QByteArray listing;
        runCommand(QStringLiteral("/usr/bin/ssh-keygen"), {QStringLiteral("-lf"), key + QStringLiteral(".pub")}, {},
                   &listing);
        // The listing reads like "256 SHA256:abc comment (ED25519)", so field 1 without its prefix
        // is "abc". An empty listing gives an empty fingerprint.
        fingerprint = QString::fromLatin1(listing.split(' ').value(1)).remove(QStringLiteral("SHA256:"));
        port = freePort();
        QStringList config {
            QStringLiteral("Port %1").arg(port),
            QStringLiteral("ListenAddress 127.0.0.1"),
            QStringLiteral("HostKey ") + key,
            QStringLiteral("PidFile ") + m_dir.filePath(QStringLiteral("sshd.pid")),
            QStringLiteral("UsePAM yes"),
            QStringLiteral("PasswordAuthentication yes"),
            QStringLiteral("KbdInteractiveAuthentication yes"),
            QStringLiteral("PubkeyAuthentication no"),
            QStringLiteral("PermitRootLogin no"),
            QStringLiteral("AllowUsers ") + account.user,
            QStringLiteral("AllowTcpForwarding yes"),
            QStringLiteral("PermitOpen any"),
            QStringLiteral("X11Forwarding no"),
            QStringLiteral("PrintMotd no"),
            QStringLiteral("LogLevel DEBUG1"),
        };
        // sshd keeps the first value it reads for most keywords, so these lines can add settings
        // but seldom override one from the list above.
        config << extra;
        QFile file(m_dir.filePath(QStringLiteral("sshd_config")));
        if (!file.open(QIODevice::WriteOnly)) {
            m_why = "cannot write sshd_config";
            return;
        }
        file.write((config.join(u'\n') + u'\n').toUtf8());
        file.close();
        // -D keeps sshd in the foreground, so the process held here is the listening daemon
        // itself; pid() and sessions() rely on that. -E writes the file that log() reads.
        m_server.start(QStringLiteral("/usr/sbin/sshd"),
                       {QStringLiteral("-D"), QStringLiteral("-f"), file.fileName(), QStringLiteral("-E"), logPath()});
        if (!m_server.waitForStarted(10'000)) {
            m_why = "sshd does not start";
            return;
        }
        // A started process is not yet a listening one. 100 tries, 50 ms apart, allow about 5 s.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (accepts()) {
                running = true;
                return;
            }
            if (m_server.state() != QProcess::Running)
                break;
            QThread::msleep(50);
        }
        m_why = "sshd does not listen: " + log().toStdString();
    }
    SSHServer(const SSHServer&) = delete;
    SSHServer& operator=(const SSHServer&) = delete;

    const std::string& why() const noexcept { return m_why; }
    QString user() const { return SSHAccount::shared().user; }
    QString password() const { return SSHAccount::shared().password; }
    qint64 pid() const { return m_server.processId(); }

    QString log() const
    {
        // Read afresh on each call, so the result grows as sshd writes.
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The processes sshd started for the sessions it serves, and theirs.
    QList<qint64> sessions() const
    {
        QList<qint64> found;
        QList<qint64> parents {pid()};
        QHash<qint64, qint64> parentOf;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& entry : entries) {
            bool number = false;
            const qint64 candidate = entry.toLongLong(&number);
            if (!number)
                continue;
            // A process may end between the listing and this open; it is then left out.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(candidate));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            // The command name stands in parentheses and may itself hold spaces or a ')', so
            // fields are counted from after the last one. "812 (sshd) S 640 ..." becomes "S 640
            // ...", and field 1 is the parent, 640.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            parentOf.insert(candidate, fields.value(1).toLongLong());
        }
        // Walks down the tree level by level: with daemon 640, child 812 and its child 815, the
        // result is 812, 815. The daemon itself is not included.
        while (!parents.isEmpty()) {
            const qint64 parent = parents.takeFirst();
            for (auto entry = parentOf.cbegin(); entry != parentOf.cend(); ++entry) {
                if (entry.value() == parent) {
                    found.append(entry.key());
                    parents.append(entry.key());
                }
            }
        }
        return found;
    }

    uint16_t port = 0;
    QString fingerprint; // base64 without padding
    bool running = false;

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("sshd.log")); }

    bool accepts() const
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        // Closed without a handshake, yet sshd still sees a successful probe as a connection and
        // logs it.
        const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return connected;
    }

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, while the configuration, key and log
    // still exist.
    PeerProcess m_server;
    std::string m_why;
};

} // namespace testsupport

// Ends the test when sshd cannot run here: skipped on a developer's machine, failed in CI.
#define REQUIRE_SSH_SERVER(server)                                                                                     \
    do {                                                                                                               \
        if (!(server).running)                                                                                         \
            SKIP_UNLESS_CI((server).why());                                                                            \
    } while (false)
