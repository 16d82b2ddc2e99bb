/*
 * Flattens the shots and their info into one row of small numbers per shot, so that a filter can
 * be tested by table look-ups. ShotFields::of numbers the distinct names, values and places while
 * it fills the rows. FieldCheck's constructor then tests each distinct name and value against the
 * filter once, and failures combines those answers into a bit mask for one shot. Rows are found by
 * position, so a position is meaningful just for the shot list the fields were built from or
 * rebound to.
 */
#include "Brimstow/Model/ShotFields.h"

#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/TextOrder.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace app {

namespace {

// Numbers values in the order first met; equal values (by <, as the facets' maps key them) share
// a number. A value that is not a number gets none.
class ValueNumbers {
public:
    int32_t number(double value)
    {
        // NaN is neither below nor above any key, so the map would take it for equal to a key it
        // has nothing to do with.
        if (std::isnan(value))
            return ShotFields::none;
        // Shots come in runs of equal values: the last one's number is at hand.
        if (m_last != ShotFields::none && m_lastValue == value)
            return m_last;
        // The size is read before the value is appended, so a number is the value's index in
        // m_values: 2.8, 4, 2.8 gives 0, 1, 0 and the list 2.8, 4.
        const auto [found, added] = m_numbers.try_emplace(value, int32_t(m_values.size()));
        if (added)
            m_values.push_back(value);
        m_lastValue = value;
        m_last = found->second;
        return m_last;
    }
    // Comes last: the emptied list would start new numbers at 0 again while the map still held the
    // old ones.
    std::vector<double> take() { return std::move(m_values); }

private:
    std::map<double, int32_t> m_numbers;
    std::vector<double> m_values;
    double m_lastValue = 0;
    int32_t m_last = ShotFields::none;
};

// Numbers names in the order first met, into one list shared by every field.
class NameNumbers {
public:
    explicit NameNumbers(QList<QString>& names) : m_names(names) {}
    int32_t number(const std::optional<QString>& text)
    {
        if (!text)
            return ShotFields::none;
        if (const auto found = m_numbers.constFind(*text); found != m_numbers.cend())
            return *found;
        // The number is the name's index in the shared list, so names may be appended but not
        // reordered or removed.
        const int32_t number = int32_t(m_names.size());
        m_numbers.insert(*text, number);
        m_names.append(*text);
        return number;
    }

private:
    QList<QString>& m_names;
    QHash<QString, int32_t> m_numbers;
};

// One field's names: the last name's number is at hand, so a run of one lens is hashed once.
class FieldNames {
public:
    explicit FieldNames(NameNumbers& numbers) : m_numbers(numbers) {}
    int32_t number(const std::optional<QString>& text)
    {
        if (!text)
            return ShotFields::none;
        // The test for none is needed for the first name: an empty one would equal the initial
        // m_lastText and pass for already numbered.
        if (m_last == ShotFields::none || m_lastText != *text) {
            m_last = m_numbers.number(text);
            m_lastText = *text;
        }
        return m_last;
    }

private:
    NameNumbers& m_numbers;
    QString m_lastText;
    int32_t m_last = ShotFields::none;
};

} // namespace

