#include "Brimstow/Preview/JpegExport.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace app {

namespace {

// Wider than any camera's picture: the source is decoded whole.
constexpr int wholePicture = 1 << 16;

std::optional<std::pair<dev_t, ino_t>> identity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair(info.st_dev, info.st_ino);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("JpegExport", text);
}

kit::Error writeFailure(const QString& destination, int error)
{
    return kit::Error(tr("The JPEG file cannot be written as %1: %2")
                          .arg(QFileInfo(destination).fileName(), QString::fromLocal8Bit(std::strerror(error))));
}

QByteArray temporaryName(const QString& name)
{
    return QFile::encodeName(QLatin1Char('.') + name + QLatin1Char('.')
                             + QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".tmp"));
}

} // namespace

JpegExport::JpegExport(QStringList vaultFolders) : m_vaultFolders(std::move(vaultFolders))
{
}

QByteArray JpegExport::encode(const QString& source)
{
    const QString name = QFileInfo(source).fileName();
    if (kit::PhotoFile::kindOf(source) == kit::PhotoFile::Kind::other)
        throw kit::Error(tr("%1 is not a photo that can be exported.").arg(name));
    const QImage picture = kit::imageThumbnail(source, wholePicture);
    if (picture.isNull())
        throw kit::Error(tr("%1 cannot be read as a picture.").arg(name));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw kit::Error(tr("%1 cannot be encoded as JPEG: %2").arg(name, writer.errorString()));
    return bytes;
}

QString JpegExport::refusal(const QString& source, const QString& destination) const
{
    const QFileInfo target(destination);
    const std::optional<std::pair<dev_t, ino_t>> sourceFile = identity(source);
    // Another name of the source (a hard link, or the name in other case where the file system
    // does not tell case apart) has its device and inode.
    if (sourceFile && identity(destination) == sourceFile)
        return tr("The JPEG file cannot replace the photo it is made from.");
    // The destination's folder and every folder above it, against the vault's folders. The walk
    // starts from the folder's resolved path: a link to a folder inside the vault leads up through
    // the vault, not through the folder that holds the link.
    QList<std::pair<dev_t, ino_t>> vault;
    for (const QString& folder : m_vaultFolders) {
        if (const auto found = identity(folder))
            vault.append(*found);
    }
    const QString resolved = QFileInfo(target.absolutePath()).canonicalFilePath();
    QDir folder(resolved.isEmpty() ? target.absolutePath() : resolved);
    while (true) {
        if (const auto found = identity(folder.absolutePath()); found && vault.contains(*found))
            return tr("The JPEG file cannot be saved inside the vault. Choose a folder outside it.");
        if (folder.isRoot() || !folder.cdUp())
            break;
    }
    return {};
}

void JpegExport::exportTo(const QString& source, const QString& destination) const
{
    if (const QString refused = refusal(source, destination); !refused.isEmpty())
        throw kit::Error(refused);
    const QByteArray bytes = encode(source);
    const QFileInfo target(destination);
    const kit::FileDescriptor folder(
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        throw writeFailure(destination, errno);
    const kit::DurableWrite::Outcome written = kit::DurableWrite::write(
        folder.get(), QFile::encodeName(target.fileName()), temporaryName(target.fileName()), bytes, true, 0644);
    if (!written.ok())
        throw writeFailure(destination, written.error);
}

QString JpegExport::exportInto(const QString& source, const QString& folderPath) const
{
    const QString stem = QFileInfo(source).completeBaseName();
    const QString first = QDir(folderPath).filePath(stem + QStringLiteral(".jpg"));
    if (const QString refused = refusal(source, first); !refused.isEmpty())
        throw kit::Error(refused);
    const QByteArray bytes = encode(source);
    const kit::FileDescriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        throw writeFailure(first, errno);
    for (int n = 1; n <= maxNames; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".jpg")
                                    : stem + QLatin1Char(' ') + QString::number(n) + QStringLiteral(".jpg");
        // A name seen taken is passed over without a write; one taken meanwhile fails the rename.
        struct stat taken {};
        if (::fstatat(folder.get(), QFile::encodeName(name).constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        const kit::DurableWrite::Outcome written =
            kit::DurableWrite::write(folder.get(), QFile::encodeName(name), temporaryName(name), bytes, false, 0644);
        if (written.ok())
            return QDir(folderPath).filePath(name);
        if (written.step != kit::DurableWrite::Step::rename || written.error != EEXIST)
            throw writeFailure(QDir(folderPath).filePath(name), written.error);
    }
    throw kit::Error(tr("Every name for %1 is taken in the folder.").arg(stem + QStringLiteral(".jpg")));
}

} // namespace app
