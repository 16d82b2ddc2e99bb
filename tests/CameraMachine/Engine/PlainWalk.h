#pragma once

// The exhaustive check walked plainly, for the tests and the bench to hold Machine::check
// against: breadth first from the start, every input enabledInputs admits stepped by
// Machine::advance, the states in a node-based map, every step listed (steps back to the same
// state too), then the same backward sweeps towards home. It shares the machine's condition
// masks (enabledInputs and settling use them), so it does not check those.

#include "CameraMachine/Engine/CompileReport.h"
#include "CameraMachine/Engine/Machine.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace machine {

struct PlainWalk {
    std::vector<MachineState> states; // in the order found, the start first
    int edges = 0;                    // steps that succeeded
    int sweeps = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> stuck; // the first 20, as the check keeps them
    std::optional<CompileReport::NoReturn> noReturn;
};

// Walks from the start with the fixed domains held at the given nodes (by display names); the
// inputs a fixed domain takes are never applied.
template<MachineAction A>
PlainWalk plainWalk(const Machine<A>& machine, const std::map<std::string, std::string>& fixes = {})
{
    MachineState first = machine.start();
    std::vector<int> fixed;
    for (const auto& [domainName, nodeName] : fixes) {
        const std::optional<int> d = machine.domainIndex(domainName);
        if (!d)
            throw std::invalid_argument("no domain " + domainName);
        const std::vector<std::string>& names = machine.nodeNames[static_cast<size_t>(*d)];
        const auto node = std::find(names.begin(), names.end(), nodeName);
        if (node == names.end())
            throw std::invalid_argument("no node " + nodeName + " in " + domainName);
        first.setNode(*d, static_cast<int>(node - names.begin()));
        fixed.push_back(*d);
    }
    machine.settle(first, nullptr, nullptr);
    const auto excluded = [&](int input) {
        const std::vector<int>& takers = machine.takers[static_cast<size_t>(input)];
        return std::any_of(takers.begin(), takers.end(),
                           [&](int d) { return std::find(fixed.begin(), fixed.end(), d) != fixed.end(); });
    };

    PlainWalk walk;
    walk.states.push_back(first);
    std::unordered_map<MachineState, std::int32_t> visited {{first, 0}};
    std::vector<std::pair<std::int32_t, int>> arrivals {{-1, -1}}; // per state: the state before, the input
    const auto pathTo = [&](std::int32_t k) {
        std::vector<std::string> path;
        for (; arrivals[static_cast<size_t>(k)].first != -1; k = arrivals[static_cast<size_t>(k)].first)
            path.push_back(machine.inputs[static_cast<size_t>(arrivals[static_cast<size_t>(k)].second)]);
        std::reverse(path.begin(), path.end());
        return path;
    };
    std::vector<std::int32_t> targets;
    std::vector<std::int32_t> offsets;
    for (std::int32_t k = 0; static_cast<size_t>(k) < walk.states.size(); ++k) {
        offsets.push_back(static_cast<std::int32_t>(targets.size()));
        for (const int input : machine.enabledInputs(walk.states[static_cast<size_t>(k)])) {
            if (excluded(input))
                continue;
            MachineState next;
            try {
                next = machine.advance(walk.states[static_cast<size_t>(k)], input);
            } catch (const Stuck& stuck) {
                if (walk.stuck.size() < 20) {
                    std::vector<std::string> path = pathTo(k);
                    path.push_back(machine.inputs[static_cast<size_t>(input)]);
                    walk.stuck.emplace_back(stuck.description, std::move(path));
                }
                continue;
            }
            ++walk.edges;
            const auto [found, added] = visited.emplace(next, static_cast<std::int32_t>(walk.states.size()));
            if (added) {
                walk.states.push_back(next);
                arrivals.emplace_back(k, input);
            }
            targets.push_back(found->second);
        }
    }
    offsets.push_back(static_cast<std::int32_t>(targets.size()));

    std::vector<char> home(walk.states.size());
    for (size_t k = 0; k < walk.states.size(); ++k)
        home[k] = machine.isHome(walk.states[k]);
    for (bool changed = true; changed; ++walk.sweeps) {
        changed = false;
        for (size_t k = walk.states.size(); k-- > 0;)
            for (auto e = offsets[k]; !home[k] && e < offsets[k + 1]; ++e)
                if (home[static_cast<size_t>(targets[static_cast<size_t>(e)])])
                    home[k] = changed = true;
    }
    for (size_t k = 0; k < walk.states.size(); ++k) {
        if (home[k])
            continue;
        if (!walk.noReturn)
            walk.noReturn =
                CompileReport::NoReturn {0, pathTo(static_cast<std::int32_t>(k)), machine.describe(walk.states[k])};
        ++walk.noReturn->count;
    }
    return walk;
}

// What a whole check found that the plain walk does not find, one line per difference; none
// when they agree.
inline std::vector<std::string> differences(const CompileReport& report, const PlainWalk& walk)
{
    std::vector<std::string> found;
    const auto compare = [&](const char* what, auto checked, auto walked) {
        if (checked != walked)
            found.push_back(std::string(what) + ": the check " + std::to_string(checked) + ", the plain walk "
                            + std::to_string(walked));
    };
    compare("states", report.states, static_cast<int>(walk.states.size()));
    compare("edges", report.edges, walk.edges);
    compare("sweeps", report.sweeps, walk.sweeps);
    compare("truncated", report.truncated, false);
    compare("stuck", report.stuck.size(), walk.stuck.size());
    if (report.stuck.size() == walk.stuck.size() && report.stuck != walk.stuck)
        found.emplace_back("stuck: the same number, other descriptions or paths");
    compare("no-return states", report.noReturn ? report.noReturn->count : 0, walk.noReturn ? walk.noReturn->count : 0);
    if (report.noReturn && walk.noReturn
        && (report.noReturn->path != walk.noReturn->path || report.noReturn->state != walk.noReturn->state))
        found.push_back("no return: first " + report.noReturn->state + " in the check, " + walk.noReturn->state
                        + " in the plain walk");
    return found;
}

} // namespace machine
