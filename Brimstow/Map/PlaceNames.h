#pragma once

#include "Brimstow/Map/PlaceIndex.h"
#include "BrimstowKit/Async/AsyncMutex.h"

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace app {

// The names of the places shots were taken at, found offline: the nearest town or city within
// PlaceIndex's bound, from an index built once, off the main thread, on the first look-up. The
// place line's names are remembered by position key for the life of the process; the location
// map's line is looked up every time. A position with no place near it answers none, and nothing
// is remembered for it. Main thread only.
class PlaceNames {
public:
    using Source = std::function<QList<PlaceIndex::Place>()>;

    // The places come from `source`, called once, off the main thread.
    explicit PlaceNames(Source source);
    // The one of the application: the GeoNames cities.
    static PlaceNames& shared();

    // Each coordinate times 10,000, rounded halves away from zero, joined by ",": positions that
    // round to the same ten-thousandths of a degree share a key.
    static QString positionKey(double latitude, double longitude);

    // The place line of the preview's title: "City, State", or the city alone without a state.
    QCoro::Task<std::optional<QString>> placeLine(double latitude, double longitude);
    // The line under the location map: the city with its state and country.
    QCoro::Task<std::optional<QString>> mapLine(double latitude, double longitude);

    // How many times the index was searched; a remembered name spares a search.
    int searches() const { return m_searches; }

private:
    QCoro::Task<std::optional<PlaceIndex::Place>> nearest(double latitude, double longitude);

    Source m_source;
    std::shared_ptr<const PlaceIndex> m_index;
    kit::AsyncMutex m_building;
    QHash<QString, QString> m_placeLines;
    int m_searches = 0;
};

} // namespace app
