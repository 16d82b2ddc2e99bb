#pragma once

#include <QImage>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

namespace app {

// The colour distribution of a photo: for each of red, green and blue, how many pixels have each
// 8-bit value, counted on a picture of at most 512 pixels on its longer side made from the full
// image, upright and in sRGB, so that the cost is bounded whatever the photo's size.
struct Histogram {
    static constexpr int sampleSize = 512;

    std::array<int, 256> red {};
    std::array<int, 256> green {};
    std::array<int, 256> blue {};

    bool operator==(const Histogram&) const = default;

    // Blocking: none when the file is not a picture (a video, a damaged file).
    static std::optional<Histogram> compute(const QString& path);
    // The counts of a picture as it is.
    static Histogram of(const QImage& image);

    // The three lists for the view: [red, green, blue].
    QVariantList toList() const;
};

} // namespace app
