/*
 * Works out from the layout and scroll offset which day label floats and how far it is pushed.
 */
#include "Brimstow/Gallery/FloatingDay.h"

#include <algorithm>

namespace app {

double FloatingDay::opacity() const
{
    return std::max(0.0, 1 + push * 0.125);
}

std::optional<FloatingDay> FloatingDay::at(const kit::GalleryLayout& layout, int sections, double offset)
{
    if (offset <= 0.5 || sections == 0 || std::size_t(sections) != layout.counts().size())
        return std::nullopt;
    FloatingDay day {layout.section(offset - 0.5), 0};
    // With the next top at 1000, offset 957 and header 47, the push is -4 and the opacity 0.5.
    if (day.section + 1 < sections)
        day.push = std::min(0.0, layout.tops()[std::size_t(day.section + 1)] - offset - layout.headerHeight());
    return day;
}

} // namespace app
