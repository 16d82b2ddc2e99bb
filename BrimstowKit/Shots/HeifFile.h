#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

struct heif_context;
struct heif_image_handle;

namespace kit {

// A HEIF/HIF file opened with libheif: the primary image's size, its EXIF block and decoding of
// the primary image or its embedded thumbnail. Files that are not HEIF give no object.
class HeifFile {
public:
    static std::optional<HeifFile> open(const QByteArray& encodedPath);

    // The primary image's stored size (its 'ispe' box), without the rotation or mirroring
    // applied that turn it for display.
    int width() const;
    int height() const;
    // The TIFF structure of the primary image's EXIF item (without HEIF's offset prefix), or
    // empty when there is none.
    QByteArray exif() const;
    // The primary image decoded with its transformations applied (upright), or a null image.
    QImage decode() const;
    // The first embedded thumbnail decoded upright, or a null image when there is none.
    QImage decodeThumbnail() const;

private:
    HeifFile() = default;

    std::shared_ptr<heif_context> m_context;
    std::shared_ptr<heif_image_handle> m_primary;
};

} // namespace kit
