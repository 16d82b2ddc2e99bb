/*
 * Keeps one cached status per permission and turns requests from the Permissions page into input
 * words for the permissions machine. Control runs in a circle: request() posts words through the
 * runner, the runner calls onChange, and readStatuses() maps the node of each domain to a status.
 * store() then emits a signal only for a status that differs. The Wi-Fi request leaves this circle
 * and goes to the callback given to install().
 */
#include "Brimstow/Runners/SystemPermissions.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include "CameraMachine/Models/PermissionsWords.h"

#include <QPointer>

namespace app {

using Words = machine::PermissionsWords;

// Both callbacks are set before the first words are posted, so the changes those words cause
// already reach readStatuses().
SystemPermissions::SystemPermissions(PermissionsRunner::Services services, bool localNetworkAsked)
    : m_runner(std::move(services))
{
    Q_ASSERT(kit::isMainThread());
    // The lambdas hold a QPointer, not a bare this, so a late call does nothing once the object is
    // gone.
    QPointer self(this);
    m_runner.onChange = [self] {
        if (self)
            self->readStatuses();
    };
    m_runner.onBluetoothAllowed = [self] {
        // The callback is empty until install() has run, and calling an empty std::function would
        // throw.
        if (self && self->m_onBluetoothAllowed)
            self->m_onBluetoothAllowed();
    };
    m_runner.feedCurrentState();
    if (localNetworkAsked)
        m_runner.stepper().post(Words::Inputs::localNetworkAsked);
    // Fills the cache even when none of the words above changed the machine's state.
    readStatuses();
}

// Several nodes share one status: deniedWait and refused both show as denied. An id that is not
// listed here shows as notAsked.
Permissions::Status SystemPermissions::status(std::string_view nodeID)
{
    using Id = Words::NodeIds;
    if (nodeID == Id::asking || nodeID == Id::recheckWait || nodeID == Id::recheck)
        return Status::asking;
    if (nodeID == Id::allowed)
        return Status::allowed;
    if (nodeID == Id::denied || nodeID == Id::deniedWait || nodeID == Id::refused)
        return Status::denied;
    if (nodeID == Id::approved)
        return Status::allowedThisRun;
    if (nodeID == Id::unknown)
        return Status::unknown;
    return Status::notAsked;
}

QList<SystemPermissions::Item> SystemPermissions::pageItems(bool includeLocation)
{
    QList<Item> items {Item::bluetooth, Item::localNetwork, Item::notifications};
    if (includeLocation)
        items.append(Item::location);
    return items;
}

Permissions::Status SystemPermissions::statusOf(Item item) const
{
    switch (item) {
    case Item::bluetooth:
        return m_bluetooth;
    case Item::localNetwork:
        return m_localNetwork;
    case Item::notifications:
        return m_notifications;
    case Item::location:
        return m_location;
    case Item::wifi:
        break;
    }
    return m_wifi;
}

void SystemPermissions::request(Item item)
{
    MachineRun<machine::PermissionsAction>& run = m_runner.stepper();
    switch (item) {
    case Item::bluetooth:
        // Posts the Bluetooth state of this moment first, so the request is judged against it and
        // not against an older one.
        run.post(m_runner.bluetoothWord());
        run.post(Words::Inputs::requestBluetooth);
        return;
    case Item::localNetwork:
        run.post(Words::Inputs::requestLocalNetwork);
        return;
    case Item::notifications:
        run.post(Words::Inputs::requestNotifications);
        return;
    case Item::location:
        run.post(PermissionsRunner::locationWord());
        run.post(Words::Inputs::requestLocation);
        return;
    case Item::wifi:
        if (m_onRequestWiFi)
            m_onRequestWiFi();
        return;
    }
}

void SystemPermissions::readStatuses()
{
    const MachineRun<machine::PermissionsAction>& run = m_runner.stepper();
    store(m_bluetooth, status(run.nodeID(Words::Domains::bluetooth)), &SystemPermissions::bluetoothChanged);
    store(m_localNetwork, status(run.nodeID(Words::Domains::localNetwork)), &SystemPermissions::localNetworkChanged);
    store(m_notifications, status(run.nodeID(Words::Domains::notifications)), &SystemPermissions::notificationsChanged);
    store(m_location, status(run.nodeID(Words::Domains::location)), &SystemPermissions::locationChanged);
    store(m_wifi, status(run.nodeID(Words::Domains::wifiApproval)), &SystemPermissions::wifiChanged);
}

void SystemPermissions::install(std::function<void()> onBluetoothAllowed, std::function<void()> onRequestWiFi)
{
    m_onBluetoothAllowed = std::move(onBluetoothAllowed);
    m_onRequestWiFi = std::move(onRequestWiFi);
}

void SystemPermissions::store(Status& field, Status value, void (SystemPermissions::*changed)())
{
    if (field == value)
        return;
    // Written before the signal, so a slot that reads the status gets the new value.
    field = value;
    emit(this->*changed)();
}

} // namespace app
