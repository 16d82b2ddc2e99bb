// The coastlines the build packs and ships: there, on the map, wrapping at no meridian; a
// malformed file gives none rather than stray lines.
#include "Brimstow/Map/Coastlines.h"
#include "Brimstow/Map/WebMercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace app;

TEST(Coastlines, TheShippedShoresLieOnTheMap)
{
    // The points come in pairs: entries 0 and 1 are the ends of one stretch, 2 and 3 of the next.
    // They are world pixels at zoom 0, where the whole map is one tile wide and high.
    const std::vector<QVector2D>& stretches = Coastlines::stretches();
    // The loop below would pass on an empty list, so a lower bound on the size comes first.
    ASSERT_GT(stretches.size(), 50'000U);
    EXPECT_EQ(stretches.size() % 2, 0U);
    bool nearTokyoBay = false;
    const QPointF bay = WebMercator::worldPoint(35.3, 139.8, 0);
    for (size_t index = 0; index < stretches.size(); index += 2) {
        const QVector2D& from = stretches[index];
        const QVector2D& to = stretches[index + 1];
        for (const QVector2D& point : {from, to}) {
            ASSERT_GE(point.x(), 0);
            ASSERT_LE(point.x(), WebMercator::tileSize);
            ASSERT_GE(point.y(), 0);
            ASSERT_LE(point.y(), WebMercator::tileSize);
        }
        // A shore joined across the 180th meridian would run nearly the full width of the map, so
        // half a width is the limit.
        ASSERT_LT(std::abs(from.x() - to.x()), WebMercator::tileSize / 2.0) << "a stretch across the map";
        // At zoom 0 a pixel is 360/256, about 1.4°, so 0.2 of one is roughly 0.28° of longitude.
        nearTokyoBay = nearTokyoBay || std::hypot(from.x() - bay.x(), from.y() - bay.y()) < 0.2;
    }
    EXPECT_TRUE(nearTokyoBay);
}

TEST(Coastlines, AMalformedFileGivesNoShores)
{
    // The smallest good file has 32 bytes: 8 of magic, 4 for the number of lines, 4 for the points
    // of the line, and two pairs of floats, longitude first. Two points make one stretch, hence
    // two entries.
    QByteArray good("BRCOAST1");
    const uint32_t lines = 1;
    const uint32_t points = 2;
    const float line[] = {139.0F, 35.0F, 139.5F, 35.5F};
    good.append(reinterpret_cast<const char*>(&lines), 4);
    good.append(reinterpret_cast<const char*>(&points), 4);
    good.append(reinterpret_cast<const char*>(line), sizeof line);
    EXPECT_EQ(Coastlines::stretchesOf(good).size(), 2U);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case breaks the good file in one respect. Ten bytes hold the magic and just half of the
    // line count.
    const Case cases[] = {
        {"empty", {}},
        {"another magic", QByteArray("BRCOAST2") + good.mid(8)},
        {"cut short", good.left(good.size() - 1)},
        {"no count", good.left(10)},
    };
    for (const Case& item : cases)
        EXPECT_TRUE(Coastlines::stretchesOf(item.bytes).empty()) << item.name;
}

TEST(Coastlines, TilesDrawTheShoresThatCrossThem)
{
    const auto shorePixels = [](const QImage& tile) {
        int count = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x)
                count += tile.pixelColor(x, y) != Coastlines::sea;
        }
        return count;
    };
    const QPointF tokyo = WebMercator::worldPoint(35.3, 139.8, 6);
    // World pixels divided by the tile size give the column and row; zoom 6 has 64 columns, the
    // shift used below.
    const TileKey bay {6, int(tokyo.x()) / WebMercator::tileSize, int(tokyo.y()) / WebMercator::tileSize};
    EXPECT_GT(shorePixels(Coastlines::tile(bay)), 200);
    // The same tile a world's width west is the same tile.
    EXPECT_EQ(Coastlines::tile({6, bay.x - 64, bay.y}), Coastlines::tile(bay));
    const QPointF pacific = WebMercator::worldPoint(-30, -140, 6);
    EXPECT_EQ(shorePixels(Coastlines::tile({6, int(pacific.x()) / 256, int(pacific.y()) / 256})), 0);
}
