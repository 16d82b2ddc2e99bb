#pragma once

#include <QDateTime>

namespace app {

// One calendar day of a listing: a run of count shots of the listing's shown list from position
// first (Listing::items), counted as photos (no video file) and videos. The shots stay in the
// listing once instead of being copied into each section.
struct DaySection {
    QDateTime id; // the start of the day in gmtCalendar()
    int first = 0;
    int count = 0;
    int photos = 0;
    int videos = 0;

    friend bool operator==(const DaySection&, const DaySection&) = default;
};

} // namespace app
