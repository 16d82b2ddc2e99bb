/*
 * Checks how a list of camera shots turns into day sections, month counts, ranked photo statistics
 * and a flat list of local times. The tests build shots in memory from fixed camera clock times,
 * pass them to the model functions and compare whole results, so an extra or misplaced entry fails
 * as surely as a missing one. Expected days are GMT midnights that stand for the camera's own
 * calendar day. Several tests feed the same shots in another order or through a second overload
 * and require an equal result.
 */
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/Model/ShotStats.h"

#include "Shots.h"
#include "support/QtPrinters.h"
#include "support/ZoneGuard.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace app;
using namespace modeltest;
using kit::Version;

namespace {

// The statistics of shots numbered in list order, as the model keeps their photo information.
ShotStats statsOf(const QList<kit::ShotInfo>& infos)
{
    // IDs start at 1, so the shot at list position 0 gets ID 1. A QHash has no defined iteration
    // order, so what the tests expect of the statistics can't rest on the order of the list.
    QHash<uint64_t, kit::ShotInfo> byID;
    for (qsizetype n = 0; n < infos.size(); ++n)
        byID.insert(uint64_t(n) + 1, infos.at(n));
    return ShotStats::of(byID);
}

// Repeated days are kept, so a day that opens two sections appears twice in the result.
QList<QDateTime> sectionDays(const Listing& listing)
{
    QList<QDateTime> days;
    for (const DaySection& section : listing.sections)
        days.append(section.id);
    return days;
}

// Works on any range whose elements have a key, so it takes whatever items() returns for a
// section.
template<typename Shots>
QStringList keys(const Shots& shots)
{
    QStringList list;
    for (const auto& item : shots)
        list.append(item.key);
    return list;
}

} // namespace

TEST(BuildDaySections, NoShots)
{
    const Listing listing = buildDaySections(ShownShots());
    EXPECT_EQ(listing, Listing {});
    EXPECT_FALSE(listing.index.contains(kit::CameraItem::idFor(u"any")));
    EXPECT_EQ(countMonths(QList<kit::CameraItem>()), MonthCounts {});
}

TEST(BuildDaySections, DaysAreTheCamerasWhateverThisComputersZone)
{
    // One second apart across midnight and a month's end. Shifting the times into a zone would
    // merge them: at Tokyo's nine hours ahead both fall on 1 February, at Los Angeles's eight
    // hours behind both fall on 31 January.
    const QList<kit::CameraItem> shots {still("late", wallClock(2025, 1, 31, 23, 59, 59)),
                                        still("early", wallClock(2025, 2, 1, 0, 0, 0))};
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        // Named so that it lives to the end of the pass; an unnamed temporary would be gone before
        // the listing is built.
        const testsupport::ZoneGuard inZone(zone);
        const Listing listing = buildDaySections(shots);
        EXPECT_EQ(sectionDays(listing), (QList<QDateTime> {gmtDay(2025, 1, 31), gmtDay(2025, 2, 1)}));
        const MonthCounts months = countMonths(shots);
        EXPECT_EQ(months.months, (QList<QDateTime> {gmtDay(2025, 1, 1), gmtDay(2025, 2, 1)}));
        EXPECT_EQ(months.counts, (QList<int> {1, 1}));
    }
}

TEST(BuildDaySections, SectionsFollowTheListingOrder)
{
    // 3 March has no shot and must get no section, unlike an empty month, which countMonths lists
    // with a count of 0.
    ShownShots shots(
        QList<kit::CameraItem> {still("d1a", wallClock(2025, 3, 1, 9)), still("d1b", wallClock(2025, 3, 1, 18)),
                                still("d2a", wallClock(2025, 3, 2, 7)), still("d3a", wallClock(2025, 3, 4, 7)),
                                still("d3b", wallClock(2025, 3, 4, 8))});
    // The order has to be set first, because buildDaySections takes the shots as they come and
    // does not sort them.
    sortNewestFirst(shots);
    const Listing newest = buildDaySections(shots);
    EXPECT_EQ(sectionDays(newest), (QList<QDateTime> {gmtDay(2025, 3, 4), gmtDay(2025, 3, 2), gmtDay(2025, 3, 1)}));
    EXPECT_EQ(keys(newest.items(newest.sections.at(0))), (QStringList {"d3b", "d3a"}));
    // Has to be compared before arrange() reorders shots below.
    EXPECT_EQ(newest.shown, shots);

    arrange(shots, GallerySort::oldestFirst);
    const Listing oldest = buildDaySections(shots);
    EXPECT_EQ(sectionDays(oldest), (QList<QDateTime> {gmtDay(2025, 3, 1), gmtDay(2025, 3, 2), gmtDay(2025, 3, 4)}));
    // The order within a day turns as well: 9:00 now comes before 18:00.
    EXPECT_EQ(keys(oldest.items(oldest.sections.at(0))), (QStringList {"d1a", "d1b"}));

    // The sections' items joined give shown, and the indexes point at what they name.
    QList<kit::CameraItem> joined;
    for (const DaySection& section : oldest.sections) {
        for (const kit::CameraItem& item : oldest.items(section))
            joined.append(item);
    }
    EXPECT_EQ(joined, oldest.shown.toList());
    // Positions count through the whole of shown, not from the start of a section.
    for (qsizetype position = 0; position < oldest.shown.size(); ++position)
        EXPECT_EQ(oldest.index.value(oldest.shown.at(position).id), position);
    for (qsizetype position = 0; position < oldest.sections.size(); ++position)
        EXPECT_EQ(oldest.sectionIndex.value(oldest.sections.at(position).id), position);
}

