#pragma once

#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/MarkColumn.h"
#include "Brimstow/Model/ShotStats.h"

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace app {

// What the filter and the facets read of each shot, position by position with a list of shots, in
// one compact row per shot: a filter change reads the rows in order instead of looking each
// shot's photo information up by id. Names and values are numbered: a shot's camera model, lens
// and look are indexes into names(), its aperture, exposure, ISO speed and rounded focal length
// indexes into the distinct values of each, and its rounded place the rank of that place among
// all, ascending; so a condition becomes one flag per name or value, a facet one count per name
// or value. The statistics of the photo information and the library's camera models are made with
// it. Made off the main thread only (blocking, as long as the library is large), with a library
// read and with new photo information, or when the photo information, the shots or the paired
// cameras' names have been replaced since (isFor).
class ShotFields {
public:
    static constexpr int32_t none = -1;
    enum Number { aperture, exposure, iso, focal };
    static constexpr int numbers = 4;

    struct Row {
        uint64_t id = 0;
        double latitude = 0;
        double longitude = 0;
        int32_t model = none;
        int32_t lens = none;
        int32_t look = none;
        std::array<int32_t, numbers> number {none, none, none, none}; // not a number: none
        int32_t place = none;                                         // a position on the globe only
        uint8_t formats = 0;                                          // the bits of formatBits()
        bool hasInfo = false;
        bool hasLatitude = false; // a latitude on the globe
        bool hasPosition = false; // both coordinates on the globe
    };

    static std::shared_ptr<const ShotFields> of(const QList<kit::CameraItem>& shots,
                                                const QHash<uint64_t, kit::ShotInfo>& shotInfo,
                                                const QHash<QString, QString>& cameraNames);

    // This table for another list of the same shots in the same positions, each with the same
    // camera and the same versions' formats as the table read: for a reload that changed only
    // what the table does not read (a download's vault paths), without making it again.
    std::shared_ptr<const ShotFields> rebound(const QList<kit::CameraItem>& shots) const;
    // Whether a shot gives the same row as another: the same id, camera and formats.
    static bool sameRow(const kit::CameraItem& a, const kit::CameraItem& b);

    // Made from these very values: the same list and map (shared, not merely equal) and equal names.
    bool isFor(const QList<kit::CameraItem>& shots, const QHash<uint64_t, kit::ShotInfo>& shotInfo,
               const QHash<QString, QString>& cameraNames) const;

    const std::vector<Row>& rows() const { return m_rows; }
    const QList<QString>& names() const { return m_names; }
    const std::vector<double>& values(Number number) const { return m_values[number]; }
    const std::vector<ShotStats::Place>& places() const { return m_places; }
    // Of every value of the photo information, whatever the shots.
    const ShotStats& stats() const { return m_stats; }
    // The shots' camera models, each once, in byte order.
    const QStringList& models() const { return m_models; }

private:
    QList<kit::CameraItem> m_shots;
    QHash<uint64_t, kit::ShotInfo> m_shotInfo;
    QHash<QString, QString> m_cameraNames;
    std::vector<Row> m_rows;
    QList<QString> m_names;
    std::array<std::vector<double>, numbers> m_values;
    std::vector<ShotStats::Place> m_places;
    ShotStats m_stats;
    QStringList m_models;
};

// A filter check prepared for one table of fields: each name and range condition becomes one
// flag per name or value of the table. Gives what FilterCheck would give for the same shots and
// records, with the marks read from a column made for the table's shots and the records' marks.
class FieldCheck {
public:
    // All three must outlive the check.
    FieldCheck(const FilterCheck& check, const ShotFields& fields, const MarkColumn& marks);

    // The conditions the shot at this position of the table fails, as FilterCheck::Condition bits;
    // 0 when it passes. Once the shot fails other, the remaining conditions are not looked at.
    unsigned failures(qsizetype position, int64_t localTime, const ShotRecords& records) const;

private:
    const FilterCheck& m_check;
    const ShotFields& m_fields;
    const MarkColumn& m_marks;
    std::vector<bool> m_models; // by name: one of the filter's models
    std::vector<bool> m_lenses;
    std::vector<bool> m_looks;
    std::array<bool, ShotFields::numbers> m_hasRange {};
    std::array<std::vector<bool>, ShotFields::numbers> m_inRange; // by value: within the filter's range
};

} // namespace app
