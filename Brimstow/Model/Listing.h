#pragma once

#include "Brimstow/Model/DaySection.h"

#include "BrimstowKit/Values/CameraItem.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <cstdint>

namespace app {

// The prepared content of one scope's grid (made by buildDaySections). The sections are runs of
// consecutive shown shots of one local capture day, a new one wherever the day changes, so a day
// that returns after another opens a second section with the same id; their items joined give
// shown. index and sectionIndex keep the first position of a repeated id. The listing of no shots
// has all four empty.
struct Listing {
    QList<kit::CameraItem> shown;
    QHash<uint64_t, int> index;
    QList<DaySection> sections;
    QHash<QDateTime, int> sectionIndex;

    friend bool operator==(const Listing&, const Listing&) = default;
};

} // namespace app
