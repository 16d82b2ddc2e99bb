#pragma once

#include <string>
#include <vector>

namespace machine {

// A claim that must hold in every reachable state: wherever all of `when` hold, all of
// `then` must hold.
struct Invariant {
    std::string name;
    std::vector<std::string> when;
    std::vector<std::string> then;
};

} // namespace machine
