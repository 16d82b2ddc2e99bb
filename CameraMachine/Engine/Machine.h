#pragma once

#include "CameraMachine/Engine/CompileReport.h"
#include "CameraMachine/Engine/CompiledRule.h"
#include "CameraMachine/Engine/Condition.h"
#include "CameraMachine/Engine/ConditionMasks.h"
#include "CameraMachine/Engine/DeclarationFault.h"
#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Engine/MachineCore.h"
#include "CameraMachine/Engine/MachineState.h"
#include "CameraMachine/Engine/Stuck.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Engine/VisitedStates.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace machine {

// A System compiled into tables: every domain, node and input is a small integer, the state is
// one MachineState, a node's answer to an input is one byte and every condition a mask test.
// Immutable once compiled; stepping works on the caller's copy of a state.
template<MachineAction A>
class Machine : public MachineCore {
public:
    using Trace = std::vector<std::string>;
    using Actions = std::vector<std::pair<int, A>>; // (emitting domain, action)

    // Per domain, from an answer-table cell to the actions of its move (only moves with actions).
    std::vector<std::unordered_map<int, std::vector<A>>> moveActions;
    // Per domain and node, the rules whose source is that node, in declaration order.
    std::vector<std::vector<std::vector<CompiledRule<A>>>> rules;

    // Compiles a declaration. Compiling never validates; a reference that does not resolve, or
    // more than 32 domains or 16 nodes in a domain, stops the program.
    explicit Machine(const System<A>& system);

    // The settled start state.
    MachineState start() const
    {
        MachineState state = unsettledStart;
        settle(state, nullptr, nullptr);
        return state;
    }

    // Answers one input and settles. `trace` receives the lines that explain the step, `actions`
    // every emitted action with its domain; on failure what was appended so far stays there.
    MachineState step(MachineState state, std::string_view input, Trace* trace = nullptr,
                      Actions* actions = nullptr) const
    {
        const auto found = inputIndex.find(input);
        if (found == inputIndex.end())
            throw Stuck(std::string(input) + ": no domain takes this input");
        applyAt(state, found->second, trace, actions, "  ", 1);
        settle(state, trace, actions);
        return state;
    }

    // Every taker of the input answers it, in domain order, with entered-node cascades.
    void apply(MachineState& state, int input, Trace* trace, Actions* actions, std::string_view indent) const
    {
        applyAt(state, input, trace, actions, indent, 1);
    }

    // Fires rules pass by pass until a pass fires none (at most 50 passes).
    void settle(MachineState& state, Trace* trace, Actions* actions) const
    {
        settleFrom(state, trace, actions, ~std::uint32_t {0});
    }

    // The checker's transition: apply with the indent of two blanks, then settle; no actions.
    MachineState advance(MachineState state, int input, Trace* trace = nullptr) const
    {
        applyAt(state, input, trace, nullptr, "  ", 1);
        settle(state, trace, nullptr);
        return state;
    }

    // Explores every state reachable from the start (with the fixed domains held at the given
    // nodes, by display names) through the external inputs, up to `limit` recorded states.
    CompileReport check(const std::map<std::string, std::string>& fixes, int limit) const;

private:
    static constexpr int settlePassLimit = 50;

    // Per domain and node, which of its rules can fire; the first that can fires.
    std::vector<std::vector<ConditionMasks>> choices;
    // Per domain, the domains whose rules can change their answer when it changes: those whose
    // rules read it in a condition, and itself.
    std::vector<std::uint32_t> readers;

    // settle, with only the domains in `waiting` to be tried at first. A waiting domain is tried
    // at its turn in a pass, and then waits again only when one of its rules fired or a domain
    // its rules read has changed: its rules test nothing else, so the same rules fire in the same
    // passes as when every domain is tried in every pass.
    void settleFrom(MachineState& state, Trace* trace, Actions* actions, std::uint32_t waiting) const;
    // The lowest domain of `waiting` from `from` on, or -1.
    static int nextWaiting(std::uint32_t waiting, int from)
    {
        const std::uint64_t above = std::uint64_t {waiting} >> from;
        return above == 0 ? -1 : from + std::countr_zero(above);
    }
    // The domains that read one of the domains whose nodes differ between the two states.
    std::uint32_t readersOfChanges(const MachineState& before, const MachineState& after) const;

    void applyAt(MachineState& state, int input, Trace* trace, Actions* actions, std::string_view indent,
                 int depth) const;
    static std::string actionSuffix(const std::vector<A>* actions);
    static void collect(Actions* actions, int domain, const std::vector<A>& emitted)
    {
        for (const A& action : emitted)
            actions->emplace_back(domain, action);
    }
};

