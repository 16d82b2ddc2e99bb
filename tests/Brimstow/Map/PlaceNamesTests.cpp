// Places by position, offline: the nearest town within the bound from a grid of cells (across the
// 180th meridian and near the poles too), the GeoNames cities the library carries, the place
// line's remembered names by position key, and the coordinates' text.
#include "Brimstow/Map/LocationMap.h"
#include "Brimstow/Map/PlaceIndex.h"
#include "Brimstow/Map/PlaceLine.h"
#include "Brimstow/Map/PlaceNames.h"

#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace app;
using Place = PlaceIndex::Place;

namespace {

// The entries cover the forms a name can take: with a state, without one, and Tokyo, whose state
// has the same name. Taveuni and Suva lie on opposite sides of the 180th meridian.
const QList<Place> somePlaces {
    {QStringLiteral("Minato"), QStringLiteral("Tokyo"), QStringLiteral("Japan"), 35.6581, 139.7516},
    {QStringLiteral("Shinagawa"), QStringLiteral("Tokyo"), QStringLiteral("Japan"), 35.6092, 139.7302},
    {QStringLiteral("Suva"), QStringLiteral("Central"), QStringLiteral("Fiji"), -18.1416, 178.4415},
    {QStringLiteral("Taveuni"), QString(), QStringLiteral("Fiji"), -16.85, -179.95},
    {QStringLiteral("Longyearbyen"), QString(), QStringLiteral("Svalbard"), 78.2232, 15.6267},
    {QStringLiteral("Tokyo"), QStringLiteral("Tokyo"), QStringLiteral("Japan"), 35.6895, 139.6917},
};

} // namespace

TEST(PlaceIndex, FindsTheNearestPlaceWithinTheBound)
{
    const PlaceIndex index(somePlaces);
    struct Case {
        const char* name;
        double latitude;
        double longitude;
        std::optional<QString> place;
    };
    // The bound is in kilometres, not degrees. Half a degree east of Minato is about 45 km and too
    // far, while the 0.57° between Longyearbyen and the position near it is about 13 km, because a
    // degree of longitude shrinks with the cosine of the latitude. A search that looked at a fixed
    // number of neighbouring columns could miss places in the far north.
    const Case cases[] = {
        {"Tokyo Tower is nearer Minato", 35.6586, 139.7454, QStringLiteral("Minato")},
        {"south of it, Shinagawa", 35.615, 139.73, QStringLiteral("Shinagawa")},
        {"the open sea", 0, -30, std::nullopt},
        {"just beyond the bound", 35.6581, 139.7516 + 0.5, std::nullopt},
        // Taveuni lies east of the meridian, the position west of it: the cells wrap.
        {"across the 180th meridian", -16.85, 179.95, QStringLiteral("Taveuni")},
        {"far north, where cells are narrow", 78.2, 16.2, QStringLiteral("Longyearbyen")},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::optional<Place> found = index.nearest(item.latitude, item.longitude);
        // Comparing optionals covers both outcomes at once: a place found where none is expected
        // fails just as a wrong name does.
        EXPECT_EQ(found ? std::optional<QString>(found->name) : std::nullopt, item.place);
    }
    // One degree along the equator of a sphere of radius 6371 km is 6371 × π / 180 = 111.195 km.
    // In the second check the longitudes differ by 359.8 as plain numbers but by 0.2° on the
    // globe, which at latitude 10 is 111.195 × 0.2 × cos 10°, about 21.9 km.
    EXPECT_NEAR(PlaceIndex::kilometresBetween(0, 0, 0, 1), 111.195, 0.001);
    EXPECT_NEAR(PlaceIndex::kilometresBetween(10, 179.9, 10, -179.9), 21.9, 0.1);
}

