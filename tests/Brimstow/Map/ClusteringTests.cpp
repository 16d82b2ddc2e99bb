// The map's pins and regions: the cells shots fall in, the region that frames them, the area a
// region covers for the filter and the region an area gives back, across the 180th meridian too.
#include "Brimstow/Map/MapPin.h"
#include "Brimstow/Map/MapRegion.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace app;
using Area = GalleryFilter::MapArea;

namespace app {

// It stands in the namespace of MapRegion because gtest finds PrintTo by argument-dependent
// lookup; elsewhere, PrintToString in expectRegion would fall back to dumping the raw bytes.
void PrintTo(const MapRegion& region, std::ostream* out)
{
    *out << "centre (" << region.latitude << ", " << region.longitude << ") span (" << region.latitudeDelta << ", "
         << region.longitudeDelta << ")";
}

} // namespace app

namespace {

// Shots differ in date by their day alone: the month and the noon UTC hour are fixed, so two shots
// given the same day have exactly equal dates, which the test of the newest shot needs.
MapShot at(uint64_t id, double latitude, double longitude, int day = 1)
{
    return {id, QDateTime(QDate(2025, 6, day), QTime(12, 0), Qt::UTC), latitude, longitude};
}

// Edges are compared one by one, so a failure names the edge that is off. The tolerance absorbs
// the rounding of sums and differences of degrees, which seldom come out exact in a double.
void expectArea(const Area& got, const Area& expected)
{
    EXPECT_NEAR(got.south, expected.south, 1e-9);
    EXPECT_NEAR(got.north, expected.north, 1e-9);
    EXPECT_NEAR(got.west, expected.west, 1e-9);
    EXPECT_NEAR(got.east, expected.east, 1e-9);
}

void expectRegion(const MapRegion& got, const MapRegion& expected)
{
    EXPECT_NEAR(got.latitude, expected.latitude, 1e-9) << testing::PrintToString(got);
    EXPECT_NEAR(got.longitude, expected.longitude, 1e-9) << testing::PrintToString(got);
    EXPECT_NEAR(got.latitudeDelta, expected.latitudeDelta, 1e-9) << testing::PrintToString(got);
    EXPECT_NEAR(got.longitudeDelta, expected.longitudeDelta, 1e-9) << testing::PrintToString(got);
}

} // namespace