template<MachineAction A>
Machine<A>::Machine(const System<A>& system)
{
    if (system.domains.size() > 32)
        declarationFault("the machine has " + std::to_string(system.domains.size())
                         + " domains; at most 32 are allowed");
    std::vector<std::unordered_map<std::string, int>> nodeIndexes;
    for (const Domain<A>& domain : system.domains) {
        if (domain.nodes.size() > 16)
            declarationFault("domain " + domain.name + " has " + std::to_string(domain.nodes.size())
                             + " nodes; at most 16 are allowed");
        domainNames.push_back(domain.name);
        englishDomains.push_back(domain.english);
        auto& ids = nodeIDs.emplace_back();
        auto& names = nodeNames.emplace_back();
        auto& indexes = nodeIndexes.emplace_back();
        for (const Node& node : domain.nodes) {
            indexes.emplace(node.id, static_cast<int>(ids.size()));
            ids.push_back(node.id);
            names.push_back(node.name);
        }
    }
    const auto nodeIndex = [&](size_t d, const std::string& id, std::string_view what) {
        const auto found = nodeIndexes[d].find(id);
        if (found == nodeIndexes[d].end())
            declarationFault(std::string(what) + " names the node " + id + ", which domain " + domainNames[d]
                             + " lacks");
        return found->second;
    };
    const auto indexOfInput = [&](const std::string& input, std::string_view what) {
        const auto found = inputIndex.find(input);
        if (found == inputIndex.end())
            declarationFault(std::string(what) + " names the input " + input + ", which no domain takes");
        return found->second;
    };
    const auto conditions = [&](const std::vector<std::string>& texts) {
        return parseConditions(texts, domainNames, nodeNames);
    };

    for (size_t d = 0; d < system.domains.size(); ++d) {
        for (const std::string& input : system.domains[d].alphabet) {
            auto [found, added] = inputIndex.emplace(input, static_cast<int>(inputs.size()));
            if (added) {
                inputs.push_back(input);
                takers.emplace_back();
            }
            takers[static_cast<size_t>(found->second)].push_back(static_cast<int>(d));
        }
    }
    for (const std::string& input : inputs)
        englishInputs.push_back(system.englishName(input).value_or(input));

    const int inputTotal = inputCount();
    for (size_t d = 0; d < system.domains.size(); ++d) {
        const Domain<A>& domain = system.domains[d];
        const size_t nodeCount = domain.nodes.size();
        auto& table = moves.emplace_back(nodeCount * static_cast<size_t>(inputTotal), noAnswer);
        auto& actionsByCell = moveActions.emplace_back();
        for (const Move<A>& move : domain.moves) {
            const std::string what = "domain " + domain.name + ": the move " + move.source + "/" + move.input;
            const int source = nodeIndex(d, move.source, what);
            const int cell = source * inputTotal + indexOfInput(move.input, what);
            table[static_cast<size_t>(cell)] =
                move.target ? static_cast<std::int8_t>(nodeIndex(d, *move.target, what)) : ignored;
            if (move.actions.empty())
                actionsByCell.erase(cell);
            else
                actionsByCell[cell] = move.actions;
        }
        auto& byNode = rules.emplace_back(nodeCount);
        for (const Rule<A>& rule : domain.rules) {
            const std::string what = "domain " + domain.name + ": the rule " + rule.source + "/" + rule.order;
            CompiledRule<A> compiled {
                rule.order, nodeIndex(d, rule.target, what), conditions(rule.when), rule.actions, {}};
            for (const Emit& emitting : rule.emits)
                compiled.emits.push_back(indexOfInput(emitting.input, what));
            byNode[static_cast<size_t>(nodeIndex(d, rule.source, what))].push_back(std::move(compiled));
        }
        auto& enteredByNode = entered.emplace_back();
        for (const Node& node : domain.nodes) {
            const auto found = inputIndex.find(domain.name + "→" + node.name);
            enteredByNode.push_back(found == inputIndex.end() ? -1 : found->second);
        }
    }

    for (const std::vector<std::vector<CompiledRule<A>>>& byNode : rules) {
        auto& domainChoices = choices.emplace_back();
        for (size_t n = 0; n < byNode.size(); ++n) {
            // A rule back to its own node with no emits and no actions changes nothing: it never
            // fires.
            std::vector<ConditionMasks::Entry> entries;
            for (const CompiledRule<A>& rule : byNode[n])
                entries.push_back({rule.conditions,
                                   rule.target != static_cast<int>(n) || !rule.emits.empty() || !rule.actions.empty()});
            domainChoices.emplace_back(entries);
        }
    }
    readers.assign(rules.size(), 0);
    for (size_t d = 0; d < rules.size(); ++d) {
        readers[d] |= std::uint32_t {1} << d;
        for (const std::vector<CompiledRule<A>>& byNode : rules[d])
            for (const CompiledRule<A>& rule : byNode)
                for (const Condition& condition : rule.conditions)
                    readers[static_cast<size_t>(condition.domain)] |= std::uint32_t {1} << d;
    }

    for (int i = 0; i < inputTotal; ++i) {
        const std::string& text = inputs[static_cast<size_t>(i)];
        const auto origin = system.origins.find(text);
        if (text.find("→") != std::string::npos || origin == system.origins.end())
            continue;
        std::vector<Condition> during = conditions(origin->second.during);
        const std::vector<Origin::Kind>& kinds = origin->second.kinds;
        if (kinds.size() == 1 && kinds[0] == Origin::Kind::action)
            actionOnly.insert(i);
        else
            external.push_back(ExternalInput {i, during});
        originConditions.emplace(i, std::move(during));
    }

    for (const Invariant& invariant : system.invariants)
        invariants.push_back(
            CompiledInvariant {invariant.name, conditions(invariant.when), conditions(invariant.then)});
    home = conditions(system.home);
    std::vector<ConditionMasks::Entry> arrivals;
    for (const ExternalInput& each : external)
        arrivals.push_back({each.conditions});
    arriving = ConditionMasks(arrivals);

    for (size_t d = 0; d < system.domains.size(); ++d)
        unsettledStart.setNode(
            static_cast<int>(d),
            nodeIndex(d, system.domains[d].start, "domain " + system.domains[d].name + ": the start"));

    for (size_t d = 0; d < system.domains.size(); ++d) {
        const Domain<A>& domain = system.domains[d];
        for (const TimerSpec& declared : domain.timers) {
            const std::string what = "domain " + domain.name + ": the timer " + declared.state + "/" + declared.input;
            MachineTimer timer {static_cast<int>(d), nodeIndex(d, declared.state, what), 0.0, declared.input,
                                declared.restartsOnActivity};
            if (const TimerLength::ByState* byState = declared.length.stateLengths()) {
                const std::optional<int> lengthDomain = domainIndex(byState->domain);
                if (!lengthDomain)
                    declarationFault(what + ": its length names no domain " + byState->domain);
                MachineTimer::ByState compiled {*lengthDomain, {}};
                for (const Node& node : system.domains[static_cast<size_t>(*lengthDomain)].nodes) {
                    const auto seconds = byState->seconds.find(node.id);
                    if (seconds == byState->seconds.end())
                        declarationFault(what + ": its length gives no time for " + byState->domain + " " + node.id);
                    compiled.seconds.push_back(seconds->second);
                }
                timer.length = std::move(compiled);
            } else {
                timer.length = *declared.length.fixedSeconds();
            }
            timers.push_back(std::move(timer));
        }
    }
}

