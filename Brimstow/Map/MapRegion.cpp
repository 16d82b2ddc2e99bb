/*
 * Converts between the map's centre-and-span regions and the filter's west-to-east areas. The
 * 180th meridian needs care both ways, since there an area's west is greater than its east.
 */
#include "Brimstow/Map/MapRegion.h"

#include <algorithm>

namespace app {

std::optional<MapRegion> MapRegion::framing(const QList<MapShot>& shots)
{
    if (shots.isEmpty())
        return std::nullopt;
    // The bounds start inside out, so the first shot sets all four of them.
    double south = 90;
    double north = -90;
    double west = 180;
    double east = -180;
    for (const MapShot& shot : shots) {
        south = std::min(south, shot.latitude);
        north = std::max(north, shot.latitude);
        west = std::min(west, shot.longitude);
        east = std::max(east, shot.longitude);
    }
    return MapRegion {(south + north) / 2, (west + east) / 2, std::max(0.01, north - south) * 1.2,
                      std::max(0.01, east - west) * 1.2};
}

MapRegion MapRegion::showing(const GalleryFilter::MapArea& area)
{
    double width = area.east - area.west;
    // West 170 and east -170 give -340, so 20 degrees, and the centre comes out at 180.
    if (width < 0)
        width += 360;
    double longitude = area.west + width / 2;
    if (longitude > 180)
        longitude -= 360;
    return {(area.south + area.north) / 2, longitude, area.north - area.south, width};
}

GalleryFilter::MapArea MapRegion::area() const
{
    GalleryFilter::MapArea area {std::max(-90.0, latitude - latitudeDelta / 2),
                                 std::min(90.0, latitude + latitudeDelta / 2), -180, 180};
    if (longitudeDelta < 360) {
        area.west = longitude - longitudeDelta / 2;
        area.east = longitude + longitudeDelta / 2;
        // A centre of 175 spanning 20 runs from 165 to 185; the east becomes -175.
        if (area.west < -180)
            area.west += 360;
        if (area.east > 180)
            area.east -= 360;
    }
    return area;
}

} // namespace app
