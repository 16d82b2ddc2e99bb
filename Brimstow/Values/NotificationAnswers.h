#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace app {

// The user's answer to one of the application's notifications, as the notification centre hands
// it to the model on the main thread. The desktop reports only the notification's id and the
// action's key; the centre keeps, per id, the request identifier and user information it posted,
// and drops an answer for an id it does not know.
struct NotificationAnswer {
    QString request;                  // the request identifier the notification was posted with
    QString action;                   // the action's key; defaultNotificationAction or dismissNotificationAction
    QHash<QString, QString> userInfo; // the user information it was posted with

    friend bool operator==(const NotificationAnswer&, const NotificationAnswer&) = default;
};

// The action key of a click on the notification itself (org.freedesktop.Notifications).
inline const QString defaultNotificationAction = QStringLiteral("default");
// The action the centre reports when the user dismisses a "camera-on" notification.
inline const QString dismissNotificationAction = QStringLiteral("dismiss");

using NotificationAnswerHandler = std::function<void(const NotificationAnswer&)>;

} // namespace app
