/*
 * Cuts a list of shots into day sections and counts shots per month, both on local times held as
 * milliseconds since the epoch. The listing overloads meet in sectioned, which walks the shown
 * shots once and differs between callers by where a position's local time comes from. The month
 * overloads meet in the one that takes bare times. Both rely on gmtCalendar() for day and month
 * borders.
 */
#include "Brimstow/Model/DaySections.h"

#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/LocalTimes.h"

#include <QHash>

#include <map>

namespace app {

Listing buildDaySections(const QList<kit::CameraItem>& shots)
{
    return buildDaySections(ShownShots(shots));
}

namespace {

// The listing with the local time of the shot shown at each position taken from timeOf.
template<typename TimeOf>
Listing sectioned(const ShownShots& shots, TimeOf timeOf)
{
    const GmtCalendar& calendar = gmtCalendar();
    Listing listing;
    listing.shown = shots;
    listing.index.reserve(shots.size());
    // Inserted from the back, so that the first position of a repeated id is the one that stays.
    for (qsizetype position = shots.size() - 1; position >= 0; --position)
        listing.index.insert(shots.at(position).id, int(position));
    int64_t lastDay = 0;
    for (qsizetype position = 0; position < shots.size(); ++position) {
        const kit::CameraItem& shot = shots.at(position);
        const int64_t day = GmtCalendar::dayStart(timeOf(position));
        // The test for no sections has to stand beside the day comparison: lastDay starts at 0,
        // itself the start of a day (1 January 1970), so a first shot of that day would otherwise
        // reach last() on an empty list.
        if (listing.sections.isEmpty() || day != lastDay) {
            listing.sections.append(DaySection {calendar.instant(day), int(position), 0, 0, 0});
            lastDay = day;
        }
        DaySection& section = listing.sections.last();
        ++section.count;
        ++(shot.files.count(kit::Version::video) ? section.videos : section.photos);
    }
    // Backwards again, so a day that opened two sections is looked up at its first one.
    for (qsizetype position = listing.sections.size() - 1; position >= 0; --position)
        listing.sectionIndex.insert(listing.sections.at(position).id, int(position));
    return listing;
}

} // namespace

Listing buildDaySections(const ShownShots& shots)
{
    return sectioned(shots, [&shots](qsizetype position) { return localMilliseconds(shots.at(position)); });
}

Listing buildDaySections(const ShownShots& shots, const QList<int64_t>& times)
{
    const QList<qsizetype>& positions = shots.positions();
    // The times belong to the full list, not the shown one: with positions {2, 5}, shown position
    // 1 reads times.at(5).
    return sectioned(shots, [&](qsizetype position) { return times.at(positions.at(position)); });
}

MonthCounts countMonths(const QList<kit::CameraItem>& shots)
{
    return countMonths(localTimes(shots));
}

MonthCounts countMonths(const QList<int64_t>& times)
{
    const GmtCalendar& calendar = gmtCalendar();
    std::map<int64_t, int> table;
    bool remembered = false;
    int64_t start = 0;
    int64_t end = 0;
    for (const int64_t date : times) {
        if (!GmtCalendar::isShown(date))
            continue;
        // The interval is half open: a time equal to end belongs to the next month and causes a
        // new lookup.
        if (!remembered || date < start || date >= end) {
            const auto [first, next] = calendar.monthInterval(calendar.instant(date));
            start = first.toMSecsSinceEpoch();
            end = next.toMSecsSinceEpoch();
            remembered = true;
        }
        ++table[start];
    }
    MonthCounts result;
    // Without any counted time there is no first or last key to read below.
    if (table.empty())
        return result;
    const int64_t last = table.rbegin()->first;
    // The map is sorted, so its ends are the earliest and latest months. With 3 shots in January
    // and 1 in March, the steps yield the counts 3, 0, 1.
    for (QDateTime month = calendar.instant(table.begin()->first); month.toMSecsSinceEpoch() <= last;
         month = calendar.addingMonths(month, 1)) {
        const auto found = table.find(month.toMSecsSinceEpoch());
        result.months.append(month);
        result.counts.append(found == table.end() ? 0 : found->second);
    }
    return result;
}

} // namespace app
