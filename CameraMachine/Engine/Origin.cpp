/*
 * Maps origin kinds to their texts and back through one shared table, so both directions agree.
 */
#include "CameraMachine/Engine/Origin.h"

#include <array>
#include <utility>

namespace machine {

namespace {
constexpr std::array<std::pair<Origin::Kind, std::string_view>, 4> kindTexts {{
    {Origin::Kind::action, "动作"},
    {Origin::Kind::environment, "环境"},
    {Origin::Kind::result, "结果"},
    {Origin::Kind::interface, "接口"},
}};
}

std::string_view Origin::rawValue(Kind kind)
{
    for (const auto& [each, text] : kindTexts)
        if (each == kind)
            return text;
    // A kind without a table row ends here with an empty text, so a new enumerator needs its own
    // row.
    return {};
}

std::optional<Origin::Kind> Origin::kindFromRawValue(std::string_view text)
{
    for (const auto& [kind, each] : kindTexts)
        if (each == text)
            return kind;
    return std::nullopt;
}

} // namespace machine
