#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

namespace kit {

// Bitmaps of bounded size from media files: upright, the longer side at most maxPixelSize, the
// source's aspect ratio kept, never enlarged. A null image stands for "none" (missing file, not
// decodable, no video track); nothing throws.

// Decodes the full image; of a HEIF file, its own thumbnail where that is at least
// maxPixelSize. Raw files are decoded from their raw data (RawFile); those of bodies LibRaw
// does not know give their largest embedded preview, and the log says so once for each body.
QImage imageThumbnail(const QString& filePath, int maxPixelSize);

// Uses the smallest preview the file carries that is large enough (else its largest one), and
// the full image when it carries none.
QImage previewThumbnail(const QString& filePath, int maxPixelSize);

// The clip's first frame, decoded off the main thread.
QCoro::Task<QImage> videoPosterFrame(QString filePath, int maxPixelSize);
QImage videoPosterFrameNow(const QString& filePath, int maxPixelSize);
// The same read from a seekable device; blocks while a read waits for its bytes.
QImage videoPosterFrameNow(QIODevice& device, int maxPixelSize);

// The size within maxPixelSize on its longer side with the aspect ratio kept (at least 1×1),
// or the size itself when it already fits.
QSize boundedSize(QSize size, int maxPixelSize);

} // namespace kit
