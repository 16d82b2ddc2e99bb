#include "Brimstow/Model/ShotStats.h"

#include "Brimstow/Model/Rankings.h"

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace app {

namespace {

// A counter keyed by value. Photo information comes in runs of equal values (a burst, one lens for
// a while), so the entry of the last value is kept at hand and most counts need no search.
class ValueCounts {
public:
    void add(double value)
    {
        // Not a number is never equal to the last value, and goes through the map as before.
        if (m_last == m_counts.end() || !(m_last->first == value))
            m_last = m_counts.try_emplace(value, 0).first;
        ++m_last->second;
    }
    QList<ShotStats::ValueCount> listed() const
    {
        QList<ShotStats::ValueCount> list;
        list.reserve(qsizetype(m_counts.size()));
        for (const auto& [value, number] : m_counts)
            list.append({value, number});
        return list;
    }

private:
    std::map<double, int> m_counts;
    std::map<double, int>::iterator m_last = m_counts.end();
};

// A counter keyed by name, with the last name's count at hand as above. The pointer stays valid
// until the next insertion, which replaces it.
class NameCounts {
public:
    explicit NameCounts(QHash<QString, int>& counts) : m_counts(counts) {}
    void add(const std::optional<QString>& name)
    {
        if (!name)
            return;
        if (!m_last || m_lastName != *name) {
            m_last = &m_counts[*name];
            m_lastName = *name;
        }
        ++*m_last;
    }

private:
    QHash<QString, int>& m_counts;
    QString m_lastName;
    int* m_last = nullptr;
};

template<typename Infos>
ShotStats gather(const Infos& infos)
{
    ValueCounts aperture, exposure, iso, focal;
    ShotStats stats;
    NameCounts lenses(stats.lensCounts);
    NameCounts looks(stats.lookCounts);
    ShotStats::PlaceSet places;
    for (const kit::ShotInfo& info : infos) {
        if (info.aperture)
            aperture.add(*info.aperture);
        if (info.exposure)
            exposure.add(*info.exposure);
        if (info.iso)
            iso.add(double(*info.iso));
        if (const std::optional<double> rounded = ShotStats::roundedFocal(info.focal))
            focal.add(*rounded);
        lenses.add(info.lens);
        looks.add(info.look);
        places.add(info);
    }
    stats.places = places.places();
    stats.aperture = aperture.listed();
    stats.exposure = exposure.listed();
    stats.iso = iso.listed();
    stats.focal = focal.listed();
    stats.lenses = rankedNames(stats.lensCounts);
    stats.looks = rankedNames(stats.lookCounts);
    return stats;
}

} // namespace

ShotStats ShotStats::of(const QHash<uint64_t, kit::ShotInfo>& infos)
{
    return gather(infos);
}

void ShotStats::PlaceSet::add(const kit::ShotInfo& info)
{
    // The places that come first by (latitude, longitude) are kept, so that the same shots keep the
    // same places in the same order whatever order they are given in.
    const std::optional<kit::ShotInfo::Position> position = info.position();
    if (!position)
        return;
    const std::pair<double, double> place(roundedCoordinate(position->latitude),
                                          roundedCoordinate(position->longitude));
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

std::optional<double> ShotStats::roundedFocal(std::optional<double> millimetres)
{
    if (!millimetres)
        return std::nullopt;
    const double rounded = std::round(*millimetres);
    return rounded == 0 ? std::nullopt : std::optional<double>(rounded);
}

size_t qHash(const ShotStats::Place& place, size_t seed) noexcept
{
    return qHashMulti(seed, place.latitude, place.longitude);
}

} // namespace app
