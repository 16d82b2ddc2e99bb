#pragma once

#include "CameraMachine/Engine/ActionTable.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/SetupWords.h"

#include <array>
#include <cstdint>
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
inline constexpr std::array<std::string_view, 6> pairingActionRawValues {
    "搜配对相机", "配对", "停配对", "加入相机", CameraWords::Inputs::paired, SetupWords::Inputs::setUpNetwork,
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 6> pairingActionCaseNames {"search",    "pair",   "stop",
                                                                         "addCamera", "paired", "setUpNetwork"};

template<>
struct ActionTraits<PairingAction> : ActionTable<PairingAction, pairingActionRawValues, pairingActionCaseNames> {};

} // namespace machine
