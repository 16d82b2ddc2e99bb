#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/CloudAction.h"

namespace machine {

// The cloud round machine: paces the uploads of a vault on a share in rounds, and the
// trimming of this computer's cache of it.
struct CloudModel {
    static System<CloudAction> system();
    static const Machine<CloudAction>& machine();
};

} // namespace machine
