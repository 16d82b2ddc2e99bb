/*
 * Checks which shots a gallery filter lets through and in which order they are shown. The first
 * tests cover the parts of a filter: day ranges, equality, map areas and file formats. The
 * FilterCheck tests then run filters over made-up shots through passes(), which asks the direct
 * check and the column table and requires the same answer from both. The last tests cover the sort
 * order: its stored text, its place in the settings file, and how equal times are broken. Dates
 * are fixed, so results do not depend on the day of the run.
 */
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/Model/ModelSettings.h"
#include "Brimstow/Model/ShotFields.h"

#include "BrimstowKit/Base/AppPaths.h"

#include "Shots.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace app;
using namespace modeltest;
using Days = GalleryFilter::Days;

namespace {

// The instant at which clocks in the given zone show this date and time.
QDateTime at(const char* zone, int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(zone));
}

} // namespace

TEST(DateRange, PresetsEndTodayAndCrossMonthAndYearEnds)
{
    const QTimeZone utc("UTC");
    struct Case {
        const char* name;
        Days::Kind kind;
        QDateTime now;
        QDateTime first;
        QDateTime last;
    };
    // Last week is seven days with today included, so 3 March 2025 reaches back to 25 February.
    // The extra day in 2024 makes that 26 February, and 3 January reaches back to 28 December of
    // the year before. The month and year presets start on the first day and stop at today, not at
    // the end of the period.
    const Case cases[] = {
        {"last week on 3 March", Days::Kind::lastWeek, at("UTC", 2025, 3, 3, 10, 0), gmtDay(2025, 2, 25),
         gmtDay(2025, 3, 3)},
        {"last week on 3 March of a leap year", Days::Kind::lastWeek, at("UTC", 2024, 3, 3, 10, 0), gmtDay(2024, 2, 26),
         gmtDay(2024, 3, 3)},
        {"last week on 3 January", Days::Kind::lastWeek, at("UTC", 2025, 1, 3, 10, 0), gmtDay(2024, 12, 28),
         gmtDay(2025, 1, 3)},
        {"this month", Days::Kind::thisMonth, at("UTC", 2025, 7, 19, 23, 59), gmtDay(2025, 7, 1), gmtDay(2025, 7, 19)},
        {"this month on its first day", Days::Kind::thisMonth, at("UTC", 2025, 7, 1, 0, 0), gmtDay(2025, 7, 1),
         gmtDay(2025, 7, 1)},
        {"this year", Days::Kind::thisYear, at("UTC", 2025, 7, 19, 8, 0), gmtDay(2025, 1, 1), gmtDay(2025, 7, 19)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto range = Days {item.kind, {}, {}}.dateRange(item.now, utc);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->first, item.first);
        EXPECT_EQ(range->second, item.last);
    }
    // A default Days sets no limit and so has no range, which is different from an empty one.
    EXPECT_FALSE(Days {}.dateRange(at("UTC", 2025, 7, 19, 8, 0), utc));
}

TEST(DateRange, TodayIsThisComputersDateNotTheGmtDate)
{
    struct Case {
        const char* zone;
        QDateTime now;
        QDateTime today;
    };
    // In each case the local date and the GMT date differ. 00:30 in Tokyo on 1 March is 15:30 GMT
    // on 28 February, 23:30 in New York is 04:30 GMT the next day, and 01:30 in Berlin in summer
    // is 23:30 GMT the day before.
    const Case cases[] = {
        {"Asia/Tokyo", at("Asia/Tokyo", 2025, 3, 1, 0, 30), gmtDay(2025, 3, 1)},                  // 28 February in GMT
        {"America/New_York", at("America/New_York", 2024, 12, 31, 23, 30), gmtDay(2024, 12, 31)}, // 1 January in GMT
        {"Europe/Berlin in summer time", at("Europe/Berlin", 2025, 7, 1, 1, 30), gmtDay(2025, 7, 1)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.zone);
        const QTimeZone zone = item.now.timeZone();
        // The time is handed over in UTC, so the right day can come only from the zone argument.
        // The range itself is still made of GMT days, the form in which shot times are compared.
        const auto week = Days {Days::Kind::lastWeek, {}, {}}.dateRange(item.now.toUTC(), zone);
        ASSERT_TRUE(week);
        EXPECT_EQ(week->second, item.today);
        const auto month = Days {Days::Kind::thisMonth, {}, {}}.dateRange(item.now.toUTC(), zone);
        // For Tokyo this is 1 March; counting from the GMT date would give 1 February.
        EXPECT_EQ(month->first, gmtDay(item.today.date().year(), item.today.date().month(), 1));
    }
}

