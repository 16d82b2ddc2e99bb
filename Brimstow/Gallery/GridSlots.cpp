/*
 * Turns the layout's runs for a band into what the grid shows or into bare shot ids. Both
 * functions walk the runs the same way, and the layout must match the listing, since its section
 * and item numbers index straight into it.
 */
#include "Brimstow/Gallery/GridSlots.h"

namespace app {

GridSlots GridSlots::in(const kit::GalleryLayout& layout, const Listing& listing, const Band& band)
{
    GridSlots built;
    for (const kit::GalleryLayout::Run& run : layout.runs(band.lower, band.upper)) {
        if (run.header)
            built.headers.append(HeaderSlot {run.section, layout.tops()[std::size_t(run.section)]});
        const int first = listing.sections.at(run.section).first;
        // Items count from the section's first shot and the upper bound is excluded, so a run with
        // an empty range adds no tiles.
        for (int i = run.items.lower; i < run.items.upper; ++i) {
            const kit::GalleryLayout::Rect frame = layout.itemFrame(run.section, i);
            built.tiles.append(TileSlot {listing.shown.at(first + i).id, QPointF(frame.x, frame.y)});
        }
    }
    return built;
}

QList<uint64_t> shotsIn(const kit::GalleryLayout& layout, const Listing& listing, const Band& band)
{
    QList<uint64_t> ids;
    for (const kit::GalleryLayout::Run& run : layout.runs(band.lower, band.upper)) {
        const int first = listing.sections.at(run.section).first;
        for (int i = run.items.lower; i < run.items.upper; ++i)
            ids.append(listing.shown.at(first + i).id);
    }
    return ids;
}

} // namespace app
