#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>

namespace kit {

// Our org.bluez.Agent1: bonding with a camera needs no input here, so every request is
// accepted as it comes (the camera's user confirms on the camera itself).
class BlueZAgent : public QObject {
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
    uint RequestPasskey(const QDBusObjectPath&) { return 0; }
    void DisplayPasskey(const QDBusObjectPath&, uint, ushort) {}
    QString RequestPinCode(const QDBusObjectPath&) { return QStringLiteral("0000"); }
    void DisplayPinCode(const QDBusObjectPath&, const QString&) {}
    void Cancel() {}
};

} // namespace kit
