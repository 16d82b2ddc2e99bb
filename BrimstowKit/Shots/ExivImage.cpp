/*
 * Opens a photo by the kind PhotoFile detects and gives typed access to its EXIF values. HEIF
 * files get their size and EXIF block from HeifFile, JPEG and TIFF files get everything from
 * exiv2, and both end up in the same m_exif. The typed getters go through find, which turns
 * exiv2's exceptions and empty values into a null pointer, and then check the stored type before
 * converting.
 */
#include "BrimstowKit/Shots/ExivImage.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/HeifFile.h"
#include "BrimstowKit/Shots/PhotoFile.h"

#include <QFile>

#include <cmath>
#include <mutex>

namespace kit {

namespace {

void setUpExiv2()
{
    // The log level is global to exiv2, so it is set once, even when several threads open their
    // first image together.
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

bool isInteger(Exiv2::TypeId type)
{
    switch (type) {
    case Exiv2::unsignedByte:
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedByte:
    case Exiv2::signedShort:
    case Exiv2::signedLong:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ExivImage> ExivImage::open(const QString& filePath)
{
    assertMayBlock();
    setUpExiv2();
    const QByteArray name = QFile::encodeName(filePath);
    const PhotoFile::Kind kind = PhotoFile::kindOf(filePath);
    if (kind == PhotoFile::Kind::heif) {
        const auto heif = HeifFile::open(name);
        if (!heif)
            return std::nullopt;
        ExivImage result;
        result.m_width = heif->width();
        result.m_height = heif->height();
        const QByteArray block = heif->exif();
        if (!block.isEmpty()) {
            try {
                Exiv2::ExifParser::decode(result.m_exif, reinterpret_cast<const Exiv2::byte*>(block.constData()),
                                          uint32_t(block.size()));
            } catch (...) {
                // Decoding may throw after adding some entries. They are dropped, but the image is
                // still returned because its size is known.
                result.m_exif.clear();
            }
        }
        return result;
    }
    if (kind != PhotoFile::Kind::jpeg && kind != PhotoFile::Kind::tiff)
        return std::nullopt;
    try {
        auto image = Exiv2::ImageFactory::open(std::string(name.constData()));
        // The type exiv2 itself found decides which of its parsers reads the file: only its
        // JPEG and TIFF parsers do (the file may have changed since it was looked at).
        if (!image.get()
            || (image->imageType() != Exiv2::ImageType::jpeg && image->imageType() != Exiv2::ImageType::tiff))
            return std::nullopt;
        image->readMetadata();
        ExivImage result;
        // Copies the metadata, so lookups do not depend on m_image and work the same for HEIF
        // files, which have none.
        result.m_exif = image->exifData();
        result.m_width = image->pixelWidth();
        result.m_height = image->pixelHeight();
        // Ownership passes to the shared pointer, so copies of an ExivImage share one exiv2 image.
        result.m_image.reset(image.release());
        return result;
    } catch (...) {
        return std::nullopt;
    }
}

// The pointer refers into m_exif and is valid only while this object lives unchanged. A datum
// without components counts as absent, so the getters can read component 0.
const Exiv2::Exifdatum* ExivImage::find(const char* key) const
{
    try {
        const auto it = m_exif.findKey(Exiv2::ExifKey(key));
        if (it == m_exif.end() || it->count() == 0)
            return nullptr;
        return &*it;
    } catch (...) {
        return nullptr;
    }
}

std::optional<QString> ExivImage::text(const char* key) const
{
    const Exiv2::Exifdatum* datum = find(key);
    if (!datum || datum->typeId() != Exiv2::asciiString)
        return std::nullopt;
    std::string value = datum->toString();
    if (const auto zero = value.find('\0'); zero != std::string::npos)
        value.resize(zero);
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

std::optional<double> ExivImage::real(const char* key) const
{
    const Exiv2::Exifdatum* datum = find(key);
    if (!datum)
        return std::nullopt;
    const Exiv2::TypeId type = datum->typeId();
    if (type != Exiv2::unsignedRational && type != Exiv2::signedRational && !isInteger(type))
        return std::nullopt;
    double value = 0;
    if (type == Exiv2::unsignedRational || type == Exiv2::signedRational) {
        const Exiv2::Rational r = datum->toRational(0);
        // Cameras may write 0/0 for an unknown value; it is reported as no value.
        if (r.second == 0)
            return std::nullopt;
        value = double(r.first) / double(r.second);
        // exiv2 hands unsigned rationals over as signed 32-bit pairs. A numerator of 3000000000
        // arrives as -1294967296, and the cast back restores it.
        if (type == Exiv2::unsignedRational)
            value = double(uint32_t(r.first)) / double(uint32_t(r.second));
    } else {
        value = double(datum->toLong(0));
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> ExivImage::integer(const char* key) const
{
    const Exiv2::Exifdatum* datum = find(key);
    if (!datum || !isInteger(datum->typeId()))
        return std::nullopt;
    return int64_t(datum->toLong(0));
}

} // namespace kit
