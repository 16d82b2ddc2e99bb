// The pixel size a tile asks of the thumbnail cache for its side.
#include "Brimstow/Gallery/Tile.h"
#include "Brimstow/Model/AppModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Tile, ThePixelSizeFollowsTheSideInSteps)
{
    // The pixels expected are twice the side, rounded up to a multiple of 200 and kept within 400
    // to 1000: 200.5 doubles to 401 and gives 600.
    const struct {
        double points;
        int pixels;
    } cases[] = {
        {0, 400},
        {80, 400},
        {150, 400},
        {200, 400},
        {200.5, 600},
        {201, 600},
        {250, 600},
        {300, 600},
        {301, 800},
        {360, 800},
        {400, 800},
        {401, 1000},
        {2000, 1000},
        {-5, 400},
        {std::numeric_limits<double>::quiet_NaN(), 400},
        {std::numeric_limits<double>::infinity(), 1000},
        {-std::numeric_limits<double>::infinity(), 400},
    };
    // NaN and the infinities must get a size too: NaN takes the smallest, 400.
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(app::Tile::thumbnailPixelSize(points), pixels) << points;
}

} // namespace