TEST(PlaceIndex, TheGeoNamesCitiesNameKnownPlaces)
{
    const QList<Place> cities = PlaceIndex::geoNamesCities();
    EXPECT_GT(cities.size(), 20000);
    const PlaceIndex index(cities);
    struct Case {
        double latitude;
        double longitude;
        const char* name;
        const char* country;
    };
    const Case cases[] = {
        {48.8566, 2.3522, "Paris", "France"},
        {-33.8688, 151.2093, "Sydney", "Australia"},
        {40.7128, -74.0060, "New York", "United States of America"},
        {64.1466, -21.9426, "Reykjavik", "Iceland"},
        {35.6895, 139.6917, "Tokyo", "Japan"},
    };
    for (const Case& item : cases) {
        const std::optional<Place> found = index.nearest(item.latitude, item.longitude);
        // An empty answer must stop the test, as the next lines read through the optional.
        ASSERT_TRUE(found) << item.name;
        EXPECT_EQ(found->name, QString::fromUtf8(item.name));
        EXPECT_EQ(found->country, QString::fromUtf8(item.country));
    }
    EXPECT_EQ(index.nearest(-40, -120), std::nullopt) << "the South Pacific";
}

TEST(PlaceNames, ThePositionKeyRoundsToTenThousandthsHalvesAwayFromZero)
{
    // Each coordinate is multiplied by 10000 and rounded: 356586.4 goes down to 356586. In the
    // next check 356586.5 goes up to 356587 and -0.5 goes to -1, away from zero. One step of
    // latitude is about 11 metres, so positions that close can share a key.
    EXPECT_EQ(PlaceNames::positionKey(35.65864, 139.74544), QStringLiteral("356586,1397454"));
    EXPECT_EQ(PlaceNames::positionKey(35.65865, -0.00005), QStringLiteral("356587,-1"));
    EXPECT_EQ(PlaceNames::positionKey(35.65864, 139.74544), PlaceNames::positionKey(35.658635, 139.745444));
    EXPECT_NE(PlaceNames::positionKey(35.6586, 139.7454), PlaceNames::positionKey(35.6587, 139.7454));
}

TEST(PlaceNames, ThePlaceLineRemembersItsNamesTheMapLineAsksEachTime)
{
    int built = 0;
    // The list comes from a callback, so the test can count how often it is asked for.
    PlaceNames names([&built] {
        ++built;
        return somePlaces;
    });
    const auto placeLine = [&](double latitude, double longitude) {
        return runTask([&] { return names.placeLine(latitude, longitude); });
    };
    EXPECT_EQ(placeLine(35.6586, 139.7454), QStringLiteral("Minato, Tokyo"));
    // 35.65864 and 139.74536 round to 356586 and 1397454, the key of the position before, so the
    // answer comes without a search.
    EXPECT_EQ(placeLine(35.65864, 139.74536), QStringLiteral("Minato, Tokyo")) << "the same key";
    EXPECT_EQ(names.searches(), 1) << "the second name was remembered";
    EXPECT_EQ(placeLine(35.6587, 139.7454), QStringLiteral("Minato, Tokyo"));
    EXPECT_EQ(names.searches(), 2) << "a key of its own";
    EXPECT_EQ(placeLine(-16.85, -179.9), QStringLiteral("Taveuni")) << "no state: the town alone";
    EXPECT_EQ(placeLine(0, -30), std::nullopt);
    EXPECT_EQ(placeLine(0, -30), std::nullopt);
    // Two searches so far, one for Taveuni and two for the same spot at sea make five: an empty
    // answer is searched for again.
    EXPECT_EQ(names.searches(), 5) << "none is not remembered";

    const auto mapLine = [&](double latitude, double longitude) {
        return runTask([&] { return names.mapLine(latitude, longitude); });
    };
    EXPECT_EQ(mapLine(35.6586, 139.7454), QStringLiteral("Minato, Tokyo, Japan"));
    EXPECT_EQ(mapLine(35.6586, 139.7454), QStringLiteral("Minato, Tokyo, Japan"));
    // The place line already knows this position, yet both calls search, taking the count from
    // five to seven.
    EXPECT_EQ(names.searches(), 7) << "the map line asks every time";
    EXPECT_EQ(mapLine(78.2, 16.2), QStringLiteral("Longyearbyen, Svalbard"));
    // A city that is its own state is named once.
    EXPECT_EQ(placeLine(35.6895, 139.6917), QStringLiteral("Tokyo"));
    EXPECT_EQ(mapLine(35.6895, 139.6917), QStringLiteral("Tokyo, Japan"));
    // Searches for place lines and map lines share one index, so the callback runs a single time
    // however many follow.
    EXPECT_EQ(built, 1) << "the index is built once";
}

