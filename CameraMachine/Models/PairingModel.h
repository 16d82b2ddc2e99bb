#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/PairingAction.h"

namespace machine {

// The pairing machine: the pairing of one new camera over Bluetooth LE, from the search for a
// camera in pairing mode through the user's confirmation to the four ways it can end.
struct PairingModel {
    // A fresh declaration, for validation and checking.
    static System<PairingAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<PairingAction>& machine();
};

} // namespace machine
