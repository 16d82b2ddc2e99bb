#include "Brimstow/Map/MapPin.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace app {

namespace {

constexpr double smallestCell = 0.0005;
constexpr double areaMargin = 0.002;

struct Cell {
    MapShot newest;
    int count = 0;
    double latitude = 0; // sums of the shots' coordinates
    double longitude = 0;
    double south = 90;
    double north = -90;
    double west = 180;
    double east = -180;
};

// The cell's row and column packed in one key: the column in the low 32 bits, the row above them.
// Coordinates on the globe over cells of at least 0.0005° give rows and columns well within 32 bits.
int64_t cellKey(double latitude, double longitude, double height, double width)
{
    const auto row = int64_t(std::floor(latitude / height));
    const auto column = int64_t(std::floor(longitude / width));
    return int64_t(uint64_t(column) ^ (uint64_t(row) << 32));
}

// The cell size for a span: a sixth of the latitudes, an eighth of the longitudes, never smaller
// than the smallest cell (nor taken from a span that is no number).
double cellSize(double delta, int parts)
{
    const double size = delta / parts;
    return std::isfinite(size) && size > smallestCell ? size : smallestCell;
}

} // namespace

QList<MapPin> MapPin::cluster(const QList<MapShot>& shots, double latitudeDelta, double longitudeDelta)
{
    const double height = cellSize(latitudeDelta, 6);
    const double width = cellSize(longitudeDelta, 8);
    std::unordered_map<int64_t, size_t> found;
    std::vector<Cell> cells;
    for (const MapShot& shot : shots) {
        const auto [slot, fresh] =
            found.try_emplace(cellKey(shot.latitude, shot.longitude, height, width), cells.size());
        if (fresh)
            cells.push_back({shot});
        Cell& cell = cells[slot->second];
        if (shot.date > cell.newest.date)
            cell.newest = shot;
        ++cell.count;
        cell.latitude += shot.latitude;
        cell.longitude += shot.longitude;
        cell.south = std::min(cell.south, shot.latitude);
        cell.north = std::max(cell.north, shot.latitude);
        cell.west = std::min(cell.west, shot.longitude);
        cell.east = std::max(cell.east, shot.longitude);
    }
    QList<MapPin> pins;
    pins.reserve(qsizetype(cells.size()));
    for (const Cell& cell : cells) {
        pins.append(
            {cell.newest.id,
             cell.count,
             cell.latitude / cell.count,
             cell.longitude / cell.count,
             {cell.south - areaMargin, cell.north + areaMargin, cell.west - areaMargin, cell.east + areaMargin}});
    }
    return pins;
}

} // namespace app
