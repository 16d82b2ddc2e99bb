#pragma once

#include <QDateTime>

#include <cstdint>

namespace app {

// One point of the map page: a shot that passes the filter and has both coordinates.
struct MapShot {
    uint64_t id = 0;
    QDateTime date; // the shot's local date
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const MapShot&, const MapShot&) = default;
};

} // namespace app
