#pragma once

#include "CameraMachine/Engine/ActionTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

// What the relaunch machine asks its runner to do. The raw values are the action words.
enum class RelaunchAction : std::uint8_t {
    open,
    quit,
    giveUp,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 3> relaunchActionRawValues {
    "打开新副本",
    "退出",
    "不再等",
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 3> relaunchActionCaseNames {"open", "quit", "giveUp"};

template<>
struct ActionTraits<RelaunchAction> : ActionTable<RelaunchAction, relaunchActionRawValues, relaunchActionCaseNames> {};

} // namespace machine
