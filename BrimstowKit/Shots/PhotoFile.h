#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kit {

// The kinds of photo file this system reads, told apart by their first bytes before any parser
// sees them, and the bounds on the work a photo file from outside may ask for. The parsers of
// the libraries read far more formats than a camera writes, some of them with no bound on time
// or memory (exiv2's QuickTime reader); they are handed only these kinds.
namespace PhotoFile {

enum class Kind { other, jpeg, tiff, heif };

// Files larger than this are not parsed: the largest camera files are a tenth of it.
inline constexpr qint64 maxBytes = qint64(1) << 30;
// Decoded images are at most this many pixels, and their decoded buffers at most this large.
inline constexpr qint64 maxPixels = 100'000'000;
inline constexpr qint64 maxDecodedBytes = qint64(1) << 30;

// The kind from the first bytes of a file (JPEG, a classic TIFF structure as the camera's raw
// files have, or HEIF as libheif reads it).
Kind kind(const QByteArray& head);

// The kind of a file: other when it cannot be opened, is no regular file or is larger than
// maxBytes. Blocking.
Kind kindOf(const QString& filePath);

// The first bytes of an open file (at most 64, read at its start whatever its offset); empty
// when none can be read. Blocking.
QByteArray head(int descriptor);

// Whether a file's first bytes are of the kind its version says (the version a file's name
// gives it): a classic TIFF structure for a raw file, JPEG or HEIF for a still, an ISO media file
// that is no HEIF for a video. A text named .JPG or a JPEG named .MP4 is none of its kind.
bool isOfVersion(const QByteArray& head, Version version);

} // namespace PhotoFile

} // namespace kit