TEST(BuildDaySections, AReturningDayOpensASecondSectionAndTheFirstPositionWins)
{
    const kit::CameraItem a1 = still("a1", wallClock(2025, 4, 1));
    // Days run 1, 2, 1, 1 April, and a1 stands at positions 0 and 3. The last two shots share one
    // section because they are neighbours, which makes three sections in all.
    const QList<kit::CameraItem> shots {a1, still("b", wallClock(2025, 4, 2)), still("a2", wallClock(2025, 4, 1, 13)),
                                        a1};
    const Listing listing = buildDaySections(shots);
    EXPECT_EQ(sectionDays(listing), (QList<QDateTime> {gmtDay(2025, 4, 1), gmtDay(2025, 4, 2), gmtDay(2025, 4, 1)}));
    EXPECT_EQ(listing.sectionIndex.value(gmtDay(2025, 4, 1)), 0);
    // Keyed by day, so the three sections leave two entries, and 1 April keeps section 0 rather
    // than 2.
    EXPECT_EQ(listing.sectionIndex.size(), 2);
    // Position 0, not 3: a repeated shot must not overwrite its first entry. Four listed shots
    // therefore give three index entries.
    EXPECT_EQ(listing.index.value(a1.id), 0);
    EXPECT_EQ(listing.index.size(), 3);
}

TEST(BuildDaySections, AListingKeepsItsShotsWhenTheLibraryChanges)
{
    QList<kit::CameraItem> library {still("a", wallClock(2025, 4, 2)), still("b", wallClock(2025, 4, 1))};
    // Shows only position 1 of the library, the shot "b", which becomes position 0 of the listing.
    const Listing listing = buildDaySections(ShownShots(library, {1}));
    // Both kinds of change are tried: the shown shot is altered in place, then the removal moves
    // it from position 1 to 0. A listing that looked back into the library by position would now
    // read past its end.
    library[1].onCard = false;
    library.removeFirst();
    ASSERT_EQ(listing.shown.size(), 1);
    EXPECT_EQ(listing.shown.at(0).key, QStringLiteral("b"));
    EXPECT_TRUE(listing.shown.at(0).onCard);
    EXPECT_EQ(listing.index.value(listing.shown.at(0).id), 0);
}

TEST(BuildDaySections, CountsVideosAndPhotos)
{
    const uint64_t day = wallClock(2025, 5, 5);
    // Shots are counted, not files: six files make four shots. A raw with its still is one photo,
    // and a video with a still is one video and no photo.
    const QList<kit::CameraItem> shots {
        shot("still", day, {{Version::still, "A.JPG"}}),
        shot("raw and still", day, {{Version::raw, "B.ARW"}, {Version::still, "B.JPG"}}),
        shot("video", day, {{Version::video, "C0001.MP4"}}),
        shot("video with still", day, {{Version::video, "C0002.MP4"}, {Version::still, "C0002.JPG"}}),
    };
    const Listing listing = buildDaySections(shots);
    ASSERT_EQ(listing.sections.size(), 1);
    EXPECT_EQ(listing.sections.at(0).photos, 2);
    EXPECT_EQ(listing.sections.at(0).videos, 2);
}

TEST(BuildDaySections, AShotWithoutFilesIsOfTheFirstDayOf1970)
{
    // The sections keep the listing order, with March before January, while the months below come
    // out ascending with February filled in as 0.
    const QList<kit::CameraItem> shots {still("now", wallClock(1970, 3, 10)), shot("bare", 0, {})};
    const Listing listing = buildDaySections(shots);
    EXPECT_EQ(sectionDays(listing), (QList<QDateTime> {gmtDay(1970, 3, 10), gmtDay(1970, 1, 1)}));
    const MonthCounts months = countMonths(shots);
    EXPECT_EQ(months.months.front(), gmtDay(1970, 1, 1));
    EXPECT_EQ(months.counts, (QList<int> {1, 0, 1}));
}

