#pragma once

#include "CameraMachine/Engine/ActionTable.h"
#include "CameraMachine/Models/VaultWords.h"

#include <array>
#include <cstdint>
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
inline constexpr std::array<std::string_view, 5> cloudActionRawValues {
    "作废", "开始一轮", "清理", "停止清理", VaultWords::Inputs::lost,
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 5> cloudActionCaseNames {"restart", "round", "trim", "stopTrim", "lost"};

template<>
struct ActionTraits<CloudAction> : ActionTable<CloudAction, cloudActionRawValues, cloudActionCaseNames> {};

} // namespace machine
