#pragma once

#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Models/CameraWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the network setup machine asks its runner to do. The raw values are the action words;
// `beginSetup`, `networkReady` and `endSetup` are posted on as input words of the setup
// camera's machine.
enum class SetupAction : std::uint8_t {
  checkShared,
  connectOwn,
  dropOwn,
  scan,
  join,
  checkFunction,
  enableFunction,
  findRound,
  stop,
  beginSetup,
  networkReady,
  endSetup,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 12> setupActionRawValues{
  "看共用连接",
  "自己连",
  "断开自己的连接",
  "扫描网络",
  "加入网络",
  "查 Wi-Fi 功能",
  "开 Wi-Fi 功能",
  "找一轮",
  "停设置",
  CameraWords::Inputs::beginSetup,
  CameraWords::Inputs::networkReady,
  CameraWords::Inputs::endSetup,
};

// Every case, in declaration order.
inline constexpr std::array<SetupAction, 12> allSetupActions = [] {
  std::array<SetupAction, 12> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<SetupAction>(i);
  return all;
}();

constexpr std::string_view rawValue(SetupAction action)
{
  return setupActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<SetupAction> setupAction(std::string_view raw)
{
  for (std::size_t i = 0; i < setupActionRawValues.size(); ++i)
    if (setupActionRawValues[i] == raw)
      return static_cast<SetupAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<SetupAction> {
  static constexpr std::string_view label(SetupAction action) { return rawValue(action); }
};

} // namespace machine
