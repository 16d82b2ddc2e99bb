#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace kit {

// For NetworkManagerWiFi: the states and reasons NetworkManager signals for its active
// connections while this lives, by connection. It sends the reason an activation ended only as a
// signal, so the watch starts before the activation is asked for.
class ActivationReasons : public QObject {
    Q_OBJECT
public:
    explicit ActivationReasons(QDBusConnection bus) : m_bus(std::move(bus))
    {
        m_bus.connect(service(), QString(), interface(), QStringLiteral("StateChanged"), this,
                      SLOT(stateChanged(uint, uint, QDBusMessage)));
    }
    ~ActivationReasons() override
    {
        m_bus.disconnect(service(), QString(), interface(), QStringLiteral("StateChanged"), this,
                         SLOT(stateChanged(uint, uint, QDBusMessage)));
    }

    // The last state and reason signalled for the active connection at `path`.
    std::optional<std::pair<uint, uint>> last(const QString& path) const
    {
        const auto found = m_last.constFind(path);
        return found == m_last.cend() ? std::nullopt : std::optional(*found);
    }

private:
    static QString service() { return QStringLiteral("org.freedesktop.NetworkManager"); }
    static QString interface() { return QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"); }

private slots:
    void stateChanged(uint state, uint reason, const QDBusMessage& message)
    {
        m_last.insert(message.path(), {state, reason});
    }

private:
    QDBusConnection m_bus;
    QHash<QString, std::pair<uint, uint>> m_last;
};

} // namespace kit
