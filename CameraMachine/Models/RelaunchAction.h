#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the relaunch machine asks its runner to do. The raw values are the action words.
enum class RelaunchAction : std::uint8_t {
  open,
  quit,
  giveUp,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 3> relaunchActionRawValues{
  "打开新副本",
  "退出",
  "不再等",
};

// Every case, in declaration order.
inline constexpr std::array<RelaunchAction, 3> allRelaunchActions = [] {
  std::array<RelaunchAction, 3> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<RelaunchAction>(i);
  return all;
}();

constexpr std::string_view rawValue(RelaunchAction action)
{
  return relaunchActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<RelaunchAction> relaunchAction(std::string_view raw)
{
  for (std::size_t i = 0; i < relaunchActionRawValues.size(); ++i)
    if (relaunchActionRawValues[i] == raw)
      return static_cast<RelaunchAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<RelaunchAction> {
  static constexpr std::string_view label(RelaunchAction action) { return rawValue(action); }
};

} // namespace machine
