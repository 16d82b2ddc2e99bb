#pragma once

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace app {

// The Gregorian calendar in the zone "GMT" in which every day, month and year of the gallery is
// reckoned. Shots carry the camera's wall-clock time read as if it were GMT, so days cut here are
// the days the camera's clock showed, whatever this computer's own zone is. Every result is an
// instant in kit::gmtTimeZone(). Made once on first use (safely against concurrent first use) and
// only read afterwards.
class GmtCalendar {
public:
    static constexpr int64_t dayMilliseconds = 86'400'000;
    // The times the gallery shows as dates: from 1 January 1970 up to, not including, 1 January
    // 10000. A camera's clock is a raw 64-bit value, so a damaged listing may carry any time.
    static constexpr int64_t firstShown = 0;
    static constexpr int64_t endShown = 253'402'300'800'000;
    static bool isShown(int64_t milliseconds) { return firstShown <= milliseconds && milliseconds < endShown; }
    // A time outside the shown range as the nearest time within it.
    static int64_t shown(int64_t milliseconds) { return std::clamp(milliseconds, firstShown, endShown - 1); }

    QDateTime startOfDay(const QDateTime& instant) const;
    QDateTime startOfMonth(const QDateTime& instant) const;
    QDateTime startOfYear(const QDateTime& instant) const;
    // Calendar arithmetic that crosses month and year ends.
    QDateTime addingDays(const QDateTime& instant, int days) const;
    QDateTime addingMonths(const QDateTime& instant, int months) const;
    // The month that holds the instant: its first instant and the first instant of the next.
    std::pair<QDateTime, QDateTime> monthInterval(const QDateTime& instant) const;

    // The same on milliseconds since 1970 (a shot's local time), without building dates. The day
    // of a time outside the shown range is that of the nearest shown time.
    static int64_t dayStart(int64_t milliseconds);
    QDateTime instant(int64_t milliseconds) const;

private:
    GmtCalendar() = default;
    friend const GmtCalendar& gmtCalendar();
};

const GmtCalendar& gmtCalendar();

} // namespace app
