#pragma once

#include "CameraMachine/Engine/ActionTable.h"
#include "CameraMachine/Models/CameraWords.h"

#include <array>
#include <cstdint>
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
inline constexpr std::array<std::string_view, 12> setupActionRawValues {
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

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 12> setupActionCaseNames {
    "checkShared",    "connectOwn", "dropOwn", "scan",       "join",         "checkFunction",
    "enableFunction", "findRound",  "stop",    "beginSetup", "networkReady", "endSetup"};

template<>
struct ActionTraits<SetupAction> : ActionTable<SetupAction, setupActionRawValues, setupActionCaseNames> {};

} // namespace machine
