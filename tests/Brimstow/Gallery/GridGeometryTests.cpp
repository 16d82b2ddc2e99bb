// The grid's arithmetic on its layout: the render and seen bands, the headers and tiles a band
// holds, the shots on screen, the offset that keeps the top row in place when the layout changes,
// the offset that brings a tile into view, and the pool of rows behind the views.
#include "Brimstow/Gallery/Band.h"
#include "Brimstow/Gallery/GridScroll.h"
#include "Brimstow/Gallery/GridSlots.h"
#include "Brimstow/Gallery/SlotPool.h"
#include "Brimstow/Model/DaySections.h"

#include "Brimstow/Model/Shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace app;
using kit::GalleryLayout;

namespace {

// Three days of 5, 2 and 7 shots, newest first.
Listing threeDays()
{
    QList<kit::CameraItem> shots;
    const int counts[] = {5, 2, 7};
    for (int day = 0; day < 3; ++day)
        for (int n = 0; n < counts[day]; ++n)
            shots.append(modeltest::still(QStringLiteral("D%1-%2").arg(day).arg(n),
                                          modeltest::wallClock(2024, 5, 20 - day, 20 - n)));
    return buildDaySections(shots);
}

GalleryLayout layoutOf(const Listing& listing, double width, double tileSize)
{
    std::vector<int> counts;
    for (const DaySection& section : listing.sections)
        counts.push_back(section.count);
    return GalleryLayout(counts, width, tileSize, 47, 24);
}

// Pool entries whose one value is their key.
QList<SlotPool::Entry> entries(std::initializer_list<const char*> keys)
{
    QList<SlotPool::Entry> list;
    for (const char* key : keys)
        list.append(SlotPool::Entry {QString::fromLatin1(key), {QString::fromLatin1(key)}});
    return list;
}

} // namespace

TEST(Band, RenderBandIsTheVisibleRectWithItsHeightAroundInWholeSteps)
{
    struct Case {
        double top, bottom;
        Band band;
    } cases[] = {
        {1000, 1300, {600, 1600}}, // height 300: steps of 200
        {1000, 2000, {0, 3000}},   // height 1000: steps of 500
        {0, 600, {-600, 1200}},    // at the top, steps of 300
        {1010, 1310, {600, 1800}}, // the same height moved a little crosses a step below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Band::render(c.top, c.bottom), c.band) << c.top << " to " << c.bottom;
    }
}

TEST(Band, SeenBandMovesIn16PointSteps)
{
    EXPECT_EQ(Band::seen(32.0, 700.0), (Band {32, 704}));
    EXPECT_EQ(Band::seen(47.9, 700.0), (Band {32, 704}));
    // Resting at the top below an inset of 50: contentY −50, offset 0.
    EXPECT_EQ(Band::seen(-50 + 50, -50 + 600), (Band {0, 560}));
}

TEST(Band, DrawnBandIsTheViewportWith32PointsAroundIn16PointSteps)
{
    EXPECT_EQ(Band::drawn(1000, 1600), (Band {960, 1632}));
    EXPECT_EQ(Band::drawn(1010, 1610), (Band {976, 1648}));
    // Resting at the top below an inset: the viewport's top edge counts, not the offset.
    EXPECT_EQ(Band::drawn(-50, 550), (Band {-96, 592}));
}

TEST(GridSlots, HeadersAndTilesOfTheRowsThatMeetTheBand)
{
    const Listing listing = threeDays();
    // 340 points wide at tile size 100: 3 columns of 112-point cells, pitch 114.
    const GalleryLayout layout = layoutOf(listing, 340, 100);
    ASSERT_EQ(layout.columns(), 3);
    ASSERT_EQ(layout.tops(), (std::vector<double> {0, 275, 436}));

    // The whole grid: every header at its section's top, every tile at its cell.
    const GridSlots all = GridSlots::in(layout, listing, Band {0, 3000});
    ASSERT_EQ(all.headers.size(), 3);
    EXPECT_EQ(all.headers.at(1), (HeaderSlot {1, 275}));
    ASSERT_EQ(all.tiles.size(), 14);
    EXPECT_EQ(all.tiles.at(4), (TileSlot {listing.shown.at(4).id, QPointF(114, 47 + 114)}));
    EXPECT_EQ(all.tiles.at(5), (TileSlot {listing.shown.at(5).id, QPointF(0, 275 + 47)}));

    // A band inside the first day's second row and the second day's header: no first header, the
    // second row of day one (a row only partly filled still takes its full height), day two.
    const GridSlots some = GridSlots::in(layout, listing, Band {200, 300});
    ASSERT_EQ(some.headers.size(), 1);
    EXPECT_EQ(some.headers.at(0).section, 1);
    ASSERT_EQ(some.tiles.size(), 2);
    EXPECT_EQ(some.tiles.at(0).id, listing.shown.at(3).id);
    EXPECT_EQ(some.tiles.at(1).id, listing.shown.at(4).id);

    // An empty listing: a layout of the bottom margin only, and nothing in any band.
    const Listing none;
    const GalleryLayout empty = layoutOf(none, 340, 100);
    EXPECT_EQ(empty.height(), 24);
    const GridSlots nothing = GridSlots::in(empty, none, Band {0, 3000});
    EXPECT_TRUE(nothing.headers.isEmpty());
    EXPECT_TRUE(nothing.tiles.isEmpty());
}

