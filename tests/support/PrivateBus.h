#pragma once

// A throw-away D-Bus daemon for one test: its address serves as a private session or system bus,
// reached through connections made on that address, so the process's own buses stay untouched.

#include "tests/support/SkipUnlessCI.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTimer>

#include <chrono>

namespace testsupport {

class PrivateBus {
public:
    // False when the daemon cannot run here.
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return false;
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:tmpdir=/tmp"});
        if (!m_daemon.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !m_address.isEmpty();
    }

    ~PrivateBus()
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    const QString& address() const { return m_address; }

    // A new connection of this process to the bus, under a name of its own.
    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// Runs the event loop until the condition holds or the time is up; gives the condition.
template<typename Condition>
bool spinUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(10), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace testsupport

#define START_PRIVATE_BUS(bus)                                                                                         \
    do {                                                                                                               \
        if (!(bus).start())                                                                                            \
            SKIP_UNLESS_CI("dbus-daemon does not run here (tools/packages/platform.list)");                            \
    } while (false)
