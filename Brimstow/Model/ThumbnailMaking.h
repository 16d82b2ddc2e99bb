#pragma once

#include "Brimstow/Values/Made.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Values/Version.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace app {

// The file work of thumbnails, off the main thread: decoding a source file into a bounded image
// and writing the thumbnail file of the vault's working copy. Blocking; touches no model state.
struct ThumbnailMaking {
    // The largest edge of a thumbnail made here, and its JPEG quality.
    static constexpr int edge = 1600;
    static constexpr int quality = 80;

    // A file to make a thumbnail from: its path below a folder (the vault folder or this
    // computer's cache), reached through VaultFiles without following a link. The path may come
    // from an index another computer wrote.
    struct Source {
        QString root;
        QString path;

        // A file this computer made (a fetched copy in its cache): its folder and name.
        static Source ofFile(const QString& file);
    };

    // A file's size and modification time (nanoseconds since the epoch): a file whose stamp is
    // another one counts as changed.
    struct Stamp {
        uint64_t size = 0;
        int64_t modified = 0;

        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // The stamp of the source as it opens now; none when it cannot be opened.
    static std::optional<Stamp> stampOf(const Source& source);

    // What making a thumbnail came to; for a damaged file, its stamp as it was read.
    struct Outcome {
        Made made = Made::later;
        std::optional<Stamp> damaged;
    };
    // Makes the thumbnail of the source, a file of the version's kind, into `target`: a video (its
    // first frame, through the MP4/QuickTime demuxer alone) or an image (its embedded preview
    // where it has one, else the decoded image). later when the file cannot be opened now or the
    // thumbnail not written; damaged when the opened file's first bytes are not of the version's
    // kind (a text named .JPG, a JPEG named .MP4) or it gives no image.
    static Outcome fromFile(const Source& source, kit::Version version, const QString& target);
    // The first frame of the video as JPEG of the quality; empty when there is none.
    static QByteArray videoJPEG(const Source& source, int quality);
    // Writes the bytes as the file (as writeFile) when they are a picture the grid shows: one its
    // decoder reads, and of a JPEG whole up to its last end marker with at most padding after it.
    // A picture larger than a vault's pack holds is written as a JPEG of at most `edge`. false
    // for bytes that are no picture: they are judged in the temporary file, so a thumbnail
    // already there stays as it was. Throws kit::SystemError when the file cannot be written and
    // kit::Error when a large picture cannot be made smaller. Blocking.
    static bool writePicture(const QString& file, const QByteArray& data);
    // The image as JPEG of the quality; empty on failure.
    static QByteArray encode(const QImage& image, int quality);
    // Writes the image as JPEG onto the target; false on failure.
    static bool writeJPEG(const QImage& image, const QString& target, int quality = ThumbnailMaking::quality);
    // Writes a thumbnail file whole, replacing an older one, through a hidden temporary file in
    // its folder (".", a new UUID in upper case, ".tmp") that a listing of the folder passes over
    // and that a failed write removes; makes the folder first. Throws kit::SystemError.
    static void writeFile(const QString& file, const QByteArray& data);

private:
    // writeFile with the temporary file's content written by the fill; a fill that fails leaves
    // nothing and throws as a failed write.
    static void writeFile(const QString& file, const kit::DurableWrite::Fill& fill);
};

} // namespace app
