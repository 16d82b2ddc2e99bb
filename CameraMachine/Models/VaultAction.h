#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace machine {

// What the vault machine asks the vault session to do. The raw values are the action words.
enum class VaultAction : std::uint8_t {
  find,
  reached,
  drop,
  retire,
  acquire,
  renew,
  promote,
  demote,
  close,
  open,
  renewed,
  writeBack,
  giveBack,
  check,
  repair,
  refresh,
  ready,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 17> vaultActionRawValues{
  "找",
  "报可达",
  "丢下",
  "作废",
  "抢租约",
  "续约",
  "升级",
  "降级",
  "关闭",
  "打开",
  "记下续约",
  "写回",
  "写回后交还",
  "开始检查",
  "修复",
  "刷新",
  "就绪",
};

// Every case, in declaration order.
inline constexpr std::array<VaultAction, 17> allVaultActions = [] {
  std::array<VaultAction, 17> all{};
  for (std::size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<VaultAction>(i);
  return all;
}();

constexpr std::string_view rawValue(VaultAction action)
{
  return vaultActionRawValues[static_cast<std::size_t>(action)];
}

// The action whose raw value is exactly `raw` (no trimming), or none.
constexpr std::optional<VaultAction> vaultAction(std::string_view raw)
{
  for (std::size_t i = 0; i < vaultActionRawValues.size(); ++i)
    if (vaultActionRawValues[i] == raw)
      return static_cast<VaultAction>(i);
  return std::nullopt;
}

template <>
struct ActionTraits<VaultAction> {
  static constexpr std::string_view label(VaultAction action) { return rawValue(action); }
};

} // namespace machine
