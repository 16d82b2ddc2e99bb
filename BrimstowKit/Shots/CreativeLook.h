#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kit {

// The camera's picture style and its fine-tuning, read from the vendor's maker note inside a
// photo's EXIF data. Values are kept as the camera wrote them.
struct CreativeLook {
    QString look; // the style's code, never empty
    std::optional<qint64> contrast;
    std::optional<qint64> highlights;
    std::optional<qint64> shadows;
    std::optional<qint64> fade;
    std::optional<qint64> saturation;
    std::optional<qint64> sharpness;
    std::optional<qint64> sharpnessRange;
    std::optional<qint64> clarity;

    bool operator==(const CreativeLook&) const = default;

    // How much of a file's start is searched for the maker note.
    static constexpr qint64 readLimit = 1'048'576;

    static std::optional<CreativeLook> parse(const QByteArray& data);
    static std::optional<CreativeLook> read(const QString& path);
    // Reads with a positioned read from offset 0; the descriptor's position and ownership stay
    // with the caller.
    static std::optional<CreativeLook> read(int descriptor);
};

} // namespace kit
