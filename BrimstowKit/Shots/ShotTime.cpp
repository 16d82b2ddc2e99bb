/*
 * Works out when a vault file was taken and compares that with a camera file's times. Photo bytes
 * go through the EXIF directory to a wall-clock value, which an offset then shifts into UTC;
 * videos in a folder go to a separate reader. Folder reads open the file first and run off the
 * main thread, while remote reads work on a fetched prefix of the photo. Both end in a Read, whose
 * cases matches() treats differently, so a failure must not turn into None on the way.
 */
#include "BrimstowKit/Shots/ShotTime.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/ConsistencyTimes.h"
#include "BrimstowKit/Shots/TIFFReader.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::ShotTime {

namespace {

constexpr uint64_t matchWindow = 2000;

// The caller must have checked that the range lies inside the text. Only ASCII digits pass; a
// sign, a blank or a digit of another script gives nothing.
std::optional<int> digits(const QString& text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Subtracts the smaller from the larger, since an unsigned difference would otherwise wrap round
// to a huge value.
uint64_t distance(uint64_t a, uint64_t b)
{
    return a > b ? a - b : b - a;
}

} // namespace

std::optional<uint64_t> parseExifDate(const QString& date, const std::optional<QString>& subSecond)
{
    // The length is tested first, as the fixed positions here and below are read without a further
    // bounds test.
    if (date.size() != 19 || date[4] != u':' || date[7] != u':' || date[10] != u' ' || date[13] != u':'
        || date[16] != u':')
        return std::nullopt;
    const auto year = digits(date, 0, 4), month = digits(date, 5, 2), day = digits(date, 8, 2);
    const auto hour = digits(date, 11, 2), minute = digits(date, 14, 2), second = digits(date, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate d(*year, *month, *day);
    const QTime t(*hour, *minute, *second);
    // Digits alone do not make a date: 0000:00:00 00:00:00 gets this far and is turned away here.
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    const qint64 seconds = QDateTime(d, t, QTimeZone::utc()).toSecsSinceEpoch();
    if (seconds < 0)
        return std::nullopt;
    uint64_t result = uint64_t(seconds) * 1000;
    if (subSecond) {
        // The text holds the digits after the decimal point, so "5" adds 500 ms and "25" adds 250.
        // A text that is no number leaves the whole seconds standing.
        const QString fraction = QStringLiteral("0.") + *subSecond;
        bool ok = false;
        const bool hasSpace = std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isSpace(); });
        const double value = hasSpace ? 0 : fraction.toDouble(&ok);
        const double millis = value * 1000;
        // The upper bound is 2^64, as converting a double that large to uint64_t is undefined.
        if (ok && std::isfinite(millis) && millis >= 0 && millis < 18446744073709551616.0)
            result += uint64_t(std::trunc(millis));
    }
    return result;
}

std::optional<uint64_t> exifTime(const QByteArray& bytes)
{
    const auto reader = TIFFReader::locate(bytes);
    if (!reader)
        return std::nullopt;
    const auto exif = reader->exifDirectory();
    if (!exif)
        return std::nullopt;
    const auto date = reader->text(*exif, 0x9003);
    if (!date)
        return std::nullopt;
    return parseExifDate(*date, reader->text(*exif, 0x9291));
}

bool matches(const Read& read, uint64_t size, const ContentFile& file)
{
    const bool mp4 = hasMP4Extension(file.path);
    if (std::holds_alternative<Failed>(read))
        return false;
    if (std::holds_alternative<None>(read))
        return mp4 && size == file.size;
    const Time& time = std::get<Time>(read);
    // The window is inclusive: 5000 and 7000 match, 5000 and 7001 do not.
    return mp4 ? distance(time.created, file.created) <= matchWindow : distance(time.local, file.local) <= matchWindow;
}

int64_t systemOffsetAt(double secondsSince1970)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(secondsSince1970 * 1000)), QTimeZone::utc());
    return QTimeZone::systemTimeZone().offsetFromUtc(at);
}

Read photoTimeFromBytes(const QByteArray& bytes)
{
    const auto local = exifTime(bytes);
    if (!local)
        return None {};
    std::optional<int64_t> offset;
    if (const auto text = TIFFReader::offsetTimeOriginal(bytes))
        offset = Consistency::exifOffset(*text);
    // Reached without an offset text and also with one that exifOffset gives nothing for.
    if (!offset)
        offset = systemOffsetAt(double(*local) / 1000);
    return fromLocal(*local, *offset);
}

Time fromLocal(uint64_t local, int64_t offsetSeconds)
{
    const int64_t shift = offsetSeconds * 1000;
    // With an offset of 7200 s, 36,000,000 (10:00) becomes 28,800,000 (08:00), and 3,600,000
    // becomes 0 where the subtraction would wrap. With -18,000 s, 36,000,000 becomes 54,000,000.
    const uint64_t created =
        shift >= 0 ? (local > uint64_t(shift) ? local - uint64_t(shift) : 0) : local + uint64_t(-shift);
    return Time {created, local};
}

namespace {

Read readFile(const QString& path, Version version, const QString& root)
{
    const std::optional<ReadableFile> file = openReadable(path, root);
    if (!file)
        return Failed {};
    // The open file stays alive until the reader returns, which keeps its /proc path valid.
    return version == Version::video ? Consistency::videoTime(file->path, path) : Consistency::photoTime(file->path);
}

} // namespace

std::optional<ReadableFile> openReadable(const QString& path, const QString& root)
{
    assertMayBlock();
    if (!VaultFiles::isCleanPath(path))
        return std::nullopt;
    const std::optional<QString> file = VaultFiles::fileURL(path, root);
    if (!file)
        return std::nullopt;
    // Opened and read once for real: a permission test says yes to root for every file.
    FileDescriptor opened(::open(QFile::encodeName(*file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the regular-file test then rejects.
    // An empty file passes, as its read returns 0 and not an error.
    struct ::stat status {};
    char byte = 0;
    if (!opened.isOpen() || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || ::read(opened.get(), &byte, 1) < 0)
        return std::nullopt;
    // Built before the descriptor is moved into the result, while it can still be asked for its
    // number.
    const QString reached = QStringLiteral("/proc/self/fd/%1").arg(opened.get());
    return ReadableFile {std::move(opened), reached};
}

QCoro::Task<Read> read(QString path, Version version, QString root)
{
    auto work = [path, version, root] { return readFile(path, version, root); };
    co_return co_await offMain(std::move(work));
}

Reader folderReader(QString root)
{
    return [root](QString path, Version version) { return read(std::move(path), version, root); };
}

QCoro::Task<Read> readRemote(QString path, Version version, RangedRead read)
{
    if (version == Version::video)
        co_return None {};
    QByteArray bytes;
    try {
        bytes = co_await read(path, 0, remoteReadLength);
    } catch (...) {
        // An error of the share's read becomes Failed here, since a Reader must not throw.
        co_return Failed {};
    }
    co_return photoTimeFromBytes(bytes);
}

Reader remoteReader(RangedRead read)
{
    return [read](QString path, Version version) { return readRemote(std::move(path), version, read); };
}

} // namespace kit::ShotTime
