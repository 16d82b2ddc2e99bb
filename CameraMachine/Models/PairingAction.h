#pragma once

#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/SetupWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the pairing machine asks its runner to do. The raw values are the action words;
// `paired` is posted on as the camera machine's input word and `setUpNetwork` is the network
// setup machine's input word for a setup that a pairing starts.
enum class PairingAction : std::uint8_t {
  search,
  pair,
  stop,
  addCamera,
  paired,
  setUpNetwork,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 6> pairingActionRawValues{
  "搜配对相机",
  "配对",
  "停配对",
  "加入相机",
  CameraWords::Inputs::paired,
  SetupWords::Inputs::setUpNetwork,
};

// Every case, in declaration order.
inline constexpr std::array<PairingAction, 6> allPairingActions = [] {
  std::array<PairingAction, 6> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<PairingAction>(i);
  return all;
}();

constexpr std::string_view rawValue(PairingAction action)
{
  return pairingActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<PairingAction> pairingAction(std::string_view raw)
{
  for (std::size_t i = 0; i < pairingActionRawValues.size(); ++i)
    if (pairingActionRawValues[i] == raw)
      return static_cast<PairingAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<PairingAction> {
  static constexpr std::string_view label(PairingAction action) { return rawValue(action); }
};

} // namespace machine
