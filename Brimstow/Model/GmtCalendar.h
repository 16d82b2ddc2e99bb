#pragma once

#include <QDateTime>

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

    QDateTime startOfDay(const QDateTime& instant) const;
    QDateTime startOfMonth(const QDateTime& instant) const;
    QDateTime startOfYear(const QDateTime& instant) const;
    // Calendar arithmetic that crosses month and year ends.
    QDateTime addingDays(const QDateTime& instant, int days) const;
    QDateTime addingMonths(const QDateTime& instant, int months) const;
    // The month that holds the instant: its first instant and the first instant of the next.
    std::pair<QDateTime, QDateTime> monthInterval(const QDateTime& instant) const;

    // The same on milliseconds since 1970 (a shot's local time), without building dates.
    static int64_t dayStart(int64_t milliseconds);
    QDateTime instant(int64_t milliseconds) const;

private:
    GmtCalendar() = default;
    friend const GmtCalendar& gmtCalendar();
};

const GmtCalendar& gmtCalendar();

} // namespace app
