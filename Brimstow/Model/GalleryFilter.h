#pragma once

#include "Brimstow/Model/ShownShots.h"

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QDateTime>
#include <QHash>
#include <QHashFunctions>
#include <QString>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace app {

// The conditions the gallery lists shots by. The default value (no condition at all) is the
// filter of every launch; it is never stored.
struct GalleryFilter {
    enum class Format { raw, jpeg, heif, video };
    static constexpr std::array<Format, 4> allFormats {Format::raw, Format::jpeg, Format::heif, Format::video};
    enum class Sync { all, synced, unsynced };
    static constexpr std::array<Sync, 3> allSyncs {Sync::all, Sync::synced, Sync::unsynced};
    enum class Favorite { all, favorites, unmarked };
    static constexpr std::array<Favorite, 3> allFavorites {Favorite::all, Favorite::favorites, Favorite::unmarked};

    // First and last day that pass, each the start of a day in gmtCalendar().
    using DayRange = std::pair<QDateTime, QDateTime>;

    // The capture-day condition; custom carries the two instants the user picked, in either order.
    struct Days {
        enum class Kind { any, lastWeek, thisMonth, thisYear, custom };
        Kind kind = Kind::any;
        QDateTime from; // custom only
        QDateTime to;   // custom only

        static Days custom(QDateTime from, QDateTime to) { return {Kind::custom, std::move(from), std::move(to)}; }

        // None for any. Today is this computer's calendar date: the current instant moved by the
        // system zone's offset from GMT, then cut in gmtCalendar().
        std::optional<DayRange> dateRange() const;
        std::optional<DayRange> dateRange(const QDateTime& now, const QTimeZone& zone) const;

        // The instants of custom compare exactly, not by day.
        friend bool operator==(const Days&, const Days&) = default;
    };

    // South and north bound the latitude, west and east the longitude, all included; an area whose
    // west is greater than its east crosses the 180th meridian.
    struct MapArea {
        double south = 0;
        double north = 0;
        double west = 0;
        double east = 0;

        bool contains(double latitude, double longitude) const;
        friend bool operator==(const MapArea&, const MapArea&) = default;
    };

    struct Location {
        enum class Kind { any, with, without, region };
        Kind kind = Kind::any;
        MapArea area; // region only

        static Location region(MapArea area) { return {Kind::region, area}; }
        friend bool operator==(const Location&, const Location&) = default;
    };

    // A closed range of doubles, both bounds included.
    struct Range {
        double lower = 0;
        double upper = 0;

        bool contains(double value) const { return lower <= value && value <= upper; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    std::set<Format> formats; // every one of them; empty: no condition
    Sync sync = Sync::all;
    Days days;
    std::set<QString> models; // camera model names; empty: any
    Location location;
    std::optional<Range> aperture;
    std::optional<Range> exposure;
    std::optional<Range> iso;
    std::optional<Range> focal;
    std::set<QString> lenses;
    std::set<QString> looks;
    Favorite favorite = Favorite::all;
    int minRating = 0; // 0 or less: no condition

    bool isDefault() const { return *this == GalleryFilter {}; }
    friend bool operator==(const GalleryFilter&, const GalleryFilter&) = default;
};

// The formats a shot counts as: raw with a raw file; heif for a still file whose extension,
// upper-cased, is "HIF" or "HEIF", jpeg for any other still; video with a video file.
std::set<GalleryFilter::Format> itemFormats(const kit::CameraItem& shot);
// The same as bits, 1 << format each.
unsigned formatBits(const kit::CameraItem& shot);

// The model's records the filter reads besides the shots, by item id: the versions in the vault
// or waiting for upload, the photo information and the marks (a shot may have none of each), and
// the paired cameras' names by camera key, which name a shot's camera model when its photo
// information has none. All must outlive the check's use.
struct ShotRecords {
    const QHash<uint64_t, std::set<kit::Version>>& synced;
    const QHash<uint64_t, kit::ShotInfo>& shotInfo;
    const QHash<uint64_t, kit::PhotoMark>& marks;
    const QHash<QString, QString>& cameraNames;
};

// The filter prepared for one pass over the shots: its date range is worked out once, when the
// check is made. A condition that needs a record the shot lacks fails, except the heart condition
// unmarked, which a shot without a mark passes. The conditions on the shot itself go first, and a
// record is looked up only when a condition that is set needs it.
class FilterCheck {
public:
    explicit FilterCheck(const GalleryFilter& filter);
    // With the filter's date range worked out by the caller, for a today of its choosing.
    FilterCheck(const GalleryFilter& filter, std::optional<GalleryFilter::DayRange> range);

    bool passes(const kit::CameraItem& shot, const ShotRecords& records) const;
    // The same with the shot's local time taken beforehand (localTimes, LocalTimes.h).
    bool passes(const kit::CameraItem& shot, int64_t localTime, const ShotRecords& records) const;

    // The conditions the facets count without, one bit each (1 << condition), and the rest; a
    // FieldCheck tells which a shot fails.
    enum Condition : unsigned { days, aperture, exposure, iso, focal, lenses, looks, location, other };

    // The camera model name of a shot: its photo information's, else its paired camera's name.
    static std::optional<QString> modelName(const kit::CameraItem& shot, const kit::ShotInfo* info,
                                            const QHash<QString, QString>& cameraNames);

private:
    friend class FieldCheck;

    bool passesDay(int64_t localTime) const;
    bool passesMark(const kit::PhotoMark& mark) const;
    bool passesSync(uint64_t id, const ShotRecords& records) const;
    bool passesRecords(const kit::CameraItem& shot, const ShotRecords& records) const;
    bool passesLocation(const kit::ShotInfo* info) const;
    bool passesInfo(const kit::CameraItem& shot, const kit::ShotInfo* info, const ShotRecords& records) const;

    GalleryFilter m_filter;
    unsigned m_formats = 0;
    bool m_hasRange = false;
    int64_t m_first = 0;
    int64_t m_last = 0;
    bool m_needsMark = false;
    bool m_needsInfo = false;
};

// The shots of the list that pass, in the list's order; times holds each shot's local time
// (localTimes, LocalTimes.h), position by position, built once per library read, not per call.
ShownShots passingShots(const QList<kit::CameraItem>& shots, const QList<int64_t>& times, const FilterCheck& check,
                        const ShotRecords& records);

size_t qHash(const GalleryFilter::Days& days, size_t seed = 0) noexcept;
size_t qHash(const GalleryFilter::MapArea& area, size_t seed = 0) noexcept;
size_t qHash(const GalleryFilter::Location& location, size_t seed = 0) noexcept;

} // namespace app
