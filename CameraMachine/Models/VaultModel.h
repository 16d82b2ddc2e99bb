#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/VaultAction.h"

namespace machine {

// The vault machine: for the vault in use, whether its folder was found, whether this
// computer holds its single-writer lease, which lease operation runs, and whether the index
// agrees with the folder.
struct VaultModel {
    // A fresh declaration, for validation and checking.
    static System<VaultAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<VaultAction>& machine();
};

} // namespace machine