TEST(MapRegion, FramesTheShotsWithAFifthMoreAndAtLeastAHundredthOfADegree)
{
    // No shots means no region at all, rather than one with zero spans at latitude and longitude
    // 0.
    EXPECT_EQ(MapRegion::framing({}), std::nullopt);
    struct Case {
        const char* name;
        QList<MapShot> shots;
        MapRegion region;
    };
    // The centre is the midpoint of the extremes, and each span is its extent times 1.2: latitudes
    // 10 to 12 give centre 11 and span 2.4. An extent below 0.01° is raised to 0.01° before the
    // fifth is added, so 0.001° becomes 0.012°, not 0.0012°. The two axes are treated apart: in
    // the narrow row the longitude span is still 1.2.
    const Case cases[] = {
        {"a single shot spans 0.012° both ways", {at(1, 35.6586, 139.7454)}, {35.6586, 139.7454, 0.012, 0.012}},
        {"two shots", {at(1, 10, 20), at(2, 12, 25)}, {11, 22.5, 2.4, 6}},
        {"a narrow row keeps the smallest latitude span", {at(1, 0, 0), at(2, 0.001, 1)}, {0.0005, 0.5, 0.012, 1.2}},
        {"south and west of zero", {at(1, -33.8, -70), at(2, -34.8, -71), at(3, -34, -70.5)}, {-34.3, -70.5, 1.2, 1.2}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::optional<MapRegion> region = MapRegion::framing(item.shots);
        // The next line dereferences the optional, so a missing region has to end the test here.
        ASSERT_TRUE(region);
        expectRegion(*region, item.region);
    }
}

TEST(MapRegion, TheAreaOfARegionWrapsAcrossTheMeridianAndStopsAtThePoles)
{
    struct Case {
        const char* name;
        MapRegion region;
        Area area;
    };
    // Half the span goes to either side of the centre. For 179 ± 2 the east edge is 181, which
    // wraps to -179, and west > east then marks an area that crosses the meridian. An edge at
    // exactly 180 keeps its sign, since -180 would make the area look like a crossing. Latitude is
    // cut instead of wrapped: 89 ± 2 gives 87 to 90, so the centre is no longer in the middle.
    const Case cases[] = {
        {"inside the globe", {35, 139, 2, 4}, {34, 36, 137, 141}},
        {"across 180° eastwards: west > east", {0, 179, 2, 4}, {-1, 1, 177, -179}},
        {"across 180° westwards: west > east", {0, -179, 2, 4}, {-1, 1, 179, -177}},
        {"reaching 180° exactly stays in order", {0, 178, 2, 4}, {-1, 1, 176, 180}},
        {"the whole longitude", {10, 40, 20, 360}, {0, 20, -180, 180}},
        {"more than the whole longitude", {10, 40, 20, 500}, {0, 20, -180, 180}},
        {"cut at the north pole", {89, 0, 4, 2}, {87, 90, -1, 1}},
        {"cut at the south pole", {-89, 0, 4, 2}, {-90, -87, -1, 1}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        expectArea(item.region.area(), item.area);
    }
}

TEST(MapRegion, TheRegionOfAnAreaCentresItAcrossTheMeridianToo)
{
    struct Case {
        const char* name;
        Area area;
        MapRegion region;
    };
    // When west > east, the east edge counts as 360 more before halving: 179 to -177 is 179 to
    // 183, centre 181, which wraps to -179. A centre of exactly 180 stays 180. No case touches a
    // pole, because an area cut there has lost its original centre and could not stand for the
    // same region.
    const Case cases[] = {
        {"inside the globe", {34, 36, 137, 141}, {35, 139, 2, 4}},
        {"across 180°, centre east of it", {-1, 1, 177, -179}, {0, 179, 2, 4}},
        {"across 180°, centre west of it", {-1, 1, 179, -177}, {0, -179, 2, 4}},
        {"centred on 180°", {-1, 1, 178, -178}, {0, 180, 2, 4}},
        {"a pin's square", {35.6566, 35.6606, 139.7434, 139.7474}, {35.6586, 139.7454, 0.004, 0.004}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const MapRegion region = MapRegion::showing(item.area);
        expectRegion(region, item.region);
        // Filtering to what that camera shows gives the same area back.
        expectArea(region.area(), item.area);
    }
}

TEST(MapPin, GathersTheShotsOfEachCell)
{
    EXPECT_TRUE(MapPin::cluster({}, 1, 1).isEmpty());

    // Three shots framed together: the two near Tokyo Tower share a cell, the third is alone.
    const QList<MapShot> shots {at(1, 35.6586, 139.7454, 2), at(2, 35.6590, 139.7458, 3), at(3, 34.0, 135.0)};
    // The span of the framed region sets the cell size: a sixth of it in latitude and an eighth in
    // longitude. Here the extents 1.659° and 4.7458° give spans of about 1.99° and 5.69°, so cells
    // of about 0.33° by 0.71°, wide enough for the two neighbours 0.0004° apart.
    const MapRegion framed = *MapRegion::framing(shots);
    const QList<MapPin> pins = MapPin::cluster(shots, framed.latitudeDelta, framed.longitudeDelta);
    // The checks below index the list, so a wrong size must stop the test. They also expect the
    // pin of the first shot's cell to come first.
    ASSERT_EQ(pins.size(), 2);
    EXPECT_EQ(pins[0].id, 2U) << "the newest shot shows";
    EXPECT_EQ(pins[0].count, 2);
    EXPECT_NEAR(pins[0].latitude, 35.6588, 1e-9);
    EXPECT_NEAR(pins[0].longitude, 139.7456, 1e-9);
    // The pin's area is the bounds of its shots, widened by 0.002° on each side: 35.6586 - 0.002 =
    // 35.6566 and 35.6590 + 0.002 = 35.6610.
    expectArea(pins[0].area, {35.6566, 35.6610, 139.7434, 139.7478});
    EXPECT_EQ(pins[1].id, 3U);
    EXPECT_EQ(pins[1].count, 1);
    // A single shot's pin filters to a 0.004° square around it.
    expectArea(pins[1].area, {33.998, 34.002, 134.998, 135.002});

    // Zoomed in on the two, they part.
    EXPECT_EQ(MapPin::cluster(shots, 0.0012, 0.0012).size(), 3);
}

TEST(MapPin, TheNewestIsTheLatestDateAndOfEqualDatesTheFirst)
{
    struct Case {
        const char* name;
        QList<int> days; // of shots 1, 2, 3 … in one cell
        uint64_t newest;
    };
    // Ids follow the order of the days, starting at 1. In {1, 3, 3} shot 2 must win over shot 3,
    // so a later shot may replace the current one only when its date is strictly later, not equal.
    const Case cases[] = {
        {"the latest comes last", {1, 2, 3}, 3},
        {"the latest comes first", {3, 2, 1}, 1},
        {"equal latest dates keep the first", {1, 3, 3}, 2},
        {"all equal", {2, 2, 2}, 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QList<MapShot> shots;
        for (int day : item.days)
            shots.append(at(uint64_t(shots.size() + 1), 10.1, 20.1, day));
        // Spans of 6 and 8 make cells of 1° by 1°, and 10.1, 20.1 lies well inside one, so all
        // shots of a case share a single pin.
        const QList<MapPin> pins = MapPin::cluster(shots, 6, 8);
        ASSERT_EQ(pins.size(), 1);
        EXPECT_EQ(pins[0].id, item.newest);
        EXPECT_EQ(pins[0].count, int(item.days.size()));
    }
}

TEST(MapPin, CellsFollowTheSpanButNeverShrinkBelowTheSmallestCell)
{
    struct Case {
        const char* name;
        QList<MapShot> shots;
        double latitudeDelta;
        double longitudeDelta;
        int pins;
    };
    // A row or column is the coordinate divided by the cell size and rounded down. Rounding
    // towards zero would put 0.0001 and -0.0001 into the same cell. In the globe case latitude 89
    // is row 2 and -89 row -3, longitude 179 is column 3 and -179 column -4; shot 5 at 80, 170
    // falls in row 2, column 3 and joins shot 1, hence four pins for five shots.
    const Case cases[] = {
        // Cells of 0.0005°: 0.0001 and 0.0004 share a row, 0.0006 starts the next.
        {"zoomed in far: the smallest cell holds both", {at(1, 0.0001, 0.0001), at(2, 0.0004, 0.0004)}, 1e-6, 1e-6, 1},
        {"the next smallest cell", {at(1, 0.0001, 0.0001), at(2, 0.0006, 0.0001)}, 1e-6, 1e-6, 2},
        {"a span that is no number is the smallest cell",
         {at(1, 0.0001, 0.0001), at(2, 0.0004, 0.0004)},
         std::nan(""),
         0,
         1},
        // Cells are counted from zero: shots either side of the equator or of the prime meridian
        // fall in different cells, however close.
        {"the four quarters around zero",
         {at(1, 0.0001, 0.0001), at(2, -0.0001, 0.0001), at(3, 0.0001, -0.0001), at(4, -0.0001, -0.0001)},
         0.006,
         0.008,
         4},
        {"either side of the 180th meridian", {at(1, 10, 179.9999), at(2, 10, -179.9999)}, 0.006, 0.008, 2},
        // The whole globe in 30° by 45° cells: the corners' rows and columns, negative ones too,
        // pack into distinct keys.
        {"the corners of the globe",
         {at(1, 89, 179), at(2, -89, -179), at(3, 89, -179), at(4, -89, 179), at(5, 80, 170)},
         180,
         360,
         4},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(MapPin::cluster(item.shots, item.latitudeDelta, item.longitudeDelta).size(), item.pins);
    }
}
