#pragma once

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/Version.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace kit {

// When a file that already lies in the vault was taken, and whether that time is the time of a
// file that the camera lists.
namespace ShotTime {

// The capture time: created in UTC, local the camera's wall clock read as if it were UTC.
struct Time {
    uint64_t created = 0;
    uint64_t local = 0;
    bool operator==(const Time&) const = default;
};
// The file was read but gives no usable capture time.
struct None {
    bool operator==(const None&) const = default;
};
// The file was not reachable or not readable.
struct Failed {
    bool operator==(const Failed&) const = default;
};
using Read = std::variant<Time, None, Failed>;

// A time reader: (vault-relative path, version) → the file's capture time. Never throws.
using Reader = std::function<QCoro::Task<Read>(QString path, Version version)>;

// Reads a range of a vault file on a share: (vault-relative path, offset, count) → at most
// count bytes from offset; throws what the share's read throws.
using RangedRead = std::function<QCoro::Task<QByteArray>(QString path, uint64_t offset, uint64_t count)>;

// How much of a photo on a share is fetched to find its EXIF capture time.
inline constexpr uint64_t remoteReadLength = 262'144;

// "yyyy:MM:dd HH:mm:ss" read in UTC, plus the sub-second text as a decimal fraction; nothing for a
// text that does not parse or a date before 1970.
std::optional<uint64_t> parseExifDate(const QString& date, const std::optional<QString>& subSecond);

// The camera's wall-clock capture time from the EXIF block in the first bytes of a file.
std::optional<uint64_t> exifTime(const QByteArray& bytes);

// Whether a read time is the time of the camera file: created for an MP4, local otherwise, at
// most 2000 ms apart; a file without a time matches only an MP4 of the same size.
bool matches(const Read& read, uint64_t size, const ContentFile& file);

// The offset from UTC in seconds of this computer's time zone at the given instant.
int64_t systemOffsetAt(double secondsSince1970);

// Times from a wall-clock reading and its offset east of UTC: created = local − offset, never
// below 0.
Time fromLocal(uint64_t local, int64_t offsetSeconds);

// The capture time of the first bytes of a photo: the EXIF wall-clock time and its offset text,
// else this computer's zone. No EXIF time gives None.
Read photoTimeFromBytes(const QByteArray& bytes);

// The folder read: the file below the vault folder `root` (Vault::root()), reached without
// following links; videos by their MP4 creation date, photos by their EXIF capture time. The file
// work runs off the main thread.
QCoro::Task<Read> read(QString path, Version version, QString root);

Reader folderReader(QString root);

// A recorded vault file, open for reading. `path` names this very open file (through
// /proc/self/fd), so a reader that opens a path reads it, never what has been put in its place
// since; it lives as long as `descriptor`.
struct ReadableFile {
    FileDescriptor descriptor;
    QString path;
};

// The file at a recorded vault path below `root`, when the path is clean, the file is reached
// without following links, is a regular file and gives its bytes; none otherwise. The readers of
// times take a file they cannot read for one without a time, so a caller that must tell the two
// apart opens the file with this first. Blocking.
std::optional<ReadableFile> openReadable(const QString& path, const QString& root);

// The remote read: videos give None without a read; photos fetch their first 262,144 bytes.
QCoro::Task<Read> readRemote(QString path, Version version, RangedRead read);

Reader remoteReader(RangedRead read);

} // namespace ShotTime

} // namespace kit
