/*
 * Turns dates stored in photos and movies into capture times with a UTC and a local side. The two
 * paths run in opposite directions: a photo stores a wall-clock time and needs an offset to reach
 * UTC, while a movie stores an instant and needs an offset to reach local time. Where the file
 * gives no usable offset, the system zone at that date stands in. Each failed step ends in None.
 */
#include "BrimstowKit/Shots/ConsistencyTimes.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/ExivImage.h"
#include "BrimstowKit/Shots/MovieFile.h"

#include <QDateTime>
#include <QStringList>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cmath>

namespace kit::Consistency {

namespace {

std::optional<int64_t> strictInteger(const QString& part)
{
    // A decimal integer with an optional sign, nothing else (no spaces).
    if (part.isEmpty())
        return std::nullopt;
    qsizetype i = (part[0] == u'+' || part[0] == u'-') ? 1 : 0;
    // Rejects a lone sign. The limit of 12 characters keeps the value, and later its product with
    // 3600, well inside 64 bits.
    if (i == part.size() || part.size() > 12)
        return std::nullopt;
    for (qsizetype j = i; j < part.size(); ++j)
        if (part[j] < u'0' || part[j] > u'9')
            return std::nullopt;
    return part.toLongLong();
}

} // namespace

std::optional<int64_t> exifOffset(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar first = text[0];
    std::vector<int64_t> numbers;
    for (const QString& part : text.mid(1).split(u':', Qt::SkipEmptyParts))
        if (const auto n = strictInteger(part))
            numbers.push_back(*n);
    // "+0200" yields one number and "Z" yields none, so both stop here.
    if (numbers.size() != 2)
        return std::nullopt;
    int sign = 0;
    if (first == u'+')
        sign = 1;
    else if (first == u'-')
        sign = -1;
    else
        return std::nullopt;
    // "-05:30" gives -1 * (5 * 3600 + 30 * 60) = -19800.
    return sign * (numbers[0] * 3600 + numbers[1] * 60);
}

ShotTime::Read photoTime(const QString& filePath)
{
    assertMayBlock();
    const auto image = ExivImage::open(filePath);
    if (!image)
        return ShotTime::None {};
    const auto date = image->text("Exif.Photo.DateTimeOriginal");
    if (!date)
        return ShotTime::None {};
    const auto local = ShotTime::parseExifDate(*date, image->text("Exif.Photo.SubSecTimeOriginal"));
    if (!local)
        return ShotTime::None {};
    std::optional<int64_t> offset;
    if (const auto text = image->text("Exif.Photo.OffsetTimeOriginal"))
        offset = exifOffset(*text);
    // Covers both a missing offset tag and one that exifOffset refuses. The lookup takes seconds,
    // hence the division of the milliseconds.
    if (!offset)
        offset = ShotTime::systemOffsetAt(double(*local / 1000));
    return ShotTime::fromLocal(*local, *offset);
}

ShotTime::Time timesFromDate(int64_t millisSince1970, int64_t offsetSeconds)
{
    const uint64_t created = millisSince1970 < 0 ? 0 : uint64_t(millisSince1970);
    const int64_t shift = offsetSeconds * 1000;
    // The values are unsigned, so a subtraction below zero would wrap to a huge time. With created
    // 1000 and an offset of -3600 seconds, local becomes 0.
    const uint64_t local =
        shift >= 0 ? created + uint64_t(shift) : (created > uint64_t(-shift) ? created - uint64_t(-shift) : 0);
    return ShotTime::Time {created, local};
}

ShotTime::Read videoTime(const QString& filePath)
{
    return videoTime(filePath, filePath);
}

ShotTime::Read videoTime(const QString& filePath, const QString& name)
{
    assertMayBlock();
    // Checked before opening, so files with another extension are never handed to the movie
    // parser.
    if (upperExtension(name) != QStringLiteral("MP4"))
        return ShotTime::None {};
    const auto movie = MovieFile::open(filePath);
    if (!movie)
        return ShotTime::None {};
    const AVDictionaryEntry* entry = av_dict_get(movie->context()->metadata, "creation_time", nullptr, 0);
    const QString text = entry ? QString::fromUtf8(entry->value) : QString();
    if (text.isEmpty())
        return ShotTime::None {};
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return ShotTime::None {};
    const int64_t millis = date.toMSecsSinceEpoch();
    return timesFromDate(millis, ShotTime::systemOffsetAt(double(millis) / 1000));
}

} // namespace kit::Consistency
