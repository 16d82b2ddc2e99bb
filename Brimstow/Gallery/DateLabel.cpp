#include "Brimstow/Gallery/DateLabel.h"

#include <QCoreApplication>
#include <QHash>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

struct DateFormatCloser {
    void operator()(UDateFormat* format) const { udat_close(format); }
};
using DateFormat = std::unique_ptr<UDateFormat, DateFormatCloser>;

struct GeneratorCloser {
    void operator()(UDateTimePatternGenerator* generator) const { udatpg_close(generator); }
};

// The locale's own pattern for a date of just the fields of an ICU skeleton ("MMMMd": the month
// written out and the day of month), in the order and with the words and separators the locale
// puts around them ("MMMM d" in English, "d. MMMM" in German, "M月d日" in Japanese), in GMT. None
// when the locale data cannot give one.
DateFormat skeletonFormat(const QLocale& locale, const std::u16string& skeleton)
{
    // Qt's C locale writes English; ICU's root locale would write month numbers.
    const QByteArray name =
        locale.language() == QLocale::C ? QByteArrayLiteral("en_US_POSIX") : locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, GeneratorCloser> generator(udatpg_open(name.constData(), &status));
    UChar pattern[64];
    const int32_t length = udatpg_getBestPattern(generator.get(), skeleton.data(), int32_t(skeleton.size()), pattern,
                                                 int32_t(std::size(pattern)), &status);
    static constexpr UChar gmt[] = u"GMT";
    DateFormat format(U_SUCCESS(status)
                          ? udat_open(UDAT_PATTERN, UDAT_PATTERN, name.constData(), gmt, 3, pattern, length, &status)
                          : nullptr);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

// The day written with the locale's pattern for a skeleton; none when ICU cannot write it.
std::optional<QString> skeletonText(const QDate& day, const QLocale& locale, const std::u16string& skeleton)
{
    // Making a format reads the locale's data: each is made once (on the main thread, where the
    // labels are made).
    static QHash<QString, std::shared_ptr<UDateFormat>> formats;
    const QString key = locale.name() + QLatin1Char('+') + QString::fromStdU16String(skeleton);
    auto found = formats.find(key);
    if (found == formats.end())
        found = formats.insert(key, std::shared_ptr<UDateFormat>(skeletonFormat(locale, skeleton)));
    if (!*found)
        return std::nullopt;
    // The day's start in GMT, in milliseconds since 1970.
    const UDate start = double(QDate(1970, 1, 1).daysTo(day)) * 86'400'000.0;
    UErrorCode status = U_ZERO_ERROR;
    UChar text[128];
    const int32_t length = udat_format(found->get(), start, text, int32_t(std::size(text)), nullptr, &status);
    return U_SUCCESS(status) ? std::optional(QString::fromUtf16(text, length)) : std::nullopt;
}

} // namespace

QString DateLabel::dayText(const QDate& day, const QDate& today, const QLocale& locale)
{
    const bool withYear = day.year() != today.year();
    return skeletonText(day, locale, withYear ? u"yMMMMd" : u"MMMMd")
        .value_or(locale.toString(day, withYear ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("MMMM d")));
}

QString DateLabel::monthText(const QDate& day, const QLocale& locale)
{
    return skeletonText(day, locale, u"yMMM").value_or(locale.toString(day, QStringLiteral("MMM yyyy")));
}

QString DateLabel::numericMonthText(const QDate& day, const QLocale& locale)
{
    return skeletonText(day, locale, u"yMM").value_or(locale.toString(day, QStringLiteral("MM/yyyy")));
}

QString DateLabel::weekdayText(const QDate& day, const QLocale& locale)
{
    return locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString DateLabel::countsText(int photos, int videos)
{
    QStringList parts;
    if (photos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%Ln photos", nullptr, photos));
    if (videos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%Ln videos", nullptr, videos));
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace app
