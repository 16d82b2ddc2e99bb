#pragma once

// A run of a compiled model the way its runner drives it: posted inputs are dropped when their
// during conditions do not hold, and each step's actions and emitted inputs are kept, so that a
// scenario can be written as a table of inputs with what must follow each of them.

#include "CameraMachine/Engine/Machine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

template<machine::MachineAction A>
class ModelRun {
public:
    explicit ModelRun(const machine::Machine<A>& machine) : machine_(machine), state_(machine.start()) {}

    // Steps the input unless its during conditions fail; returns whether it was stepped.
    bool post(const std::string& input)
    {
        actions_.clear();
        emits_.clear();
        if (!machine_.holds(machine_.duringConditions(input), state_))
            return false;
        std::vector<std::string> trace;
        typename machine::Machine<A>::Actions actions;
        state_ = machine_.step(state_, input, &trace, &actions);
        for (const auto& [domain, action] : actions)
            actions_.emplace_back(machine::actionLabel(action));
        // An emitted input writes one line per taker with the emit indent; the lines of its
        // entered-node cascades carry that indent and more. The same input emitted twice in a row
        // reads as one.
        const std::string prefix = "      emit ";
        std::string previous;
        for (const std::string& line : trace) {
            if (!line.starts_with(prefix)) {
                previous.clear();
                continue;
            }
            const std::string rest = line.substr(prefix.size());
            if (rest.starts_with(" "))
                continue;
            const std::string emitted = rest.substr(0, rest.find(": ["));
            if (emitted != previous)
                emits_.push_back(emitted);
            previous = emitted;
        }
        return true;
    }

    std::string node(const std::string& domain) const
    {
        const std::optional<int> index = machine_.domainIndex(domain);
        if (!index)
            return "<no domain " + domain + ">";
        return machine_.nodeID(state_, *index);
    }

    const std::vector<std::string>& actions() const { return actions_; }
    const std::vector<std::string>& emits() const { return emits_; }
    const machine::MachineState& state() const { return state_; }
    bool isHome() const { return machine_.isHome(state_); }

private:
    const machine::Machine<A>& machine_;
    machine::MachineState state_;
    std::vector<std::string> actions_;
    std::vector<std::string> emits_;
};

// One row of a scenario: the input posted and what must hold after it.
struct ScenarioRow {
    std::string input;
    std::vector<std::pair<std::string, std::string>> nodes; // domain name, node id after the step
    std::vector<std::string> actions = {};                  // raw values, in order
    std::vector<std::string> emits = {};                    // inputs emitted by rules, in order
    bool dropped = false;                                   // its during conditions fail
};

template<machine::MachineAction A>
void play(ModelRun<A>& run, const std::vector<ScenarioRow>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScenarioRow& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row.input);
        EXPECT_EQ(run.post(row.input), !row.dropped);
        for (const auto& [domain, id] : row.nodes)
            EXPECT_EQ(run.node(domain), id) << domain;
        EXPECT_EQ(run.actions(), row.actions);
        EXPECT_EQ(run.emits(), row.emits);
    }
}