std::shared_ptr<const ShotFields> ShotFields::of(const QList<kit::CameraItem>& shots,
                                                 const QHash<uint64_t, kit::ShotInfo>& shotInfo,
                                                 const QHash<QString, QString>& cameraNames)
{
    // A pass over every shot, as long as the library is large: never on the main thread.
    kit::assertMayBlock();
    auto made = std::make_shared<ShotFields>();
    ShotFields& fields = *made;
    // isFor relies on these copies. While they share the data, a change made through another copy
    // detaches that copy, so shared data means unchanged data.
    fields.m_shots = shots;
    fields.m_shotInfo = shotInfo;
    fields.m_cameraNames = cameraNames;
    fields.m_rows.resize(size_t(shots.size()));

    NameNumbers names(fields.m_names);
    // All three number into one list, so a text used as both a lens and a look has one number;
    // each remembers its own last name, as the fields alternate within a shot.
    FieldNames models(names), lenses(names), looks(names);
    std::array<ValueNumbers, numbers> values;
    // The rounded places, numbered in the order first met, ranked once all are known.
    std::map<std::pair<double, double>, int32_t> places;

    for (qsizetype position = 0; position < shots.size(); ++position) {
        const kit::CameraItem& shot = shots.at(position);
        Row& row = fields.m_rows[size_t(position)];
        row.id = shot.id;
        row.formats = uint8_t(formatBits(shot));
        const auto found = shotInfo.constFind(shot.id);
        const kit::ShotInfo* info = found == shotInfo.cend() ? nullptr : &*found;
        // Done before the check for info, because a shot without info can still get a model name;
        // its other fields stay as the row was made.
        row.model = models.number(FilterCheck::modelName(shot, info, cameraNames));
        if (!info)
            continue;
        row.hasInfo = true;
        row.lens = lenses.number(info->lens);
        row.look = looks.number(info->look);
        if (info->aperture)
            row.number[aperture] = values[aperture].number(*info->aperture);
        if (info->exposure)
            row.number[exposure] = values[exposure].number(*info->exposure);
        if (info->iso)
            row.number[iso] = values[iso].number(double(*info->iso));
        // The rounded focal length is what gets numbered, so a focal range is later tested against
        // the rounded value, not the exact one.
        if (const std::optional<double> rounded = ShotStats::roundedFocal(info->focal))
            row.number[focal] = values[focal].number(*rounded);
        // Kept apart from hasPosition: the with and without filters ask for the latitude alone, a
        // region for the whole position.
        row.hasLatitude = info->validLatitude().has_value();
        if (const std::optional<kit::ShotInfo::Position> position = info->position()) {
            row.hasPosition = true;
            row.latitude = position->latitude;
            row.longitude = position->longitude;
            const std::pair place(ShotStats::roundedCoordinate(row.latitude),
                                  ShotStats::roundedCoordinate(row.longitude));
            // The size is taken before the insertion, so the first place gets 0; a place met
            // before keeps its number.
            row.place = places.try_emplace(place, int32_t(places.size())).first->second;
        }
    }
    for (int number = 0; number < numbers; ++number)
        fields.m_values[size_t(number)] = values[size_t(number)].take();

    // Turns numbers by first meeting into numbers by latitude, then longitude. If (50, 10) was met
    // as 0 and (40, 20) as 1, the map gives (40, 20) first, so rank becomes 1, 0 and a row with
    // place 0 now has place 1, its index in m_places.
    std::vector<int32_t> rank(places.size());
    fields.m_places.reserve(places.size());
    for (const auto& [place, number] : places) {
        rank[size_t(number)] = int32_t(fields.m_places.size());
        fields.m_places.push_back({place.first, place.second});
    }
    // The name list also holds lenses and looks, so the names that some row uses as its model are
    // marked first.
    std::vector<bool> isModel(size_t(fields.m_names.size()));
    for (Row& row : fields.m_rows) {
        if (row.place != none)
            row.place = rank[size_t(row.place)];
        if (row.model != none)
            isModel[size_t(row.model)] = true;
    }
    for (size_t name = 0; name < isModel.size(); ++name) {
        if (isModel[name])
            fields.m_models.append(fields.m_names.at(qsizetype(name)));
    }
    // This sorts copies; m_names keeps its order, since the rows' numbers index it.
    std::sort(fields.m_models.begin(), fields.m_models.end(),
              [](const QString& a, const QString& b) { return utf8Before(a, b); });
    fields.m_stats = ShotStats::of(shotInfo);
    return made;
}

// Gives the same rows for another list without a new pass over the info. The new list must match
// the old one position by position in the sense of sameRow, which is not checked here; afterwards
// isFor accepts the new list.
std::shared_ptr<const ShotFields> ShotFields::rebound(const QList<kit::CameraItem>& shots) const
{
    auto made = std::make_shared<ShotFields>(*this);
    made->m_shots = shots;
    return made;
}

// Compares what a row takes from the shot itself: the id, the format bits and the camera for the
// model name. Shots that differ elsewhere can share a row.
bool ShotFields::sameRow(const kit::CameraItem& a, const kit::CameraItem& b)
{
    return a.id == b.id && a.camera == b.camera && formatBits(a) == formatBits(b);
}

bool ShotFields::isFor(const QList<kit::CameraItem>& shots, const QHash<uint64_t, kit::ShotInfo>& shotInfo,
                       const QHash<QString, QString>& cameraNames) const
{
    // The first two tests compare shared data, not contents, and so take no pass over the library;
    // an equal list built separately counts as different. The camera names are compared by
    // content.
    return m_shots.isSharedWith(shots) && m_shotInfo.isSharedWith(shotInfo) && m_cameraNames == cameraNames;
}

