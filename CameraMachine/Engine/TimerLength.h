#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace machine {

// How long a timer runs: a fixed number of seconds, or a length that depends on the node a
// domain holds when the length is asked.
struct TimerLength {
    struct ByState {
        std::string domain;                    // the domain's display name
        std::map<std::string, double> seconds; // by node id; every node of that domain needs one
    };

    std::variant<double, ByState> value;

    static TimerLength seconds(double length) { return {length}; }
    static TimerLength byState(std::string domain, std::map<std::string, double> seconds)
    {
        return {ByState {std::move(domain), std::move(seconds)}};
    }

    const double* fixedSeconds() const { return std::get_if<double>(&value); }
    const ByState* stateLengths() const { return std::get_if<ByState>(&value); }
};

} // namespace machine
