#pragma once

// A test stand-in for a machine run: posts inputs the way the runners do (an input whose
// origin does not admit it in the current state is dropped without a step), and keeps what
// the last step emitted, so scenario tables can state each step's nodes and actions.

#include "CameraMachine/Engine/Machine.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace machine {

// Marks a table row whose input the run drops without a step.
inline constexpr char dropped[] = "(dropped)";

template <MachineAction A>
class AppWorkflowRun {
public:
  explicit AppWorkflowRun(const Machine<A>& machine) : machine(machine), state(machine.start()) {}

  // Steps the input unless its origin's during conditions fail. Returns the emitted action
  // words joined by ", ", or `dropped`.
  std::string post(const std::string& input)
  {
    if (!Machine<A>::holds(machine.duringConditions(input), state))
      return dropped;
    typename Machine<A>::Actions actions;
    state = machine.step(state, input, nullptr, &actions);
    std::string words;
    for (const auto& [domain, action] : actions) {
      if (!words.empty())
        words += ", ";
      words += std::string(actionLabel(action));
    }
    return words;
  }

  // The node ids of the named domains (every domain when none is named), in the order
  // named, joined by single spaces.
  std::string nodes(const std::vector<std::string>& domains = {}) const
  {
    std::vector<int> shown;
    for (const std::string& name : domains)
      shown.push_back(machine.domainIndex(name).value());
    if (domains.empty()) {
      for (int d = 0; d < static_cast<int>(machine.domainNames.size()); ++d)
        shown.push_back(d);
    }
    std::string ids;
    for (const int d : shown) {
      if (!ids.empty())
        ids += ' ';
      ids += machine.nodeID(state, d);
    }
    return ids;
  }

  const Machine<A>& machine;
  MachineState state;
};

// One step of a scenario: the input posted, the actions it emits (or `dropped`), and the node
// ids of the domains shown afterwards.
struct ScenarioStep {
  std::string input;
  std::string actions;
  std::string nodes;
};

template <MachineAction A>
void runScenario(const Machine<A>& machine, const std::vector<ScenarioStep>& steps,
                 const std::vector<std::string>& shown = {})
{
  AppWorkflowRun<A> run(machine);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i].input);
    EXPECT_EQ(run.post(steps[i].input), steps[i].actions);
    EXPECT_EQ(run.nodes(shown), steps[i].nodes);
  }
}

// Every state reachable from the start through the external inputs the origins admit, found
// breadth first as the checker explores; the tests count the home states among them.
template <MachineAction A>
std::vector<MachineState> reachableStates(const Machine<A>& machine)
{
  std::vector<MachineState> found{machine.start()};
  std::unordered_set<MachineState> seen{found.front()};
  for (std::size_t k = 0; k < found.size(); ++k) {
    for (const int input : machine.enabledInputs(found[k])) {
      const MachineState next = machine.advance(found[k], input);
      if (seen.insert(next).second)
        found.push_back(next);
    }
  }
  return found;
}

template <MachineAction A>
int homeCount(const Machine<A>& machine)
{
  int count = 0;
  for (const MachineState& state : reachableStates(machine))
    count += machine.isHome(state) ? 1 : 0;
  return count;
}

} // namespace machine
