#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>

namespace app {

// One fly-in of a tile into the preview: the shot, the tile's image, and where it starts and ends.
// Each flight the model starts has a serial of its own, which alone tells two flights apart (the
// picture is never compared pixel by pixel).
struct Flight {
    uint64_t id = 0;
    QImage image;
    QRectF from;
    QRectF to;
    int serial = 0;

    friend bool operator==(const Flight& a, const Flight& b) { return a.serial == b.serial; }
};

// Where the gallery's tiles are, for the fly-in. The gallery fills it in: a source of a shot's tile
// frame in the window's scene (none while the tile is not on screen), the size of the window's
// content and where it lies in the scene, and the largest decoded thumbnail of a shot in the
// gallery's cache (a null image when it has none). Flights are in the content's coordinates.
struct FlightGeometry {
    std::function<std::optional<QRectF>(uint64_t id)> tileFrame;
    QSizeF windowSize {0, 0};
    QPointF windowOrigin {0, 0};
    std::function<QImage(uint64_t id)> largestCached;

    // The tile's frame in the content's coordinates.
    std::optional<QRectF> frame(uint64_t id) const
    {
        if (!tileFrame)
            return std::nullopt;
        const std::optional<QRectF> inScene = tileFrame(id);
        return inScene ? std::optional(inScene->translated(-windowOrigin)) : std::nullopt;
    }
    QImage image(uint64_t id) const { return largestCached ? largestCached(id) : QImage(); }
};

} // namespace app