template<MachineAction A>
std::string Machine<A>::actionSuffix(const std::vector<A>* actions)
{
    if (!actions || actions->empty())
        return {};
    std::string suffix = "  do: ";
    for (size_t k = 0; k < actions->size(); ++k) {
        if (k > 0)
            suffix += ", ";
        suffix += actionLabel((*actions)[k]);
    }
    return suffix;
}

template<MachineAction A>
void Machine<A>::applyAt(MachineState& state, int input, Trace* trace, Actions* actions, std::string_view indent,
                         int depth) const
{
    // Entered-node inputs nest: a declaration whose cascade never ends fails here instead of
    // exhausting the stack.
    if (depth > maxCascadeDepth)
        throw Stuck(cascadeDescription(input));
    const int inputTotal = inputCount();
    for (const int d : takers[static_cast<size_t>(input)]) {
        const auto domain = static_cast<size_t>(d);
        const int n = state.node(d);
        const int cell = n * inputTotal + input;
        const std::int8_t answer = moves[domain][static_cast<size_t>(cell)];
        if (answer == ignored) {
            if (trace)
                trace->push_back(std::string(indent) + inputs[static_cast<size_t>(input)] + ": [" + domainNames[domain]
                                 + "] ignored in " + nodeLabel(d, n));
            continue;
        }
        if (answer == noAnswer)
            throw Stuck(frontierDescription(input, d, n));
        const int t = answer;
        if (trace || actions) {
            const auto found = moveActions[domain].find(cell);
            const std::vector<A>* emitted = found == moveActions[domain].end() ? nullptr : &found->second;
            if (trace)
                trace->push_back(std::string(indent) + inputs[static_cast<size_t>(input)] + ": [" + domainNames[domain]
                                 + "] " + nodeLabel(d, n) + " -> " + nodeLabel(d, t) + actionSuffix(emitted));
            if (actions && emitted)
                collect(actions, d, *emitted);
        }
        if (t == n)
            continue;
        state.setNode(d, t);
        const int next = entered[domain][static_cast<size_t>(t)];
        if (next != -1)
            applyAt(state, next, trace, actions, trace ? std::string(indent) + "  " : std::string(), depth + 1);
    }
}

