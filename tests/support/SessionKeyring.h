#pragma once

#include "tests/support/PeerProcess.h"
#include "tests/support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <sys/types.h>

namespace testsupport {

// A private session bus with a headless gnome-keyring whose login collection is unlocked, once
// per test program (the session bus is opened once per process).
class SessionKeyring {
public:
    static SessionKeyring& shared()
    {
        static SessionKeyring keyring;
        return keyring;
    }

    bool ready() const { return m_ready; }

    // Locks the login collection as a screen lock would; unlocking it needs a prompt, which
    // cannot appear without a display.
    bool lock() const
    {
        QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                           "org.freedesktop.Secret.Service", "Lock");
        call << QVariant::fromValue(
            QList<QDBusObjectPath> {QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

    // Stops the keyring daemon in its tracks (SIGSTOP): the bus still hands it every call, and
    // none is answered until resume().
    bool pause() const { return m_daemon.processId() > 0 && ::kill(pid_t(m_daemon.processId()), SIGSTOP) == 0; }
    bool resume() const { return m_daemon.processId() > 0 && ::kill(pid_t(m_daemon.processId()), SIGCONT) == 0; }

private:
    SessionKeyring()
    {
        for (const char* program : {"dbus-daemon", "gnome-keyring-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return;
        }
        m_bus.start("dbus-daemon",
                    {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:tmpdir=/tmp"});
        if (!m_bus.waitForReadyRead(5000))
            return;
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qunsetenv("DISPLAY");

        // The keyring files go to a home of their own, never the user's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(address));
        environment.remove("DISPLAY");
        // In the foreground, so that it stays the process this program started and dies with it.
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        if (!m_daemon.waitForStarted(10000))
            return;
        m_daemon.write("ci-keyring-password");
        m_daemon.waitForBytesWritten(5000);
        m_daemon.closeWriteChannel();
        m_ready = bool(waitUntil(
            [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.secrets"); }));
    }

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    PeerProcess m_bus;
    PeerProcess m_daemon;
    bool m_ready = false;
};

} // namespace testsupport
