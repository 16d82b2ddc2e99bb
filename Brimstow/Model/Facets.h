#pragma once

#include "Brimstow/Model/ShotStats.h"

#include <QList>
#include <QString>

#include <map>

namespace app {

// The counts beside the choices of the filter panel for the current filter; the model holds none
// while the filter is the default one. months pairs by position with MonthCounts::months.
struct Facets {
    QList<int> months;
    std::map<double, int> aperture;
    std::map<double, int> exposure;
    std::map<double, int> iso;
    std::map<double, int> focal;
    std::map<QString, int> lenses;
    std::map<QString, int> looks;
    QList<ShotStats::Place> places;

    friend bool operator==(const Facets&, const Facets&) = default;
};

} // namespace app
