#pragma once

#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Values/MapShot.h"

#include <QList>

#include <cstdint>

namespace app {

// One pin of the map: the shots of one cell of a grid laid over the part of the globe shown.
struct MapPin {
    uint64_t id = 0; // the newest shot of the cell
    int count = 0;
    double latitude = 0; // the mean of the cell's shots
    double longitude = 0;
    GalleryFilter::MapArea area; // the bounds of the cell's shots, 0.002° wider on every side

    // Some six rows and eight columns of cells over a region of this span, never smaller than
    // 0.0005° either way; a pin for each cell that holds shots, in the order its first shot comes.
    // The newest shot is the one with the latest date; of equal dates the first one stays.
    static QList<MapPin> cluster(const QList<MapShot>& shots, double latitudeDelta, double longitudeDelta);

    friend bool operator==(const MapPin&, const MapPin&) = default;
};

} // namespace app
