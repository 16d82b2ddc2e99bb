/*
 * Answers read-only questions about a compiled machine from parallel tables indexed by domain,
 * node or input number. A name or input text is first turned into such an index, by linear search
 * for domains and by hash lookup for inputs. The current node of a domain comes from the
 * MachineState passed in, and no query changes that state or a table.
 */
#include "CameraMachine/Engine/MachineCore.h"

#include "CameraMachine/Engine/DeclarationFault.h"

#include <algorithm>
#include <bit>

namespace machine {

std::optional<int> MachineCore::domainIndex(std::string_view name) const
{
    const auto found = std::find(domainNames.begin(), domainNames.end(), name);
    if (found == domainNames.end())
        return std::nullopt;
    return static_cast<int>(found - domainNames.begin());
}

void MachineCore::checkDomain(int domain) const
{
    if (domain < 0 || domain >= static_cast<int>(domainNames.size()))
        preconditionFailure("domain index " + std::to_string(domain) + " is not a domain of the machine");
}

const std::string& MachineCore::nodeID(const MachineState& state, int domain) const
{
    // The check must come first: a state reads 0 for a domain of 32 or more, and the outer table
    // access is unchecked. Only the node index is then bounds-checked, by at().
    checkDomain(domain);
    return nodeIDs[static_cast<size_t>(domain)].at(static_cast<size_t>(state.node(domain)));
}

const std::string& MachineCore::nodeName(const MachineState& state, int domain) const
{
    checkDomain(domain);
    return nodeNames[static_cast<size_t>(domain)].at(static_cast<size_t>(state.node(domain)));
}

// An input the machine does not know comes back unchanged, so the result is usable as text either
// way.
std::string MachineCore::englishName(std::string_view input) const
{
    const auto found = inputIndex.find(input);
    if (found == inputIndex.end())
        return std::string(input);
    return englishInputs[static_cast<size_t>(found->second)];
}

std::vector<std::string> MachineCore::changes(const MachineState& before, const MachineState& after,
                                              const std::set<int>& skip) const
{
    // Only the net difference counts: a domain that left its node and returned between the two
    // states gives no line.
    std::vector<std::string> lines;
    for (int d = 0; d < static_cast<int>(domainNames.size()); ++d) {
        const int from = before.node(d);
        const int to = after.node(d);
        if (from == to || skip.contains(d))
            continue;
        const auto& ids = nodeIDs[static_cast<size_t>(d)];
        lines.push_back(englishDomains[static_cast<size_t>(d)] + " " + ids.at(static_cast<size_t>(from)) + "→"
                        + ids.at(static_cast<size_t>(to)));
    }
    return lines;
}

std::string MachineCore::describe(const MachineState& state) const
{
    std::string line;
    for (int d = 0; d < static_cast<int>(domainNames.size()); ++d) {
        if (d > 0)
            line += "  ";
        line += domainNames[static_cast<size_t>(d)];
        line += "=";
        line += nodeNames[static_cast<size_t>(d)].at(static_cast<size_t>(state.node(d)));
    }
    return line;
}

const std::vector<Condition>& MachineCore::duringConditions(std::string_view input) const
{
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    // Callers get it both for an unknown input and for one without conditions.
    static const std::vector<Condition> none;
    const auto index = inputIndex.find(input);
    if (index == inputIndex.end())
        return none;
    const auto found = originConditions.find(index->second);
    return found == originConditions.end() ? none : found->second;
}

bool MachineCore::isActionOnly(std::string_view input) const
{
    const auto index = inputIndex.find(input);
    return index != inputIndex.end() && actionOnly.contains(index->second);
}

std::vector<int> MachineCore::enabledInputs(const MachineState& state) const
{
    std::vector<int> enabled;
    // Each pass takes the lowest set bit, then `bits & (bits - 1)` clears it. In block 1, bits
    // 0b101 give external[64] and external[66], so the result follows the order of `external`,
    // which the masks must share.
    for (size_t block = 0; block < arriving.blocks(); ++block)
        for (std::uint64_t bits = arriving.holding(state, block); bits != 0; bits &= bits - 1)
            enabled.push_back(external[64 * block + static_cast<size_t>(std::countr_zero(bits))].input);
    return enabled;
}

std::string MachineCore::nodeLabel(int domain, int node) const
{
    // Neither index is checked here, so callers must pass a domain and node that exist.
    const auto d = static_cast<size_t>(domain);
    const auto n = static_cast<size_t>(node);
    return nodeIDs[d][n] + " " + nodeNames[d][n];
}

std::string MachineCore::frontierDescription(int input, int domain, int node) const
{
    return englishInputs[static_cast<size_t>(input)] + ": [" + englishDomains[static_cast<size_t>(domain)] + "] "
        + nodeIDs[static_cast<size_t>(domain)][static_cast<size_t>(node)] + " has no answer yet (frontier)";
}

std::string MachineCore::cascadeDescription(int input) const
{
    return englishInputs[static_cast<size_t>(input)] + ": entered-node inputs keep cascading; stopped after "
        + std::to_string(maxCascadeDepth) + " levels";
}

std::vector<std::string> MachineCore::pathTo(std::int32_t k, const std::vector<std::int32_t>& parents,
                                             const std::vector<std::int32_t>& arrivals) const
{
    std::vector<std::string> path;
    // Walks back from k until the parent is -1, which marks the start, so every chain must end
    // there. With parents {-1, 0, 1} and k = 2 it collects arrivals[2], then arrivals[1];
    // reversing gives the order of travel. The start itself gives an empty path.
    while (parents[static_cast<size_t>(k)] != -1) {
        path.push_back(inputs[static_cast<size_t>(arrivals[static_cast<size_t>(k)])]);
        k = parents[static_cast<size_t>(k)];
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace machine