TEST(PlaceNames, TheViewsShowTheAnswerOfTheirCurrentPosition)
{
    // The names are declared before the views that use them, so they are destroyed after them.
    PlaceNames names([] { return somePlaces; });
    PlaceLine line(names);
    line.setLatitude(35.6586);
    line.setLongitude(139.7454);
    // The name is not expected as soon as the setters return, so the test waits for it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return line.name() == QStringLiteral("Minato, Tokyo"); }));
    // Out at sea the name goes.
    line.setLatitude(0);
    line.setLongitude(-30);
    ASSERT_TRUE(testsupport::waitUntil([&] { return line.name().isEmpty(); }));

    LocationMap map(names);
    map.setLatitude(-18.1416);
    map.setLongitude(178.4415);
    ASSERT_TRUE(testsupport::waitUntil([&] { return map.placeName() == QStringLiteral("Suva, Central, Fiji"); }));
    map.setLatitude(0);
    map.setLongitude(-30);
    ASSERT_TRUE(testsupport::waitUntil([&] { return map.placeName().isEmpty(); }));
    // A geo address puts latitude before longitude, here with six decimals and a point as
    // separator.
    EXPECT_EQ(LocationMap::geoAddress(-33.8568, 151.2153), QUrl(QStringLiteral("geo:-33.856800,151.215300")));
}

TEST(PlaceNames, TheViewsLookANewPositionUpOnceBothCoordinatesAreSet)
{
    PlaceNames names([] { return somePlaces; });
    PlaceLine line(names);
    LocationMap map(names);
    // From one place to another, as the preview steps between two shots.
    const std::pair<double, double> places[] = {{35.6586, 139.7454}, {-18.1416, 178.4415}};
    const QString lines[] = {QStringLiteral("Minato, Tokyo"), QStringLiteral("Suva, Central")};
    const QString mapLines[] = {QStringLiteral("Minato, Tokyo, Japan"), QStringLiteral("Suva, Central, Fiji")};
    // The second step is the telling one: after its first setter the view holds the new latitude
    // with the old longitude, -18.1416 and 139.7454, a place nobody asked about.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // Both views search through the same names, so their look-ups add to one counter and the
        // step is measured from its value here.
        const int before = names.searches();
        line.setLatitude(places[step].first);
        line.setLongitude(places[step].second);
        map.setLatitude(places[step].first);
        map.setLongitude(places[step].second);
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return line.name() == lines[step] && map.placeName() == mapLines[step]; }));
        // Exactly two can be expected because each step moves to a new position key, so the place
        // line has nothing remembered, and the map line searches anyway.
        EXPECT_EQ(names.searches(), before + 2) << "one look-up each, none for the half-set position";
    }
}

TEST(LocationMap, TheCoordinatesTextNamesTheHemispheresAndWholeMetres)
{
    // The default locale belongs to the whole process. It is kept here and put back at the end,
    // and the checks between are EXPECTs, which do not leave the test early, so the last line is
    // reached after a failed check too.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        double latitude;
        double longitude;
        std::optional<double> altitude;
        const char* text;
    };
    // The sign of a coordinate becomes its letter and the number is shown without it; zero counts
    // as north and east. The altitude keeps its sign and is rounded with halves away from zero:
    // 12.5 gives 13 and -2.5 gives -3. Without an altitude the dot goes as well.
    const Case cases[] = {
        {-33.8568, 151.2153, 58.4, "33.85680° S, 151.21530° E · 58 m"},
        {-33.8568, 151.2153, std::nullopt, "33.85680° S, 151.21530° E"},
        {0, 0, std::nullopt, "0.00000° N, 0.00000° E"},
        {35.6586, -139.7454, 12.5, "35.65860° N, 139.74540° W · 13 m"},
        {35.6586, -139.7454, -2.5, "35.65860° N, 139.74540° W · -3 m"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(LocationMap::coordinateText(item.latitude, item.longitude, item.altitude),
                  QString::fromUtf8(item.text));
    // The locale's decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LocationMap::coordinateText(-33.8568, 151.2153, std::nullopt),
              QStringLiteral("33,85680° S, 151,21530° E"));
    // The point in 3.454 m is the German thousands separator: 3454.2 rounds to 3454 whole metres,
    // grouped as the locale does.
    EXPECT_EQ(LocationMap::coordinateText(46.5586, 7.8353, 3454.2),
              QStringLiteral("46,55860° N, 7,83530° E · 3.454 m"));
    QLocale::setDefault(before);
}
