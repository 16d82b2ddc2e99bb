/*
 * Cuts instants into days, months and years by first moving them to GMT, taking the date there and
 * building midnight of the wanted date. The millisecond path does the same by plain arithmetic.
 */
#include "Brimstow/Model/GmtCalendar.h"

#include "BrimstowKit/Values/CameraItem.h"

#include <QDate>
#include <QTime>

namespace app {

namespace {

QDateTime atStartOf(QDate date)
{
    return QDateTime(date, QTime(0, 0), kit::gmtTimeZone());
}

QDate gmtDate(const QDateTime& instant)
{
    return instant.toTimeZone(kit::gmtTimeZone()).date();
}

} // namespace

QDateTime GmtCalendar::startOfDay(const QDateTime& instant) const
{
    return atStartOf(gmtDate(instant));
}

QDateTime GmtCalendar::startOfMonth(const QDateTime& instant) const
{
    const QDate date = gmtDate(instant);
    return atStartOf(QDate(date.year(), date.month(), 1));
}

QDateTime GmtCalendar::startOfYear(const QDateTime& instant) const
{
    return atStartOf(QDate(gmtDate(instant).year(), 1, 1));
}

QDateTime GmtCalendar::addingDays(const QDateTime& instant, int days) const
{
    return instant.toTimeZone(kit::gmtTimeZone()).addDays(days);
}

QDateTime GmtCalendar::addingMonths(const QDateTime& instant, int months) const
{
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February.
    return instant.toTimeZone(kit::gmtTimeZone()).addMonths(months);
}

std::pair<QDateTime, QDateTime> GmtCalendar::monthInterval(const QDateTime& instant) const
{
    const QDateTime start = startOfMonth(instant);
    return {start, start.addMonths(1)};
}

int64_t GmtCalendar::dayStart(int64_t milliseconds)
{
    const int64_t time = shown(milliseconds);
    // Clamping first keeps the time at zero or above, where the remainder rounds down: 90,000,000
    // less 3,600,000 gives 86,400,000. A negative time would round up instead.
    return time - time % dayMilliseconds;
}

QDateTime GmtCalendar::instant(int64_t milliseconds) const
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, kit::gmtTimeZone());
}

const GmtCalendar& gmtCalendar()
{
    static const GmtCalendar calendar;
    return calendar;
}

} // namespace app
