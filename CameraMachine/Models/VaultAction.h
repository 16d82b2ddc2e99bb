#pragma once

#include "CameraMachine/Engine/ActionTable.h"

#include <array>
#include <cstdint>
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
inline constexpr std::array<std::string_view, 17> vaultActionRawValues {
    "找",   "报可达",   "丢下", "作废",       "抢租约",   "续约", "升级", "降级", "关闭",
    "打开", "记下续约", "写回", "写回后交还", "开始检查", "修复", "刷新", "就绪",
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 17> vaultActionCaseNames {
    "find", "reached", "drop",      "retire",   "acquire", "renew",  "promote", "demote", "close",
    "open", "renewed", "writeBack", "giveBack", "check",   "repair", "refresh", "ready"};

template<>
struct ActionTraits<VaultAction> : ActionTable<VaultAction, vaultActionRawValues, vaultActionCaseNames> {};

} // namespace machine
