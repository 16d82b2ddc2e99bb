#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

namespace kit {

// Our org.bluez.Agent1, registered with the capability NoInputNoOutput: bonding with a camera
// needs no input here (the camera's user confirms on the camera itself), so confirmations and
// authorisations are accepted, and requests for a PIN or passkey, which only a device that asks
// for input makes, are rejected.
class BlueZAgent : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Agent1")
public:
    using QObject::QObject;

    static constexpr const char* path = "/app/brimstow/agent";

public slots:
    void Release() {}
    void RequestAuthorization(const QDBusObjectPath&) {}
    void RequestConfirmation(const QDBusObjectPath&, uint) {}
    void AuthorizeService(const QDBusObjectPath&, const QString&) {}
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
    void reject()
    {
        sendErrorReply(QStringLiteral("org.bluez.Error.Rejected"), QStringLiteral("No input is possible here."));
    }
};

} // namespace kit
