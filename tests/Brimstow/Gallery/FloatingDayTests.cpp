// The day whose label floats over the scrolled grid and how the next day's header pushes it away.
#include "Brimstow/Gallery/FloatingDay.h"

#include <gtest/gtest.h>

using app::FloatingDay;

namespace {

// Three days of 10, 3 and 7 shots on a grid of 100-point tiles, 47-point headers.
kit::GalleryLayout threeDays()
{
    return kit::GalleryLayout({10, 3, 7}, 800, 100, 47, 24);
}

} // namespace

TEST(FloatingDay, FollowsTheOffset)
{
    const kit::GalleryLayout layout = threeDays();
    const double second = layout.tops()[1];
    const double third = layout.tops()[2];
    struct Case {
        const char* what;
        double offset;
        std::optional<FloatingDay> day;
    } cases[] = {
        {"at the top", 0, std::nullopt},
        {"half a point down", 0.5, std::nullopt},
        {"just past half a point", 0.6, FloatingDay {0, 0}},
        {"the next header a header below", second - 47, FloatingDay {0, 0}},
        {"the next header 4 points closer", second - 43, FloatingDay {0, -4}},
        {"the next header 8 points closer", second - 39, FloatingDay {0, -8}},
        {"the next day's top", second, FloatingDay {0, -47}},
        {"past the next day's top", second + 1, FloatingDay {1, std::min(0.0, third - second - 1 - 47)}},
        {"in the last day", third + 500, FloatingDay {2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatingDay::at(layout, 3, c.offset), c.day) << c.what;
}

TEST(FloatingDay, FadesAsItIsPushed)
{
    struct Case {
        double push, opacity;
    } cases[] = {{0, 1}, {-4, 0.5}, {-8, 0}, {-20, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ((FloatingDay {0, c.push}.opacity()), c.opacity) << c.push;
}

TEST(FloatingDay, NoneWhileTheListingAndTheLayoutDisagree)
{
    EXPECT_EQ(FloatingDay::at(threeDays(), 2, 300), std::nullopt);
    EXPECT_EQ(FloatingDay::at(kit::GalleryLayout({}, 800, 100, 47, 24), 0, 300), std::nullopt);
    // One day only: never pushed.
    EXPECT_EQ(FloatingDay::at(kit::GalleryLayout({50}, 800, 100, 47, 24), 1, 900), (FloatingDay {0, 0}));
}
