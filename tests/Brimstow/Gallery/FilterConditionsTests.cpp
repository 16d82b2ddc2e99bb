// The conditions of a gallery filter as the filter bar shows them, their order and texts, taking
// each out on its own, and the texts of exposure values, which never write a value that is not
// finite or not positive.
#include "Brimstow/Gallery/FilterConditions.h"

#include "Brimstow/Model/GmtCalendar.h"

#include <gtest/gtest.h>

#include <limits>

using app::FilterCondition;
using app::FilterConditions;
using app::GalleryFilter;

namespace {

// Fixed to United States English so the expected texts don't depend on the machine's locale: the
// comma before "and" in "RAW, JPEG, and HEIF" and the decimal point in "f/2.8" both belong to it.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Joins id and label into one string per condition, in list order, so a single list comparison
// checks the ids, the texts, their order and their number.
QStringList labels(const QList<FilterCondition>& conditions)
{
    QStringList texts;
    for (const FilterCondition& condition : conditions)
        texts.append(condition.id + QStringLiteral(": ") + condition.label);
    return texts;
}

// Midnight GMT of a calendar day, reached by counting whole days from 1970-01-01 at 86,400,000 ms
// each: 2024-03-01 is day 19783, so 1,709,251,200,000 ms. No local time zone enters, so the month
// a label shows can't shift with the machine's zone.
QDateTime day(int year, int month, int dayOfMonth)
{
    return app::gmtCalendar().instant(QDate(1970, 1, 1).daysTo(QDate(year, month, dayOfMonth)) * 86'400'000LL);
}

} // namespace

TEST(FilterConditions, ListsEachConditionInOrder)
{
    // Each case edits a default filter through its function, so it names just the fields it is
    // about.
    struct Case {
        const char* what;
        std::function<void(GalleryFilter&)> set;
        QStringList labels;
    } cases[] = {
        {"the empty filter", [](GalleryFilter&) {}, {}},
        {"videos and RAW, RAW first",
         [](GalleryFilter& f) {
             // Given with video first, yet the label must begin with RAW: the text has its own
             // order, not that of the assignment.
             f.formats = {GalleryFilter::Format::video, GalleryFilter::Format::raw};
         },
         {"formats: RAW and Videos"}},
        {"three formats",
         [](GalleryFilter& f) {
             f.formats = {GalleryFilter::Format::heif, GalleryFilter::Format::jpeg, GalleryFilter::Format::raw};
         },
         {"formats: RAW, JPEG, and HEIF"}},
        {"sync and hearts",
         [](GalleryFilter& f) {
             f.sync = GalleryFilter::Sync::unsynced;
             f.favorite = GalleryFilter::Favorite::favorites;
         },
         {"sync: Not Synced", "favorite: Favorites"}},
        {"three stars", [](GalleryFilter& f) { f.minRating = 3; }, {"rating: 3 or More Stars"}},
        {"a preset day range",
         [](GalleryFilter& f) { f.days.kind = GalleryFilter::Days::Kind::lastWeek; },
         {"days: 7 Days"}},
        {"custom days in one month",
         [](GalleryFilter& f) { f.days = GalleryFilter::Days::custom(day(2024, 3, 1), day(2024, 3, 31)); },
         {"days: Mar 2024"}},
        {"custom days over months",
         [](GalleryFilter& f) { f.days = GalleryFilter::Days::custom(day(2024, 3, 1), day(2024, 5, 31)); },
         {"days: Mar 2024 \u2013 May 2024"}},
        {"models in code order, unknown codes as they are",
         [](GalleryFilter& f) {
             // All models share one condition, so clearing it drops both codes, unlike looks and
             // lenses below.
             f.models = {QStringLiteral("ZZ-9"), QStringLiteral("AA-1")};
         },
         {"models: AA-1 and ZZ-9"}},
        {"a map area",
         [](GalleryFilter& f) {
             f.location = GalleryFilter::Location::region({1, 2, 3, 4});
         },
         {"location: Map Area"}},
        {"exposure ranges",
         [](GalleryFilter& f) {
             f.aperture = GalleryFilter::Range {2.8, 8};
             f.exposure = GalleryFilter::Range {1.0 / 250, 1.0 / 60};
             // Equal ends collapse to one text, "ISO 100", with no dash.
             f.iso = GalleryFilter::Range {100, 100};
             f.focal = GalleryFilter::Range {24, 70};
         },
         {"aperture: f/2.8 \u2013 f/8", "exposure: 1/250 \u2013 1/60", "iso: ISO 100", "focal: 24 mm \u2013 70 mm"}},
        {"a shutter range across half a second",
         [](GalleryFilter& f) {
             // The two ends take different forms: 0.25 is written as the fraction 1/4, while 0.5
             // is written in seconds.
             f.exposure = GalleryFilter::Range {0.25, 0.5};
         },
         {"exposure: 1/4 \u2013 0.5 s"}},
        {"no exposure value at one end is left out",
         [](GalleryFilter& f) {
             // Zero has no shutter text, so the upper end stands alone without a dash; the NaN
             // below does the same to the aperture.
             f.exposure = GalleryFilter::Range {0, 1.0 / 60};
             f.aperture = GalleryFilter::Range {std::numeric_limits<double>::quiet_NaN(), 4};
         },
         {"aperture: f/4", "exposure: 1/60"}},
        {"no exposure value at either end names the parameter",
         [](GalleryFilter& f) {
             // Neither end can be written, but the condition must still be listed, or the bar
             // would offer no way to take it out.
             f.aperture = GalleryFilter::Range {0, -1};
         },
         {"aperture: Aperture"}},
        {"looks before lenses, each its own",
         [](GalleryFilter& f) {
             // Every look and lens is a condition of its own, with its value in the id, so that
             // one can be cleared while its neighbours stay.
             f.looks = {QStringLiteral("VV"), QStringLiteral("FL")};
             f.lenses = {QStringLiteral("FE 35mm F1.8")};
         },
         {"look-FL: FL", "look-VV: VV", "lens-FE 35mm F1.8: FE 35mm F1.8"}},
    };
    for (const Case& c : cases) {
        GalleryFilter filter;
        c.set(filter);
        const QList<FilterCondition> conditions = FilterConditions::of(filter, english);
        EXPECT_EQ(labels(conditions), c.labels) << c.what;
        // Each condition taken out leaves all the others.
        for (const FilterCondition& condition : conditions) {
            // clear() changes the filter it is handed, so each round works on a fresh copy and the
            // conditions are removed one at a time, not cumulatively.
            GalleryFilter without = filter;
            condition.clear(without);
            QStringList rest = labels(conditions);
            // With looks FL and VV and one lens, clearing look-FL must leave look-VV and the lens,
            // in that order.
            rest.removeOne(condition.id + QStringLiteral(": ") + condition.label);
            EXPECT_EQ(labels(FilterConditions::of(without, english)), rest)
                << c.what << " less " << condition.id.toStdString();
        }
    }
}

