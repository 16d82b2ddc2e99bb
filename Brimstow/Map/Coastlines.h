#pragma once

#include "Brimstow/Map/WebMercator.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector2D>

#include <vector>

namespace app {

// The world's coastlines that the build packs from the GSHHG data and ships with the program, the
// map's base while no tile has come (or none can come: no network). Read once, from any thread.
class Coastlines {
public:
    // The shore as pairs of points, each pair one stretch of line, in world pixels at zoom 0
    // (Web Mercator, 256 pixels across); empty when the file is missing or malformed.
    static const std::vector<QVector2D>& stretches();

    // The same from a packed file's bytes, for the tests.
    static std::vector<QVector2D> stretchesOf(const QByteArray& packed);

    static const QColor sea;
    static const QColor shore;
    // A tile of the base: the sea with the coastlines that cross the tile drawn over it; the
    // column wrapped into the world. Drawn with the raster engine, so any renderer shows it.
    static QImage tile(TileKey key);
};

} // namespace app
