#pragma once

#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the app-wide machine asks its runner to do. The raw values are the action words;
// `available`, `unavailable` and `stopCurrent` are posted on as input words of the camera and
// channel machines.
enum class GlobalAction : std::uint8_t {
  buildChannel,
  notifyStopped,
  withdrawNotice,
  available,
  unavailable,
  stopCurrent,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 6> globalActionRawValues{
  "建真通道",
  "通知下载停了",
  "撤下载停了的提示",
  GlobalWords::Inputs::available,
  GlobalWords::Inputs::unavailable,
  ChannelWords::Inputs::stopCurrent,
};

// Every case, in declaration order.
inline constexpr std::array<GlobalAction, 6> allGlobalActions = [] {
  std::array<GlobalAction, 6> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<GlobalAction>(i);
  return all;
}();

constexpr std::string_view rawValue(GlobalAction action)
{
  return globalActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<GlobalAction> globalAction(std::string_view raw)
{
  for (std::size_t i = 0; i < globalActionRawValues.size(); ++i)
    if (globalActionRawValues[i] == raw)
      return static_cast<GlobalAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<GlobalAction> {
  static constexpr std::string_view label(GlobalAction action) { return rawValue(action); }
};

} // namespace machine
