#include "Brimstow/Gallery/DateLabel.h"

#include <QCoreApplication>
#include <QHash>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <iterator>
#include <memory>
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

// The locale's own pattern for a date of just the month written out and the day of month (and
// the year, when asked), in the order and with the words and separators the locale puts around
// them ("MMMM d, y" in English, "d. MMMM y" in German, "y年M月d日" in Japanese), in GMT. None when
// the locale data cannot give one.
DateFormat dayFormat(const QLocale& locale, bool withYear)
{
    // Qt's C locale writes English; ICU's root locale would write month numbers.
    const QByteArray name =
        locale.language() == QLocale::C ? QByteArrayLiteral("en_US_POSIX") : locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, GeneratorCloser> generator(udatpg_open(name.constData(), &status));
    const std::u16string skeleton = withYear ? u"yMMMMd" : u"MMMMd";
    UChar pattern[64];
    const int32_t length = udatpg_getBestPattern(generator.get(), skeleton.data(), int32_t(skeleton.size()), pattern,
                                                 int32_t(std::size(pattern)), &status);
    static constexpr UChar gmt[] = u"GMT";
    DateFormat format(U_SUCCESS(status)
                          ? udat_open(UDAT_PATTERN, UDAT_PATTERN, name.constData(), gmt, 3, pattern, length, &status)
                          : nullptr);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

} // namespace

QString DateLabel::dayText(const QDate& day, const QDate& today, const QLocale& locale)
{
    const bool withYear = day.year() != today.year();
    // Making a format reads the locale's data: each is made once (on the main thread, where the
    // labels are made).
    static QHash<QString, std::shared_ptr<UDateFormat>> formats;
    const QString key = locale.name() + (withYear ? QStringLiteral("+y") : QString());
    auto found = formats.find(key);
    if (found == formats.end())
        found = formats.insert(key, std::shared_ptr<UDateFormat>(dayFormat(locale, withYear)));
    // The day's start in GMT, in milliseconds since 1970.
    const UDate start = double(QDate(1970, 1, 1).daysTo(day)) * 86'400'000.0;
    if (*found) {
        UErrorCode status = U_ZERO_ERROR;
        UChar text[128];
        const int32_t length = udat_format(found->get(), start, text, int32_t(std::size(text)), nullptr, &status);
        if (U_SUCCESS(status))
            return QString::fromUtf16(text, length);
    }
    return locale.toString(day, withYear ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("MMMM d"));
}

QString DateLabel::weekdayText(const QDate& day, const QLocale& locale)
{
    return locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString DateLabel::countsText(int photos, int videos)
{
    QStringList parts;
    if (photos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%n photos", nullptr, photos));
    if (videos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%n videos", nullptr, videos));
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace app
