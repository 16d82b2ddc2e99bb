/*
 * Turns condition texts into bit tests on small integers. Each text is split into a domain name,
 * an operator and node names, and every name is replaced by its position in the given lists. Those
 * lists must therefore follow the same order as the indexes held in a MachineState.
 */
#include "CameraMachine/Engine/Condition.h"

#include "CameraMachine/Engine/DeclarationFault.h"
#include "CameraMachine/Engine/SplitCondition.h"

#include <algorithm>

namespace machine {

Condition parseCondition(std::string_view text, const std::vector<std::string>& domainNames,
                         const std::vector<std::vector<std::string>>& nodeNames)
{
    const std::optional<SplitCondition> split = splitCondition(text);
    if (!split)
        declarationFault("condition " + std::string(text) + " has none of =, ≠, ∈");
    const auto domain = std::find(domainNames.begin(), domainNames.end(), split->domain);
    // declarationFault never returns, so the iterator can be used below without another check.
    if (domain == domainNames.end())
        declarationFault("condition " + std::string(text) + " names no domain");
    Condition condition;
    condition.domain = static_cast<int>(domain - domainNames.begin());
    condition.inside = split->inside;
    const std::vector<std::string>& names = nodeNames[static_cast<size_t>(condition.domain)];
    for (const std::string& name : split->nodes) {
        const auto node = std::find(names.begin(), names.end(), name);
        if (node == names.end())
            declarationFault("condition " + std::string(text) + " names no state " + name + " of " + split->domain);
        // Nodes found at positions 0 and 2 give 1 | 4 = 5; a repeated name sets the same bit
        // again. Positions above 15 would be lost in the cast, which Machine prevents by refusing
        // larger domains before it parses conditions.
        condition.states |= static_cast<std::uint16_t>(1u << (node - names.begin()));
    }
    return condition;
}

std::vector<Condition> parseConditions(const std::vector<std::string>& texts,
                                       const std::vector<std::string>& domainNames,
                                       const std::vector<std::vector<std::string>>& nodeNames)
{
    std::vector<Condition> conditions;
    conditions.reserve(texts.size());
    for (const std::string& text : texts)
        conditions.push_back(parseCondition(text, domainNames, nodeNames));
    return conditions;
}

} // namespace machine
