#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/SetupAction.h"

namespace machine {

// The camera network setup machine: puts one paired camera onto the user's Wi-Fi network and
// then looks for it on the local network, round after round, for at most 10 minutes.
struct SetupModel {
    // A fresh declaration, for validation and checking.
    static System<SetupAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<SetupAction>& machine();
};

} // namespace machine
