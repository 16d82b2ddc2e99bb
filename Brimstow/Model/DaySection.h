#pragma once

#include "BrimstowKit/Values/CameraItem.h"

#include <QDateTime>
#include <QList>

namespace app {

// One calendar day of a listing: its shots in display order, counted as photos (no video file)
// and videos.
struct DaySection {
    QDateTime id; // the start of the day in gmtCalendar()
    QList<kit::CameraItem> items;
    int photos = 0;
    int videos = 0;

    friend bool operator==(const DaySection&, const DaySection&) = default;
};

} // namespace app
