#pragma once

#include "Brimstow/Model/DaySection.h"
#include "Brimstow/Model/ShownShots.h"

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
    ShownShots shown;
    QHash<uint64_t, int> index;
    QList<DaySection> sections;
    QHash<QDateTime, int> sectionIndex;

    // The same listing over another list of as many shots, each position holding a shot of the same
    // id, local day and kind (ShownShots::rebound).
    Listing rebound(QList<kit::CameraItem> shots) const
    {
        Listing listing = *this;
        listing.shown = shown.rebound(std::move(shots));
        return listing;
    }

    // The section's shots in display order.
    ShownShots items(const DaySection& section) const { return shown.mid(section.first, section.count); }

    friend bool operator==(const Listing&, const Listing&) = default;
};

} // namespace app
