#pragma once

#include "BrimstowKit/Shots/GalleryLayout.h"

#include <optional>

namespace app {

// The day whose label floats at the top of a scrolled grid: the section at the top of the visible
// area, and how far the next day's header, arriving below it, pushes it up (zero or negative).
struct FloatingDay {
    int section = 0;
    double push = 0;

    // Opaque unpushed, transparent once pushed up by 8 points or more.
    double opacity() const;

    // None at the grid's top (offset at most half a point), with no sections, or while the layout
    // was made for another number of sections than the listing holds.
    static std::optional<FloatingDay> at(const kit::GalleryLayout& layout, int sections, double offset);

    friend bool operator==(const FloatingDay&, const FloatingDay&) = default;
};

} // namespace app
