#include "Brimstow/Model/ThumbnailMaking.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/Thumbnails.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// The size a kept preview is decoded at to tell that the grid shows it: small, since a decode
// reads the whole picture at any size.
constexpr int checkedEdge = 64;

// The source opened for reading below its folder, without links, and its stamp; not open when it
// cannot be.
kit::FileDescriptor openSource(const ThumbnailMaking::Source& source, ThumbnailMaking::Stamp* stamp = nullptr)
{
    if (!kit::VaultFiles::isCleanPath(source.path))
        return kit::FileDescriptor();
    try {
        const kit::VaultFiles::Anchor anchor = kit::VaultFiles::anchor(source.path, source.root, false);
        kit::FileDescriptor file(::openat(anchor.folder(), QFile::encodeName(anchor.name()).constData(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct ::stat status {};
        if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return kit::FileDescriptor();
        if (stamp)
            *stamp = {uint64_t(status.st_size),
                      int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
        return file;
    } catch (const std::exception&) {
        // Asked for every thumbnail: the maker tries again later, without a line for each one.
        return kit::FileDescriptor();
    }
}

} // namespace

ThumbnailMaking::Source ThumbnailMaking::Source::ofFile(const QString& file)
{
    const QFileInfo info(file);
    return {info.absolutePath(), info.fileName()};
}

std::optional<ThumbnailMaking::Stamp> ThumbnailMaking::stampOf(const Source& source)
{
    kit::assertMayBlock();
    Stamp stamp;
    if (!openSource(source, &stamp).isOpen())
        return std::nullopt;
    return stamp;
}

ThumbnailMaking::Outcome ThumbnailMaking::fromFile(const Source& source, kit::Version version, const QString& target)
{
    kit::assertMayBlock();
    Stamp stamp;
    const kit::FileDescriptor file = openSource(source, &stamp);
    if (!file.isOpen())
        return {Made::later, std::nullopt};
    // A file that is not what its version says is damaged before any decoder sees it.
    if (!kit::PhotoFile::isOfVersion(kit::PhotoFile::head(file.get()), version))
        return {Made::damaged, stamp};
    // The decoders open files by name: the descriptor's own entry names exactly the file opened.
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(file.get());
    const QImage image =
        version == kit::Version::video ? kit::videoPosterFrameNow(opened, edge) : kit::previewThumbnail(opened, edge);
    if (image.isNull())
        return {Made::damaged, stamp};
    return {writeJPEG(image, target) ? Made::made : Made::later, std::nullopt};
}

QByteArray ThumbnailMaking::videoJPEG(const Source& source, int quality)
{
    kit::assertMayBlock();
    const kit::FileDescriptor file = openSource(source);
    if (!file.isOpen())
        return {};
    const QImage image = kit::videoPosterFrameNow(QStringLiteral("/proc/self/fd/%1").arg(file.get()), edge);
    return image.isNull() ? QByteArray() : encode(image, quality);
}

bool ThumbnailMaking::writePicture(const QString& file, const QByteArray& data)
{
    kit::assertMayBlock();
    // The JPEG reader fills what a picture cut short lacks with grey and counts it decoded: a
    // JPEG is whole up to its last end marker, and what follows it is at most padding.
    if (kit::PhotoFile::kind(data.left(64)) == kit::PhotoFile::Kind::jpeg) {
        const qsizetype end = data.lastIndexOf(QByteArrayView("\xFF\xD9", 2));
        if (end < 0)
            return false;
        for (qsizetype at = end + 2; at < data.size(); ++at)
            if (!QByteArrayView("\0\xFF\r\n ", 5).contains(data[at]))
                return false;
    }
    // The bytes are judged in the hidden temporary file, before it is renamed onto the thumbnail:
    // a thumbnail already there stays as it is unless the new one is kept.
    enum class Judged { kept, noPicture, notSmaller } judged = Judged::kept;
    try {
        writeFile(file, [&](int descriptor) {
            if (const int error = kit::DurableWrite::writeAll(descriptor, data.constData(), std::size_t(data.size())))
                return error;
            // A vault's pack holds no thumbnail over its limit, and the publication would drop the
            // record of a larger one: that picture is kept at the size the maker makes from a file.
            const bool fits = data.size() <= kit::ThumbnailPacks::thumbnailLimit;
            // Judged by the grid's own decoder: what it cannot show is no picture.
            const QImage picture =
                kit::imageThumbnail(QStringLiteral("/proc/self/fd/%1").arg(descriptor), fits ? checkedEdge : edge);
            if (picture.isNull()) {
                judged = Judged::noPicture;
                return ECANCELED;
            }
            if (fits)
                return 0;
            const QByteArray smaller = encode(picture, quality);
            if (smaller.isEmpty()) {
                judged = Judged::notSmaller;
                return ECANCELED;
            }
            if (::ftruncate(descriptor, 0) != 0 || ::lseek(descriptor, 0, SEEK_SET) != 0)
                return errno;
            return kit::DurableWrite::writeAll(descriptor, smaller.constData(), std::size_t(smaller.size()));
        });
    } catch (const kit::SystemError&) {
        // A fill that refused the bytes has removed the temporary file; only a failed write throws.
        if (judged == Judged::kept)
            throw;
    }
    if (judged == Judged::notSmaller)
        throw kit::Error(QStringLiteral("Cannot make a smaller thumbnail of ") + file
                         + QStringLiteral(" for the vault's packs."));
    return judged == Judged::kept;
}

QByteArray ThumbnailMaking::encode(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

bool ThumbnailMaking::writeJPEG(const QImage& image, const QString& target, int quality)
{
    const QByteArray data = encode(image, quality);
    if (data.isEmpty())
        return false;
    try {
        writeFile(target, data);
        return true;
    } catch (const std::exception&) {
        // Asked for every thumbnail: the maker tries again later, without a line for each one.
        return false;
    }
}

void ThumbnailMaking::writeFile(const QString& file, const QByteArray& data)
{
    writeFile(file, [&data](int descriptor) {
        return kit::DurableWrite::writeAll(descriptor, data.constData(), std::size_t(data.size()));
    });
}

void ThumbnailMaking::writeFile(const QString& file, const kit::DurableWrite::Fill& fill)
{
    kit::assertMayBlock();
    const QFileInfo info(file);
    const QString folder = info.path();
    if (!QDir().mkpath(folder))
        throw kit::SystemError(QStringLiteral("Cannot make the folder ") + folder + QLatin1Char('.'), EIO);
    const kit::FileDescriptor open(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const kit::DurableWrite::Outcome written = open.isOpen()
        ? kit::DurableWrite::write(open.get(), QFile::encodeName(info.fileName()),
                                   QFile::encodeName(QLatin1Char('.')
                                                     + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                                     + QStringLiteral(".tmp")),
                                   fill)
        : kit::DurableWrite::Outcome {kit::DurableWrite::Step::create, errno};
    if (!written.ok())
        throw kit::SystemError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ")
                                   + kit::systemErrorText(written.error) + QLatin1Char('.'),
                               written.error);
}

} // namespace app
