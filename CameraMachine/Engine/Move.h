#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <optional>
#include <string>
#include <vector>

namespace machine {

// The answer of one node to one input: a move to `target`, or, without a target, a declared
// ignore (the domain stays and nothing is emitted).
template<MachineAction A>
struct Move {
    std::string source;
    std::string input;
    std::optional<std::string> target;
    std::vector<A> actions;
    std::string note; // why the input is ignored there; empty for moves made by Domain::move
};

} // namespace machine
