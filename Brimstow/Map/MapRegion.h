#pragma once

#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Values/MapShot.h"

#include <QList>

#include <optional>

namespace app {

// A part of the globe as the map shows it: its centre and the degrees it spans around it.
struct MapRegion {
    double latitude = 0; // of the centre
    double longitude = 0;
    double latitudeDelta = 0;
    double longitudeDelta = 0;

    // The region that frames every shot: centred on the middle of their bounds, each side spanning
    // their extent (at least 0.01°) and a fifth more; none without shots.
    static std::optional<MapRegion> framing(const QList<MapShot>& shots);
    // The region that shows a filter's area; an area whose west is greater than its east is the
    // one across the 180th meridian.
    static MapRegion showing(const GalleryFilter::MapArea& area);

    // The area this region covers, cut at the poles; a region across the 180th meridian gives an
    // area whose west is greater than its east, one spanning the whole globe the whole longitude.
    GalleryFilter::MapArea area() const;

    friend bool operator==(const MapRegion&, const MapRegion&) = default;
};

} // namespace app