template<MachineAction A>
std::uint32_t Machine<A>::readersOfChanges(const MachineState& before, const MachineState& after) const
{
    std::uint32_t found = 0;
    for (const auto& [word, first] :
         {std::pair {before.low ^ after.low, 0}, std::pair {before.high ^ after.high, 16}}) {
        // One bit per differing 4-bit field, at the field's lowest bit.
        std::uint64_t fields = (word | word >> 1 | word >> 2 | word >> 3) & 0x1111111111111111ull;
        for (; fields != 0; fields &= fields - 1)
            found |= readers[static_cast<size_t>(first + std::countr_zero(fields) / 4)];
    }
    return found;
}

template<MachineAction A>
void Machine<A>::settleFrom(MachineState& state, Trace* trace, Actions* actions, std::uint32_t waiting) const
{
    waiting &= static_cast<std::uint32_t>((std::uint64_t {1} << rules.size()) - 1);
    for (int pass = 1;; ++pass) {
        bool fired = false;
        // The waiting domains in ascending order, including those that start waiting during
        // the pass above the one being tried.
        for (int d = nextWaiting(waiting, 0); d != -1; d = nextWaiting(waiting, d + 1)) {
            const std::uint32_t bit = std::uint32_t {1} << d;
            waiting &= ~bit;
            const auto domain = static_cast<size_t>(d);
            const int n = state.node(d);
            const int chosen = choices[domain][static_cast<size_t>(n)].first(state);
            if (chosen == -1)
                continue;
            const CompiledRule<A>& rule = rules[domain][static_cast<size_t>(n)][static_cast<size_t>(chosen)];
            if (trace)
                trace->push_back("    [" + domainNames[domain] + " " + rule.order + "] " + nodeLabel(d, n) + " -> "
                                 + nodeLabel(d, rule.target) + actionSuffix(&rule.actions));
            if (actions)
                collect(actions, d, rule.actions);
            const MachineState before = state;
            state.setNode(d, rule.target);
            if (rule.target != n) {
                const int next = entered[domain][static_cast<size_t>(rule.target)];
                if (next != -1)
                    applyAt(state, next, trace, actions, "      ", 1);
            }
            for (const int emitted : rule.emits)
                applyAt(state, emitted, trace, actions, "      emit ", 1);
            // A rule that fired may fire again in the next pass even when nothing changed.
            waiting |= bit | readersOfChanges(before, state);
            fired = true;
        }
        if (!fired)
            return;
        if (pass == settlePassLimit)
            throw Stuck("rules keep firing; stopped after " + std::to_string(settlePassLimit) + " passes");
    }
}

