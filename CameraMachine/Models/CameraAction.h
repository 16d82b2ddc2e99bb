#pragma once

#include "CameraMachine/Engine/ActionTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

// What the per-camera machine asks the camera runtime to do. The raw values are the words the
// runtime reads; some of them are also input words of the channel and app-wide machines.
enum class CameraAction : std::uint8_t {
    clearAnswers,
    withdrawNotice,
    notifyNotFound,
    resetCameras,
    notifyLeftOn,
    restartTimer,
    connect,
    watch,
    hangUp,
    sendSleep,
    notifyConnectFailed,
    notifyNoLAN,
    notifyPairingLost,
    listWithImport,
    list,
    notifyPaused,
    notifyIncomplete,
    notifyDone,
    startWork,
    stopWork,
    closeChannel,
    requestChannel,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 22> cameraActionRawValues {
    "清空应答窗口",
    "撤回通知",
    "提示找不到相机",
    "所有相机除欠账以外清回起点",
    "发常驻通知「可能还开着」",
    "重新计时",
    "开始连接",
    "建立蓝牙连接，订阅 CC10",
    "断开",
    "发 CC02",
    "提示连接失败",
    "通知「相机没进 WLAN」",
    "常驻通知「需要重新配对」",
    "列卡，新照片排成用户项",
    "列卡",
    "通知「自动备份已暂停」",
    "通知「没备份完」",
    "有新备份时通知「自动备份完成」",
    "开工",
    "收工",
    "关通道",
    "要通道",
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 22> cameraActionCaseNames {
    "clearAnswers",      "withdrawNotice", "notifyNotFound", "resetCameras",  "notifyLeftOn",        "restartTimer",
    "connect",           "watch",          "hangUp",         "sendSleep",     "notifyConnectFailed", "notifyNoLAN",
    "notifyPairingLost", "listWithImport", "list",           "notifyPaused",  "notifyIncomplete",    "notifyDone",
    "startWork",         "stopWork",       "closeChannel",   "requestChannel"};

template<>
struct ActionTraits<CameraAction> : ActionTable<CameraAction, cameraActionRawValues, cameraActionCaseNames> {};

} // namespace machine
