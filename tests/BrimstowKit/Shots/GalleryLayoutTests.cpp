/*
 * Checks GalleryLayout, which stacks sections of square tiles, each under a header band, and works
 * only with numbers. The first test fixes how the width becomes columns and a cell size. The
 * fixture tests then share one layout and check it both ways, from an index to a rectangle and
 * from a point or band back to items. The empty middle section and the layouts without sections
 * hold the edge cases.
 */
#include "BrimstowKit/Shots/GalleryLayout.h"

#include <gtest/gtest.h>

using kit::GalleryLayout;
using Position = GalleryLayout::Position;
using LayoutRun = GalleryLayout::Run;
using Range = GalleryLayout::Range;

TEST(GalleryLayout, ColumnsStretchToFillTheWidth)
{
    // Three tiles of 100 need 3 × 100 plus two gaps of 2, so 304 gives three columns and 303 only
    // two, of (303 − 2) / 2 = 150.5. Neither columns nor cell falls below 1, even at width 0.
    struct Case {
        double width, tile;
        int columns;
        double cell;
    };
    const Case cases[] = {
        {500, 150, 3, (500.0 - 4) / 3}, {0.5, 150, 1, 1}, {0, 10, 1, 1}, {100, 200, 1, 100}, {304, 100, 3, 100},
        {303, 100, 2, (303.0 - 2) / 2},
    };
    for (const Case& c : cases) {
        const GalleryLayout layout({1}, c.width, c.tile, 47, 24);
        EXPECT_EQ(layout.columns(), c.columns) << c.width << " / " << c.tile;
        EXPECT_DOUBLE_EQ(layout.cell(), c.cell) << c.width << " / " << c.tile;
    }
}

class SectionedLayout : public ::testing::Test {
protected:
    // Counts [3, 0, 4] at 3 columns.
    GalleryLayout layout {{3, 0, 4}, 500, 150, 47, 24};
    // Declared after layout because members are initialised in that order. It is a cell and its
    // gap, about 165.33 + 2 = 167.33, and the sections take one, no and two rows of it.
    double p = layout.pitch();
};

TEST_F(SectionedLayout, TopsStartsAndHeight)
{
    ASSERT_EQ(layout.columns(), 3);
    EXPECT_EQ(layout.tops(), (std::vector<double> {0, 47 + p, 94 + p}));
    EXPECT_EQ(layout.starts(), (std::vector<int> {0, 3, 3}));
    // Three headers of 47 and three rows, with the 24 added once, not once per section.
    EXPECT_DOUBLE_EQ(layout.height(), 24 + 141 + 3 * p);
}

TEST_F(SectionedLayout, ItemFrames)
{
    EXPECT_EQ(layout.itemFrame(0, 0), (GalleryLayout::Rect {0, 47, layout.cell(), layout.cell()}));
    // Index 4 lies one past the section's last item. The frame is plain arithmetic, 4 = 1 × 3 + 1,
    // so row 1 and column 1, with no check against the count.
    EXPECT_EQ(layout.itemFrame(2, 4), (GalleryLayout::Rect {p, 94 + p + 47 + p, layout.cell(), layout.cell()}));
}

TEST_F(SectionedLayout, LocateGlobalIndices)
{
    EXPECT_EQ(layout.locate(0), (Position {0, 0}));
    EXPECT_EQ(layout.locate(2), (Position {0, 2}));
    // Sections 1 and 2 both start at 3. The index belongs to the later one, since the empty
    // section holds no item.
    EXPECT_EQ(layout.locate(3), (Position {2, 0}));
    EXPECT_EQ(layout.locate(6), (Position {2, 3}));
    EXPECT_EQ(layout.locate(7), std::nullopt);
    EXPECT_EQ(layout.locate(-1), std::nullopt);
    EXPECT_EQ(GalleryLayout({}, 500, 150, 47, 24).locate(0), std::nullopt);
}

TEST_F(SectionedLayout, SectionAtHeight)
{
    EXPECT_EQ(layout.section(-10), 0);
    EXPECT_EQ(layout.section(0), 0);
    EXPECT_EQ(layout.section(47 + p - 0.01), 0);
    EXPECT_EQ(layout.section(47 + p), 1);
    EXPECT_EQ(layout.section(94 + p), 2);
    EXPECT_EQ(layout.section(1e9), 2);
    // Without sections the answer is still 0, not an empty optional, so a caller can't take it as
    // proof that a section exists.
    EXPECT_EQ(GalleryLayout({}, 500, 150, 47, 24).section(5), 0);
}

