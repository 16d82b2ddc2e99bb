#pragma once

#include "CameraMachine/Engine/MachineState.h"

#include <string>
#include <variant>
#include <vector>

namespace machine {

// A compiled timer: it runs while domain `domain` holds node `state` and posts `input` when it
// fires.
struct MachineTimer {
    struct ByState {
        int domain = 0;              // the domain whose node decides the length
        std::vector<double> seconds; // one entry per node of that domain, in node order
    };
    using Length = std::variant<double, ByState>;

    int domain = 0;
    int state = 0;
    Length length;
    std::string input;
    bool restartsOnActivity = false;

    // The length at this moment: a fixed length, or the entry of the node its domain holds now.
    double seconds(const MachineState& current) const;
};

} // namespace machine
