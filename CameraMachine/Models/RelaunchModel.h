#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/RelaunchAction.h"

namespace machine {

// The relaunch machine: opens a second copy of the application and quits this one as soon as
// the new copy runs, or gives up after 10 s and keeps this copy open.
struct RelaunchModel {
    // A fresh declaration, for validation and checking.
    static System<RelaunchAction> system();
    // The compiled machine, built once on first use and shared read-only.
    static const Machine<RelaunchAction>& machine();
};

} // namespace machine
