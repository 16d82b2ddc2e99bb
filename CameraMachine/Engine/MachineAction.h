#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace machine {

// The label hook of an action type. Each model specialises it for its action enumeration,
// usually by deriving from an ActionTable (ActionTable.h) that lists the raw values once:
//
//   enum class VaultAction { find, leave };
//   template <> struct machine::ActionTraits<VaultAction> {
//     static std::string_view label(VaultAction action);  // "找", "离开", ...
//   };
//
// The label is the action's raw value: the word shown in traces and, for an input that
// comes from another machine, the input text that machine receives.
template<class A>
struct ActionTraits;

// What every machine's action type must be: an enumeration (so equatable and hashable)
// whose raw value is a text given by its ActionTraits.
template<class A>
concept MachineAction = std::is_enum_v<A> && requires(A action) {
    {
        ActionTraits<A>::label(action)
    } -> std::convertible_to<std::string_view>;
};

template<MachineAction A>
std::string_view actionLabel(A action)
{
    return ActionTraits<A>::label(action);
}

// The declared identifier of an action's case (`grantWork`), which runners print in their step
// lines; an action type whose traits name no cases prints its label instead.
template<MachineAction A>
std::string_view actionCaseName(A action)
{
    if constexpr (requires { ActionTraits<A>::caseName(action); })
        return ActionTraits<A>::caseName(action);
    else
        return ActionTraits<A>::label(action);
}

} // namespace machine
