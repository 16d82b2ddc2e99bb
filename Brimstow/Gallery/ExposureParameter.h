#pragma once

#include "Brimstow/Gallery/FilterConditions.h"
#include "Brimstow/Model/Facets.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/ShotStats.h"

#include <QList>
#include <QtGlobal>

#include <array>
#include <map>
#include <optional>

namespace app {

// One of the four exposure parameters a gallery filter can hold a range of, with where each part
// of the application finds it: the filter's range, the library's statistics and the facets'
// counts of its values, and how its values and its name are written.
struct ExposureParameter {
    // The id of its filter condition ("aperture").
    const char* id;
    // Its name in the "FilterConditions" context, for a range that has no value to write.
    const char* title;
    std::optional<GalleryFilter::Range> GalleryFilter::*range;
    QList<ShotStats::ValueCount> ShotStats::*stats;
    std::map<double, int> Facets::*facets;
    FilterConditions::Format format;
};

// In the order the Display popover's Shooting tab and the filter bar show them.
inline constexpr std::array<ExposureParameter, 4> exposureParameters {{
    {"aperture", QT_TRANSLATE_NOOP("FilterConditions", "Aperture"), &GalleryFilter::aperture, &ShotStats::aperture,
     &Facets::aperture, &FilterConditions::apertureText},
    {"exposure", QT_TRANSLATE_NOOP("FilterConditions", "Shutter"), &GalleryFilter::exposure, &ShotStats::exposure,
     &Facets::exposure, &FilterConditions::shutterText},
    {"iso", QT_TRANSLATE_NOOP("FilterConditions", "ISO"), &GalleryFilter::iso, &ShotStats::iso, &Facets::iso,
     &FilterConditions::isoText},
    {"focal", QT_TRANSLATE_NOOP("FilterConditions", "Focal Length"), &GalleryFilter::focal, &ShotStats::focal,
     &Facets::focal, &FilterConditions::focalText},
}};

} // namespace app
