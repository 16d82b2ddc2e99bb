#pragma once

#include "CameraMachine/Engine/Condition.h"
#include "CameraMachine/Engine/ConditionMasks.h"
#include "CameraMachine/Engine/MachineState.h"
#include "CameraMachine/Engine/MachineTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace machine {

// The tables of a compiled machine that do not depend on its action type, and the read-only
// queries on them. Machine<A> adds the actions and the stepping.
class MachineCore {
public:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view> {}(text); }
    };
    struct ExternalInput {
        int input = 0;
        std::vector<Condition> conditions;
    };
    struct CompiledInvariant {
        std::string name;
        std::vector<Condition> when;
        std::vector<Condition> then;
    };

    // Answer-table cells besides a target node index.
    static constexpr std::int8_t noAnswer = -2;
    static constexpr std::int8_t ignored = -1;

    std::vector<std::string> domainNames;
    std::vector<std::vector<std::string>> nodeIDs;
    std::vector<std::vector<std::string>> nodeNames;
    std::vector<std::string> inputs;
    std::vector<std::string> englishDomains;
    std::vector<std::string> englishInputs;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> inputIndex;
    std::vector<std::vector<int>> takers; // per input, the domains that take it, ascending
    // Per domain, node × inputs.size() + input -> target node, ignored or noAnswer.
    std::vector<std::vector<std::int8_t>> moves;
    std::vector<std::vector<int>> entered; // per domain and node, its entered-node input or -1
    std::vector<ExternalInput> external;   // inputs from outside, with their during conditions
    std::map<int, std::vector<Condition>> originConditions;
    std::set<int> actionOnly;
    std::vector<CompiledInvariant> invariants;
    MachineState unsettledStart;
    std::vector<Condition> home;
    std::vector<MachineTimer> timers;

    // Queries.
    std::optional<int> domainIndex(std::string_view name) const;
    const std::string& nodeID(const MachineState& state, int domain) const;
    const std::string& nodeName(const MachineState& state, int domain) const;
    std::string englishName(std::string_view input) const;
    // "english FROM→TO" for every domain whose node differs, skipping the domains in `skip`.
    std::vector<std::string> changes(const MachineState& before, const MachineState& after,
                                     const std::set<int>& skip = {}) const;
    // "name=node" for every domain, joined by two spaces.
    std::string describe(const MachineState& state) const;
    const std::vector<Condition>& duringConditions(std::string_view input) const;
    static bool holds(const std::vector<Condition>& conditions, const MachineState& state)
    {
        return holdsAll(conditions, state);
    }
    bool isHome(const MachineState& state) const { return holdsAll(home, state); }
    bool takes(std::string_view input) const { return inputIndex.contains(input); }
    bool isActionOnly(std::string_view input) const;
    std::vector<int> enabledInputs(const MachineState& state) const;

protected:
    // Which inputs of `external` can arrive: their during conditions as masks, in list order.
    ConditionMasks arriving;

    // How deep entered-node inputs may cascade inside one apply before the step fails.
    static constexpr int maxCascadeDepth = 64;

    int inputCount() const { return static_cast<int>(inputs.size()); }
    std::string nodeLabel(int domain, int node) const;
    void checkDomain(int domain) const;
    std::string frontierDescription(int input, int domain, int node) const;
    std::string cascadeDescription(int input) const;

    // The input texts that lead from the start to recorded state k.
    std::vector<std::string> pathTo(std::int32_t k, const std::vector<std::int32_t>& parents,
                                    const std::vector<std::int32_t>& arrivals) const;
};

} // namespace machine
