/*
 * Answers a state machine's questions about Bluetooth, location, notifications, the local network
 * and Wi-Fi approval, posting each answer back as an input word. Some answers are posted directly
 * from perform; the others come from coroutines that hold the runner by a guarded pointer and post
 * only while it still exists. Changes of the adapter's power are posted unasked, and
 * feedCurrentState and refresh let the owner push fresh words at other times.
 */
#include "Brimstow/Runners/PermissionsRunner.h"

#include "Brimstow/Runners/SystemPrimitives.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"
#include "BrimstowKit/Platform/NotificationService.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include "CameraMachine/Models/PermissionsModel.h"
#include "CameraMachine/Models/PermissionsWords.h"

namespace app {

using machine::PermissionsAction;
using In = machine::PermissionsWords::Inputs;

PermissionsRunner::Services PermissionsRunner::systemServices(std::function<void()> markAsked)
{
    // askWiFiApproval stays empty here; unless the caller fills it in, showAlert answers
    // alertLater.
    Services services;
    services.central = &kit::BluetoothCentral::system();
    services.notifications = std::make_shared<kit::FreedesktopNotifications>();
    services.wifi = std::make_shared<kit::NetworkManagerWiFi>();
    services.probe = [] { return SystemPrimitives::probeLocalNetwork(); };
    services.markLocalNetworkAsked = std::move(markAsked);
    return services;
}

// The central must not be null: it is connected here and read in bluetoothWord without a check. It
// is held by plain pointer, so it must also outlive the runner.
PermissionsRunner::PermissionsRunner(Services services)
    : m_stepper(machine::PermissionsModel::machine(), QStringLiteral("Permissions")), m_services(std::move(services))
{
    m_stepper.react = [this](const std::vector<PermissionsAction>& actions, machine::MachineState old,
                             machine::MachineState now) { react(actions, old, now); };
    // The adapter's power is this system's Bluetooth answer; every change of it is posted.
    QObject::connect(m_services.central, &kit::BluetoothCentral::powerChanged, this, [this](kit::BluetoothPower) {
        // The power the signal carries is left aside and read again through bluetoothWord, which
        // keeps the mapping to words in one place.
        Q_ASSERT(kit::isMainThread());
        post(bluetoothWord());
    });
}

PermissionsRunner::~PermissionsRunner()
{
    m_stepper.stop();
}

std::string_view PermissionsRunner::bluetoothWord() const
{
    // An adapter that is switched off reports poweredOff, leaves the switch by the break and
    // yields bluetoothDenied; once it reports poweredOn, the same call yields bluetoothAllowed.
    switch (m_services.central->power()) {
    case kit::BluetoothPower::poweredOn:
        return In::bluetoothAllowed;
    case kit::BluetoothPower::unknown:
    case kit::BluetoothPower::resetting:
        return In::bluetoothUndetermined;
    case kit::BluetoothPower::unsupported:
    case kit::BluetoothPower::unauthorized:
    case kit::BluetoothPower::poweredOff:
        break;
    }
    return In::bluetoothDenied;
}

std::string_view PermissionsRunner::locationWord()
{
    // Nothing on this system gates the camera's Wi-Fi on a location permission.
    return In::locationAllowed;
}

void PermissionsRunner::refresh(bool allowHotspot)
{
    // Bluetooth and notifications are not read again here; feedCurrentState does that.
    post(locationWord());
    post(allowHotspot ? In::enableHotspot : In::disableHotspot);
}

void PermissionsRunner::feedCurrentState()
{
    post(bluetoothWord());
    post(locationWord());
    // The notification status has to be awaited, so its word may arrive after this method has
    // returned.
    kit::spawn(&PermissionsRunner::readNotifications, QPointer(this));
}

void PermissionsRunner::react(const std::vector<PermissionsAction>& actions, machine::MachineState old,
                              machine::MachineState now)
{
    // The change is reported before the actions run, because some of them post their answer at
    // once and so feed the machine again from inside this loop.
    if (now != old && onChange)
        onChange();
    for (const PermissionsAction action : actions)
        perform(action);
}

void PermissionsRunner::perform(PermissionsAction action)
{
    switch (action) {
    case PermissionsAction::makeCentral:
        // The system's central always exists here and asks the user nothing: its state is the answer.
        post(bluetoothWord());
        return;
    case PermissionsAction::dropCentral:
        // Nothing was made for the question, so nothing is let go.
        return;
    case PermissionsAction::startWatching:
        if (onBluetoothAllowed)
            onBluetoothAllowed();
        return;
    case PermissionsAction::markLocalNetworkAsked:
        if (m_services.markLocalNetworkAsked)
            m_services.markLocalNetworkAsked();
        return;
    case PermissionsAction::probe:
        // Unlike the optional callbacks, the probe is called without a check, so Services must
        // supply one. It runs synchronously on the main thread, and the event loop waits for as
        // long as it takes.
        post(m_services.probe());
        return;
    case PermissionsAction::requestNotifications:
        kit::spawn(&PermissionsRunner::answerNotificationRequest, QPointer(this));
        return;
    case PermissionsAction::readNotifications:
        kit::spawn(&PermissionsRunner::readNotifications, QPointer(this));
        return;
    case PermissionsAction::requestLocation:
        kit::spawn(&PermissionsRunner::answerLocation, QPointer(this));
        return;
    case PermissionsAction::showAlert:
        kit::spawn(&PermissionsRunner::showAlert, QPointer(this));
        return;
    case PermissionsAction::requestApproval:
        kit::spawn(&PermissionsRunner::requestApproval, QPointer(this));
        return;
    case PermissionsAction::later:
        // No word is posted, so this action gives the machine no answer.
        kit::appLog(QStringLiteral("Wi-Fi approval left for the first camera session."));
        return;
    }
}

QCoro::Task<> PermissionsRunner::readNotifications(QPointer<PermissionsRunner> self)
{
    if (!self)
        co_return;
    // The local share keeps the service alive across the await, even if the runner and its
    // Services are destroyed meanwhile.
    const std::shared_ptr<kit::NotificationService> service = self->m_services.notifications;
    const std::string_view word = co_await SystemPrimitives::readNotificationStatus(*service);
    if (self)
        self->post(word);
}

QCoro::Task<> PermissionsRunner::answerNotificationRequest(QPointer<PermissionsRunner> self)
{
    // The desktop asks no application for leave to notify: the request returns at once, and the
    // read that follows it tells whether a server is there.
    if (self)
        self->post(In::notificationsRequestReturned);
    // With no co_await in the body, this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

QCoro::Task<> PermissionsRunner::answerLocation(QPointer<PermissionsRunner> self)
{
    if (self)
        self->post(locationWord());
    co_return;
}

QCoro::Task<> PermissionsRunner::showAlert(QPointer<PermissionsRunner> self)
{
    if (!self)
        co_return;
    bool proceed = false;
    // The callable is copied out of the runner, because a coroutine lambda uses its captures from
    // the callable itself and that must last until the answer comes. With no callable, proceed
    // stays false and the approval is put off.
    if (const std::function<QCoro::Task<bool>()> ask = self->m_services.askWiFiApproval)
        proceed = co_await ask();
    if (self)
        self->post(proceed ? In::alertContinue : In::alertLater);
}

QCoro::Task<> PermissionsRunner::requestApproval(QPointer<PermissionsRunner> self)
{
    if (!self)
        co_return;
    // Held locally for the same reason as the notification service: the request may outlast the
    // runner.
    const std::shared_ptr<kit::WiFiNetwork> wifi = self->m_services.wifi;
    const std::string_view word = co_await SystemPrimitives::requestWiFiApproval(*wifi);
    // The runner is checked again after the await; if it has gone, the answer is dropped.
    if (self)
        self->post(word);
}

} // namespace app
