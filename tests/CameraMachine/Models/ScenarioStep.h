#pragma once

// Scenario tables of the app workflow machines, one compact row per posted input, played
// through the same run stand-in the camera models use; and the home states among those the
// checker explores.

#include "CameraModelRun.h"

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/PlainWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace machine {

// Marks a row whose input the run drops without a step.
inline constexpr char dropped[] = "(dropped)";

// One step of a scenario: the input posted, the action words it emits joined by ", " (or
// `dropped`), and the node ids of the domains shown afterwards, joined by single spaces.
struct ScenarioStep {
    std::string input;
    std::string actions;
    std::string nodes;
};

// Plays the steps from the start state. `shown` names the domains whose nodes the rows give,
// in that order; none named shows every domain in domain order.
template<MachineAction A>
void runScenario(const Machine<A>& machine, const std::vector<ScenarioStep>& steps, std::vector<std::string> shown = {})
{
    if (shown.empty())
        shown = machine.domainNames;
    ModelRun<A> run(machine);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i].input);
        std::string actions = dropped;
        if (run.post(steps[i].input)) {
            actions.clear();
            for (const std::string& action : run.actions())
                actions += (actions.empty() ? "" : ", ") + action;
        }
        std::string nodes;
        for (const std::string& domain : shown)
            nodes += (nodes.empty() ? "" : " ") + run.node(domain);
        EXPECT_EQ(actions, steps[i].actions);
        EXPECT_EQ(nodes, steps[i].nodes);
    }
}

// The home states among those the check explores; its report must agree with a plain walk.
template<MachineAction A>
int homeCount(const Machine<A>& machine, const CompileReport& report)
{
    const PlainWalk walk = plainWalk(machine);
    EXPECT_EQ(differences(report, walk), std::vector<std::string> {});
    return static_cast<int>(std::count_if(walk.states.begin(), walk.states.end(),
                                          [&](const MachineState& state) { return machine.isHome(state); }));
}

} // namespace machine
