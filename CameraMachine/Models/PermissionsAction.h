#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
inline constexpr std::array<std::string_view, 11> permissionsActionRawValues{
  "建蓝牙管理器",
  "放掉蓝牙管理器",
  "开始监听相机",
  "记下问过本地网络",
  "向路由器发一个包",
  "请求通知权限",
  "读通知权限",
  "请求定位权限",
  "弹 Wi-Fi 提示",
  "请求 Wi-Fi 批准",
  "留到第一次会话",
};

// Every case, in declaration order.
inline constexpr std::array<PermissionsAction, 11> allPermissionsActions = [] {
  std::array<PermissionsAction, 11> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<PermissionsAction>(i);
  return all;
}();

constexpr std::string_view rawValue(PermissionsAction action)
{
  return permissionsActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<PermissionsAction> permissionsAction(std::string_view raw)
{
  for (std::size_t i = 0; i < permissionsActionRawValues.size(); ++i)
    if (permissionsActionRawValues[i] == raw)
      return static_cast<PermissionsAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<PermissionsAction> {
  static constexpr std::string_view label(PermissionsAction action) { return rawValue(action); }
};

} // namespace machine
