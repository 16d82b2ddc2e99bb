#include "Brimstow/Model/ThumbnailMaking.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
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

namespace app {

namespace {

// The source opened for reading below its folder, without links; not open when it cannot be.
kit::FileDescriptor openSource(const ThumbnailMaking::Source& source)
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

Made ThumbnailMaking::fromFile(const Source& source, kit::Version version, const QString& target)
{
    kit::assertMayBlock();
    const kit::FileDescriptor file = openSource(source);
    if (!file.isOpen())
        return Made::later;
    // A file that is not what its version says is damaged before any decoder sees it.
    if (!kit::PhotoFile::isOfVersion(kit::PhotoFile::head(file.get()), version))
        return Made::damaged;
    // The decoders open files by name: the descriptor's own entry names exactly the file opened.
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(file.get());
    const QImage image =
        version == kit::Version::video ? kit::videoPosterFrameNow(opened, edge) : kit::previewThumbnail(opened, edge);
    if (image.isNull())
        return Made::damaged;
    return writeJPEG(image, target) ? Made::made : Made::later;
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
                                   data)
        : kit::DurableWrite::Outcome {kit::DurableWrite::Step::create, errno};
    if (!written.ok())
        throw kit::SystemError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ")
                                   + kit::systemErrorText(written.error) + QLatin1Char('.'),
                               written.error);
}

} // namespace app