TEST_F(SectionedLayout, HitTesting)
{
    const double c = layout.cell();
    const double third = 94 + p + 47; // first row of section 2
    struct Case {
        double x, y;
        std::optional<Position> hit;
    };
    // Far edges count as part of a tile, the gaps do not. The huge point must miss as well,
    // although its row and column would not fit an int.
    const Case cases[] = {
        {10, 10, std::nullopt},         // header band
        {10, 47 + 1, Position {0, 0}},  // first tile
        {c, 47 + c, Position {0, 0}},   // exactly on the far edges
        {c + 1, 47 + 1, std::nullopt},  // in the gap between columns
        {10, 47 + c + 1, std::nullopt}, // in the gap below the row
        {2 * p + 1, 47 + 1, Position {0, 2}},
        {3 * p + 1, 47 + 1, std::nullopt},    // right of the last column
        {p + 1, third + p + 1, std::nullopt}, // past the last item of the short last row
        {1, third + p + 1, Position {2, 3}},
        {-1, 50, std::nullopt},
        {1, -1, std::nullopt},
        {1e300, 1e300, std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(layout.item(k.x, k.y), k.hit) << k.x << "," << k.y;
    EXPECT_EQ(GalleryLayout({}, 500, 150, 47, 24).item(1, 1), std::nullopt);
}

TEST_F(SectionedLayout, RunsOfBands)
{
    // A band inside the first section's rows: no header, the rows it meets.
    EXPECT_EQ(layout.runs(50, 60), (std::vector<LayoutRun> {{0, false, Range {0, 3}}}));
    // Only the header of section 0.
    EXPECT_EQ(layout.runs(0, 10), (std::vector<LayoutRun> {{0, true, Range {0, 0}}}));
    // From the middle of section 0's row to the bottom: section 1 has only its header.
    const auto all = layout.runs(50, layout.height());
    EXPECT_EQ(all, (std::vector<LayoutRun> {{0, false, Range {0, 3}}, {1, true, Range {}}, {2, true, Range {0, 4}}}));
    // A band that starts in section 2's second row.
    const double secondRow = 94 + p + 47 + p;
    // Ranges are half open and cut to the section's count: the second row would span 3 to 6, but
    // ends at 4.
    EXPECT_EQ(layout.runs(secondRow + 1, secondRow + 2), (std::vector<LayoutRun> {{2, false, Range {3, 4}}}));
    EXPECT_TRUE(layout.runs(10, 10).empty());
    EXPECT_TRUE(layout.runs(10, 5).empty());
    EXPECT_TRUE(GalleryLayout({}, 500, 150, 47, 24).runs(0, 100).empty());
}

TEST_F(SectionedLayout, Anchors)
{
    using Anchor = GalleryLayout::Anchor;
    EXPECT_EQ(layout.anchor(10), (Anchor {0, 0, true}));
    EXPECT_EQ(layout.anchor(47 + p + 1), (Anchor {1, 0, true}));
    // Within the rows an anchor names the first item of the row, here 3.
    EXPECT_EQ(layout.anchor(94 + p + 47 + p + 1), (Anchor {2, 3, false}));
    EXPECT_EQ(layout.anchor(layout.height() + 1000), (Anchor {2, 3, false}));
    EXPECT_EQ(GalleryLayout({}, 500, 150, 47, 24).anchor(0), std::nullopt);
    // An empty section gives item 0 below its header too.
    EXPECT_EQ(GalleryLayout({0}, 500, 150, 47, 24).anchor(100), (Anchor {0, 0, false}));
}

TEST(GalleryLayout, EqualityRecognisesAnUnchangedLayout)
{
    EXPECT_EQ(GalleryLayout({3, 4}, 500, 150, 47, 24), GalleryLayout({3, 4}, 500, 150, 47, 24));
    EXPECT_NE(GalleryLayout({3, 4}, 500, 150, 47, 24), GalleryLayout({3, 5}, 500, 150, 47, 24));
    // One more unit of width keeps three columns but widens the cell, so the layouts must differ.
    EXPECT_NE(GalleryLayout({3, 4}, 500, 150, 47, 24), GalleryLayout({3, 4}, 501, 150, 47, 24));
}