TEST(DateRange, CustomTakesTheDaysOfBothEndsInEitherOrder)
{
    const QDateTime now = at("UTC", 2025, 7, 19, 8, 0);
    const QDateTime morning = at("UTC", 2025, 5, 4, 0, 0);
    const QDateTime evening = at("UTC", 2025, 5, 4, 23, 59);
    const QDateTime later = at("UTC", 2025, 6, 10, 13, 0);

    // The ends are given late one first and lie on the same day. They are put in order and lose
    // their time of day, so first and last are equal.
    const auto oneDay = Days::custom(evening, morning).dateRange(now, QTimeZone("UTC"));
    ASSERT_TRUE(oneDay);
    EXPECT_EQ(oneDay->first, gmtDay(2025, 5, 4));
    EXPECT_EQ(oneDay->second, oneDay->first);

    const auto forward = Days::custom(morning, later).dateRange(now, QTimeZone("UTC"));
    const auto backward = Days::custom(later, morning).dateRange(now, QTimeZone("UTC"));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward->second, gmtDay(2025, 6, 10));

    GalleryFilter one;
    one.days = Days::custom(morning, later);
    GalleryFilter other;
    other.days = Days::custom(later, morning);
    // Both filters select the same days, yet they are unequal: equality looks at the ends as they
    // were given, not at the range worked out from them.
    EXPECT_NE(one, other);
    // The instants compare exactly, not by day.
    other.days = Days::custom(morning.addSecs(1), later);
    EXPECT_NE(one, other);
}

TEST(GalleryFilter, EqualityTakesEveryField)
{
    EXPECT_TRUE(GalleryFilter {}.isDefault());
    // Each entry changes one field, and the loop expects that alone to make the filter differ from
    // the default. A field added to GalleryFilter needs an entry here, or a comparison that leaves
    // it out would go unnoticed.
    const std::function<void(GalleryFilter&)> changes[] = {
        [](GalleryFilter& f) { f.formats = {GalleryFilter::Format::video}; },
        [](GalleryFilter& f) { f.sync = GalleryFilter::Sync::unsynced; },
        [](GalleryFilter& f) {
            f.days = Days {Days::Kind::thisYear, {}, {}};
        },
        [](GalleryFilter& f) { f.models = {QStringLiteral("ILCE-7M4")}; },
        [](GalleryFilter& f) {
            f.location = GalleryFilter::Location {GalleryFilter::Location::Kind::without, {}};
        },
        [](GalleryFilter& f) {
            // An area of four zeros is still a condition, as is the 0 to 0 aperture range below.
            // Being set is what counts, not the numbers.
            f.location = GalleryFilter::Location::region({0, 0, 0, 0});
        },
        [](GalleryFilter& f) {
            f.aperture = GalleryFilter::Range {0, 0};
        },
        [](GalleryFilter& f) {
            f.exposure = GalleryFilter::Range {1, 2};
        },
        [](GalleryFilter& f) {
            f.iso = GalleryFilter::Range {100, 100};
        },
        [](GalleryFilter& f) {
            f.focal = GalleryFilter::Range {24, 70};
        },
        [](GalleryFilter& f) { f.lenses = {QString()}; },
        [](GalleryFilter& f) { f.looks = {QStringLiteral("ST")}; },
        [](GalleryFilter& f) { f.favorite = GalleryFilter::Favorite::unmarked; },
        [](GalleryFilter& f) { f.minRating = 1; },
    };
    for (size_t n = 0; n < std::size(changes); ++n) {
        SCOPED_TRACE(n);
        GalleryFilter changed;
        changes[n](changed);
        EXPECT_NE(changed, GalleryFilter {});
        EXPECT_FALSE(changed.isDefault());
        // Building the same change a second time shows that equality goes by value.
        GalleryFilter same;
        changes[n](same);
        EXPECT_EQ(changed, same);
    }
    GalleryFilter nearRegion;
    nearRegion.location = GalleryFilter::Location::region({1, 2, 3, 4});
    GalleryFilter farRegion;
    // The two areas differ in their last bound alone, which both equality and the hash have to
    // take in.
    farRegion.location = GalleryFilter::Location::region({1, 2, 3, 5});
    EXPECT_NE(nearRegion, farRegion);
    EXPECT_NE(qHash(nearRegion.location), qHash(farRegion.location));
}

