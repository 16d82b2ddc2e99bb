/*
 * Puts and removes values under two keys of one registry and checks that a single count numbers
 * the puts of both, so a generation that was replaced or removed does not become current again.
 */
#include "BrimstowKit/Async/Current.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Current, GenerationsAreSharedByKeysAndNeverReused)
{
    kit::Current<std::string, int> registry;
    EXPECT_FALSE(registry.isCurrent("a", 0));
    EXPECT_EQ(registry.put("a", 10), 1);
    EXPECT_EQ(registry.put("a", 11), 2);
    EXPECT_FALSE(registry.isCurrent("a", 1));
    EXPECT_TRUE(registry.isCurrent("a", 2));
    EXPECT_EQ(registry.value("a"), 11);

    EXPECT_EQ(registry.put("b", 20), 3);
    EXPECT_FALSE(registry.isCurrent("b", 2));
    EXPECT_TRUE(registry.isCurrent("a", 2));

    EXPECT_EQ(registry.remove("a"), 11);
    EXPECT_FALSE(registry.isCurrent("a", 2));
    EXPECT_EQ(registry.value("a"), std::nullopt);
    EXPECT_EQ(registry.generation("a"), std::nullopt);
    EXPECT_EQ(registry.remove("a"), std::nullopt);
    // Gives 4, not 1 or 3: removing the key neither restarts the count nor gives a number back.
    EXPECT_EQ(registry.put("a", 12), 4);
    EXPECT_EQ(registry.generation("a"), 4);
    EXPECT_EQ(registry.generation("b"), 3);
}

} // namespace
