/*
 * Turns the parts of a gallery filter into display texts and into a list of conditions that can
 * each be taken out again. `of` checks the parts in a fixed order and adds an entry for what is
 * set; the entry's function resets that part in whichever filter it is handed, so the filter
 * passed to `of` stays unchanged. Exposure ranges go through `rangeText`, which formats both ends
 * with the function the parameter supplies. The number texts start from `isValue` and return
 * nothing for a number it rejects, which lets callers choose a fallback. No state is kept between
 * calls.
 */
#include "Brimstow/Gallery/FilterConditions.h"

#include "Brimstow/Gallery/DateLabel.h"
#include "Brimstow/Gallery/ExposureParameter.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace app {

namespace {

// Above a million millions no camera wrote it: it is no value, and no whole number it is turned
// into overflows.
bool isValue(double value)
{
    // NaN and the infinities fail the first test. The upper bound is inclusive and far below the
    // limit of a long long, which is what `plainInteger` casts to.
    return std::isfinite(value) && value > 0 && value <= 1e12;
}

// 0 to 1 fraction digits in the locale's way: 2.8, 8, 0,5.
QString upToOneDigit(double value, const QLocale& locale)
{
    // Rounded before the digits are chosen, so that a value that rounds to a whole number loses
    // its fraction: 7.96 becomes 8.0 and prints as 8, while 2.84 becomes 2.8 and keeps one digit.
    const double rounded = std::round(value * 10) / 10;
    return locale.toString(rounded, 'f', rounded == std::trunc(rounded) ? 0 : 1);
}

// A plain whole number: no group separators, whatever the locale.
QString plainInteger(double value)
{
    // The cast is only defined while the value fits a long long, so callers pass numbers that
    // `isValue` has accepted.
    return QString::number(static_cast<long long>(value));
}

} // namespace

std::optional<QString> FilterConditions::apertureText(double value, const QLocale& locale)
{
    // Zero, negative and non-finite apertures stop here, before any text is built.
    if (!isValue(value))
        return std::nullopt;
    return QStringLiteral("f/") + upToOneDigit(value, locale);
}

std::optional<QString> FilterConditions::shutterText(double seconds, const QLocale& locale)
{
    if (!isValue(seconds))
        return std::nullopt;
    // Exactly half a second is not below the limit and reads as seconds. Below it the reciprocal
    // is rounded to a whole number: 0.004 gives 1/250, and 0.3 gives 3.33 and so 1/3.
    if (seconds < 0.5) {
        // A very short time can pass the first check and still have a reciprocal out of range:
        // 1e-13 gives 1e13, above the bound, so it gets no text.
        const double denominator = std::round(1 / seconds);
        if (!isValue(denominator))
            return std::nullopt;
        return QStringLiteral("1/") + plainInteger(denominator);
    }
    //: An exposure time in seconds.
    return QCoreApplication::translate("FilterConditions", "%1 s").arg(upToOneDigit(seconds, locale));
}

// The locale is unused but stays in the signature, because `rangeText` takes its formatter as a
// `Format` pointer and the types must match.
std::optional<QString> FilterConditions::isoText(double value, const QLocale&)
{
    if (!isValue(value))
        return std::nullopt;
    // The fraction is cut, not rounded: 100.9 reads ISO 100.
    return QStringLiteral("ISO ") + plainInteger(std::trunc(value));
}

std::optional<QString> FilterConditions::focalText(double millimetres, const QLocale&)
{
    // Same cut as for ISO, so 35.9 reads as 35 mm.
    if (!isValue(millimetres))
        return std::nullopt;
    //: A focal length in millimetres.
    return QCoreApplication::translate("FilterConditions", "%1 mm").arg(plainInteger(std::trunc(millimetres)));
}

std::optional<QString> FilterConditions::rangeText(const GalleryFilter::Range& range, Format format,
                                                   const QLocale& locale)
{
    const std::optional<QString> lower = format(range.lower, locale);
    const std::optional<QString> upper = format(range.upper, locale);
    // The texts are compared, not the numbers, so apertures 2.8 and 2.84 both read f/2.8 and give
    // one text. With one end missing the other is returned; with both missing `upper` is itself
    // empty, so the result is none.
    if (!lower || !upper || *lower == *upper)
        return lower ? lower : upper;
    return *lower + QStringLiteral(" \u2013 ") + *upper;
}

std::optional<QString> FilterConditions::daysText(const GalleryFilter::Days& days, const QLocale& locale)
{
    using Kind = GalleryFilter::Days::Kind;
    // The fixed kinds return at once; only a custom range goes on to the dates below, so `from`
    // and `to` are not read for the others.
    switch (days.kind) {
    case Kind::any:
        return std::nullopt;
    case Kind::lastWeek:
        return QCoreApplication::translate("FilterConditions", "7 Days");
    case Kind::thisMonth:
        return QCoreApplication::translate("FilterConditions", "This Month");
    case Kind::thisYear:
        return QCoreApplication::translate("FilterConditions", "This Year");
    case Kind::custom:
        break;
    }
    // Both ends are taken as UTC dates, so the months named do not shift with the time zone of the
    // machine.
    const QString from = DateLabel::monthText(days.from.toUTC().date(), locale);
    const QString to = DateLabel::monthText(days.to.toUTC().date(), locale);
    return from == to ? from : from + QStringLiteral(" \u2013 ") + to;
}

