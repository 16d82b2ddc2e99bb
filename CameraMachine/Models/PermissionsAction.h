#pragma once

#include "CameraMachine/Engine/ActionTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

// What the permissions machine asks its runner to do. The raw values are the action words.
enum class PermissionsAction : std::uint8_t {
    makeCentral,
    dropCentral,
    startWatching,
    markLocalNetworkAsked,
    probe,
    requestNotifications,
    readNotifications,
    requestLocation,
    showAlert,
    requestApproval,
    later,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 11> permissionsActionRawValues {
    "建蓝牙管理器", "放掉蓝牙管理器", "开始监听相机",  "记下问过本地网络", "向路由器发一个包", "请求通知权限",
    "读通知权限",   "请求定位权限",   "弹 Wi-Fi 提示", "请求 Wi-Fi 批准",  "留到第一次会话",
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 11> permissionsActionCaseNames {
    "makeCentral",       "dropCentral",     "startWatching", "markLocalNetworkAsked", "probe", "requestNotifications",
    "readNotifications", "requestLocation", "showAlert",     "requestApproval",       "later"};

template<>
struct ActionTraits<PermissionsAction>
    : ActionTable<PermissionsAction, permissionsActionRawValues, permissionsActionCaseNames> {};

} // namespace machine
