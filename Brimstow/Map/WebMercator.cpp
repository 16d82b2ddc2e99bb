/*
 * Converts between coordinates, world pixels and tile columns with plain arithmetic and no state.
 * worldPoint and coordinate are inverses within the cut latitudes, apart from the wrapping of the
 * longitude, and both scale by worldSize.
 */
#include "Brimstow/Map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double earthRadius = 6378137; // metres, the sphere the projection is drawn on

} // namespace

double WebMercator::worldSize(double zoom)
{
    return tileSize * std::exp2(zoom);
}

QPointF WebMercator::worldPoint(double latitude, double longitude, double zoom)
{
    const double size = worldSize(zoom);
    const double phi = std::clamp(latitude, -largestLatitude, largestLatitude) * std::numbers::pi / 180;
    // Gives 0.5 at the equator and 0 at the northern cut. The clamp above keeps the tangent finite
    // near the poles.
    const double y = (1 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2;
    return {(longitude + 180) / 360 * size, y * size};
}

QPointF WebMercator::coordinate(QPointF worldPoint, double zoom)
{
    const double size = worldSize(zoom);
    // fmod keeps the sign, hence the correction below. A point 1.25 worlds east gives 450, then
    // 90, and ends as longitude -90.
    double longitude = std::fmod(worldPoint.x() / size * 360, 360);
    if (longitude < 0)
        longitude += 360;
    longitude -= 180;
    const double n = std::numbers::pi * (1 - 2 * worldPoint.y() / size);
    const double latitude = std::atan(std::sinh(n)) * 180 / std::numbers::pi;
    return {longitude, latitude};
}

int WebMercator::wrappedColumn(int x, int zoom)
{
    const int columns = 1 << zoom;
    // The remainder of a negative column is negative: at zoom 2, -1 stays -1 and becomes 3.
    const int wrapped = x % columns;
    return wrapped < 0 ? wrapped + columns : wrapped;
}

QList<TileKey> WebMercator::tilesCovering(const QRectF& world, int zoom)
{
    const int rows = 1 << zoom;
    const int left = int(std::floor(world.left() / tileSize));
    // The right and bottom ends are exclusive: an edge at pixel 512 gives 2, so column 1 is the
    // last.
    const int right = int(std::ceil(world.right() / tileSize));
    const int top = std::max(0, int(std::floor(world.top() / tileSize)));
    const int bottom = std::min(rows, int(std::ceil(world.bottom() / tileSize)));
    QList<TileKey> tiles;
    // A view wider than the world shows each column once.
    const int last = std::min(right, left + rows);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < last; ++x)
            tiles.append({zoom, x, y});
    }
    return tiles;
}

double WebMercator::metresPerPixel(double latitude, double zoom)
{
    // At zoom 0 a pixel spans about 156,543 metres on the equator and half that at 60°.
    return 2 * std::numbers::pi * earthRadius * std::cos(latitude * std::numbers::pi / 180) / worldSize(zoom);
}

} // namespace app
