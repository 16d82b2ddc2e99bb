/*
 * Decides which shots pass the gallery's filter. A FilterCheck is built from a filter first,
 * turning its formats into a bit mask, its days into two millisecond bounds, and its remaining
 * conditions into flags that tell whether marks or photo information must be read. Each shot then
 * goes through passes, which tests format and day and hands over to passesRecords for mark, sync
 * state and photo information. The check keeps its own copy of the filter, while the records are
 * passed in by reference with each call.
 */
#include "Brimstow/Model/GalleryFilter.h"

#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/Model/ShotStats.h"

#include "BrimstowKit/Values/ContentFile.h"

#include <cmath>

namespace app {

namespace {

unsigned bit(GalleryFilter::Format format)
{
    return 1U << unsigned(format);
}

} // namespace

// Raw, jpeg, heif and video take the bits 1, 2, 4 and 8, so a raw file with a jpeg still gives 3.
// A shot has at most one still file here, so the jpeg and heif bits do not occur together.
unsigned formatBits(const kit::CameraItem& shot)
{
    unsigned mask = 0;
    if (shot.files.count(kit::Version::raw))
        mask |= bit(GalleryFilter::Format::raw);
    if (const auto still = shot.files.find(kit::Version::still); still != shot.files.end()) {
        const QString extension = kit::upperExtension(still->second.path);
        const bool heif = extension == QLatin1String("HIF") || extension == QLatin1String("HEIF");
        mask |= bit(heif ? GalleryFilter::Format::heif : GalleryFilter::Format::jpeg);
    }
    if (shot.files.count(kit::Version::video))
        mask |= bit(GalleryFilter::Format::video);
    return mask;
}

namespace {

// An unset range passes everything, even a missing value; a set range fails a missing value.
bool inRange(const std::optional<GalleryFilter::Range>& range, std::optional<double> value)
{
    return !range || (value && range->contains(*value));
}

// Follows the same rule as inRange for a set of names: empty passes all, otherwise the name must
// be present and in the set.
template<typename Names>
bool named(const Names& names, const std::optional<QString>& name)
{
    return names.empty() || (name && names.count(*name));
}

} // namespace

std::optional<GalleryFilter::DayRange> GalleryFilter::Days::dateRange() const
{
    return dateRange(QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone());
}

std::optional<GalleryFilter::DayRange> GalleryFilter::Days::dateRange(const QDateTime& now, const QTimeZone& zone) const
{
    const GmtCalendar& calendar = gmtCalendar();
    // At 23:30 GMT in a zone two hours ahead, the shifted instant reads 01:30 of the next day, and
    // that day is today.
    const QDateTime today = calendar.startOfDay(now.addSecs(zone.offsetFromUtc(now)));
    switch (kind) {
    case Kind::any:
        return std::nullopt;
    case Kind::lastWeek:
        // Six days back plus today makes seven days, since both ends are included.
        return DayRange {calendar.addingDays(today, -6), today};
    case Kind::thisMonth:
        return DayRange {calendar.startOfMonth(today), today};
    case Kind::thisYear:
        return DayRange {calendar.startOfYear(today), today};
    case Kind::custom: {
        // The two instants are put in order before being cut to days, so the range cannot come out
        // reversed.
        const bool inOrder = from <= to;
        return DayRange {calendar.startOfDay(inOrder ? from : to), calendar.startOfDay(inOrder ? to : from)};
    }
    }
    return std::nullopt;
}

bool GalleryFilter::MapArea::contains(double latitude, double longitude) const
{
    if (latitude < south || latitude > north)
        return false;
    if (west <= east)
        return west <= longitude && longitude <= east;
    // Across the 180th meridian the two bounds are alternatives: with west 170 and east -170,
    // longitudes 175 and -175 pass and 0 fails.
    return longitude >= west || longitude <= east;
}

std::set<GalleryFilter::Format> itemFormats(const kit::CameraItem& shot)
{
    const unsigned mask = formatBits(shot);
    std::set<GalleryFilter::Format> formats;
    for (GalleryFilter::Format format : GalleryFilter::allFormats) {
        if (mask & bit(format))
            formats.insert(format);
    }
    return formats;
}

// Fixes today at the moment of construction, so a check kept past midnight goes on using the old
// day range.
FilterCheck::FilterCheck(const GalleryFilter& filter) : FilterCheck(filter, filter.days.dateRange())
{
}

FilterCheck::FilterCheck(const GalleryFilter& filter, std::optional<GalleryFilter::DayRange> range) : m_filter(filter)
{
    for (GalleryFilter::Format format : filter.formats)
        m_formats |= bit(format);
    if (range) {
        m_hasRange = true;
        m_first = range->first.toMSecsSinceEpoch();
        m_last = range->second.toMSecsSinceEpoch();
    }
    // These two flags must cover each condition tested in passesMark and passesInfo. A new
    // condition left out of them would be skipped whenever it is the one set.
    m_needsMark = filter.favorite != GalleryFilter::Favorite::all || filter.minRating > 0;
    m_needsInfo = !filter.models.empty() || filter.location.kind != GalleryFilter::Location::Kind::any
        || !filter.lenses.empty() || !filter.looks.empty() || filter.aperture || filter.exposure || filter.iso
        || filter.focal;
}

// An empty result means neither the photo information nor the paired cameras give a name; such a
// shot fails any set condition on models.
std::optional<QString> FilterCheck::modelName(const kit::CameraItem& shot, const kit::ShotInfo* info,
                                              const QHash<QString, QString>& cameraNames)
{
    if (info && info->model)
        return info->model;
    const auto camera = cameraNames.constFind(shot.camera);
    if (camera == cameraNames.cend())
        return std::nullopt;
    return *camera;
}

bool FilterCheck::passes(const kit::CameraItem& shot, const ShotRecords& records) const
{
    // The shot must have all the chosen formats, not just one: raw and heif chosen make 5, a raw
    // and jpeg shot has 3, and 3 & 5 is 1, so it fails.
    if (m_formats && (formatBits(shot) & m_formats) != m_formats)
        return false;
    // The local time is worked out here only when a day range is set; the other overload gets it
    // ready-made.
    if (m_hasRange && !passesDay(localMilliseconds(shot)))
        return false;
    return passesRecords(shot, records);
}

bool FilterCheck::passes(const kit::CameraItem& shot, int64_t localTime, const ShotRecords& records) const
{
    if (!passesDay(localTime))
        return false;
    if (m_formats && (formatBits(shot) & m_formats) != m_formats)
        return false;
    return passesRecords(shot, records);
}

bool FilterCheck::passesDay(int64_t localTime) const
{
    if (!m_hasRange)
        return true;
    // The bounds are starts of days, so the shot's time is cut to its day before comparing;
    // otherwise a shot taken at noon on the last day would fail.
    const int64_t day = GmtCalendar::dayStart(localTime);
    return m_first <= day && day <= m_last;
}

bool FilterCheck::passesMark(const kit::PhotoMark& mark) const
{
    // A shot without a mark counts as one with the empty mark: no heart and no stars.
    const GalleryFilter& filter = m_filter;
    if (filter.favorite == GalleryFilter::Favorite::favorites && !mark.favorite)
        return false;
    if (filter.favorite == GalleryFilter::Favorite::unmarked && mark.favorite)
        return false;
    return filter.minRating <= 0 || mark.rating >= filter.minRating;
}

bool FilterCheck::passesSync(uint64_t id, const ShotRecords& records) const
{
    const GalleryFilter& filter = m_filter;
    if (filter.sync == GalleryFilter::Sync::all)
        return true;
    const auto found = records.synced.constFind(id);
    // An entry holding an empty set of versions counts as unsynced, just like no entry.
    const bool synced = found != records.synced.cend() && !found->empty();
    return synced == (filter.sync == GalleryFilter::Sync::synced);
}

bool FilterCheck::passesRecords(const kit::CameraItem& shot, const ShotRecords& records) const
{
    // For a shot without a mark, value() returns a default-made PhotoMark.
    if (m_needsMark && !passesMark(records.marks.value(shot.id)))
        return false;
    if (!passesSync(shot.id, records))
        return false;
    if (!m_needsInfo)
        return true;
    const auto found = records.shotInfo.constFind(shot.id);
    // The pointer leads into the hash itself, so it holds only while the hash stays unchanged
    // during this call.
    return passesInfo(shot, found == records.shotInfo.cend() ? nullptr : &*found, records);
}

bool FilterCheck::passesLocation(const kit::ShotInfo* info) const
{
    const GalleryFilter::Location& location = m_filter.location;
    switch (location.kind) {
    case GalleryFilter::Location::Kind::any:
        return true;
    case GalleryFilter::Location::Kind::with:
        return info && info->validLatitude();
    case GalleryFilter::Location::Kind::without:
        // A shot with no photo information fails both with and without: its place is unknown, not
        // absent.
        return info && !info->validLatitude();
    case GalleryFilter::Location::Kind::region: {
        const std::optional<kit::ShotInfo::Position> position = info ? info->position() : std::nullopt;
        return position && location.area.contains(position->latitude, position->longitude);
    }
    }
    return true;
}

bool FilterCheck::passesInfo(const kit::CameraItem& shot, const kit::ShotInfo* info, const ShotRecords& records) const
{
    const GalleryFilter& filter = m_filter;
    if (!filter.models.empty() && !named(filter.models, modelName(shot, info, records.cameraNames)))
        return false;

    // Tested before the missing-information branch because passesLocation handles a null pointer
    // itself, and that branch does not look at location.
    if (!passesLocation(info))
        return false;

    if (!info) {
        // Without photo information only the conditions on it that are not set pass.
        return filter.lenses.empty() && filter.looks.empty() && !filter.aperture && !filter.exposure && !filter.iso
            && !filter.focal;
    }
    if (!named(filter.lenses, info->lens) || !named(filter.looks, info->look))
        return false;
    const std::optional<double> iso = info->iso ? std::optional<double>(double(*info->iso)) : std::nullopt;
    // The range is compared with the rounded focal length, not the recorded one.
    const std::optional<double> focal = ShotStats::roundedFocal(info->focal);
    return inRange(filter.aperture, info->aperture) && inRange(filter.exposure, info->exposure)
        && inRange(filter.iso, iso) && inRange(filter.focal, focal);
}

ShownShots passingShots(const QList<kit::CameraItem>& shots, const QList<int64_t>& times, const FilterCheck& check,
                        const ShotRecords& records)
{
    // The two lists are paired by position, and this check exists only in builds with assertions
    // on.
    Q_ASSERT(times.size() == shots.size());
    QList<qsizetype> positions;
    for (qsizetype n = 0; n < shots.size(); ++n) {
        if (check.passes(shots.at(n), times.at(n), records))
            positions.append(n);
    }
    return ShownShots(shots, std::move(positions));
}

// The hash covers the same fields that operator== compares, so equal values hash alike; a field
// added to the struct may be left out here, but a hashed field must also be compared.
size_t qHash(const GalleryFilter::Days& days, size_t seed) noexcept
{
    return qHashMulti(seed, int(days.kind), days.from, days.to);
}

size_t qHash(const GalleryFilter::MapArea& area, size_t seed) noexcept
{
    return qHashMulti(seed, area.south, area.north, area.west, area.east);
}

size_t qHash(const GalleryFilter::Location& location, size_t seed) noexcept
{
    return qHashMulti(seed, int(location.kind), location.area);
}

} // namespace app
