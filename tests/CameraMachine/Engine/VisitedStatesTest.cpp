// The checker's visited map keeps every state it is given, through the table's growth.
#include "CameraMachine/Engine/VisitedStates.h"

#include <gtest/gtest.h>

namespace {

using machine::MachineState;
using machine::VisitedStates;

// Distinct states that differ in `low` only, in `high` only, or in both.
MachineState nth(std::uint64_t k)
{
    switch (k % 3) {
    case 0:
        return {k, 0};
    case 1:
        return {0, k};
    default:
        return {k, k << 1};
    }
}

TEST(VisitedStates, findsWhatItHoldsAndNothingElse)
{
    VisitedStates visited;
    EXPECT_EQ(visited.find(MachineState {}), -1);
    constexpr int count = 20'000; // grows the table several times
    for (int k = 0; k < count; ++k) {
        ASSERT_EQ(visited.find(nth(static_cast<std::uint64_t>(k))), -1) << k;
        visited.add(nth(static_cast<std::uint64_t>(k)), k);
    }
    EXPECT_EQ(visited.size(), static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(visited.find(nth(static_cast<std::uint64_t>(k))), k) << k;
    for (std::uint64_t k = count; k < count + 1'000; ++k)
        EXPECT_EQ(visited.find(nth(k)), -1) << k;
}

} // namespace
