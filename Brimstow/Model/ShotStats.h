#pragma once

#include "BrimstowKit/Values/ShotInfo.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <set>
#include <utility>

namespace app {

// Statistics of the whole library's photo information.
struct ShotStats {
    struct ValueCount {
        double value = 0;
        int count = 0;
        friend bool operator==(const ValueCount&, const ValueCount&) = default;
    };
    // A location rounded to two decimal places of a degree.
    struct Place {
        double latitude = 0;
        double longitude = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };
    static constexpr int maxPlaces = 500;

    // The places of some photo information, gathered one at a time.
    class PlaceSet {
    public:
        void add(const kit::ShotInfo& info);
        QList<Place> places() const;

    private:
        std::set<std::pair<double, double>> m_places;
    };

    QList<ValueCount> aperture; // each ascending by value
    QList<ValueCount> exposure;
    QList<ValueCount> iso;
    QList<ValueCount> focal; // rounded to whole millimetres
    QStringList lenses;      // largest count first, equal counts by name in byte order
    QHash<QString, int> lensCounts;
    QStringList looks; // the same
    QHash<QString, int> lookCounts;
    // Distinct, ascending by latitude then longitude; of more, the first maxPlaces in that order.
    // Coordinates that are not finite numbers give no place.
    QList<Place> places;

    // From the photo information of every shot, by shot.
    static ShotStats of(const QHash<uint64_t, kit::ShotInfo>& infos);
    // A coordinate rounded to two decimal places, halves away from zero.
    static double roundedCoordinate(double degrees);
    // A focal length as the statistics, facets and filter count it: whole millimetres, halves away
    // from zero; none for a length under half a millimetre, which names no lens.
    static std::optional<double> roundedFocal(std::optional<double> millimetres);

    friend bool operator==(const ShotStats&, const ShotStats&) = default;
};

size_t qHash(const ShotStats::Place& place, size_t seed = 0) noexcept;

} // namespace app
