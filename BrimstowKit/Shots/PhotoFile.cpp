/*
 * Tells photo and video files apart by their first bytes. kindOf opens a path, rejects what is not
 * a regular file or is too large, and passes the bytes from head to kind; isOfVersion applies kind
 * to bytes the caller has already read.
 */
#include "BrimstowKit/Shots/PhotoFile.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>

#include <libheif/heif.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::PhotoFile {

Kind kind(const QByteArray& head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return Kind::jpeg;
    // The length is given because each signature contains a zero byte: read as a C string, the
    // second would shrink to "MM" and match far more.
    if (head.startsWith(QByteArray("II\x2A\0", 4)) || head.startsWith(QByteArray("MM\0\x2A", 4)))
        return Kind::tiff;
    if (head.size() >= 12
        && heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()))
            == heif_filetype_yes_supported)
        return Kind::heif;
    return Kind::other;
}

Kind kindOf(const QString& filePath)
{
    assertMayBlock();
    // Without blocking on a FIFO; the status tells a regular file.
    const FileDescriptor file(::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct ::stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return Kind::other;
    return kind(head(file.get()));
}

QByteArray head(int descriptor)
{
    assertMayBlock();
    QByteArray bytes(64, Qt::Uninitialized);
    ssize_t got = -1;
    do
        got = ::pread(descriptor, bytes.data(), std::size_t(bytes.size()), 0);
    while (got < 0 && errno == EINTR);
    // A failed read leaves -1 in got, which becomes an empty array and so Kind::other.
    bytes.truncate(got > 0 ? got : 0);
    return bytes;
}

bool isOfVersion(const QByteArray& head, Version version)
{
    const Kind found = kind(head);
    switch (version) {
    case Version::raw:
        return found == Kind::tiff;
    case Version::still:
        return found == Kind::jpeg || found == Kind::heif;
    // HEIF files open with the same box, so the test on found is what keeps a photo from passing
    // as a video.
    case Version::video:
        // An ISO media file opens with its file type box: a size, then "ftyp".
        return found != Kind::heif && head.size() >= 12 && head.mid(4, 4) == "ftyp";
    }
    return false;
}

} // namespace kit::PhotoFile