TEST(GridSlots, ShotsOnScreenLeaveOutHeaderOnlyRuns)
{
    const Listing listing = threeDays();
    const GalleryLayout layout = layoutOf(listing, 340, 100);
    // Only the second day's header band.
    EXPECT_TRUE(shotsIn(layout, listing, Band {280, 320}).isEmpty());
    const QList<uint64_t> seen = shotsIn(layout, listing, Band {0, 100});
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.at(0), listing.shown.at(0).id);
    EXPECT_TRUE(shotsIn(layoutOf(Listing(), 340, 100), Listing(), Band {0, 800}).isEmpty());
}

TEST(GridScroll, KeptAnchorHoldsTheSameRowOrHeaderAtTheTop)
{
    const Listing listing = threeDays();
    const GalleryLayout small = layoutOf(listing, 340, 100); // 3 columns of 112
    const GalleryLayout large = layoutOf(listing, 340, 150); // 2 columns of 169

    // The third day's first row at 30 % of its height: the same tile at 30 % of the new height.
    const double row = 436 + 47;
    const std::optional<double> grown = keptAnchor(small, large, row + 0.3 * 112);
    ASSERT_TRUE(grown);
    const GalleryLayout::Rect first = large.itemFrame(2, 0);
    EXPECT_NEAR(*grown, first.y + 0.3 * first.height, 1e-9);

    // The second row of the third day holds tiles 3 to 5; in two columns tile 3 is on the second row.
    const std::optional<double> reflowed = keptAnchor(small, large, row + 114 + 10);
    ASSERT_TRUE(reflowed);
    EXPECT_NEAR(*reflowed, large.itemFrame(2, 3).y + 10 * 169.0 / 112, 1e-9);

    // In a header: the same distance below the header's new top.
    const std::optional<double> header = keptAnchor(small, large, 275 + 20);
    ASSERT_TRUE(header);
    EXPECT_NEAR(*header, large.tops()[1] + 20, 1e-9);

    // At the top, or without sections, nothing scrolls.
    EXPECT_FALSE(keptAnchor(small, large, 0));
    EXPECT_FALSE(keptAnchor(layoutOf(Listing(), 340, 100), layoutOf(Listing(), 340, 150), 100));
}

TEST(GridScroll, RevealScrollsJustEnoughToShowTheTile)
{
    const Listing listing = threeDays();
    const GalleryLayout layout = layoutOf(listing, 340, 100);
    const ScrollTracker::Metrics view {300, 0, 200}; // visible 300 to 500
    const GalleryLayout::Rect below = layout.itemFrame(2, 6);
    const GalleryLayout::Rect above = layout.itemFrame(0, 0);

    const std::optional<double> down = revealed(layout, 13, view);
    ASSERT_TRUE(down);
    EXPECT_NEAR(*down, below.y + below.height - 200, 1e-9);
    EXPECT_EQ(revealed(layout, 0, view), std::optional<double>(above.y));
    EXPECT_FALSE(revealed(layout, 7, ScrollTracker::Metrics {436, 0, 400})); // in view
    EXPECT_FALSE(revealed(layout, 14, view));                                // no such position
    EXPECT_FALSE(revealed(layout, -1, view));
}

