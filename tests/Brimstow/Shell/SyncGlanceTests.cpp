// The sync glance's arithmetic: the ring's part done and the count left never wrap or overflow,
// whatever the counts it is given.
#include "Brimstow/Shell/SyncGlance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using app::SyncGlance;

TEST(SyncGlance, TheRingAndTheCountStayInRange)
{
    constexpr int64_t huge = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        int64_t done;
        int64_t total;
        double fraction;
        int left;
    };
    const Case cases[] = {
        {"nothing known yet", 0, 0, 0, 0},
        {"half way", 5, 10, 0.5, 5},
        {"done", 10, 10, 1, 0},
        {"more done than the total", 12, 10, 1, 0},
        {"a negative done count", -3, 10, 0, 10},
        {"a negative total", 3, -10, 0, 0},
        {"more left than an int holds", 0, huge, 0, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(SyncGlance::fractionOf(c.done, c.total), c.fraction);
        EXPECT_EQ(SyncGlance::leftOf(c.done, c.total), c.left);
    }
}

} // namespace
