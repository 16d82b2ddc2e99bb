#pragma once

#include "Brimstow/Values/NotificationAnswers.h"

#include "CameraMachine/Models/PermissionsWords.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>

namespace app {

// The permissions workflow, as the model sees it.
class Permissions {
public:
    enum class Status { notAsked, asking, allowed, denied, allowedThisRun, unknown };

    virtual ~Permissions() = default;

    // Callbacks: Bluetooth became allowed; the permissions side asks for a Wi-Fi approval.
    virtual void install(std::function<void()> onBluetoothAllowed, std::function<void()> onRequestWiFi) = 0;
    // Posts the location authorisation and "打开允许热点" or "关闭允许热点".
    virtual void refresh(bool allowHotspot) = 0;
    virtual bool post(const QString& word) = 0;
    // Posts the current Bluetooth, location and notification authorisations again.
    virtual void recheck() = 0;
    virtual Status bluetooth() const = 0;
    virtual Status localNetwork() const = 0;
    virtual Status notifications() const = 0;

    // Tells the workflow that the application wants to notify (it may ask the user then) and says
    // whether notifications are allowed now.
    bool mayNotify()
    {
        post(QString::fromUtf8(machine::PermissionsWords::Inputs::wantNotification));
        return notifications() == Status::allowed;
    }
};

// The pairing flow's run, as the model sees it.
class PairingFlow {
public:
    virtual ~PairingFlow() = default;
    virtual bool post(const QString& word) = 0;
};

// The network setup of one camera, as the model sees it.
class NetworkSetupFlow {
public:
    virtual ~NetworkSetupFlow() = default;
    virtual void start(const QUuid& camera) = 0;
    virtual bool post(const QString& word) = 0;
    // The user chose a network and typed its password; only while the networks are listed.
    virtual void join(const QString& ssid, const QString& password) = 0;
    // From the camera runner's reaction: the camera's "相机" domain entered or left ON.
    virtual void cameraPowerChanged(const QUuid&) = 0;
    // From the camera runner's reaction: the camera's "蓝牙链路" domain entered CONNECTED.
    virtual void cameraLinkConnected(const QUuid&) = 0;
};

// A notification the application posts. A request with the identifier of one still shown
// replaces it. The category names the action buttons ("camera-on", "left-on"); user info travels
// back with every answer.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QString category;
    QHash<QString, QString> userInfo;
};

// The user notifications, as the model sees them.
class Notifier {
public:
    virtual ~Notifier() = default;

    // Shows the request now.
    virtual void add(NotificationRequest request) = 0;
    // Takes away the delivered and the pending notifications with this identifier.
    virtual void withdraw(const QString& identifier) = 0;

    // The handler of the user's answers.
    virtual void install(NotificationAnswerHandler onAnswer) = 0;
};

} // namespace app
