#pragma once

#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Models/VaultWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the cloud round machine asks the upload engine to do. The raw values are the action
// words; `lost` is also the vault machine's input word for a vault that cannot be written.
enum class CloudAction : std::uint8_t {
  restart,
  round,
  trim,
  stopTrim,
  lost,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 5> cloudActionRawValues{
  "作废",
  "开始一轮",
  "清理",
  "停止清理",
  VaultWords::Inputs::lost,
};

// Every case, in declaration order.
inline constexpr std::array<CloudAction, 5> allCloudActions = [] {
  std::array<CloudAction, 5> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<CloudAction>(i);
  return all;
}();

constexpr std::string_view rawValue(CloudAction action)
{
  return cloudActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<CloudAction> cloudAction(std::string_view raw)
{
  for (std::size_t i = 0; i < cloudActionRawValues.size(); ++i)
    if (cloudActionRawValues[i] == raw)
      return static_cast<CloudAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<CloudAction> {
  static constexpr std::string_view label(CloudAction action) { return rawValue(action); }
};

} // namespace machine
