#pragma once

#include "CameraMachine/Engine/Condition.h"
#include "CameraMachine/Engine/MachineAction.h"

#include <string>
#include <vector>

namespace machine {

// One derivation rule of a domain, filed under its source node.
template<MachineAction A>
struct CompiledRule {
    std::string order; // shown in trace lines
    int target = 0;    // node index in the rule's own domain
    std::vector<Condition> conditions;
    std::vector<A> actions;
    std::vector<int> emits; // input indexes applied after the rule fires

    bool operator==(const CompiledRule&) const = default;
};

} // namespace machine
