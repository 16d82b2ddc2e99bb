#pragma once

#include <QString>

#include <exiv2/exiv2.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace kit {

// A photo file's EXIF metadata: read with exiv2 for JPEG and TIFF-based raw files, or for
// HEIF/HIF files taken from the file's EXIF item through libheif and decoded with exiv2. Files
// of any other kind are not parsed (PhotoFile). Any failure (not an image, truncated, hostile)
// gives no image or no value; exiv2's own messages are muted.
class ExivImage {
public:
    static std::optional<ExivImage> open(const QString& filePath);

    const Exiv2::ExifData& exif() const { return m_exif; }
    // The stored pixel size of the first image (orientation not applied); 0 when unknown.
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    // The exiv2 image, for previews; none for HEIF files.
    Exiv2::Image* image() const { return m_image.get(); }

    // The value under a key as text (up to its first NUL), when it is an ASCII value.
    std::optional<QString> text(const char* key) const;
    // A rational or integer value as a finite floating-point number.
    std::optional<double> real(const char* key) const;
    // An integer value (the first of a list).
    std::optional<int64_t> integer(const char* key) const;

private:
    ExivImage() = default;
    const Exiv2::Exifdatum* find(const char* key) const;

    std::shared_ptr<Exiv2::Image> m_image;
    Exiv2::ExifData m_exif;
    int m_width = 0;
    int m_height = 0;
};

} // namespace kit
