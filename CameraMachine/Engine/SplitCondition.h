#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace machine {

// A condition text taken apart: the domain's display name, whether the domain must hold one
// of the nodes (inside) or none of them, and the nodes' display names.
struct SplitCondition {
    std::string domain;
    bool inside = true;
    std::vector<std::string> nodes;

    bool operator==(const SplitCondition&) const = default;
};

// Splits "D=N", "D≠N" or "D∈N1|N2|...". The operators are searched in the order "≠", "∈",
// "=" and the first found is used at its first occurrence; nothing is trimmed; only "∈"
// splits its value at "|". A text with none of the operators gives none.
std::optional<SplitCondition> splitCondition(std::string_view text);

// Splits a text at every occurrence of a separator (empty pieces kept).
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

} // namespace machine
