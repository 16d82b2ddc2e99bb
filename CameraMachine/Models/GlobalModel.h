#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/GlobalAction.h"

namespace machine {

// The app-wide machine: the workflow state that belongs to no single camera — whether the
// vault can be written, the decision to build a camera's data channel, the user's pause, and
// whether downloads are stopped because the vault is full or cannot be written.
struct GlobalModel {
    // A fresh declaration, for validation and checking.
    static System<GlobalAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<GlobalAction>& machine();
};

} // namespace machine