TEST(MapArea, ContainsItsBoundsAndCrossesTheDateLine)
{
    // The bounds are south, north, west, east. A west bound greater than the east one means the
    // area crosses the date line: from 170 up to 180 and on from -180 to -170. So 175 and -175 are
    // inside and 0 is not.
    const GalleryFilter::MapArea across {-10, 10, 170, -170};
    EXPECT_TRUE(across.contains(0, 175));
    EXPECT_TRUE(across.contains(0, -175));
    EXPECT_TRUE(across.contains(10, 170));
    EXPECT_FALSE(across.contains(0, 0));
    EXPECT_FALSE(across.contains(10.5, 175));
    // West is less than east here, so longitude is a plain interval. All four bounds belong to the
    // area.
    const GalleryFilter::MapArea plain {40, 50, -5, 5};
    EXPECT_TRUE(plain.contains(40, -5));
    EXPECT_TRUE(plain.contains(50, 5));
    EXPECT_FALSE(plain.contains(45, 5.01));
    EXPECT_FALSE(plain.contains(39.99, 0));
}

TEST(ItemFormats, FromTheCameraFiles)
{
    using F = GalleryFilter::Format;
    using V = kit::Version;
    struct Case {
        kit::CameraItem shot;
        std::set<F> formats;
    };
    // For a still the ending of the file name decides between HEIF and JPEG, in either letter
    // case. Raw and video add their own format, so one shot can have two, and a shot without files
    // has none.
    const Case cases[] = {
        {shot("a", 0, {}), {}},
        {shot("b", 0, {{V::still, "DCIM/DSC00001.hif"}}), {F::heif}},
        {shot("c", 0, {{V::still, "DCIM/DSC00001.HEIF"}}), {F::heif}},
        {shot("d", 0, {{V::still, "DCIM/DSC00001.JPG"}}), {F::jpeg}},
        {shot("e", 0, {{V::still, "DCIM/DSC00001.jpeg"}}), {F::jpeg}},
        {shot("f", 0, {{V::raw, "DSC00001.ARW"}, {V::still, "DSC00001.HIF"}}), {F::raw, F::heif}},
        {shot("g", 0, {{V::raw, "DSC00001.ARW"}}), {F::raw}},
        {shot("h", 0, {{V::video, "C0001.MP4"}, {V::still, "C0001.JPG"}}), {F::jpeg, F::video}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.shot.key.toStdString());
        EXPECT_EQ(itemFormats(item.shot), item.formats);
    }
}

namespace {

// The "today" of the filter tests. Last week is then 9 to 15 June 2025, and this month 1 to 15
// June.
const QDateTime filterNow = QDateTime(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC);

// The shot and its records the predicate table checks against.
struct Subject {
    kit::CameraItem shot;
    int synced = -1; // -1: no entry; 0: an empty entry; 1: one version in the vault
    std::optional<kit::ShotInfo> info;
    std::optional<kit::PhotoMark> mark;
    QHash<QString, QString> cameraNames;
};

// Puts the subject's records into the maps the filter reads, keyed by the shot's id, and returns
// whether the shot passes. A missing info or mark leaves its map empty. A subject given another
// shot keeps its records, since the id is read here.
bool passes(const GalleryFilter& filter, const Subject& subject)
{
    const FilterCheck check(filter, filter.days.dateRange(filterNow, QTimeZone("UTC")));
    QHash<uint64_t, std::set<kit::Version>> synced;
    if (subject.synced == 1)
        synced.insert(subject.shot.id, {kit::Version::raw});
    else if (subject.synced == 0)
        synced.insert(subject.shot.id, {}); // an entry without versions counts as none
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    if (subject.info)
        shotInfo.insert(subject.shot.id, *subject.info);
    QHash<uint64_t, kit::PhotoMark> marks;
    if (subject.mark)
        marks.insert(subject.shot.id, *subject.mark);
    const ShotRecords records {synced, shotInfo, marks, subject.cameraNames};
    const bool passed = check.passes(subject.shot, records);
    // The same check with the shot's local time worked out beforehand has to agree.
    EXPECT_EQ(check.passes(subject.shot, localMilliseconds(subject.shot), records), passed);
    // The table a filter change reads gives the same answer.
    const auto fields = ShotFields::of({subject.shot}, shotInfo, subject.cameraNames);
    const MarkColumn column({subject.shot}, marks);
    // Row 0 is the single shot in the table. A result of 0 means that no condition failed.
    EXPECT_EQ(FieldCheck(check, *fields, column).failures(0, localMilliseconds(subject.shot), records) == 0, passed);
    return passed;
}

// Some values are picked for the cases below: a focal length of 24.5 tests rounding, an exposure
// of 0.004 lies just under the 0.005 bound, and ISO 400 sits on an upper bound.
kit::ShotInfo fullInfo()
{
    kit::ShotInfo info;
    info.model = QStringLiteral("ILCE-7M4");
    info.lens = QStringLiteral("FE 35mm F1.8");
    info.aperture = 1.8;
    info.exposure = 0.004;
    info.iso = 400;
    info.focal = 24.5;
    info.latitude = 48.85;
    info.longitude = 2.35;
    info.look = QStringLiteral("ST");
    return info;
}

Subject fullSubject()
{
    // The last second of 14 June, so that a day limit which cuts off too early would lose the
    // shot.
    return {shot("full", wallClock(2025, 6, 14, 23, 59, 59),
                 {{kit::Version::raw, "A.ARW"}, {kit::Version::still, "A.JPG"}}),
            1,
            fullInfo(),
            kit::PhotoMark {true, 4},
            {}};
}

Subject bareSubject()
{
    // Dated 16 June, one day after filterNow, so the presets that end today leave it out.
    return {shot("bare", wallClock(2025, 6, 16), {{kit::Version::still, "B.HIF"}}), -1, std::nullopt, std::nullopt, {}};
}

} // namespace

