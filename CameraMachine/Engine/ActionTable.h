#pragma once

#include "CameraMachine/Engine/MachineAction.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace machine {

// The label hook of an action enumeration whose raw values are listed once, by case index. A
// model declares its cases, their raw values and their case names in the same order, and hooks
// them up:
//
//   enum class VaultAction : std::uint8_t { find, reached, ... };
//   inline constexpr std::array<std::string_view, 17> vaultActionRawValues{"找", "报可达", ...};
//   inline constexpr std::array<std::string_view, 17> vaultActionCaseNames{"find", "reached", ...};
//   template <> struct ActionTraits<VaultAction>
//       : ActionTable<VaultAction, vaultActionRawValues, vaultActionCaseNames> {};
//
// The table then gives rawValue(action), actionCaseName(action), allActions<VaultAction> and
// actionFromRawValue<VaultAction>(text), all usable in constant expressions. Without case names
// the raw values stand in for them.
template<class A, const auto& values, const auto& names = values>
struct ActionTable {
    static constexpr const auto& rawValues = values;

    static constexpr std::string_view label(A action) { return values[static_cast<std::size_t>(action)]; }
    static constexpr std::string_view caseName(A action) { return names[static_cast<std::size_t>(action)]; }

private:
    // A lookup by text finds one case only if no two cases share a raw value; an empty one is a
    // table shorter than its brace list was meant to be.
    static constexpr bool distinctAndNonEmpty()
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].empty())
                return false;
            for (std::size_t j = 0; j < i; ++j)
                if (values[j] == values[i])
                    return false;
        }
        return true;
    }

    static_assert(std::is_enum_v<A>);
    static_assert(distinctAndNonEmpty(), "an action's raw values must be distinct and non-empty");
    static_assert(names.size() == values.size(), "every case needs one case name");
};

// An action type whose label hook is an ActionTable.
template<class A>
concept TabledAction = MachineAction<A> && requires {
    {
        ActionTraits<A>::rawValues.size()
    } -> std::convertible_to<std::size_t>;
};

template<TabledAction A>
constexpr std::string_view rawValue(A action)
{
    return ActionTraits<A>::label(action);
}

// Every case, in declaration order.
template<TabledAction A>
inline constexpr auto allActions = [] {
    std::array<A, ActionTraits<A>::rawValues.size()> all {};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<A>(i);
    return all;
}();

// The case whose raw value is exactly `raw` (no trimming), or none.
template<TabledAction A>
constexpr std::optional<A> actionFromRawValue(std::string_view raw)
{
    const auto& values = ActionTraits<A>::rawValues;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == raw)
            return static_cast<A>(i);
    return std::nullopt;
}

} // namespace machine
