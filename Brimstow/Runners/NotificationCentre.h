#pragma once

#include "Brimstow/Runners/Workflows.h"

#include "BrimstowKit/Platform/NotificationService.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace app {

// The application's one link to the desktop's notifications: it shows the requests with the
// buttons of their category, withdraws them by identifier, and hands every answer (with the
// request's identifier and user info; the model reads the camera from it) to the installed
// handler on the main thread. The service reports an answer only by its own number and the action's key,
// so the centre keeps, per number, the request it showed; an answer for a number it does not know
// (another application's, or one already answered) is ignored. Main thread only.
class NotificationCentre final : public QObject, public Notifier {
    Q_OBJECT

public:
    explicit NotificationCentre(kit::NotificationService& service);

    // Shows the request on a later turn of the event loop.
    void add(NotificationRequest request) override;
    // Takes away the notification with this identifier, shown or still on its way; harmless
    // when there is none.
    void withdraw(const QString& identifier) override;

    void install(NotificationAnswerHandler onAnswer) override { m_onAnswer = std::move(onAnswer); }

    // The notifications shown now, by their identifiers.
    QStringList shown() const;

private:
    struct Delivered {
        NotificationRequest request;
        uint id = 0;
    };

    static QCoro::Task<> deliver(QPointer<NotificationCentre> self, NotificationRequest request,
                                 std::uint64_t generation);
    void delivered(NotificationRequest request, std::uint64_t generation, std::optional<uint> id);
    void answered(uint id, const QString& key);
    void closed(uint id, uint reason);
    void answer(const QString& action, const NotificationRequest& request);

    kit::NotificationService* m_service;
    NotificationAnswerHandler m_onAnswer;
    std::map<uint, NotificationRequest> m_byID;
    // Per identifier on its way to the service, the generation of its latest add: the reply to
    // an add that was withdrawn or posted again meanwhile is taken away again.
    std::map<QString, std::uint64_t> m_onTheWay;
    std::uint64_t m_generation = 0;
};

} // namespace app
