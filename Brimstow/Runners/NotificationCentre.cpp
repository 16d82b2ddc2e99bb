/*
 * Posts desktop notifications and passes the answers to m_onAnswer. Each add gets a new generation
 * and starts deliver, which waits for the service; delivered then files the request in m_byID
 * under the service's id, unless m_onTheWay shows that it was withdrawn or overtaken meanwhile.
 * The two service signals look their id up in m_byID and remove the entry, so a notification is
 * answered at most once.
 */
#include "Brimstow/Runners/NotificationCentre.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>

namespace app {

namespace {

// The buttons of each category: action identifier and label.
QStringList categoryActions(const QString& category)
{
    // Identifiers and labels alternate, so an action must add two strings. The default action is
    // there for every category, also one without buttons.
    QStringList actions {defaultNotificationAction, QString()};
    if (category == QLatin1String("camera-on"))
        actions << QStringLiteral("connect") << QCoreApplication::translate("Notifier", "Connect")
                << QStringLiteral("not-now") << QCoreApplication::translate("Notifier", "Not Now");
    else if (category == QLatin1String("left-on"))
        actions << QStringLiteral("switch-off")
                << QCoreApplication::translate("Notifier", "Try Switching It Off Again");
    return actions;
}

// Only "camera-on" reports a dismissal as an answer.
bool reportsDismissal(const QString& category)
{
    return category == QLatin1String("camera-on");
}

} // namespace

NotificationCentre::NotificationCentre(kit::NotificationService& service) : m_service(&service)
{
    connect(m_service, &kit::NotificationService::actionInvoked, this, &NotificationCentre::answered);
    connect(m_service, &kit::NotificationService::notificationClosed, this, &NotificationCentre::closed);
}

void NotificationCentre::add(NotificationRequest request)
{
    Q_ASSERT(kit::isMainThread());
    const std::uint64_t generation = ++m_generation;
    // Overwrites the mark of an earlier post with the same identifier that is still under way,
    // which then counts as overtaken.
    m_onTheWay[request.identifier] = generation;
    kit::spawn(&NotificationCentre::deliver, QPointer(this), std::move(request), generation);
}

QCoro::Task<> NotificationCentre::deliver(QPointer<NotificationCentre> self, NotificationRequest request,
                                          std::uint64_t generation)
{
    if (!self)
        co_return;
    uint replaces = 0;
    // If a notification with this identifier is shown, the new one takes its place; otherwise the
    // id stays 0, which asks for a new one.
    for (const auto& [id, shown] : self->m_byID)
        if (shown.identifier == request.identifier)
            replaces = id;
    kit::DesktopNotification notification {request.title, request.body, categoryActions(request.category)};
    const std::optional<uint> id = co_await self->m_service->notify(std::move(notification), replaces);
    // The centre may have been destroyed during the wait.
    if (!self)
        co_return;
    self->delivered(std::move(request), generation, id);
}

void NotificationCentre::delivered(NotificationRequest request, std::uint64_t generation, std::optional<uint> id)
{
    if (!id) {
        // A newer post of the same identifier has put its own generation here, and that mark must
        // stay for it.
        if (const auto latest = m_onTheWay.find(request.identifier);
            latest != m_onTheWay.end() && latest->second == generation)
            m_onTheWay.erase(latest);
        return;
    }
    const auto latest = m_onTheWay.find(request.identifier);
    if (latest == m_onTheWay.end() || latest->second != generation) {
        // Withdrawn or posted again while it was on its way.
        if (!m_byID.contains(*id))
            m_service->close(*id);
        return;
    }
    m_onTheWay.erase(latest);
    // The service may give another id than the one to be replaced. Dropping the old entries keeps
    // one for each identifier.
    for (auto it = m_byID.begin(); it != m_byID.end();) {
        if (it->second.identifier == request.identifier && it->first != *id)
            it = m_byID.erase(it);
        else
            ++it;
    }
    m_byID[*id] = std::move(request);
}

void NotificationCentre::withdraw(const QString& identifier)
{
    Q_ASSERT(kit::isMainThread());
    // Without its mark, a post still under way counts as withdrawn when it arrives.
    m_onTheWay.erase(identifier);
    for (auto it = m_byID.begin(); it != m_byID.end();) {
        if (it->second.identifier == identifier) {
            m_service->close(it->first);
            it = m_byID.erase(it);
        } else {
            ++it;
        }
    }
}

QStringList NotificationCentre::shown() const
{
    QStringList identifiers;
    for (const auto& [id, request] : m_byID)
        identifiers << request.identifier;
    return identifiers;
}

void NotificationCentre::answered(uint id, const QString& key)
{
    const auto found = m_byID.find(id);
    if (found == m_byID.end())
        return;
    const NotificationRequest request = std::move(found->second);
    // Removed before the answer goes out, so a close signal that follows finds nothing to report,
    // and the callback may itself add or withdraw notifications.
    m_byID.erase(found);
    answer(key, request);
}

void NotificationCentre::closed(uint id, uint reason)
{
    const auto found = m_byID.find(id);
    if (found == m_byID.end())
        return;
    const NotificationRequest request = std::move(found->second);
    m_byID.erase(found);
    // For any other reason or category the entry is dropped without an answer.
    if (reason == uint(kit::NotificationService::Closed::dismissed) && reportsDismissal(request.category))
        answer(dismissNotificationAction, request);
}

void NotificationCentre::answer(const QString& action, const NotificationRequest& request)
{
    if (m_onAnswer)
        m_onAnswer(NotificationAnswer {request.identifier, action, request.userInfo});
}

} // namespace app
