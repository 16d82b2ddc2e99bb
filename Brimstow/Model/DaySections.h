#pragma once

#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/MonthCounts.h"

#include "BrimstowKit/Values/CameraItem.h"

#include <QList>

#include <cstdint>

namespace app {

// The listing of shots given in display order: the shots unchanged, their positions, and a
// section wherever the local capture day (in gmtCalendar()) differs from the previous shot's.
// Only the last section is compared, so a day that returns opens a second section. A time outside
// the calendar's shown range falls on the nearest day within it (GmtCalendar::dayStart).
Listing buildDaySections(const ShownShots& shots);
// The same with the local times of the list the shots are positions of (localTimes, LocalTimes.h).
Listing buildDaySections(const ShownShots& shots, const QList<int64_t>& times);
Listing buildDaySections(const QList<kit::CameraItem>& shots);

// Shots per month of local capture time over shots in any order, from the earliest shot's month
// to the latest's with the months between. Shots whose time lies outside the calendar's shown range
// (GmtCalendar::isShown) are left out, so a damaged time cannot stretch the list. A month interval is worked out only when a shot falls
// outside the one found last, so shots sorted by date cost one calendar step per month.
MonthCounts countMonths(const QList<kit::CameraItem>& shots);
// The same over the shots' local times (localTimes, LocalTimes.h).
MonthCounts countMonths(const QList<int64_t>& times);

} // namespace app
