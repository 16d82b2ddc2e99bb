#pragma once

// A throw-away D-Bus daemon for one test: its address serves as a private session or system bus,
// reached through connections made on that address, so the process's own buses stay untouched.

#include "tests/support/PeerProcess.h"
#include "tests/support/SkipUnlessCI.h"
#include "tests/support/WaitUntil.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// Starts a dbus-daemon of its own in `daemon`, listening under /tmp; its address, or none when
// the daemon cannot run here. The one way the tests start a bus.
inline QString startDBusDaemon(PeerProcess& daemon)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return QString();
    daemon.start(QStringLiteral("dbus-daemon"),
                 {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:tmpdir=/tmp"});
    if (!daemon.waitForReadyRead(5000))
        return QString();
    return QString::fromUtf8(daemon.readLine().trimmed());
}

class PrivateBus {
public:
    // False when the daemon cannot run here.
    bool start()
    {
        m_address = startDBusDaemon(m_daemon);
        return !m_address.isEmpty();
    }

    ~PrivateBus()
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
    }

    const QString& address() const { return m_address; }

    // A new connection of this process to the bus, under a name of its own.
    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    PeerProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// python3-dbusmock's logind on the private bus, which stands for the system bus.
class LogindMock {
public:
    bool start(const QString& address, QDBusConnection& bus)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(environment);
        m_mock.start(QStringLiteral("/usr/bin/python3"), {"-m", "dbusmock", "--template", "logind", "--system"});
        if (!m_mock.waitForStarted(5000))
            return false;
        return waitUntil(
            [&bus] { return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")); });
    }
    ~LogindMock()
    {
        m_mock.terminate();
        if (!m_mock.waitForFinished(3000))
            m_mock.kill();
    }

    QString errors() { return QString::fromUtf8(m_mock.readAllStandardError()); }

    // Has the mock emit PrepareForSleep(sleeping), as logind does around a suspend.
    static void prepareForSleep(QDBusConnection& bus, bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        signal << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
               << QStringLiteral("b") << QVariantList {QVariant::fromValue(QDBusVariant(sleeping))};
        const QDBusMessage reply = bus.call(signal);
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

private:
    PeerProcess m_mock;
};

// A private bus with the logind mock on it and a connection that controls the mock.
struct LogindBus {
    PrivateBus bus;
    LogindMock logind;
    QDBusConnection control {QString()};
};

} // namespace testsupport

#define START_PRIVATE_BUS(bus)                                                                                         \
    do {                                                                                                               \
        if (!(bus).start())                                                                                            \
            SKIP_UNLESS_CI("dbus-daemon does not run here (tools/packages/platform.list)");                            \
    } while (false)

// Starts the bus and the logind mock of a testsupport::LogindBus, or ends the test as the
// machine's lack of them requires.
#define START_LOGIND_BUS(setup)                                                                                        \
    do {                                                                                                               \
        START_PRIVATE_BUS((setup).bus);                                                                                \
        (setup).control = (setup).bus.connect(QStringLiteral("control"));                                              \
        if (!(setup).logind.start((setup).bus.address(), (setup).control))                                             \
            SKIP_UNLESS_CI("python3-dbusmock's logind does not start (tools/packages/platform.list): "                 \
                           + (setup).logind.errors().toStdString());                                                   \
    } while (false)
