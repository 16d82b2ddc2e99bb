#pragma once

#include <algorithm>
#include <cmath>

namespace app {

// A range of the grid's content y coordinates, from lower to upper.
struct Band {
    double lower = 0;
    double upper = 0;

    friend bool operator==(const Band&, const Band&) = default;

    // The headers and tiles built as views: the visible rectangle (top to bottom) and its own
    // height above and below, widened to whole steps of at least 200 points, so that ordinary
    // scrolling changes it only when it crosses a step boundary.
    static Band render(double top, double bottom)
    {
        const double height = bottom - top;
        const double step = std::max(200.0, height * 0.5);
        return Band {step * std::floor((top - height) / step), step * std::ceil((bottom + height) / step)};
    }

    // What is on screen in 16-point steps: from the top of the area below the inset (offset) to
    // the bottom of the visible rectangle.
    static Band seen(double offset, double bottom)
    {
        return Band {16 * std::floor(offset / 16), 16 * std::ceil(bottom / 16)};
    }

    // The headers and tiles drawn of those built: the visible rectangle from the top edge of the
    // viewport (under the inset too) to its bottom, widened by a margin and to 16-point steps, so
    // that a view at the edge is drawn before it moves in and the band changes as seldom as seen.
    static Band drawn(double top, double bottom)
    {
        constexpr double margin = 32;
        return Band {16 * std::floor((top - margin) / 16), 16 * std::ceil((bottom + margin) / 16)};
    }
};

} // namespace app
