/*
 * Talks to the desktop's notification service over the D-Bus connection given at construction.
 * Requests go out asynchronously, and the coroutines that need an answer resume when the reply or
 * an error arrives. In the other direction, the constructor binds the service's two signals to
 * slots, which pass them on as Qt signals. Nothing is filtered on the way, so a receiver has to
 * compare the id with the one notify returned.
 */
#include "BrimstowKit/Platform/NotificationService.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QCoroDBus>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace kit {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// Milliseconds. QtDBus delivers an error message when this passes without a reply, so a waiting
// coroutine still resumes.
constexpr int callLimit = 5000;

} // namespace

FreedesktopNotifications::FreedesktopNotifications(QDBusConnection bus) : m_bus(std::move(bus))
{
    // QtDBus finds these slots by name and argument types at run time: renaming one or changing
    // its parameters stops delivery without a compile error.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

QCoro::Task<std::optional<uint>> FreedesktopNotifications::notify(DesktopNotification notification, uint replaces)
{
    if (!m_bus.isConnected()) {
        appLog(QStringLiteral("The desktop did not show a notification: no session bus."));
        co_return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Shown as a banner that stays in the list, with the desktop's sound for a new message.
    const QVariantMap hints {
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)},
        {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
    };
    // Order and types must fit the Notify signature. A replaces of 0 asks for a new notification,
    // and -1 leaves the display time to the desktop.
    call << QStringLiteral("Brimstow") << replaces << QString() << notification.summary << notification.body
         << notification.actions << hints << -1;
    QDBusPendingCall pending = m_bus.asyncCall(call, callLimit);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        appLog(QStringLiteral("The desktop did not show a notification: ") + reply.errorMessage());
        co_return std::nullopt;
    }
    co_return reply.arguments().constFirst().toUInt();
}

void FreedesktopNotifications::close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << id;
    // The reply is dropped, so the caller does not learn whether the notification was still there.
    m_bus.asyncCall(call, callLimit);
}

QCoro::Task<bool> FreedesktopNotifications::reachable()
{
    if (!m_bus.isConnected())
        co_return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    QDBusPendingCall pending = m_bus.asyncCall(call, callLimit);
    const QDBusMessage reply = co_await pending;
    // Only the kind of reply counts; the server details in it are not read.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString& key)
{
    emit actionInvoked(id, key);
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    emit notificationClosed(id, reason);
}

} // namespace kit