TEST(FilterCheck, EachConditionAlone)
{
    using F = GalleryFilter;
    struct Case {
        const char* name;
        std::function<void(GalleryFilter&)> set;
        bool full; // the shot with every record
        bool bare; // the shot without information, mark or vault copy, dated after today
    };
    // The bare shot shows what missing records mean. Without a mark it counts as unmarked and
    // without a vault entry as unsynced. Without information it fails both "with" and "without"
    // location, since nothing is known about where it was taken.
    const Case cases[] = {
        {"no condition", [](F&) {}, true, true},
        {"raw and jpeg",
         [](F& f) {
             f.formats = {F::Format::raw, F::Format::jpeg};
         },
         true, false},
        {"heif", [](F& f) { f.formats = {F::Format::heif}; }, false, true},
        {"raw and video",
         [](F& f) {
             // Formats are all required together: the full shot has a raw but no video, so it
             // fails.
             f.formats = {F::Format::raw, F::Format::video};
         },
         false, false},
        {"favourites", [](F& f) { f.favorite = F::Favorite::favorites; }, true, false},
        {"unmarked", [](F& f) { f.favorite = F::Favorite::unmarked; }, false, true},
        {"four stars", [](F& f) { f.minRating = 4; }, true, false},
        {"five stars", [](F& f) { f.minRating = 5; }, false, false},
        {"negative rating is no condition", [](F& f) { f.minRating = -1; }, true, true},
        {"synced", [](F& f) { f.sync = F::Sync::synced; }, true, false},
        {"unsynced", [](F& f) { f.sync = F::Sync::unsynced; }, false, true},
        {"last week, ending today",
         [](F& f) {
             f.days = F::Days {F::Days::Kind::lastWeek, {}, {}};
         },
         true, false},
        {"custom on the shot's camera day",
         [](F& f) {
             // The later end comes first, and both lie on 14 June, so the range is that one day.
             // The bare shot of 16 June is outside.
             f.days = F::Days::custom(QDateTime(QDate(2025, 6, 14), QTime(23, 59, 59, 999), Qt::UTC),
                                      QDateTime(QDate(2025, 6, 14), QTime(0, 0), Qt::UTC));
         },
         true, false},
        {"custom the day after", [](F& f) { f.days = F::Days::custom(gmtDay(2025, 6, 15), gmtDay(2025, 6, 16)); },
         false, true},
        {"model", [](F& f) { f.models = {QStringLiteral("ILCE-7M4")}; }, true, false},
        {"other model", [](F& f) { f.models = {QStringLiteral("ILCE-7M3")}; }, false, false},
        {"with location", [](F& f) { f.location.kind = F::Location::Kind::with; }, true, false},
        {"without location needs information", [](F& f) { f.location.kind = F::Location::Kind::without; }, false,
         false},
        {"region",
         [](F& f) {
             // The shot lies at 48.85, 2.35, inside 48 to 49 by 2 to 3. The next area starts at
             // longitude 3 and misses it.
             f.location = F::Location::region({48, 49, 2, 3});
         },
         true, false},
        {"region elsewhere",
         [](F& f) {
             f.location = F::Location::region({48, 49, 3, 4});
         },
         false, false},
        {"lens", [](F& f) { f.lenses = {QStringLiteral("FE 35mm F1.8")}; }, true, false},
        {"look", [](F& f) { f.looks = {QStringLiteral("VV")}; }, false, false},
        {"aperture bounds included",
         [](F& f) {
             f.aperture = F::Range {1.8, 1.8};
         },
         true, false},
        {"exposure",
         [](F& f) {
             f.exposure = F::Range {0.005, 1};
         },
         false, false},
        {"iso",
         [](F& f) {
             f.iso = F::Range {100, 400};
         },
         true, false},
        {"focal rounds halves away from zero",
         [](F& f) {
             // 24.5 is rounded to 25 before it is compared, so a range of 25 to 25 takes it and
             // one of 24 to 24 does not.
             f.focal = F::Range {25, 25};
         },
         true, false},
        {"focal 24 misses 24.5",
         [](F& f) {
             f.focal = F::Range {24, 24};
         },
         false, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        GalleryFilter filter;
        item.set(filter);
        EXPECT_EQ(passes(filter, fullSubject()), item.full);
        EXPECT_EQ(passes(filter, bareSubject()), item.bare);
    }
}

// A coordinate that is no number or lies off the globe is no coordinate: the shot has no latitude
// (or no position) for the location condition, in the check and in the table alike.
TEST(FilterCheck, CoordinatesOffTheGlobeAreNone)
{
    using F = GalleryFilter;
    const double nan = std::nan("");
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double latitude;
        double longitude;
        bool with;   // has a latitude
        bool inside; // lies in the whole globe's area
    };
    // The two coordinates are judged differently. A bad latitude leaves the shot without a
    // location. With a bad longitude alone it still has one, but lies in no area, not even that of
    // the whole globe. Exactly 90 and 180 are valid.
    const Case cases[] = {
        {"the corners of the globe", -90, -180, true, true},
        {"the other corners", 90, 180, true, true},
        {"latitude no number", nan, 2.35, false, false},
        {"latitude beyond the pole", 90.5, 2.35, false, false},
        {"latitude below the south pole", -91, 2.35, false, false},
        {"longitude infinite", 48.85, infinity, true, false},
        {"longitude beyond 180", 48.85, 180.5, true, false},
        {"longitude below -180", 48.85, -200, true, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Subject subject = fullSubject();
        subject.info->latitude = item.latitude;
        subject.info->longitude = item.longitude;
        GalleryFilter filter;
        filter.location.kind = F::Location::Kind::with;
        EXPECT_EQ(passes(filter, subject), item.with);
        filter.location.kind = F::Location::Kind::without;
        // The subject has information, so "without" is the exact opposite of "with" here.
        EXPECT_EQ(passes(filter, subject), !item.with);
        filter.location = F::Location::region({-90, 90, -180, 180});
        EXPECT_EQ(passes(filter, subject), item.inside);
    }
}

TEST(FilterCheck, ConditionsCombine)
{
    // The full subject meets all the conditions set here. The subjects after it each break one, so
    // a rejection can be traced to that condition.
    GalleryFilter filter;
    filter.formats = {GalleryFilter::Format::raw};
    filter.favorite = GalleryFilter::Favorite::favorites;
    filter.days = GalleryFilter::Days {GalleryFilter::Days::Kind::thisMonth, {}, {}};
    // One matching model is enough, unlike formats. ILCE-1 is listed for the subject below that
    // takes its model from the paired camera.
    filter.models = {QStringLiteral("ILCE-7M4"), QStringLiteral("ILCE-1")};
    filter.iso = GalleryFilter::Range {100, 800};
    EXPECT_TRUE(passes(filter, fullSubject()));

    Subject notFavourite = fullSubject();
    notFavourite.mark->favorite = false;
    EXPECT_FALSE(passes(filter, notFavourite));

    Subject noModel = fullSubject();
    // With no model in the information and no paired camera known, the model is unknown and a
    // model condition fails.
    noModel.info->model.reset();
    EXPECT_FALSE(passes(filter, noModel));
    // Without a model in its information a shot is of its paired camera's model.
    noModel.cameraNames.insert(QStringLiteral("cam"), QStringLiteral("ILCE-1"));
    EXPECT_TRUE(passes(filter, noModel));

    Subject emptySync = fullSubject();
    // An entry without versions counts as unsynced, just like no entry at all.
    emptySync.synced = 0;
    filter.sync = GalleryFilter::Sync::unsynced;
    EXPECT_TRUE(passes(filter, emptySync));
    EXPECT_FALSE(passes(filter, fullSubject()));
    // Put back, or the unsynced condition would reject the subjects below and hide the condition
    // they are meant to test.
    filter.sync = GalleryFilter::Sync::all;

    Subject lastMonth = fullSubject();
    // The last second of May, one second before the range of this month begins.
    lastMonth.shot = shot("old", wallClock(2025, 5, 31, 23, 59, 59), {{kit::Version::raw, "A.ARW"}});
    EXPECT_FALSE(passes(filter, lastMonth));

    Subject highIso = fullSubject();
    highIso.info->iso = 1600;
    EXPECT_FALSE(passes(filter, highIso));

    // The mark has four stars, so a minimum of five rejects a shot that meets everything else.
    filter.minRating = 5;
    EXPECT_FALSE(passes(filter, fullSubject()));
}

TEST(FilterCheck, PassingShotsKeepTheLibraryOrder)
{
    const QList<kit::CameraItem> library {still("c", wallClock(2025, 6, 3)), still("b", wallClock(2025, 6, 2)),
                                          still("a", wallClock(2025, 6, 1))};
    // The middle shot gets no mark, so the result has a gap: library positions 0 and 2.
    const QHash<uint64_t, kit::PhotoMark> marks {{library[0].id, {true, 0}}, {library[2].id, {true, 1}}};
    GalleryFilter filter;
    filter.favorite = GalleryFilter::Favorite::favorites;
    const ShownShots shown =
        passingShots(library, localTimes(library), FilterCheck(filter), ShotRecords {{}, {}, marks, {}});
    EXPECT_EQ(shown.positions(), (QList<qsizetype> {0, 2}));
    // at() counts within the shown shots, so 1 is the second one shown, which is library position
    // 2.
    EXPECT_EQ(shown.at(1).key, QStringLiteral("a"));
}

TEST(FilterCheck, ModelNameFromTheInformationElseThePairedCamera)
{
    const kit::CameraItem item = still("s", 1);
    kit::ShotInfo info;
    const QHash<QString, QString> names {{QStringLiteral("cam"), QStringLiteral("A7")}};
    // The camera's name is used when there is no information and also when the information has no
    // model. With neither the result is nullopt, and a model in the information wins over the
    // name.
    EXPECT_EQ(FilterCheck::modelName(item, nullptr, names), QStringLiteral("A7"));
    EXPECT_EQ(FilterCheck::modelName(item, &info, names), QStringLiteral("A7"));
    EXPECT_EQ(FilterCheck::modelName(item, &info, {}), std::nullopt);
    info.model = QStringLiteral("ILCE-7M4");
    EXPECT_EQ(FilterCheck::modelName(item, &info, names), QStringLiteral("ILCE-7M4"));
}

TEST(GallerySort, RawValuesAreExact)
{
    struct Case {
        const char* text;
        std::optional<GallerySort> sort;
    };
    // Letter case and a trailing space both matter; text that does not match exactly gives
    // nullopt, and no default is chosen at this level.
    const Case cases[] = {
        {"newestFirst", GallerySort::newestFirst},
        {"oldestFirst", GallerySort::oldestFirst},
        {"OldestFirst", std::nullopt},
        {"oldestfirst", std::nullopt},
        {"", std::nullopt},
        {"oldestFirst ", std::nullopt},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(gallerySortFromRaw(QString::fromLatin1(item.text)), item.sort);
    }
    EXPECT_EQ(rawValue(GallerySort::oldestFirst), QStringLiteral("oldestFirst"));
    EXPECT_NE(qHash(GallerySort::newestFirst), qHash(GallerySort::oldestFirst));
}

TEST(GallerySort, StoredInTheModelSettings)
{
    // The tests below remove and rewrite this file, so XDG_CONFIG_HOME has to be set to a
    // directory the test run may change.
    const QString file = modelSettingsFile();
    EXPECT_TRUE(file.startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Brimstow/")));
    // The name a sandboxed run's preferences are looked for under, in this process's library.
    EXPECT_EQ(QFileInfo(file).fileName(), kit::AppPaths::appID() + QStringLiteral(".conf"));
    QFile::remove(file);
    struct Case {
        const char* name;
        std::optional<QVariant> stored;
        GallerySort sort;
    };
    // Stored text that is not a known order, or a value that is no text, falls back to newest
    // first instead of failing.
    const Case cases[] = {
        {"nothing stored", std::nullopt, GallerySort::newestFirst},
        {"oldest first", QStringLiteral("oldestFirst"), GallerySort::oldestFirst},
        {"newest first", QStringLiteral("newestFirst"), GallerySort::newestFirst},
        {"other letter case", QStringLiteral("OldestFirst"), GallerySort::newestFirst},
        {"empty text", QString(), GallerySort::newestFirst},
        {"a number", 1, GallerySort::newestFirst},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        {
            // The inner block matters: QSettings writes its changes to the file at the latest when
            // it is destroyed, so the reader opened after the block sees them.
            QSettings settings(file, QSettings::IniFormat);
            settings.remove(sortOrderKey);
            if (item.stored)
                settings.setValue(sortOrderKey, *item.stored);
        }
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(readSortOrder(settings), item.sort);
    }
    for (GallerySort sort : {GallerySort::oldestFirst, GallerySort::newestFirst}) {
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(sortOrderKey, rawValue(sort));
        }
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value(sortOrderKey).toString(), rawValue(sort));
        EXPECT_EQ(readSortOrder(settings), sort);
    }
}

