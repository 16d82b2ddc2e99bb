#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <string>
#include <vector>

namespace machine {

// An input a rule applies after it fires. `domain` names the domain meant to take it; only
// validation reads it, the engine applies the input to every domain that takes it.
struct Emit {
    std::string domain;
    std::string input;
};

// A derivation rule: settling may fire it while its domain holds `source` and every `when`
// condition holds. A node's rules are tried in declaration order, never sorted by `order`.
template<MachineAction A>
struct Rule {
    std::string source;
    std::string order; // label unique among the rules of one source node, e.g. "1a"
    std::string target;
    std::vector<std::string> when;
    std::vector<A> actions;
    std::vector<Emit> emits;
};

} // namespace machine
