#include "Brimstow/Preview/JpegExport.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Shots/ExivImage.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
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

kit::Error writeFailure(const QString& destination, int error)
{
    return kit::Error(QStringLiteral("The JPEG file cannot be written as %1: %2")
                          .arg(QFileInfo(destination).fileName(), QString::fromLocal8Bit(std::strerror(error))));
}

// The tags of a source's first image directory that describe how its own pixels are stored (strips,
// tiles, sub-images, the raw data's private block, the ICC profile, which goes as a profile of its
// own): none of them is true of the exported JPEG.
bool describesStoredPixels(const std::string& key)
{
    static const char* const tags[] = {
        "Exif.Image.NewSubfileType",
        "Exif.Image.SubfileType",
        "Exif.Image.ImageWidth",
        "Exif.Image.ImageLength",
        "Exif.Image.BitsPerSample",
        "Exif.Image.Compression",
        "Exif.Image.PhotometricInterpretation",
        "Exif.Image.StripOffsets",
        "Exif.Image.SamplesPerPixel",
        "Exif.Image.RowsPerStrip",
        "Exif.Image.StripByteCounts",
        "Exif.Image.PlanarConfiguration",
        "Exif.Image.TileWidth",
        "Exif.Image.TileLength",
        "Exif.Image.TileOffsets",
        "Exif.Image.TileByteCounts",
        "Exif.Image.SubIFDs",
        "Exif.Image.JPEGInterchangeFormat",
        "Exif.Image.JPEGInterchangeFormatLength",
        "Exif.Image.YCbCrSubSampling",
        "Exif.Image.DNGPrivateData",
        "Exif.Image.InterColorProfile",
    };
    return std::find(std::begin(tags), std::end(tags), key) != std::end(tags);
}

// The source's EXIF as the exported picture carries it: the shot's own directories (the image's,
// the photo's, GPS, interoperability and, unless left out, the maker's note), without the tags of
// its stored pixels, its thumbnail or its sub-images; the orientation normal, since the pixels
// are turned already, and the exported picture's size.
Exiv2::ExifData exportedExif(const Exiv2::ExifData& source, QSize size, bool makerNote)
{
    Exiv2::ExifData exif;
    for (const Exiv2::Exifdatum& datum : source) {
        const std::string group = datum.groupName();
        const bool maker =
            group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group) || datum.key() == "Exif.Photo.MakerNote";
        // An XMP packet stored in the EXIF is left out: the XMP goes into its own segment.
        const bool kept = maker
            ? makerNote
            : (group == "Image" && !describesStoredPixels(datum.key()) && datum.key() != "Exif.Image.XMLPacket")
                || group == "Photo" || group == "GPSInfo" || group == "Iop";
        if (kept)
            exif.add(datum);
    }
    if (exif.empty())
        return exif;
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(size.width());
    exif["Exif.Photo.PixelYDimension"] = uint32_t(size.height());
    return exif;
}

// The JPEG with the source's EXIF, XMP and ICC profile. A maker's note too large for the JPEG's
// metadata segment is left out rather than the rest, and then an XMP too large for its own.
// Throws Error when the source's metadata cannot be written at all.
QByteArray withMetadata(const QString& source, const QByteArray& jpeg, QSize size)
{
    const std::optional<kit::ExivImage> read = kit::ExivImage::open(source);
    if (!read)
        return jpeg;
    Exiv2::XmpData xmp;
    Exiv2::DataBuf icc;
    if (Exiv2::Image* image = read->image()) {
        xmp = image->xmpData();
        if (image->iccProfileDefined())
            icc = Exiv2::DataBuf(image->iccProfile()->pData_, image->iccProfile()->size_);
    }
    if (xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end())
        xmp["Xmp.tiff.Orientation"] = "1";
    if (read->exif().empty() && xmp.empty() && icc.size_ == 0)
        return jpeg;
    const struct Attempt {
        bool makerNote;
        bool xmp;
    } attempts[] = {{true, true}, {false, true}, {false, false}};
    for (const Attempt& attempt : attempts) {
        try {
            auto image =
                Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
            image->setExifData(exportedExif(read->exif(), size, attempt.makerNote));
            if (attempt.xmp)
                image->setXmpData(xmp);
            if (icc.size_ > 0)
                image->setIccProfile(icc);
            image->writeMetadata();
            Exiv2::BasicIo& io = image->io();
            io.seek(0, Exiv2::BasicIo::beg);
            const Exiv2::DataBuf written = io.read(long(io.size()));
            return QByteArray(reinterpret_cast<const char*>(written.pData_), int(written.size_));
        } catch (const Exiv2::AnyError&) {
            // The next attempt leaves out more.
        }
    }
    throw kit::Error(
        QStringLiteral("The metadata of %1 cannot be kept in the JPEG file.").arg(QFileInfo(source).fileName()));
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
        throw kit::Error(QStringLiteral("%1 is not a photo that can be exported.").arg(name));
    const QImage picture = kit::imageThumbnail(source, wholePicture);
    if (picture.isNull())
        throw kit::Error(QStringLiteral("%1 cannot be read as a picture.").arg(name));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw kit::Error(QStringLiteral("%1 cannot be encoded as JPEG: %2").arg(name, writer.errorString()));
    return withMetadata(source, bytes, picture.size());
}

QString JpegExport::refusal(const QString& source, const QString& destination) const
{
    const QFileInfo target(destination);
    const std::optional<std::pair<dev_t, ino_t>> sourceFile = identity(source);
    // Another name of the source (a hard link, or the name in other case where the file system
    // does not tell case apart) has its device and inode.
    if (sourceFile && identity(destination) == sourceFile)
        return QStringLiteral("The JPEG file cannot replace the photo it is made from.");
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
            return QStringLiteral("The JPEG file cannot be saved inside the vault. Choose a folder outside it.");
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
    throw kit::Error(QStringLiteral("Every name for %1 is taken in the folder.").arg(stem + QStringLiteral(".jpg")));
}

} // namespace app
