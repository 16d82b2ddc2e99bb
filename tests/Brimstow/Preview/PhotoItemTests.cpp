// The tiles a picture is drawn in: none larger than every renderer takes, together covering the
// picture exactly once, the last row and column cut to what is left.
#include "Brimstow/Style/PhotoItem.h"

#include <gtest/gtest.h>

using app::PhotoItem;

TEST(PhotoItem, TilesCoverThePictureWithinTheLargestTexture)
{
    constexpr int side = PhotoItem::tileSide;
    struct Case {
        const char* what;
        QSize picture;
        int count;
        QRect last;
    };
    // The last tile gives the grid: starting at (2 * side, side) means 3 columns by 2 rows, 6
    // tiles; (4 * side, 3 * side) means 5 by 4, 20 tiles. These counts hold for a side from 2000
    // to 2111 pixels; another tileSide needs new ones.
    const Case cases[] = {
        {"a picture smaller than a tile", QSize(1200, 800), 1, QRect(0, 0, 1200, 800)},
        {"exactly one tile", QSize(side, side), 1, QRect(0, 0, side, side)},
        {"one pixel more across", QSize(side + 1, side), 2, QRect(side, 0, 1, side)},
        {"a 24 MP photo", QSize(6000, 4000), 6, QRect(2 * side, side, 6000 - 2 * side, 4000 - side)},
        {"the full-resolution decode of a 61 MP raw", QSize(9504, 6336), 20,
         QRect(4 * side, 3 * side, 9504 - 4 * side, 6336 - 3 * side)},
        {"no picture", QSize(0, 0), 0, QRect()},
    };
    for (const Case& tried : cases) {
        const QList<QRect> tiles = PhotoItem::tiles(tried.picture);
        // Stops here on a wrong count, so that last() below is never called on an empty list.
        ASSERT_EQ(tiles.size(), tried.count) << tried.what;
        qint64 area = 0;
        for (const QRect& tile : tiles) {
            EXPECT_LE(tile.width(), side) << tried.what;
            EXPECT_LE(tile.height(), side) << tried.what;
            EXPECT_TRUE(QRect(QPoint(0, 0), tried.picture).contains(tile)) << tried.what;
            // With each tile inside the picture, a gap makes the sum too small and an overlap
            // makes it too large. The product is taken in 64 bits.
            area += qint64(tile.width()) * tile.height();
        }
        EXPECT_EQ(area, qint64(tried.picture.width()) * tried.picture.height()) << tried.what << ": no overlap, no gap";
        if (tried.count > 0) {
            EXPECT_EQ(tiles.last(), tried.last) << tried.what;
        }
    }
}
