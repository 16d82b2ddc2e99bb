#pragma once

#include "CameraMachine/Engine/TimerLength.h"

#include <string>

namespace machine {

// A timer that runs while its domain holds the node `state` and posts `input` when it fires.
struct TimerSpec {
    std::string domain; // the declaring domain's name; descriptive only
    std::string state;
    TimerLength length;
    std::string input;
    bool restartsOnActivity = false; // for the runner
};

} // namespace machine
