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
    // The primary image decoded with its transformations applied (upright), or a null image;
    // also null when it declares more than PhotoFile's bounds on pixels or decoded bytes.
    QImage decode() const;
    // The smallest embedded thumbnail whose longer side is at least minimumSize, decoded
    // upright, or where none is that large and orSmaller is set the largest; a null image when
    // there is none.
    QImage decodeThumbnail(int minimumSize, bool orSmaller) const;

private:
    HeifFile() = default;

    std::shared_ptr<heif_context> m_context;
    std::shared_ptr<heif_image_handle> m_primary;
};

} // namespace kit
