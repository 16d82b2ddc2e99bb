#pragma once

#include "Brimstow/Gallery/Band.h"
#include "Brimstow/Model/Listing.h"

#include "BrimstowKit/Shots/GalleryLayout.h"

#include <QList>
#include <QPointF>

#include <cstdint>

namespace app {

// The header of one day that meets a band: the section's position in the listing and its top.
struct HeaderSlot {
    int section = 0;
    double y = 0;
    friend bool operator==(const HeaderSlot&, const HeaderSlot&) = default;
};

// One tile that meets a band: the shot and the top-left corner of its cell.
struct TileSlot {
    uint64_t id = 0;
    QPointF origin;
    friend bool operator==(const TileSlot&, const TileSlot&) = default;
};

// What the grid builds for a band: the headers, then the tiles, in layout order. The layout is the
// one made of the listing's section counts.
struct GridSlots {
    QList<HeaderSlot> headers;
    QList<TileSlot> tiles;

    static GridSlots in(const kit::GalleryLayout& layout, const Listing& listing, const Band& band);
};

// The ids of the shots whose rows meet the band, in layout order; a band that meets only day
// headers gives none.
QList<uint64_t> shotsIn(const kit::GalleryLayout& layout, const Listing& listing, const Band& band);

} // namespace app