TEST(GallerySort, OldestFirstIsTheExactReverse)
{
    const uint64_t noon = wallClock(2025, 1, 2);
    // Three shots share the same time. Newest first gives "c", then those three by key as "a",
    // "b", "c2", then "d", whatever order they came in.
    ShownShots shots(QList<kit::CameraItem> {still("b", noon), still("c", noon + 1), still("a", noon),
                                             still("d", noon - 1), still("c2", noon)});
    sortNewestFirst(shots);
    QStringList keys;
    for (const auto& item : shots)
        keys.append(item.key);
    EXPECT_EQ(keys, (QStringList {"c", "a", "b", "c2", "d"}));
    // Oldest first turns the whole list round, ties included: "c2", "b", "a". Sorting by time with
    // keys still ascending would give a different order.
    arrange(shots, GallerySort::oldestFirst);
    keys.clear();
    for (const auto& item : shots)
        keys.append(item.key);
    EXPECT_EQ(keys, (QStringList {"d", "c2", "b", "a", "c"}));
    // The list stays as it is, oldest first: arrange() does not sort for newestFirst but takes the
    // list to be in that order already. Callers must pass it a list sorted newest first.
    arrange(shots, GallerySort::newestFirst);
    EXPECT_EQ(shots.at(0).key, QStringLiteral("d"));
}

