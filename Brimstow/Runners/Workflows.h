#pragma once

#include <QString>

#include <functional>

namespace app {

// The permissions workflow, as the model sees it.
class Permissions {
public:
    virtual ~Permissions() = default;

    // Callbacks: Bluetooth became allowed; the permissions side asks for a Wi-Fi approval.
    virtual void install(std::function<void()> onBluetoothAllowed, std::function<void()> onRequestWiFi) = 0;
    // Posts the location authorisation and "打开允许热点" or "关闭允许热点".
    virtual void refresh(bool allowHotspot) = 0;
    virtual bool bluetoothAllowed() const = 0;
    virtual bool post(const QString& word) = 0;
};

// The user notifications, as the model sees them.
class Notifier {
public:
    virtual ~Notifier() = default;

    // The handler of the user's response: the request identifier and the action.
    virtual void install(std::function<void(const QString& request, const QString& action)> onAction) = 0;
};

} // namespace app
