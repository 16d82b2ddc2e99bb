#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kit {

// One notification as the desktop shows it: its texts and its actions, as pairs of an action key
// and the label of its button. The key "default" is the click on the notification itself.
struct DesktopNotification {
    QString summary;
    QString body;
    QStringList actions;
};

// The desktop's notification service. It knows its notifications only by the number it gave
// each, and reports answers with that number alone. Main thread only.
class NotificationService : public QObject {
    Q_OBJECT

public:
    // Why a notification closed, as the service reports it.
    enum class Closed : uint { expired = 1, dismissed = 2, closedByCall = 3, undefined = 4 };

    // Shows the notification, in place of the one numbered `replaces` when that is not 0, with
    // sound. The number the service gave it; nothing when the service did not answer.
    virtual QCoro::Task<std::optional<uint>> notify(DesktopNotification notification, uint replaces) = 0;
    // Takes the notification away; harmless for a number the service does not know.
    virtual void close(uint id) = 0;
    // Whether a notification server answers.
    virtual QCoro::Task<bool> reachable() = 0;

signals:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id, uint reason);
};

// NotificationService through org.freedesktop.Notifications on D-Bus. Every call waits at most
// 5 s for its answer.
class FreedesktopNotifications final : public NotificationService {
    Q_OBJECT

public:
    explicit FreedesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus());

    QCoro::Task<std::optional<uint>> notify(DesktopNotification notification, uint replaces) override;
    void close(uint id) override;
    // It answers GetServerInformation (a server the bus starts on demand counts).
    QCoro::Task<bool> reachable() override;

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
};

} // namespace kit
