#pragma once

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QDateTime>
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

// What the filter reads of one shot besides the shot itself: how many of its versions are in the
// vault (or wait for upload), its photo information and its marks (each possibly absent), and its
// camera model name, which is needed (and only worked out) while the filter names models.
struct ShotFacts {
    qsizetype syncedVersions = 0;
    const kit::ShotInfo* info = nullptr;
    const kit::PhotoMark* mark = nullptr;
    std::optional<QString> modelName;
};

// The filter prepared for one pass over the shots: its date range is worked out once, when the
// check is made. A condition that needs a record the shot lacks fails, except the heart condition
// unmarked, which a shot without a mark passes.
class FilterCheck {
public:
    explicit FilterCheck(const GalleryFilter& filter);
    FilterCheck(const GalleryFilter& filter, std::optional<GalleryFilter::DayRange> range);

    bool needsModelName() const { return !m_filter.models.empty(); }
    bool passes(const kit::CameraItem& shot, const ShotFacts& facts) const;

private:
    GalleryFilter m_filter;
    unsigned m_formats = 0;
    bool m_hasRange = false;
    int64_t m_first = 0;
    int64_t m_last = 0;
};

size_t qHash(const GalleryFilter::Days& days, size_t seed = 0) noexcept;
size_t qHash(const GalleryFilter::MapArea& area, size_t seed = 0) noexcept;
size_t qHash(const GalleryFilter::Location& location, size_t seed = 0) noexcept;

} // namespace app
