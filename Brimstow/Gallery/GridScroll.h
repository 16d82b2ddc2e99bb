#pragma once

#include "Brimstow/Gallery/ScrollTracker.h"

#include "BrimstowKit/Shots/GalleryLayout.h"

#include <optional>

namespace app {

// Where the grid scrolls to keep what is at the top of the visible area (content y `offset`) in
// place when the layout changes from `before` to `after`: the same day header, or the same row at
// the same fraction of its tile height. None when there is nothing to keep: no sections, or a grid
// at its top (offset 0 or less). The result is raised to 0.
std::optional<double> keptAnchor(const kit::GalleryLayout& before, const kit::GalleryLayout& after, double offset);

// Where the grid scrolls so that the cell at `position` (in the whole listing) is in view: its top
// when it starts above the visible area, just far enough for its bottom to meet the visible
// bottom when it ends below it. None when it is in view or the position is not in the layout.
std::optional<double> revealed(const kit::GalleryLayout& layout, long long position,
                               const ScrollTracker::Metrics& metrics);

} // namespace app
