#pragma once

#include <QHashFunctions>
#include <QList>
#include <QPointF>
#include <QRectF>

namespace app {

// One square tile of a web map: at zoom z the world is 2^z by 2^z tiles, x growing eastwards from
// the 180th meridian, y southwards from the top of the map.
struct TileKey {
    int zoom = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.zoom, key.x, key.y);
}

// The projection of web maps: the world as a square of 256 · 2^zoom pixels, cut at the latitudes
// where it is square (about ±85.05°). World pixels run from the top-left corner; a fractional zoom
// scales the world between its whole-zoom sizes.
class WebMercator {
public:
    static constexpr int tileSize = 256;
    static constexpr int largestZoom = 19;
    static constexpr double largestLatitude = 85.0511287798066;

    static double worldSize(double zoom);
    static QPointF worldPoint(double latitude, double longitude, double zoom);
    // The coordinate of a world pixel as (longitude, latitude) in x and y, the longitude wrapped
    // into ±180°.
    static QPointF coordinate(QPointF worldPoint, double zoom);
    // The tiles of a whole zoom that cover a rectangle of world pixels at that zoom, row by row,
    // each column at most once. Columns keep their place west of the first or east of the last
    // (wrappedColumn names the tile drawn there); rows off the map are left out.
    static QList<TileKey> tilesCovering(const QRectF& world, int zoom);
    // A column of any number, wrapped into the world's columns at that zoom.
    static int wrappedColumn(int x, int zoom);
    // Metres a world pixel spans at a latitude, for the scale bar.
    static double metresPerPixel(double latitude, double zoom);
};

} // namespace app