TEST(CountMonths, CoversEveryMonthBetweenTheEnds)
{
    // Entry n of counts belongs to entry n of months, so both lists in a row have the same length.
    struct Case {
        const char* name;
        QList<uint64_t> times;
        QList<QDateTime> months;
        QList<int> counts;
    };
    // Times sit on the first and last second of a month where a wrong bound would show. In the
    // last row 1 December 0:00 and 31 December 23:59:59 both count for December, and 1 January
    // 0:00 already counts for January.
    const Case cases[] = {
        {"one month",
         {wallClock(2025, 2, 1, 0), wallClock(2025, 2, 28, 23, 59, 59), wallClock(2025, 2, 14)},
         {gmtDay(2025, 2, 1)},
         {3}},
        {"January and March",
         {wallClock(2025, 3, 3), wallClock(2025, 1, 31)},
         {gmtDay(2025, 1, 1), gmtDay(2025, 2, 1), gmtDay(2025, 3, 1)},
         {1, 0, 1}},
        {"March and June",
         {wallClock(2024, 6, 30), wallClock(2024, 3, 1)},
         {gmtDay(2024, 3, 1), gmtDay(2024, 4, 1), gmtDay(2024, 5, 1), gmtDay(2024, 6, 1)},
         {1, 0, 0, 1}},
        {"across a year, unsorted",
         {wallClock(2024, 12, 31, 23, 59, 59), wallClock(2025, 1, 1, 0), wallClock(2024, 12, 1, 0),
          wallClock(2025, 1, 15)},
         {gmtDay(2024, 12, 1), gmtDay(2025, 1, 1)},
         {2, 2}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QList<kit::CameraItem> shots;
        // The size before appending serves as the key, "0", "1" and so on, so shots with equal
        // times still differ.
        for (uint64_t time : item.times)
            shots.append(still(QString::number(shots.size()), time));
        const MonthCounts months = countMonths(shots);
        EXPECT_EQ(months.months, item.months);
        EXPECT_EQ(months.counts, item.counts);
        // The overload for plain local times must agree with the one for shots, since either may
        // supply the month list.
        EXPECT_EQ(countMonths(localTimes(shots)), months);
    }
}

TEST(ShotStats, CountsRanksAndRoundsPlaces)
{
    auto info = [](std::optional<QString> lens, std::optional<double> aperture, std::optional<double> latitude,
                   std::optional<double> longitude) {
        kit::ShotInfo result;
        result.lens = std::move(lens);
        result.aperture = aperture;
        result.latitude = latitude;
        result.longitude = longitude;
        return result;
    };
    // The first, second and fourth latitudes round to 48.86 and the third to 48.85, so four shots
    // give two places. The later rows fail one at a time: a missing latitude, a NaN, an infinity,
    // a latitude above 90 and a longitude below -180.
    const QList<kit::ShotInfo> infos {
        info(QStringLiteral("b"), 4.0, 48.8561, 2.35),
        info(QStringLiteral("a"), 1.8, 48.8649, 2.35),
        info(QStringLiteral("é"), 4.0, 48.8539, 2.35),
        info(QStringLiteral("c"), std::nullopt, 48.8551, 2.35),
        info(QStringLiteral("c"), std::nullopt, std::nullopt, 2.35),
        info(std::nullopt, 2.8, -0.125, 0.125),
        info(std::nullopt, std::nullopt, std::nan(""), 2.35),
        info(std::nullopt, std::nullopt, 48.85, std::numeric_limits<double>::infinity()),
        info(std::nullopt, std::nullopt, 91, 2.35),
        info(std::nullopt, std::nullopt, 48.85, -180.01),
    };
    const ShotStats stats = statsOf(infos);
    // Ordered by value and not by count, unlike the lenses: 4.0 comes last although it is the most
    // frequent.
    EXPECT_EQ(stats.aperture, (QList<ShotStats::ValueCount> {{1.8, 1}, {2.8, 1}, {4.0, 2}}));
    // Most frequent first; equal counts by name in byte order, whatever order the counts came in.
    EXPECT_EQ(stats.lenses, (QStringList {"c", "a", "b", "é"}));
    // Includes the shot without a latitude; having no place does not keep a shot out of the other
    // counts.
    EXPECT_EQ(stats.lensCounts.value(QStringLiteral("c")), 2);
    // Rounded to two places, halves away from zero, by latitude; a shot without both coordinates
    // as numbers on the globe has no place.
    EXPECT_EQ(stats.places, (QList<ShotStats::Place> {{-0.13, 0.13}, {48.85, 2.35}, {48.86, 2.35}}));
    EXPECT_TRUE(stats.exposure.isEmpty());
    EXPECT_TRUE(stats.looks.isEmpty());
}

// The counters keep the last value's entry at hand; runs, alternations and signed zeros (equal
// keys) must count as a plain tally does, and a map's values as the same values in a list.
TEST(ShotStats, CountsRunsAndAlternationsAsAPlainTally)
{
    // Read in step with the lenses, so both lists need the same length. They tally to 2.8, 4.0 and
    // zero three times each and 1.8 once; A five times, B three and C twice. The missing values
    // count nowhere.
    const QList<std::optional<double>> apertures {2.8, 2.8, 4.0, 2.8, 0.0, -0.0, 0.0, std::nullopt, 4.0, 4.0, 1.8};
    const QList<std::optional<QString>> lenses {"A", "A", "B", "A", std::nullopt, "B", "B", "C", "A", "A", "C"};
    QHash<uint64_t, kit::ShotInfo> byID;
    // An ordered map yields its keys ascending, the order the statistics use. It also treats 0.0
    // and -0.0 as one key, so the three zeros make one entry.
    std::map<double, int> apertureTally;
    QHash<QString, int> lensTally;
    for (qsizetype n = 0; n < apertures.size(); ++n) {
        kit::ShotInfo info;
        info.aperture = apertures.at(n);
        info.lens = lenses.at(n);
        // Cycles 0, 100, 200 over eleven shots, which gives 4, 4 and 3. An ISO of 0 is counted as
        // a value, while a focal length that rounds to 0 is dropped.
        info.iso = 100 * int(n % 3);
        byID.insert(uint64_t(n) + 1, info);
        if (info.aperture)
            ++apertureTally[*info.aperture];
        if (info.lens)
            ++lensTally[*info.lens];
    }
    const ShotStats stats = ShotStats::of(byID);
    QList<ShotStats::ValueCount> expected;
    for (const auto& [value, count] : apertureTally)
        expected.append({value, count});
    EXPECT_EQ(stats.aperture, expected);
    EXPECT_EQ(stats.lensCounts, lensTally);
    EXPECT_EQ(stats.lenses, (QStringList {"A", "B", "C"}));
    EXPECT_EQ(stats.iso, (QList<ShotStats::ValueCount> {{0, 4}, {100, 4}, {200, 3}}));
}

// Focal lengths count under whole millimetres, halves away from zero; apertures stay exact.
TEST(ShotStats, CountsFocalLengthsRoundedAndOtherValuesExact)
{
    struct Case {
        const char* name;
        QList<double> focals;
        QList<ShotStats::ValueCount> expected;
    };
    // In the first row 24.5 goes up to 25, while 24.49 and 23.5 both give 24.
    const QList<Case> cases {
        {"halves away from zero", {24.5, 24.49, 23.5}, {{24, 2}, {25, 1}}},
        {"fractions join their whole millimetre", {35.0, 34.6, 35.4, 50.0}, {{35, 3}, {50, 1}}},
        {"last-bit differences merge", {85.0, std::nextafter(85.0, 86.0), std::nextafter(85.0, 84.0)}, {{85, 3}}},
        // Under half a millimetre either way rounds to 0, which names no focal length.
        {"small and negative halves", {0.4, 0.5, -0.5, -0.4}, {{-1, 1}, {1, 1}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QList<kit::ShotInfo> infos;
        for (double focal : item.focals) {
            kit::ShotInfo info;
            info.focal = focal;
            // The same number goes in as aperture, to show that only focal lengths are rounded: 85
            // and its two neighbouring doubles give one focal length but three apertures.
            info.aperture = focal;
            infos.append(info);
        }
        const ShotStats stats = statsOf(infos);
        EXPECT_EQ(stats.focal, item.expected);
        EXPECT_EQ(stats.aperture.size(), QSet<double>(item.focals.cbegin(), item.focals.cend()).size());
    }
}

TEST(ShotStats, KeepsTheFirst500Places)
{
    QList<kit::ShotInfo> infos;
    // Latitudes run from 0.00 to 5.99 in steps of 0.01, so each shot keeps a place of its own
    // after rounding and 600 places compete for 500.
    for (int n = 0; n < 600; ++n) {
        kit::ShotInfo info;
        info.latitude = n / 100.0;
        info.longitude = 10;
        infos.append(info);
    }
    const ShotStats stats = statsOf(infos);
    ASSERT_EQ(stats.places.size(), ShotStats::maxPlaces);
    // The 500 lowest latitudes stay, 0.00 to 4.99, so the cut comes after sorting.
    EXPECT_EQ(stats.places.back(), (ShotStats::Place {4.99, 10}));
    // The same shots in other orders keep the same places in the same order.
    QList<kit::ShotInfo> reversed(infos.crbegin(), infos.crend());
    EXPECT_EQ(statsOf(reversed).places, stats.places);
    // Starts the list at 5.50. If the limit applied to places as they arrived, these high
    // latitudes would push out lower ones.
    std::rotate(infos.begin(), infos.begin() + 550, infos.end());
    EXPECT_EQ(statsOf(infos).places, stats.places);
}

// A camera's clock is a raw 64-bit value: a damaged time neither stretches the month list nor
// stalls the listing, and falls on the nearest day the calendar shows.
TEST(BuildDaySections, TimesOutsideTheCalendarStayBounded)
{
    const uint64_t pastYear9999 = wallClock(9999, 12, 31) + uint64_t(GmtCalendar::dayMilliseconds);
    const uint64_t year275760 = 8'639'977'881'600'000ULL;
    // The first four lie beyond the last calendar day and are neighbours, so they fall into a
    // single section. UINT64_MAX does not even fit a signed 64-bit time.
    const QList<kit::CameraItem> shots {
        still("max", UINT64_MAX),        still("int64max", uint64_t(INT64_MAX)), still("far", year275760),
        still("past9999", pastYear9999), still("real", wallClock(2025, 3, 4)),   still("epoch", 0)};
    const Listing listing = buildDaySections(shots);
    EXPECT_EQ(sectionDays(listing), (QList<QDateTime> {gmtDay(9999, 12, 31), gmtDay(2025, 3, 4), gmtDay(1970, 1, 1)}));
    EXPECT_EQ(listing.sections.first().count, 4);

    const MonthCounts months = countMonths(shots);
    // January 1970 to March 2025 is 663 months. The four far shots are listed under a day but left
    // out of the months; reaching to the end of 9999 would take 96360.
    EXPECT_EQ(months.months.size(), (2025 - 1970) * 12 + 3);
    EXPECT_EQ(months.months.last(), gmtDay(2025, 3, 1));
    // The shot at time 0 counts: the lower bound is inclusive, while -1 below is left out.
    EXPECT_EQ(months.counts.first(), 1);
    EXPECT_EQ(months.counts.last(), 1);

    const QList<int64_t> times {INT64_MIN, -1, INT64_MAX, int64_t(wallClock(2025, 3, 4))};
    EXPECT_EQ(countMonths(times).months, QList<QDateTime> {gmtDay(2025, 3, 1)});
    // Clamped at both ends: a time before 1970 gives day 0, one past the calendar gives the start
    // of its last day.
    EXPECT_EQ(GmtCalendar::dayStart(INT64_MIN), 0);
    EXPECT_EQ(GmtCalendar::dayStart(INT64_MAX), int64_t(wallClock(9999, 12, 31, 0)));
    // With no time inside the calendar the result equals that for no shots at all.
    EXPECT_EQ(countMonths(QList<int64_t> {INT64_MAX, -5}), MonthCounts {});
}

// The flat list of local times matches the shots position by position, shots without files and
// lists longer than its read-ahead included.
TEST(LocalTimes, OnePerShotInOrder)
{
    // The lengths lie at and around 8 and 16, where reading in groups could drop or repeat a shot
    // at the end.
    for (const int count : {0, 1, 7, 8, 9, 16, 17, 40}) {
        SCOPED_TRACE(count);
        QList<kit::CameraItem> shots;
        for (int n = 0; n < count; ++n) {
            // Every fifth shot has the largest clock value and every third has no files. Where
            // both meet, as at 14, the shot without files wins and the time goes unused.
            const uint64_t time = n % 5 == 4 ? UINT64_MAX : wallClock(2025, 1, 1) + uint64_t(n);
            shots.append(
                n % 3 == 2 ? kit::CameraItem(QString::number(n), true, QStringLiteral("cam"))
                           : shot(QString::number(n), time, {{Version::raw, "DSC.ARW"}, {Version::still, "DSC.JPG"}}));
        }
        const QList<int64_t> times = localTimes(shots);
        ASSERT_EQ(times.size(), shots.size());
        // Converting each shot by itself is the reference for the list made in one go.
        for (int n = 0; n < count; ++n)
            EXPECT_EQ(times.at(n), localMilliseconds(shots.at(n))) << n;
    }
}
