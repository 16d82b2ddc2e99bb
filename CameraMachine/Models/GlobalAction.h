#pragma once

#include "CameraMachine/Engine/ActionTable.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <array>
#include <cstdint>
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
inline constexpr std::array<std::string_view, 6> globalActionRawValues {
    "建真通道",
    "通知下载停了",
    "撤下载停了的提示",
    GlobalWords::Inputs::available,
    GlobalWords::Inputs::unavailable,
    ChannelWords::Inputs::stopCurrent,
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 6> globalActionCaseNames {
    "buildChannel", "notifyStopped", "withdrawNotice", "available", "unavailable", "stopCurrent"};

template<>
struct ActionTraits<GlobalAction> : ActionTable<GlobalAction, globalActionRawValues, globalActionCaseNames> {};

} // namespace machine
