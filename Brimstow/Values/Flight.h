#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>

namespace app {

// One fly-in of a tile into the preview: the shot, the tile's image, and where it starts and ends.
struct Flight {
    uint64_t id = 0;
    QImage image;
    QRectF from;
    QRectF to;
    int serial = 0;

    friend bool operator==(const Flight& a, const Flight& b)
    {
        return a.id == b.id && a.image == b.image && a.from == b.from && a.to == b.to && a.serial == b.serial;
    }
};

// Where the gallery's tiles are, for the fly-in. The gallery fills it in: a source of a shot's tile
// frame in window coordinates (none while the tile is not on screen), the window's size, and the
// largest decoded thumbnail of a shot in the gallery's cache (a null image when it has none).
struct FlightGeometry {
    std::function<std::optional<QRectF>(uint64_t id)> tileFrame;
    QSizeF windowSize {0, 0};
    std::function<QImage(uint64_t id)> largestCached;

    std::optional<QRectF> frame(uint64_t id) const { return tileFrame ? tileFrame(id) : std::nullopt; }
    QImage image(uint64_t id) const { return largestCached ? largestCached(id) : QImage(); }
};

} // namespace app
