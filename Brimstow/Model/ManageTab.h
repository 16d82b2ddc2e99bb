#pragma once

#include <array>

namespace app {

// The tab of the Manage Devices and Storage sheet.
enum class ManageTab { devices, vault, sync, permissions };
inline constexpr std::array<ManageTab, 4> allManageTabs {ManageTab::devices, ManageTab::vault, ManageTab::sync,
                                                         ManageTab::permissions};

} // namespace app
