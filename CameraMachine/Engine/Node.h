#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace machine {

// One node of a domain: the id that moves, rules, timers and starts use, the display name
// that conditions and entered-node inputs use, and what holding it means.
struct Node {
    enum class Status {
        frontier, // its answers are not written yet: no moves, no rules
        done,     // it answers every input of its domain's alphabet
    };

    std::string id;
    std::string name;
    std::string meaning;
    Status status = Status::frontier;

    static std::string_view rawValue(Status status);
    // "frontier" or "done"; any other text gives no status.
    static std::optional<Status> statusFromRawValue(std::string_view text);
};

} // namespace machine
