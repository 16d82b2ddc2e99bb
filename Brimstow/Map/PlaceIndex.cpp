/*
 * Finds the known place nearest to a coordinate within a fixed bound, without measuring the
 * distance to all of them. The constructor sorts the places' numbers into cells of one degree, and
 * nearest() measures only those in cells the bound can reach. geoNamesCities() reads the library's
 * cities into a list the constructor takes.
 */
#include "Brimstow/Map/PlaceIndex.h"

#include "BrimstowKit/Base/ThreadRules.h"

// GIO, which the library's header includes, names a field `signals`, a word Qt defines.
#pragma push_macro("signals")
#undef signals
#include <geonames.h>
#pragma pop_macro("signals")

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double earthKilometres = 6371.0088; // the mean radius
constexpr double kilometresPerDegree = earthKilometres * std::numbers::pi / 180;

int cellRow(double latitude)
{
    // The pole itself, at 90, joins row 89.
    return std::clamp(int(std::floor(latitude)), -90, 89);
}

int cellColumn(double longitude)
{
    const int column = int(std::floor(longitude));
    // Wraps around the globe: 180 becomes -180, and -181 becomes 179. The second remainder is
    // needed because % keeps the sign of a negative number.
    return ((column + 180) % 360 + 360) % 360 - 180;
}

qint64 cellKey(int row, int column)
{
    // Through uint32_t first, or a negative column would fill the upper half with ones and
    // overwrite the row.
    return qint64(uint64_t(uint32_t(column)) | (uint64_t(uint32_t(row)) << 32));
}

QString text(const gchar* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

PlaceIndex::PlaceIndex(QList<Place> places) : m_places(std::move(places))
{
    for (qsizetype number = 0; number < m_places.size(); ++number) {
        const Place& place = m_places.at(number);
        m_cells[cellKey(cellRow(place.latitude), cellColumn(place.longitude))].push_back(number);
    }
}

QList<PlaceIndex::Place> PlaceIndex::geoNamesCities()
{
    kit::assertMayBlock();
    QList<Place> places;
    const gint count = geonames_get_n_cities();
    places.reserve(count);
    for (gint index = 0; index < count; ++index) {
        GeonamesCity* city = geonames_get_city(index);
        if (!city)
            continue;
        places.append({text(geonames_city_get_name(city)), text(geonames_city_get_state(city)),
                       text(geonames_city_get_country(city)), geonames_city_get_latitude(city),
                       geonames_city_get_longitude(city)});
        // The strings were copied by text(), so the city can go now.
        geonames_city_free(city);
    }
    return places;
}

double PlaceIndex::kilometresBetween(double latitude, double longitude, double otherLatitude, double otherLongitude)
{
    const double radians = std::numbers::pi / 180;
    const double dLatitude = (otherLatitude - latitude) * radians;
    const double dLongitude = (otherLongitude - longitude) * radians;
    // The haversine formula, which stays accurate for places close together.
    const double a = std::pow(std::sin(dLatitude / 2), 2)
        + std::cos(latitude * radians) * std::cos(otherLatitude * radians) * std::pow(std::sin(dLongitude / 2), 2);
    // Rounding can take the root just above 1 for opposite points, where asin would give NaN.
    return 2 * earthKilometres * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<PlaceIndex::Place> PlaceIndex::nearest(double latitude, double longitude) const
{
    // The cells the bound reaches: rows of a degree of latitude, columns wider nearer the poles.
    const int rows = int(std::ceil(boundKilometres / kilometresPerDegree));
    // Taken at the reached latitude nearest the pole, where a degree of longitude is shortest: at
    // 60 with one row, cos 61 makes it about 54 km instead of 111. The cap at 89 keeps the divisor
    // above zero.
    const double shrink = std::cos(std::min(89.0, std::abs(latitude) + rows) * std::numbers::pi / 180);
    const int columns = std::min(180, int(std::ceil(boundKilometres / (kilometresPerDegree * shrink))));
    const int row = cellRow(latitude);
    const int column = cellColumn(longitude);
    std::optional<qsizetype> best;
    double bestDistance = boundKilometres;
    for (int r = std::max(-90, row - rows); r <= std::min(89, row + rows); ++r) {
        for (int c = column - columns; c <= column + columns; ++c) {
            // The column is wrapped, so places across the 180th meridian are found too.
            const auto cell = m_cells.constFind(cellKey(r, cellColumn(c)));
            if (cell == m_cells.cend())
                continue;
            for (qsizetype number : *cell) {
                const Place& place = m_places.at(number);
                const double distance = kilometresBetween(latitude, longitude, place.latitude, place.longitude);
                // A place exactly at the bound counts, and of equally distant ones the last
                // visited wins.
                if (distance <= bestDistance) {
                    bestDistance = distance;
                    best = number;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    return m_places.at(*best);
}

} // namespace app