template<MachineAction A>
CompileReport Machine<A>::check(const std::map<std::string, std::string>& fixes, int limit) const
{
    MachineState first = start();
    std::vector<bool> fixed(domainNames.size(), false);
    for (const auto& [domainName, nodeName] : fixes) {
        const std::optional<int> d = domainIndex(domainName);
        int node = -1;
        if (d) {
            const std::vector<std::string>& names = nodeNames[static_cast<size_t>(*d)];
            const auto found = std::find(names.begin(), names.end(), nodeName);
            if (found != names.end())
                node = static_cast<int>(found - names.begin());
        }
        if (node == -1)
            throw Stuck("fixed " + domainName + "=" + nodeName + " names no domain state");
        first.setNode(*d, node);
        fixed[static_cast<size_t>(*d)] = true;
    }
    if (!fixes.empty())
        settle(first, nullptr, nullptr);

    std::vector<bool> excluded(inputs.size(), false);
    for (size_t i = 0; i < inputs.size(); ++i)
        excluded[i] =
            std::any_of(takers[i].begin(), takers[i].end(), [&](int d) { return fixed[static_cast<size_t>(d)]; });

    CompileReport report;
    std::vector<MachineState> recorded {first};
    VisitedStates visited;
    visited.add(first, 0);
    std::vector<std::int32_t> parents {-1};
    std::vector<std::int32_t> arrivals {-1};
    std::vector<std::int32_t> edgeTargets;
    std::vector<std::int32_t> offsets;
    std::vector<bool> reported(invariants.size(), false);
    std::vector<std::pair<int, MachineState>> steps; // one state's steps that lead elsewhere: input, state
    // Per block of `external`, the inputs no fixed domain takes.
    std::vector<std::uint64_t> tried(arriving.blocks(), 0);
    for (size_t e = 0; e < external.size(); ++e)
        if (!excluded[static_cast<size_t>(external[e].input)])
            tried[e / 64] |= std::uint64_t {1} << (e % 64);

    // One step from recorded state k: a finding when it fails; otherwise counted, and kept for
    // its lookup unless it returns to the state itself, which can never be a way home.
    const auto stepFrom = [&](std::int32_t k, const MachineState& state, int input) {
        MachineState next = state;
        try {
            // The recorded states are settled, so only the rules reading what the input changed
            // can fire.
            applyAt(next, input, nullptr, nullptr, "  ", 1);
            settleFrom(next, nullptr, nullptr, readersOfChanges(state, next));
        } catch (const Stuck& stuck) {
            if (report.stuck.size() < 20) {
                std::vector<std::string> path = pathTo(k, parents, arrivals);
                path.push_back(inputs[static_cast<size_t>(input)]);
                report.stuck.emplace_back(stuck.description, std::move(path));
            }
            return;
        }
        ++report.edges;
        if (next == state)
            return;
        visited.prefetch(next);
        steps.emplace_back(input, next);
    };

    for (std::int32_t k = 0; static_cast<size_t>(k) < recorded.size(); ++k) {
        const MachineState state = recorded[static_cast<size_t>(k)];
        for (size_t v = 0; v < invariants.size(); ++v) {
            const CompiledInvariant& invariant = invariants[v];
            if (reported[v] || !holdsAll(invariant.when, state) || holdsAll(invariant.then, state))
                continue;
            // Invariants that share a name are reported once between them.
            for (size_t w = 0; w < invariants.size(); ++w)
                if (invariants[w].name == invariant.name)
                    reported[w] = true;
            report.violations.push_back({invariant.name, pathTo(k, parents, arrivals), describe(state)});
        }
        offsets.push_back(static_cast<std::int32_t>(edgeTargets.size()));
        // The state's steps first, then their lookups: the table's slots for all of them are
        // fetched while the first are compared.
        steps.clear();
        for (size_t block = 0; block < arriving.blocks(); ++block)
            for (std::uint64_t bits = arriving.holding(state, block, tried[block]); bits != 0; bits &= bits - 1)
                stepFrom(k, state, external[64 * block + static_cast<size_t>(std::countr_zero(bits))].input);

        for (const auto& [input, next] : steps) {
            const std::int32_t known = visited.find(next);
            if (known != -1) {
                edgeTargets.push_back(known);
            } else if (static_cast<std::int64_t>(recorded.size()) < limit) {
                const auto index = static_cast<std::int32_t>(recorded.size());
                recorded.push_back(next);
                visited.add(next, index);
                parents.push_back(k);
                arrivals.push_back(input);
                edgeTargets.push_back(index);
            } else {
                report.truncated = true;
            }
        }
    }
    offsets.push_back(static_cast<std::int32_t>(edgeTargets.size()));

    std::vector<char> reachesHome(recorded.size());
    for (size_t k = 0; k < recorded.size(); ++k)
        reachesHome[k] = holdsAll(home, recorded[k]);
    report.sweeps = 1;
    for (;;) {
        bool changed = false;
        for (size_t k = recorded.size(); k-- > 0;) {
            if (reachesHome[k])
                continue;
            for (auto e = offsets[k]; e < offsets[k + 1]; ++e) {
                if (reachesHome[static_cast<size_t>(edgeTargets[static_cast<size_t>(e)])]) {
                    reachesHome[k] = true;
                    changed = true;
                    break;
                }
            }
        }
        if (!changed)
            break;
        ++report.sweeps;
    }

    for (size_t k = 0; k < recorded.size(); ++k) {
        if (reachesHome[k])
            continue;
        if (!report.noReturn)
            report.noReturn = CompileReport::NoReturn {0, pathTo(static_cast<std::int32_t>(k), parents, arrivals),
                                                       describe(recorded[k])};
        ++report.noReturn->count;
    }
    report.states = static_cast<int>(recorded.size());
    return report;
}

} // namespace machine
