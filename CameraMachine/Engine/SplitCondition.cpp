/*
 * Takes condition texts apart with a small operator table and a plain splitter, which also serves
 * callers that split at other separators.
 */
#include "CameraMachine/Engine/SplitCondition.h"

#include <array>

namespace machine {

// The parts are views into the given text, so its characters must outlive them.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::optional<SplitCondition> splitCondition(std::string_view text)
{
    struct Operator {
        std::string_view text;
        bool inside;
        bool many;
    };
    // Table order decides between operators: "D=a≠b" gives the domain "D=a" and the node "b".
    static constexpr std::array<Operator, 3> operators {{
        {"≠", false, false},
        {"∈", true, true},
        {"=", true, false},
    }};
    for (const Operator& op : operators) {
        const size_t at = text.find(op.text);
        if (at == std::string_view::npos)
            continue;
        SplitCondition split;
        split.domain = std::string(text.substr(0, at));
        split.inside = op.inside;
        const std::string_view rest = text.substr(at + op.text.size());
        // "D∈a|b" gives two nodes, while "D=a|b" gives the single node "a|b".
        if (op.many) {
            for (std::string_view name : splitText(rest, "|"))
                split.nodes.emplace_back(name);
        } else {
            split.nodes.emplace_back(rest);
        }
        return split;
    }
    return std::nullopt;
}

} // namespace machine
