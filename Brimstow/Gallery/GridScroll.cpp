/*
 * Computes scroll offsets from layouts alone and moves nothing itself; an empty result tells the
 * caller to leave the offset as it is.
 */
#include "Brimstow/Gallery/GridScroll.h"

#include <algorithm>

namespace app {

std::optional<double> keptAnchor(const kit::GalleryLayout& before, const kit::GalleryLayout& after, double offset)
{
    if (offset <= 0)
        return std::nullopt;
    const std::optional<kit::GalleryLayout::Anchor> anchor = before.anchor(offset);
    if (!anchor)
        return std::nullopt;
    const auto s = std::size_t(anchor->section);
    // A header keeps its distance to the section's top, so the offset moves by as much as that top
    // did.
    if (anchor->header)
        return std::max(0.0, offset + after.tops()[s] - before.tops()[s]);
    const kit::GalleryLayout::Rect a = before.itemFrame(anchor->section, anchor->item);
    const kit::GalleryLayout::Rect b = after.itemFrame(anchor->section, anchor->item);
    // An offset of 125 in a tile at 100 that is 50 high is halfway down; if the tile moves to 200
    // and becomes 80 high, the result is 240. The divisor is at least 1, so a flat tile can't
    // divide by zero.
    return std::max(0.0, b.y + (offset - a.y) * b.height / std::max(1.0, a.height));
}

std::optional<double> revealed(const kit::GalleryLayout& layout, long long position,
                               const ScrollTracker::Metrics& metrics)
{
    const std::optional<kit::GalleryLayout::Position> found = layout.locate(position);
    if (!found)
        return std::nullopt;
    const kit::GalleryLayout::Rect r = layout.itemFrame(found->section, found->item);
    if (metrics.offset > r.y)
        return std::max(0.0, r.y);
    if (r.y + r.height > metrics.offset + metrics.height)
        return std::max(0.0, r.y + r.height - metrics.height);
    return std::nullopt;
}

} // namespace app
