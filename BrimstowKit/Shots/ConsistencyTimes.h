#pragma once

#include "BrimstowKit/Shots/ShotTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// Capture times read from the files themselves, for shots the vault check found without camera
// information. Neither reader ever fails: an unreadable file has no capture time.
namespace Consistency {

// "+hh:mm" or "-hh:mm" as seconds east of UTC; nothing for any other form ("Z", "+0200").
std::optional<int64_t> exifOffset(const QString& text);

// A photo's EXIF DateTimeOriginal (with SubSecTimeOriginal and OffsetTimeOriginal, else this
// computer's zone at that time). Blocking; gives Time or None.
ShotTime::Read photoTime(const QString& filePath);

// An MP4's creation date, with this computer's zone at that date for local. Blocking; gives Time
// or None, and None for any file whose extension is not MP4.
ShotTime::Read videoTime(const QString& filePath);

// videoTime of the file at `filePath` whose extension is that of `name` (a file opened through
// its descriptor has none of its own).
ShotTime::Read videoTime(const QString& filePath, const QString& name);

// Times from a UTC instant in milliseconds and an offset in seconds: created is the instant (0
// before 1970), local adds the offset (never below 0).
ShotTime::Time timesFromDate(int64_t millisSince1970, int64_t offsetSeconds);

} // namespace Consistency

} // namespace kit
