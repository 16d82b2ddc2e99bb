#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace machine {

// What an exhaustive check of a machine found. Paths are input texts from the start state,
// shortest first (breadth-first discovery); states are printed as Machine::describe does.
struct CompileReport {
    struct Violation {
        std::string name;
        std::vector<std::string> path;
        std::string state;
    };
    struct NoReturn {
        int count = 0;
        std::vector<std::string> path;
        std::string state;
    };

    int states = 0; // distinct states recorded and explored, the start included
    int edges = 0;  // transitions that succeeded
    std::vector<std::pair<std::string, std::vector<std::string>>> stuck; // description, path; at most 20
    std::vector<Violation> violations;                                   // one per invariant name
    std::optional<NoReturn> noReturn;                                    // the recorded states that cannot get home
    bool truncated = false;                                              // the state limit cut the exploration short
    int sweeps = 0; // backward passes made to find the states that reach home

    bool passed() const { return stuck.empty() && violations.empty() && !noReturn && !truncated; }
};

} // namespace machine
