#pragma once

#include "Brimstow/Runners/MachineRun.h"

#include "CameraMachine/Models/PermissionsAction.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

namespace kit {
class BluetoothCentral;
class NotificationService;
class WiFiNetwork;
} // namespace kit

namespace app {

// Drives the permissions machine: performs its actions with this system's services and turns
// every answer into one of its input words. What the machine asks of the platform maps onto Linux
// so: Bluetooth is allowed while BlueZ's adapter is present and powered, undecided while its state
// is not known yet and refused while it is off or missing (a change of the adapter's power is
// posted whenever it happens, so switching Bluetooth on starts the watcher); notifications are
// allowed while a notification server answers and undecided while none does (no desktop refuses
// them); location is always authorised; the local network is judged by the probe of the default
// gateway; the Wi-Fi approval is the network service's. Main thread only.
class PermissionsRunner final : public QObject {
    Q_OBJECT

public:
    struct Services {
        kit::BluetoothCentral* central = nullptr;
        std::shared_ptr<kit::NotificationService> notifications;
        std::shared_ptr<kit::WiFiNetwork> wifi;
        // The local-network probe: its answer word.
        std::function<std::string_view()> probe;
        // The Wi-Fi approval alert: true when the user chose Continue. Without one the approval is
        // left for later.
        std::function<QCoro::Task<bool>()> askWiFiApproval;
        // Stores that the local network was asked for, in the user defaults ("localNetworkAsked").
        std::function<void()> markLocalNetworkAsked;
    };
    // The system's central, the session bus's notification server, NetworkManager and the
    // gateway probe; `markAsked` stores the asked-before fact.
    static Services systemServices(std::function<void()> markAsked);

    explicit PermissionsRunner(Services services);
    ~PermissionsRunner() override;

    MachineRun<machine::PermissionsAction>& stepper() { return m_stepper; }

    // Run after every step that changed the state.
    std::function<void()> onChange;
    // Run by the action that lets the application start watching for cameras.
    std::function<void()> onBluetoothAllowed;

    // Posts the location status word, then "打开允许热点" or "关闭允许热点".
    void refresh(bool allowHotspot);
    // Posts the Bluetooth and location status words, then, from a task, the notification status.
    void feedCurrentState();

    // The status words read fresh from the system.
    std::string_view bluetoothWord() const;
    static std::string_view locationWord();

private:
    void react(const std::vector<machine::PermissionsAction>& actions, machine::MachineState old,
               machine::MachineState now);
    void perform(machine::PermissionsAction action);
    void post(std::string_view word) { m_stepper.post(word); }

    static QCoro::Task<> readNotifications(QPointer<PermissionsRunner> self);
    static QCoro::Task<> answerNotificationRequest(QPointer<PermissionsRunner> self);
    static QCoro::Task<> answerLocation(QPointer<PermissionsRunner> self);
    static QCoro::Task<> showAlert(QPointer<PermissionsRunner> self);
    static QCoro::Task<> requestApproval(QPointer<PermissionsRunner> self);

    MachineRun<machine::PermissionsAction> m_stepper;
    Services m_services;
};

} // namespace app