FieldCheck::FieldCheck(const FilterCheck& check, const ShotFields& fields, const MarkColumn& marks)
    : m_check(check), m_fields(fields), m_marks(marks)
{
    const GalleryFilter& filter = check.m_filter;
    const QList<QString>& names = fields.names();
    m_models.resize(size_t(names.size()));
    m_lenses.resize(size_t(names.size()));
    m_looks.resize(size_t(names.size()));
    // A number does not tell which field it came from, so every name is tested against all three
    // sets.
    for (qsizetype n = 0; n < names.size(); ++n) {
        m_models[size_t(n)] = filter.models.count(names.at(n)) != 0;
        m_lenses[size_t(n)] = filter.lenses.count(names.at(n)) != 0;
        m_looks[size_t(n)] = filter.looks.count(names.at(n)) != 0;
    }
    // The order must be that of ShotFields::Number, because the index is cast to it to fetch the
    // values.
    const std::array<const std::optional<GalleryFilter::Range>*, ShotFields::numbers> ranges {
        &filter.aperture, &filter.exposure, &filter.iso, &filter.focal};
    for (int number = 0; number < ShotFields::numbers; ++number) {
        const std::optional<GalleryFilter::Range>& range = *ranges[size_t(number)];
        // A field without a range gets no flags, so failures has to ask m_hasRange before it looks
        // into m_inRange.
        if (!range)
            continue;
        m_hasRange[size_t(number)] = true;
        const std::vector<double>& values = fields.values(ShotFields::Number(number));
        std::vector<bool>& inRange = m_inRange[size_t(number)];
        inRange.resize(values.size());
        for (size_t n = 0; n < values.size(); ++n)
            inRange[n] = range->contains(values[n]);
    }
}

// Gives 0 for a shot that passes. Formats, mark, sync and model end the test with the bit for
// other alone, even when the day has failed too. The remaining conditions each set a bit of their
// own, so a shot of a wrong day and a wrong lens gives both the days and the lenses bit.
unsigned FieldCheck::failures(qsizetype position, int64_t localTime, const ShotRecords& records) const
{
    using Condition = FilterCheck::Condition;
    const GalleryFilter& filter = m_check.m_filter;
    const ShotFields::Row& row = m_fields.rows()[size_t(position)];
    constexpr unsigned other = 1U << Condition::other;
    // All wanted bits must be there: wanted 011 and a row of 001 leaves 001, which is not 011, so
    // the shot fails.
    if (m_check.m_formats && (row.formats & m_check.m_formats) != m_check.m_formats)
        return other;
    if (m_check.m_needsMark && !m_check.passesMark(m_marks.at(position)))
        return other;
    if (!m_check.passesSync(row.id, records))
        return other;
    unsigned failed = m_check.passesDay(localTime) ? 0 : 1U << Condition::days;
    if (!m_check.m_needsInfo)
        return failed;
    // The test for none comes before the look-up, as none is not an index into the flags.
    if (!filter.models.empty() && (row.model == ShotFields::none || !m_models[size_t(row.model)]))
        return other;
    const auto fail = [&failed](Condition condition, bool passes) {
        if (!passes)
            failed |= 1U << condition;
    };
    const auto named = [](const std::set<QString>& chosen, const std::vector<bool>& flags, int32_t name) {
        // An empty choice lets everything through; once something is chosen, a shot without a name
        // for the field fails.
        return chosen.empty() || (name != ShotFields::none && flags[size_t(name)]);
    };
    const auto inRange = [&](ShotFields::Number number) {
        const int32_t value = row.number[number];
        // In the same way a shot lacking the value passes only while the field has no range.
        return !m_hasRange[number] || (value != ShotFields::none && m_inRange[number][size_t(value)]);
    };
    bool located = true;
    switch (filter.location.kind) {
    case GalleryFilter::Location::Kind::any:
        break;
    case GalleryFilter::Location::Kind::with:
        located = row.hasInfo && row.hasLatitude;
        break;
    case GalleryFilter::Location::Kind::without:
        // A shot without info counts neither as with nor as without a location, so it fails both
        // filters.
        located = row.hasInfo && !row.hasLatitude;
        break;
    case GalleryFilter::Location::Kind::region:
        located = row.hasInfo && row.hasPosition && filter.location.area.contains(row.latitude, row.longitude);
        break;
    }
    fail(Condition::location, located);
    fail(Condition::lenses, named(filter.lenses, m_lenses, row.lens));
    fail(Condition::looks, named(filter.looks, m_looks, row.look));
    fail(Condition::aperture, inRange(ShotFields::aperture));
    fail(Condition::exposure, inRange(ShotFields::exposure));
    fail(Condition::iso, inRange(ShotFields::iso));
    fail(Condition::focal, inRange(ShotFields::focal));
    return failed;
}

} // namespace app