// One table drives the four text functions, which share a signature. Values without a text give
// nullopt, not an empty string. ISO and focal length drop their fraction (12800.7 gives 12800,
// 35.9 gives 35), and ISO digits stay ungrouped even in German. Size is bounded too: 1e-12 s still
// gives 1/1000000000000, while 1e-13 s, whose reciprocal is 1e13, gives none.
TEST(FilterConditions, ExposureTextsAreTheLocales)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        FilterConditions::Format format;
        double value;
        const QLocale& locale;
        std::optional<QString> text;
    } cases[] = {
        {&FilterConditions::apertureText, 2.8, english, QStringLiteral("f/2.8")},
        {&FilterConditions::apertureText, 8, english, QStringLiteral("f/8")},
        {&FilterConditions::apertureText, 5.6, german, QStringLiteral("f/5,6")},
        {&FilterConditions::apertureText, 0, english, std::nullopt},
        {&FilterConditions::apertureText, nan, english, std::nullopt},
        {&FilterConditions::shutterText, 0.004, english, QStringLiteral("1/250")},
        {&FilterConditions::shutterText, 1.0 / 3, english, QStringLiteral("1/3")},
        {&FilterConditions::shutterText, 2, english, QStringLiteral("2 s")},
        {&FilterConditions::shutterText, 2.5, german, QStringLiteral("2,5 s")},
        {&FilterConditions::shutterText, 0, english, std::nullopt},
        {&FilterConditions::shutterText, inf, english, std::nullopt},
        {&FilterConditions::isoText, 12800.7, german, QStringLiteral("ISO 12800")},
        {&FilterConditions::isoText, -100, english, std::nullopt},
        {&FilterConditions::focalText, 35.9, english, QStringLiteral("35 mm")},
        {&FilterConditions::focalText, 0, english, std::nullopt},
        {&FilterConditions::isoText, 1e12, english, QStringLiteral("ISO 1000000000000")},
        {&FilterConditions::isoText, 1e19, english, std::nullopt},
        {&FilterConditions::focalText, 1e300, english, std::nullopt},
        {&FilterConditions::apertureText, 1e13, english, std::nullopt},
        {&FilterConditions::shutterText, 1e-13, english, std::nullopt},
        {&FilterConditions::shutterText, 1e-12, english, QStringLiteral("1/1000000000000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.value, c.locale), c.text) << c.value;
}
