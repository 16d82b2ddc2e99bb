#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace app {

// The towns and cities of the world, found by position: a grid of one-degree cells, each listing
// the places in it, so that the nearest place to a position is looked for among a few cells only.
// Made once, read from any thread.
class PlaceIndex {
public:
    struct Place {
        QString name;
        QString state; // may be empty
        QString country;
        double latitude = 0;
        double longitude = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    // How far a place may lie from a position and still name it.
    static constexpr double boundKilometres = 40;

    explicit PlaceIndex(QList<Place> places);

    // The GeoNames cities of about 15,000 people or more that libgeonames carries, walked one by
    // one; blocks, so it runs off the main thread.
    static QList<Place> geoNamesCities();

    // The place nearest to a position within the bound; none out at sea or in the wilderness.
    std::optional<Place> nearest(double latitude, double longitude) const;
    qsizetype size() const { return m_places.size(); }

    // The great-circle distance between two positions.
    static double kilometresBetween(double latitude, double longitude, double otherLatitude, double otherLongitude);

private:
    QList<Place> m_places;
    QHash<qint64, std::vector<qsizetype>> m_cells;
};

} // namespace app
