#pragma once

#include <QCoroTask>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace kit {

// The services of one DNS-SD type (such as "_smb._tcp") that Avahi sees on the local network,
// through avahi-daemon's D-Bus API on the system bus, from the moment browsing starts until the
// browser goes. Services that leave stay listed. Main thread only.
class ServiceBrowser : public QObject {
    Q_OBJECT

public:
    // One service as Avahi reports it: its instance name and where it was seen.
    struct Service {
        QString name;
        QString type;
        QString domain;
        int interface = -1;
        int protocol = -1;
        bool operator==(const Service&) const = default;
    };

    // Starts browsing at once; without a reachable avahi-daemon the list stays empty (and the
    // reason goes to the log).
    explicit ServiceBrowser(QString type, QObject* parent = nullptr);
    ~ServiceBrowser() override;

    // Every service seen so far, in the order they were seen.
    const QList<Service>& services() const { return m_services; }

    // The service's address as Avahi resolves it, of whichever family Avahi answers with; an IPv6
    // link-local one followed by "%" and the interface's name (without the zone it could not be
    // reached). None when it cannot be resolved within `timeout` seconds.
    static QCoro::Task<std::optional<QString>> resolve(Service service, double timeout);

signals:
    // The list grew.
    void servicesChanged();

private slots:
    void itemNew(const QDBusMessage& message);

private:
    static QCoro::Task<> start(QPointer<ServiceBrowser> self);

    QString m_type;
    QString m_path;
    // Signals of browsers that came before this browser's path was known.
    QList<QDBusMessage> m_early;
    QList<Service> m_services;
};

} // namespace kit
