#pragma once

#include "CameraMachine/Engine/MachineState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace machine {

// A compiled condition: the domain must hold one of the nodes in `states` (inside) or none of
// them (not inside). Bit n of `states` stands for node n.
struct Condition {
    int domain = 0;
    std::uint16_t states = 0;
    bool inside = true;

    bool holds(const MachineState& state) const { return (((states >> state.node(domain)) & 1u) != 0) == inside; }

    bool operator==(const Condition&) const = default;
};

// True when every condition holds, tested in order up to the first that fails.
inline bool holdsAll(const std::vector<Condition>& conditions, const MachineState& state)
{
    for (const Condition& condition : conditions)
        if (!condition.holds(state))
            return false;
    return true;
}

// Compiles one condition text against the domains' names and, per domain, its nodes' names
// (both by index). A text with no operator, or whose domain or node names resolve to nothing,
// is a declaration fault and stops the program.
Condition parseCondition(std::string_view text, const std::vector<std::string>& domainNames,
                         const std::vector<std::vector<std::string>>& nodeNames);

std::vector<Condition> parseConditions(const std::vector<std::string>& texts,
                                       const std::vector<std::string>& domainNames,
                                       const std::vector<std::vector<std::string>>& nodeNames);

} // namespace machine