TEST(SlotPool, RowsAreReusedAndOnlyTheEndGrowsOrShrinks)
{
    SlotPool pool({QByteArrayLiteral("name")});
    QSignalSpy inserted(&pool, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&pool, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&pool, &QAbstractItemModel::dataChanged);
    const auto rows = [&pool] {
        QStringList names;
        for (int row = 0; row < pool.rowCount(); ++row) {
            const QModelIndex index = pool.index(row);
            names.append(pool.data(index, Qt::UserRole + 1).toBool() ? pool.data(index, Qt::UserRole).toString()
                                                                     : QStringLiteral("-"));
        }
        return names.join(u' ');
    };

    pool.place(entries({"a", "b", "c"}));
    EXPECT_EQ(rows(), QStringLiteral("a b c"));
    EXPECT_EQ(inserted.size(), 1);

    // Scrolling on: a leaves, d arrives in a's row; b and c keep theirs and are not touched.
    changed.clear();
    pool.place(entries({"b", "c", "d"}));
    EXPECT_EQ(rows(), QStringLiteral("d b c"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(inserted.size(), 1);

    // Fewer entries: the free rows hide, and those at the end go.
    pool.place(entries({"b"}));
    EXPECT_EQ(rows(), QStringLiteral("- b"));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(pool.shownCount(), 1);

    // More than the pool holds: the free row first, then the pool grows at its end. A key given
    // twice (a day that returns) takes a second row.
    pool.place(entries({"b", "e", "f", "e"}));
    EXPECT_EQ(rows(), QStringLiteral("e b f e"));
    EXPECT_EQ(inserted.size(), 2);

    // A row whose entry keeps its key but changes its values is told as changed.
    changed.clear();
    QList<SlotPool::Entry> moved = entries({"b", "e", "f", "e"});
    moved[0].values = {QStringLiteral("b2")};
    pool.place(moved);
    EXPECT_EQ(rows(), QStringLiteral("e b2 f e"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);

    pool.place({});
    EXPECT_EQ(pool.rowCount(), 0);
}

// A band that holds a few entries fewer keeps its free rows at the end, up to a quarter of the
// shown ones, so that its next few more reuse them rather than making new views.
TEST(SlotPool, AFewFreeRowsAtTheEndStay)
{
    SlotPool pool({QByteArrayLiteral("name")});
    QSignalSpy inserted(&pool, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&pool, &QAbstractItemModel::rowsRemoved);
    pool.place(entries({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
    pool.place(entries({"a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(pool.rowCount(), 10);
    EXPECT_EQ(pool.shownCount(), 8);
    EXPECT_EQ(removed.size(), 0);
    pool.place(entries({"c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
    EXPECT_EQ(pool.rowCount(), 10);
    EXPECT_EQ(inserted.size(), 1);
    // Far fewer: the end goes down to a quarter more than shown.
    pool.place(entries({"i", "j", "c", "d"})); // the first four rows
    EXPECT_EQ(pool.rowCount(), 5);
    EXPECT_EQ(removed.size(), 1);
}

TEST(SlotPool, OnlyShownRowsOfTheDrawnKeysAreDrawn)
{
    SlotPool pool({QByteArrayLiteral("name")});
    const int drawnRole = Qt::UserRole + 2;
    ASSERT_EQ(pool.roleNames().value(drawnRole), QByteArrayLiteral("drawn"));
    QSignalSpy changed(&pool, &QAbstractItemModel::dataChanged);
    const auto drawn = [&pool, drawnRole] {
        QString marks;
        for (int row = 0; row < pool.rowCount(); ++row)
            marks.append(pool.data(pool.index(row), drawnRole).toBool() ? u'x' : u'.');
        return marks;
    };
    const auto changedRows = [&changed] {
        QList<int> rows;
        for (const QList<QVariant>& signal : changed) {
            for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
                rows.append(row);
        }
        changed.clear();
        return rows;
    };

    // Rows placed take their mark from the drawn set given before.
    pool.draw({QStringLiteral("b"), QStringLiteral("c")});
    pool.place(entries({"a", "b", "c", "d"}));
    EXPECT_EQ(drawn(), QStringLiteral(".xx."));
    changed.clear();

    // A new set tells only the rows whose mark flips, and only their drawn role.
    pool.draw({QStringLiteral("c"), QStringLiteral("d")});
    EXPECT_EQ(drawn(), QStringLiteral("..xx"));
    ASSERT_EQ(changed.size(), 2);
    for (const QList<QVariant>& signal : changed)
        EXPECT_EQ(signal.at(2).value<QList<int>>(), QList<int> {drawnRole});
    EXPECT_EQ(changedRows(), (QList<int> {1, 3}));

    // A free row given a drawn key is drawn; a row that hides is not, though its key is drawn.
    pool.draw({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e")});
    EXPECT_EQ(drawn(), QStringLiteral("x.x."));
    pool.place(entries({"c", "e"}));
    EXPECT_EQ(drawn(), QStringLiteral("x.x")); // e took a's row, c kept its own, b's row hid
    pool.place(entries({"e"}));
    EXPECT_EQ(drawn(), QStringLiteral("x"));
    pool.place(entries({"e", "c"}));
    EXPECT_EQ(drawn(), QStringLiteral("xx"));
    pool.draw({});
    EXPECT_EQ(drawn(), QStringLiteral(".."));
}