QList<FilterCondition> FilterConditions::of(const GalleryFilter& filter, const QLocale& locale)
{
    using Filter = GalleryFilter;
    QList<FilterCondition> conditions;
    if (!filter.formats.empty()) {
        QStringList names;
        // Walks the fixed list instead of the filter's own set, so the names come in the same
        // order however the set is sorted.
        for (Filter::Format format : Filter::allFormats) {
            if (!filter.formats.contains(format))
                continue;
            // The last branch takes whatever is not RAW, JPEG or HEIF; a format added to
            // `allFormats` needs its own branch or it is named as videos.
            names.append(format == Filter::Format::raw        ? QStringLiteral("RAW")
                             : format == Filter::Format::jpeg ? QStringLiteral("JPEG")
                             : format == Filter::Format::heif
                             ? QStringLiteral("HEIF")
                             : QCoreApplication::translate("FilterConditions", "Videos"));
        }
        conditions.append(
            {QStringLiteral("formats"), locale.createSeparatedList(names), [](Filter& f) { f.formats.clear(); }});
    }
    // `all` stands for no condition, and it is also what the clear function writes back, so a
    // cleared filter yields no such entry the next time.
    if (filter.sync != Filter::Sync::all)
        conditions.append({QStringLiteral("sync"),
                           filter.sync == Filter::Sync::synced
                               ? QCoreApplication::translate("FilterConditions", "Synced")
                               : QCoreApplication::translate("FilterConditions", "Not Synced"),
                           [](Filter& f) { f.sync = Filter::Sync::all; }});
    if (filter.favorite != Filter::Favorite::all)
        conditions.append({QStringLiteral("favorite"),
                           filter.favorite == Filter::Favorite::favorites
                               ? QCoreApplication::translate("FilterConditions", "Favorites")
                               : QCoreApplication::translate("FilterConditions", "Not Favorites"),
                           [](Filter& f) { f.favorite = Filter::Favorite::all; }});
    // A minimum of 0 filters nothing. The number is passed as the translation's count, which picks
    // the plural form as well as filling in %Ln.
    if (filter.minRating >= 1)
        conditions.append(
            {QStringLiteral("rating"),
             QCoreApplication::translate("FilterConditions", "%Ln or More Stars", nullptr, filter.minRating),
             [](Filter& f) { f.minRating = 0; }});
    // No text means no day condition, so the `any` case needs no test of its own here.
    if (const std::optional<QString> days = daysText(filter.days, locale))
        conditions.append({QStringLiteral("days"), *days, [](Filter& f) { f.days = {}; }});
    if (!filter.models.empty()) {
        // In code order (std::set of plain texts), each named by the catalogue where it knows it.
        QStringList names;
        for (const QString& code : filter.models) {
            const std::optional<kit::CameraModel> model = kit::CameraCatalog::model(code);
            names.append(model ? model->name : code);
        }
        conditions.append(
            {QStringLiteral("models"), locale.createSeparatedList(names), [](Filter& f) { f.models.clear(); }});
    }
    using Location = Filter::Location::Kind;
    if (filter.location.kind != Location::any)
        conditions.append({QStringLiteral("location"),
                           filter.location.kind == Location::region
                               ? QCoreApplication::translate("FilterConditions", "Map Area")
                               : filter.location.kind == Location::with
                               ? QCoreApplication::translate("FilterConditions", "With Location")
                               : QCoreApplication::translate("FilterConditions", "Without Location"),
                           [](Filter& f) { f.location = {}; }});
    // A range of no exposure value at either end (a damaged stored range) is named by its
    // parameter, so that it can still be seen and removed.
    for (const ExposureParameter& parameter : exposureParameters) {
        // `range` in the table is a pointer to a member of the filter, so one loop serves every
        // parameter in it.
        const std::optional<Filter::Range>& range = filter.*parameter.range;
        if (!range)
            continue;
        // Copied so that the clear function holds the member pointer by value and does not depend
        // on the loop's reference.
        const auto field = parameter.range;
        conditions.append({QString::fromLatin1(parameter.id),
                           rangeText(*range, parameter.format, locale)
                               .value_or(QCoreApplication::translate("FilterConditions", parameter.title)),
                           [field](Filter& f) { (f.*field).reset(); }});
    }
    // Each look has its own entry, and the prefix keeps its id apart from a lens of the same name.
    // The function captures a copy of the text, since the set's element may be gone when it runs,
    // and erasing by that copy never refers to the element being removed.
    for (const QString& look : filter.looks)
        conditions.append({QStringLiteral("look-") + look, look, [look](Filter& f) { f.looks.erase(look); }});
    for (const QString& lens : filter.lenses)
        conditions.append({QStringLiteral("lens-") + lens, lens, [lens](Filter& f) { f.lenses.erase(lens); }});
    return conditions;
}

} // namespace app
