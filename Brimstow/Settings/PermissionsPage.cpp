/*
 * Adapts the application model's system permissions for QML, which sees only integers for items
 * and statuses. Reads are computed afresh on each call: the getters go through permissions(),
 * which finds the workflow behind the current model, and nothing is cached here. Changes travel
 * the other way as signals that setModel wires up, so QML reads the lists again. Numbers coming
 * back from QML pass through itemOf before they reach the workflow or the desktop's settings.
 */
#include "Brimstow/Settings/PermissionsPage.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/SystemPermissions.h"
#include "Brimstow/Runners/SystemPrimitives.h"
#include "Brimstow/Values/UserError.h"

namespace app {

namespace {

// QML reads items and statuses through the page's own enumerators: each has the value of the one
// it mirrors.
template<typename Mirror, typename Original>
constexpr bool mirrors(Mirror mirror, Original original)
{
    return static_cast<int>(mirror) == static_cast<int>(original);
}

// These checks stop the build when a mirrored value drifts, since the code casts between the
// enumerations through plain integers. A new enumerator needs its own line here to be covered.
static_assert(mirrors(PermissionsPage::Item::Bluetooth, SystemPermissions::Item::bluetooth));
static_assert(mirrors(PermissionsPage::Item::LocalNetwork, SystemPermissions::Item::localNetwork));
static_assert(mirrors(PermissionsPage::Item::Notifications, SystemPermissions::Item::notifications));
static_assert(mirrors(PermissionsPage::Item::Location, SystemPermissions::Item::location));
static_assert(mirrors(PermissionsPage::Item::WiFi, SystemPermissions::Item::wifi));
static_assert(mirrors(PermissionsPage::Status::NotAsked, Permissions::Status::notAsked));
static_assert(mirrors(PermissionsPage::Status::Asking, Permissions::Status::asking));
static_assert(mirrors(PermissionsPage::Status::Allowed, Permissions::Status::allowed));
static_assert(mirrors(PermissionsPage::Status::Denied, Permissions::Status::denied));
static_assert(mirrors(PermissionsPage::Status::AllowedThisRun, Permissions::Status::allowedThisRun));
static_assert(mirrors(PermissionsPage::Status::Unknown, Permissions::Status::unknown));

// The range test relies on the items being contiguous from bluetooth to wifi, that is 0 to 4: 4
// gives wifi, while -1 or 5 gives nullopt.
std::optional<SystemPermissions::Item> itemOf(int item)
{
    if (item < int(SystemPermissions::Item::bluetooth) || item > int(SystemPermissions::Item::wifi))
        return std::nullopt;
    return SystemPermissions::Item(item);
}

SystemPrimitives::SettingsPage pageOf(SystemPermissions::Item item)
{
    switch (item) {
    case SystemPermissions::Item::bluetooth:
        return SystemPrimitives::SettingsPage::bluetooth;
    case SystemPermissions::Item::localNetwork:
        return SystemPrimitives::SettingsPage::localNetwork;
    case SystemPermissions::Item::notifications:
        return SystemPrimitives::SettingsPage::notifications;
    case SystemPermissions::Item::location:
        return SystemPrimitives::SettingsPage::location;
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case SystemPermissions::Item::wifi:
        break;
    }
    return SystemPrimitives::SettingsPage::wifi;
}

} // namespace

AppModel* PermissionsPage::model() const
{
    return m_model;
}

void PermissionsPage::setModel(AppModel* model)
{
    // The old model's permissions are let go only once the model changes: given the same model,
    // the page goes on following it.
    SystemPermissions* old = permissions();
    if (!rebindModel(this, m_model, model))
        return;
    // Drops all connections from the old permissions to this page, so their changes no longer emit
    // statusesChanged here.
    if (old)
        disconnect(old, nullptr, this, nullptr);
    if (m_model) {
        connect(m_model, &AppModel::allowHotspotChanged, this, &PermissionsPage::itemsChanged);
        if (SystemPermissions* system = permissions()) {
            // The braced list deduces one type for the loop variable, so these signals must share
            // one signature.
            for (auto changed : {&SystemPermissions::bluetoothChanged, &SystemPermissions::localNetworkChanged,
                                 &SystemPermissions::notificationsChanged, &SystemPermissions::locationChanged,
                                 &SystemPermissions::wifiChanged})
                connect(system, changed, this, &PermissionsPage::statusesChanged);
        }
    }
    // Emitted after the rewiring, so that a handler reading the lists already gets the new model's
    // values, or empty lists without one.
    emit modelChanged();
    emit itemsChanged();
    emit statusesChanged();
}

SystemPermissions* PermissionsPage::permissions() const
{
    // The cast gives null when the model holds another implementation of the permissions; callers
    // must check for it.
    return m_model ? dynamic_cast<SystemPermissions*>(&m_model->permissions()) : nullptr;
}

QList<int> PermissionsPage::items() const
{
    if (!permissions())
        return {};
    QList<int> items;
    for (const SystemPermissions::Item item : SystemPermissions::pageItems(m_model->allowHotspot()))
        items.append(int(item));
    return items;
}

QList<int> PermissionsPage::statuses() const
{
    const SystemPermissions* system = permissions();
    if (!system)
        return {};
    QList<int> statuses;
    // The order must follow the enumerators, because QML indexes the result by item. Location
    // keeps its place even when items() leaves it out; otherwise wifi would move from index 4 to
    // 3.
    for (const auto item :
         {SystemPermissions::Item::bluetooth, SystemPermissions::Item::localNetwork,
          SystemPermissions::Item::notifications, SystemPermissions::Item::location, SystemPermissions::Item::wifi})
        statuses.append(int(system->statusOf(item)));
    return statuses;
}

void PermissionsPage::request(int item)
{
    SystemPermissions* system = permissions();
    const std::optional<SystemPermissions::Item> known = itemOf(item);
    if (system && known)
        system->request(*known);
}

void PermissionsPage::openSettings(int item)
{
    const std::optional<SystemPermissions::Item> known = itemOf(item);
    if (!m_model || !known)
        return;
    // A returned text means failure; nullopt means there is nothing to report.
    if (const std::optional<QString> failure = SystemPrimitives::openSettings(pageOf(*known)))
        m_model->showError(UserError(*failure));
}

} // namespace app
