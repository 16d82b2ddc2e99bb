#pragma once

#include <exception>
#include <string>
#include <utility>

namespace machine {

// The engine's one error: a step, a start or a check that cannot go on. It prints as its
// one-line description.
class Stuck : public std::exception {
public:
    explicit Stuck(std::string description) : description(std::move(description)) {}
    const char* what() const noexcept override { return description.c_str(); }

    std::string description;
};

} // namespace machine
