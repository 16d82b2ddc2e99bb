/*
 * Turns the EXIF properties of an opened image into a PhotoMetadata, and that into the shorter
 * ShotInfo. Reading by path adds the creative look and a fallback for the time offset from the
 * file's first bytes. The readShotInfo overloads work on a descriptor instead: the one taking a
 * path opens it below the vault root and calls the other. A missing or unusable property leaves
 * its field empty and does not fail the whole read.
 */
#include "BrimstowKit/Shots/PhotoMetadata.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/ExivImage.h"
#include "BrimstowKit/Shots/TIFFReader.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>

namespace kit {

namespace {

// Text that is empty after trimming counts as absent, so a blank make adds no stray space to the
// camera name.
std::optional<QString> trimmedText(const ExivImage& image, const char* key)
{
    const auto text = image.text(key);
    if (!text)
        return std::nullopt;
    QString trimmed = TIFFReader::trimSpaces(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// A GPS coordinate in degrees from its degrees, minutes and seconds rationals.
std::optional<double> coordinate(const ExivImage& image, const char* key)
{
    // exiv2 reports errors by throwing; here they only cost the coordinate.
    try {
        const auto it = image.exif().findKey(Exiv2::ExifKey(key));
        if (it == image.exif().end() || it->typeId() != Exiv2::unsignedRational || it->count() == 0)
            return std::nullopt;
        double degrees = 0;
        double scale = 1;
        // Each further part is worth a sixtieth of the one before: 48/1, 30/1, 36/1 gives 48 +
        // 30/60 + 36/3600 = 48.51. Fewer than three parts are accepted, and parts beyond the third
        // are ignored.
        for (long i = 0; i < std::min(it->count(), 3L); ++i) {
            const Exiv2::Rational r = it->toRational(i);
            if (r.second == 0)
                return std::nullopt;
            // toRational returns signed 32-bit numbers, while the tag's are unsigned. The casts
            // bring back values from 2^31 upwards, which would otherwise count as negative.
            degrees += double(uint32_t(r.first)) / double(uint32_t(r.second)) / scale;
            scale *= 60;
        }
        if (!std::isfinite(degrees))
            return std::nullopt;
        return degrees;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::optional<PhotoMetadata> PhotoMetadata::read(const ExivImage& image)
{
    PhotoMetadata m;
    const auto make = trimmedText(image, "Exif.Image.Make");
    m.model = trimmedText(image, "Exif.Image.Model");
    if (make && m.model)
        m.camera = *make + u' ' + *m.model;
    else if (make)
        m.camera = make;
    else
        m.camera = m.model;

    m.lens = trimmedText(image, "Exif.Photo.LensModel");
    m.focalLength = measured(image.real("Exif.Photo.FocalLength"));
    m.focalLength35 = measured(image.integer("Exif.Photo.FocalLengthIn35mmFilm"));
    m.aperture = measured(image.real("Exif.Photo.FNumber"));
    m.exposureTime = measured(image.real("Exif.Photo.ExposureTime"));
    m.iso = image.integer("Exif.Photo.ISOSpeedRatings");
    m.exposureBias = image.real("Exif.Photo.ExposureBiasValue");
    m.timeOffset = image.text("Exif.Photo.OffsetTimeOriginal");
    // The two sides are set together or not at all.
    if (image.pixelWidth() > 0 && image.pixelHeight() > 0) {
        m.pixelWidth = image.pixelWidth();
        m.pixelHeight = image.pixelHeight();
    }

    const auto latitude = coordinate(image, "Exif.GPSInfo.GPSLatitude");
    const auto longitude = coordinate(image, "Exif.GPSInfo.GPSLongitude");
    // EXIF stores coordinates without a sign and the hemisphere in a separate tag, so 33.5 with
    // "S" becomes -33.5. An absent reference leaves the value positive.
    const auto position = ShotInfo::positionOf(
        latitude && image.text("Exif.GPSInfo.GPSLatitudeRef") == QStringLiteral("S") ? -*latitude : latitude,
        longitude && image.text("Exif.GPSInfo.GPSLongitudeRef") == QStringLiteral("W") ? -*longitude : longitude);
    // Latitude, longitude and altitude are filled only when positionOf gives a position, so an
    // altitude never appears without a place.
    if (position) {
        m.latitude = position->latitude;
        m.longitude = position->longitude;
        if (auto altitude = image.real("Exif.GPSInfo.GPSAltitude")) {
            // A reference of 1 marks an altitude below sea level; a missing one leaves it
            // positive.
            if (image.integer("Exif.GPSInfo.GPSAltitudeRef") == 1)
                *altitude = -*altitude;
            m.altitude = altitude;
        }
    }
    return m;
}

std::optional<PhotoMetadata> PhotoMetadata::read(const QString& filePath)
{
    assertMayBlock();
    const auto image = ExivImage::open(filePath);
    if (!image)
        return std::nullopt;
    auto metadata = read(*image);
    if (!metadata)
        return std::nullopt;
    QFile file(filePath);
    // The properties are already read at this point, so a file that cannot be opened again still
    // gives its metadata, without the look.
    if (!file.open(QIODevice::ReadOnly))
        return metadata;
    // One read serves both the look and the time offset.
    const QByteArray head = file.read(CreativeLook::readLimit);
    file.close();
    metadata->creativeLook = CreativeLook::parse(head);
    if (!metadata->timeOffset)
        metadata->timeOffset = TIFFReader::offsetTimeOriginal(head);
    return metadata;
}

std::optional<QString> PhotoMetadata::exposureText() const
{
    const std::optional<double> measuredTime = measured(exposureTime);
    if (!measuredTime)
        return std::nullopt;
    const double t = *measuredTime;
    // Below half a second the time is shown as a rounded reciprocal: 0.004 gives 1/250. Longer
    // times are rounded to tenths, and a whole number drops its decimal: 1.3 stays 1.3, while 1.96
    // becomes 2.
    if (t < 0.5) {
        const double reciprocal = std::round(1 / t);
        // The reciprocal of an extremely small time overflows to infinity, which has no sensible
        // text.
        if (!std::isfinite(reciprocal))
            return std::nullopt;
        return QStringLiteral("1/") + QString::number(reciprocal, 'f', 0);
    }
    const double tenths = std::round(t * 10) / 10;
    const int digits = tenths == std::trunc(tenths) ? 0 : 1;
    // The decimal separator follows the default locale, so 0.5 may read "0,5".
    return QLocale().toString(tenths, 'f', digits);
}

ShotInfo shotInfo(const PhotoMetadata& m)
{
    ShotInfo info;
    info.model = m.model;
    info.lens = m.lens;
    info.aperture = m.aperture;
    info.exposure = m.exposureTime;
    info.iso = m.iso;
    info.focal = m.focalLength;
    info.focal35 = m.focalLength35;
    info.latitude = m.latitude;
    info.longitude = m.longitude;
    if (m.creativeLook)
        info.look = m.creativeLook->look;
    return info;
}

// The descriptor must stay open until this returns, because its /proc/self/fd entry exists only
// that long.
std::optional<ShotInfo> readShotInfo(int descriptor)
{
    assertMayBlock();
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // The libraries open files by name: the descriptor's own entry names exactly the file that
    // was opened safely, whatever happens to its path meanwhile.
    const auto image = ExivImage::open(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    if (!image)
        return std::nullopt;
    auto metadata = PhotoMetadata::read(*image);
    if (!metadata)
        return std::nullopt;
    // Read through the same descriptor, so the look and the properties come from one file even if
    // the path now names another.
    metadata->creativeLook = CreativeLook::read(descriptor);
    return shotInfo(*metadata);
}

std::optional<ShotInfo> readShotInfo(const QString& path, const QString& root)
{
    assertMayBlock();
    try {
        const VaultFiles::Anchor anchor = VaultFiles::anchor(path, root, false);
        // O_NOFOLLOW makes the open fail when the last component is a link, and O_NONBLOCK keeps a
        // FIFO from stalling it before the regular-file check.
        const FileDescriptor file(::openat(anchor.folder(), QFile::encodeName(anchor.name()).constData(),
                                           O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (!file.isOpen())
            return std::nullopt;
        return readShotInfo(file.get());
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace kit
