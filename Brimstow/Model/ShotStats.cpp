#include "Brimstow/Model/ShotStats.h"

#include "Brimstow/Model/Rankings.h"

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace app {

namespace {

void count(std::map<double, int>& counts, std::optional<double> value)
{
    if (value)
        ++counts[*value];
}

void count(QHash<QString, int>& counts, const std::optional<QString>& name)
{
    if (name)
        ++counts[*name];
}

QList<ShotStats::ValueCount> listed(const std::map<double, int>& counts)
{
    QList<ShotStats::ValueCount> list;
    list.reserve(qsizetype(counts.size()));
    for (const auto& [value, number] : counts)
        list.append({value, number});
    return list;
}

} // namespace

ShotStats ShotStats::of(const QList<kit::ShotInfo>& infos)
{
    std::map<double, int> aperture, exposure, iso, focal;
    ShotStats stats;
    PlaceSet places;
    for (const kit::ShotInfo& info : infos) {
        count(aperture, info.aperture);
        count(exposure, info.exposure);
        count(iso, info.iso ? std::optional<double>(double(*info.iso)) : std::nullopt);
        count(focal, info.focal);
        count(stats.lensCounts, info.lens);
        count(stats.lookCounts, info.look);
        places.add(info);
    }
    stats.places = places.places();
    stats.aperture = listed(aperture);
    stats.exposure = listed(exposure);
    stats.iso = listed(iso);
    stats.focal = listed(focal);
    stats.lenses = rankedNames(stats.lensCounts);
    stats.looks = rankedNames(stats.lookCounts);
    return stats;
}

void ShotStats::PlaceSet::add(const kit::ShotInfo& info)
{
    // The places that come first by (latitude, longitude) are kept, so that the same shots keep the
    // same places in the same order whatever order they are given in.
    if (!info.latitude || !info.longitude || !std::isfinite(*info.latitude) || !std::isfinite(*info.longitude))
        return;
    const std::pair<double, double> place(roundedCoordinate(*info.latitude), roundedCoordinate(*info.longitude));
    if (m_places.size() == size_t(maxPlaces) && !(place < *m_places.rbegin()))
        return;
    m_places.insert(place);
    if (m_places.size() > size_t(maxPlaces))
        m_places.erase(std::prev(m_places.end()));
}

QList<ShotStats::Place> ShotStats::PlaceSet::places() const
{
    QList<Place> places;
    places.reserve(qsizetype(m_places.size()));
    for (const auto& [latitude, longitude] : m_places)
        places.append({latitude, longitude});
    return places;
}

double ShotStats::roundedCoordinate(double degrees)
{
    return std::round(degrees * 100) / 100;
}

size_t qHash(const ShotStats::Place& place, size_t seed) noexcept
{
    return qHashMulti(seed, place.latitude, place.longitude);
}

} // namespace app
