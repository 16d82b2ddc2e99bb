#pragma once

// The desktop's tray host, played by our StatusNotifierWatcher (tests/peers/
// status_notifier_watcher.py) on a session bus: it registers the program's tray item, and the
// test reads and clicks the item's menu and clicks the item itself as the host would.

#include "tests/support/PeerProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace testsupport {

class TrayHost {
public:
    static inline const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
    static inline const QString probeInterface = QStringLiteral("app.brimstow.TrayProbe");

    TrayHost() = default;
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;
    ~TrayHost() { QDBusConnection::disconnectFromBus(connectionName); }

    // Starts the watcher on the session bus at `address` (this process's own when empty). Empty
    // when it owns its name, else what went wrong.
    QString start(const QString& address = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!address.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        m_watcher.setProcessEnvironment(environment);
        if (!m_watcher.startUntil({"/usr/bin/python3", QStringLiteral(PEERS_DIR "/status_notifier_watcher.py")},
                                  "ready"))
            return QStringLiteral("the StatusNotifierWatcher peer needs python3-dbus and python3-gi "
                                  "(tools/packages/shell.list)");
        m_control =
            address.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection::connectToBus(address, connectionName);
        return m_control.isConnected() ? QString() : QStringLiteral("the test cannot reach the tray's bus");
    }

    // The desktop loses its tray host: the watcher leaves the bus.
    void stop()
    {
        m_watcher.kill();
        m_watcher.waitForFinished(5000);
    }

    // Asks the watcher as the host; the reply.
    QDBusMessage probe(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(watcherName, watcherPath, probeInterface, method);
        call.setArguments(arguments);
        return m_control.call(call, QDBus::Block, 20'000);
    }

    // The registered items, as "<service><path>".
    QStringList items() { return probe(QStringLiteral("Items")).arguments().value(0).toStringList(); }

    // The first item's menu as the host shows it when it opens: its entries' "id", "type",
    // "label", "enabled", "toggle", "state" and "shortcut"; none when it cannot be read.
    QJsonArray menu()
    {
        const QDBusMessage reply = probe(QStringLiteral("Menu"));
        return QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).array();
    }

    // Clicks the first item's menu entry with this label; the error's text, empty when it was
    // clicked.
    QString click(const QString& label)
    {
        const QDBusMessage reply = probe(QStringLiteral("Click"), {label});
        return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
    }

    // A left click on the first item; the error's text, empty when it was clicked.
    QString activate()
    {
        const QDBusMessage reply = probe(QStringLiteral("Activate"));
        return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
    }

private:
    static constexpr auto connectionName = "tray host";
    PeerProcess m_watcher;
    QDBusConnection m_control {QString()};
};

} // namespace testsupport
