#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QString>

namespace kit {

// Our org.bluez.Agent1, registered with the capability NoInputNoOutput: bonding with a camera
// needs no input here (the camera's user confirms on the camera itself), so confirmations and
// authorisations are accepted for the devices links are bonding with now, each by its own path,
// and rejected for any other, and requests for a PIN or passkey, which only a device that asks for
// input makes, are rejected.
class BlueZAgent : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Agent1")
public:
    using QObject::QObject;

    static constexpr const char* path = "/app/brimstow/agent";

    // A link starts or ends bonding with the device at `device` (an object path).
    void bondingStarted(const QString& device) { ++m_bonding[device]; }
    void bondingEnded(const QString& device)
    {
        const auto found = m_bonding.find(device);
        if (found != m_bonding.end() && --*found == 0) {
            m_bonding.erase(found);
        }
    }

public slots:
    void Release() {}
    void RequestAuthorization(const QDBusObjectPath& device) { acceptOnlyBonding(device); }
    void RequestConfirmation(const QDBusObjectPath& device, uint) { acceptOnlyBonding(device); }
    void AuthorizeService(const QDBusObjectPath& device, const QString&) { acceptOnlyBonding(device); }
    uint RequestPasskey(const QDBusObjectPath&)
    {
        reject();
        return 0;
    }
    void DisplayPasskey(const QDBusObjectPath&, uint, ushort) {}
    QString RequestPinCode(const QDBusObjectPath&)
    {
        reject();
        return {};
    }
    void DisplayPinCode(const QDBusObjectPath&, const QString&) {}
    void Cancel() {}

private:
    void acceptOnlyBonding(const QDBusObjectPath& device)
    {
        if (!m_bonding.contains(device.path())) {
            reject();
        }
    }

    void reject()
    {
        sendErrorReply(QStringLiteral("org.bluez.Error.Rejected"), QStringLiteral("No input is possible here."));
    }

    // The devices being bonded with, each with the number of links bonding with it now.
    QHash<QString, int> m_bonding;
};

} // namespace kit
