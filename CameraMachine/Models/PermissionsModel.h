#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/PermissionsAction.h"

namespace machine {

// The permissions machine: its belief of each system permission the application needs
// (Bluetooth, local network, notifications, location), moved on the answers the runner feeds
// in, and the once-per-run Wi-Fi approval of a sandboxed edition with the approval row of the
// Permissions page.
struct PermissionsModel {
    // A fresh declaration, for validation and checking.
    static System<PermissionsAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<PermissionsAction>& machine();
};

} // namespace machine