// Equal times break by key in UTF-8 byte order, as the library read gives them: U+FF21 comes
// before U+1F600 there, though after it in UTF-16 code units.
TEST(GallerySort, EqualTimesByKeyInByteOrder)
{
    const uint64_t noon = wallClock(2025, 1, 2);
    // In UTF-8 this begins with byte F0 and the full-width letter with EF, so the letter comes
    // first. In UTF-16 the emoji begins with the surrogate D83D, which is below FF21, so comparing
    // QStrings directly would put it first.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString fullWidth = QStringLiteral("\uFF21");
    ShownShots shots(QList<kit::CameraItem> {still(emoji, noon), still(fullWidth + u'b', noon), still(fullWidth, noon),
                                             still(QStringLiteral("z"), noon)});
    sortNewestFirst(shots);
    QStringList keys;
    for (const auto& item : shots)
        keys.append(item.key);
    // A key that is the beginning of another comes before it, so the letter alone precedes the
    // letter followed by "b".
    EXPECT_EQ(keys, (QStringList {QStringLiteral("z"), fullWidth, fullWidth + u'b', emoji}));
    // Compares neighbouring keys as bytes, which checks the sorted result against the rule itself
    // and not just against the list written above.
    for (int n = 1; n < keys.size(); ++n)
        EXPECT_LT(keys.at(n - 1).toUtf8(), keys.at(n).toUtf8());
}
