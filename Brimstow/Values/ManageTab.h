#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace app {

namespace manageTabs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ManageTab)

// The tab of the Manage Devices and Storage sheet.
// Each value has its name for QML too, which reads only names that begin with a capital letter.
enum class ManageTab {
    devices,
    vault,
    sync,
    permissions,
    Devices = devices,
    Vault = vault,
    Sync = sync,
    Permissions = permissions
};
Q_ENUM_NS(ManageTab)
} // namespace manageTabs
using manageTabs::ManageTab;
inline constexpr std::array<ManageTab, 4> allManageTabs {ManageTab::devices, ManageTab::vault, ManageTab::sync,
                                                         ManageTab::permissions};

} // namespace app
