/*
 * Turns the model's gallery filter into names, lists and bin indices for the views, and turns
 * their choices back into a filter. A setter copies the filter out of the model's state, changes
 * one field and hands the whole copy to AppModel::setFilter, so the other criteria survive. No
 * setter emits a signal itself: the views hear of a change through the model signals connected in
 * setModel(). Month indices refer to the model's month list and stop indices to the list that
 * stops() builds, so code that reads an index and code that writes one must use the same list.
 */
#include "Brimstow/Gallery/DisplayPanel.h"

#include "Brimstow/Gallery/DateLabel.h"
#include "Brimstow/Gallery/ExposureParameter.h"
#include "Brimstow/Gallery/FilterConditions.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/ModelRebinding.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace app {

namespace {

using Filter = GalleryFilter;

// Each enumeration value beside its name in the views.
template<typename T, std::size_t N>
using Names = std::array<std::pair<T, const char*>, N>;

// formats() walks this table, so its order is the order in which the views get the names.
constexpr Names<Filter::Format, 4> formatNames {{{Filter::Format::raw, "raw"},
                                                 {Filter::Format::jpeg, "jpeg"},
                                                 {Filter::Format::heif, "heif"},
                                                 {Filter::Format::video, "video"}}};
constexpr Names<Filter::Sync, 3> syncNames {
    {{Filter::Sync::all, "all"}, {Filter::Sync::synced, "synced"}, {Filter::Sync::unsynced, "unsynced"}}};
constexpr Names<Filter::Favorite, 3> favoriteNames {{{Filter::Favorite::all, "all"},
                                                     {Filter::Favorite::favorites, "favorites"},
                                                     {Filter::Favorite::unmarked, "unmarked"}}};
// "custom" is listed so that datePreset() can name a range set by months, although setDatePreset()
// does not create one.
constexpr Names<Filter::Days::Kind, 5> presetNames {{{Filter::Days::Kind::any, "all"},
                                                     {Filter::Days::Kind::lastWeek, "lastWeek"},
                                                     {Filter::Days::Kind::thisMonth, "thisMonth"},
                                                     {Filter::Days::Kind::thisYear, "thisYear"},
                                                     {Filter::Days::Kind::custom, "custom"}}};
constexpr Names<Filter::Location::Kind, 4> locationNames {{{Filter::Location::Kind::any, "any"},
                                                           {Filter::Location::Kind::with, "with"},
                                                           {Filter::Location::Kind::without, "without"},
                                                           {Filter::Location::Kind::region, "area"}}};

// Searches the table in order. A value with no entry gives a null string, so a new enumerator
// needs its row here to be readable by the views.
template<typename T, std::size_t N>
QString nameOf(const Names<T, N>& names, T value)
{
    for (const auto& [each, name] : names) {
        if (each == value)
            return QString::fromLatin1(name);
    }
    return {};
}

// The reverse of nameOf(), by exact, case-sensitive match. An unknown name gives no value, which
// the setters take as a reason to leave the filter alone.
template<typename T, std::size_t N>
std::optional<T> valueOf(const Names<T, N>& names, const QString& name)
{
    for (const auto& [each, text] : names) {
        if (name == QLatin1String(text))
            return each;
    }
    return std::nullopt;
}

// The parameters as the views number them.
static_assert(exposureParameters[DisplayPanel::Aperture].range == &Filter::aperture
              && exposureParameters[DisplayPanel::Exposure].range == &Filter::exposure
              && exposureParameters[DisplayPanel::Iso].range == &Filter::iso
              && exposureParameters[DisplayPanel::Focal].range == &Filter::focal);

// The names, each with its count: the facets' when there are facets, else the library's.
QList<NameRows::Row> rowsOf(const QStringList& names, const std::map<QString, int>* facets,
                            const QHash<QString, int>& library)
{
    QList<NameRows::Row> rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        // A name without a library count gets 0, the default of QHash::value.
        int count = library.value(name);
        // With facets, a missing name means 0, not the library's count: a look with 12 shots in
        // the library but no entry in the facets is listed with 0.
        if (facets) {
            const auto found = facets->find(name);
            count = found == facets->end() ? 0 : found->second;
        }
        rows.append({name, count});
    }
    return rows;
}

// The set makes the list sorted and free of duplicates, whatever order the names were chosen in.
QStringList listOf(const std::set<QString>& names)
{
    return QStringList(names.cbegin(), names.cend());
}

} // namespace

void DisplayPanel::setModel(AppModel* model)
{
    // Nothing is connected or announced unless rebindModel reports a change, and the connections
    // below must come after it, when m_model already holds the new model.
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // The page counts as a change too, because showsFavorites() depends on it. The braced list
        // deduces a single type, so a signal added to it must have the same signature as the
        // others.
        for (auto signal : {&AppModel::filterChanged, &AppModel::pageChanged})
            connect(m_model, signal, this, &DisplayPanel::changed);
        // The ranges chosen on the histograms are the filter's.
        for (auto signal : {&AppModel::filterChanged, &AppModel::monthCountsChanged, &AppModel::facetsChanged,
                            &AppModel::shotStatsChanged})
            connect(m_model, signal, this, &DisplayPanel::countsChanged);
        // Camera choices come from the library's models, while the look and lens rows come from
        // the statistics and facets; one update serves all three signals.
        for (auto signal : {&AppModel::libraryModelsChanged, &AppModel::shotStatsChanged, &AppModel::facetsChanged})
            connect(m_model, signal, this, &DisplayPanel::updateRows);
    }
    // Runs before the signals, so that a view reacting to them finds the new rows, and also
    // without a model, to clear the old ones.
    updateRows();
    emit modelChanged();
    emit changed();
    emit countsChanged();
}

void DisplayPanel::updateRows()
{
    QVariantList choices;
    if (m_model) {
        for (const QString& code : m_model->libraryModels()) {
            const std::optional<kit::CameraModel> model = kit::CameraCatalog::model(code);
            choices.append(
                QVariantMap {{QStringLiteral("value"), code}, {QStringLiteral("title"), model ? model->name : code}});
        }
    }
    // Without a model the new list is empty, so this same comparison also clears choices left from
    // an earlier model.
    if (choices != m_cameraChoices) {
        m_cameraChoices = std::move(choices);
        emit cameraChoicesChanged();
    }
    if (!m_model) {
        m_lookRows.set({});
        m_lensRows.set({});
        return;
    }
    const ModelState& state = m_model->state();
    const ShotStats& stats = state.shotStats;
    // The names come from the statistics and only the counts from the facets, so a row stays in
    // the list when the filter leaves it no shots.
    m_lookRows.set(rowsOf(stats.looks, state.facets ? &state.facets->looks : nullptr, stats.lookCounts));
    m_lensRows.set(rowsOf(stats.lenses, state.facets ? &state.facets->lenses : nullptr, stats.lensCounts));
}

QStringList DisplayPanel::formats() const
{
    QStringList names;
    if (m_model) {
        for (const auto& [format, name] : formatNames) {
            if (m_model->state().filter.formats.contains(format))
                names.append(QString::fromLatin1(name));
        }
    }
    return names;
}

void DisplayPanel::setFormats(const QStringList& names)
{
    if (!m_model)
        return;
    Filter filter = m_model->state().filter;
    filter.formats.clear();
    // Names that are not in the table are dropped and the rest still apply; an empty list leaves
    // no format chosen.
    for (const QString& name : names) {
        if (const std::optional<Filter::Format> format = valueOf(formatNames, name))
            filter.formats.insert(*format);
    }
    m_model->setFilter(std::move(filter));
}

QString DisplayPanel::sync() const
{
    return m_model ? nameOf(syncNames, m_model->state().filter.sync) : QString();
}

void DisplayPanel::setSync(const QString& name)
{
    const std::optional<Filter::Sync> sync = valueOf(syncNames, name);
    // An unknown name must not reset the condition, so it ends here with the filter unchanged.
    if (!m_model || !sync)
        return;
    Filter filter = m_model->state().filter;
    filter.sync = *sync;
    m_model->setFilter(std::move(filter));
}

QString DisplayPanel::favorite() const
{
    return m_model ? nameOf(favoriteNames, m_model->state().filter.favorite) : QString();
}

void DisplayPanel::setFavorite(const QString& name)
{
    const std::optional<Filter::Favorite> favorite = valueOf(favoriteNames, name);
    if (!m_model || !favorite)
        return;
    Filter filter = m_model->state().filter;
    filter.favorite = *favorite;
    m_model->setFilter(std::move(filter));
}

bool DisplayPanel::showsFavorites() const
{
    return m_model && m_model->page() != Page::gallery;
}

int DisplayPanel::minRating() const
{
    // A negative rating in the filter reads as 0, the lowest value setMinRating() writes.
    return m_model ? std::max(0, m_model->state().filter.minRating) : 0;
}

void DisplayPanel::setMinRating(int rating)
{
    if (!m_model)
        return;
    Filter filter = m_model->state().filter;
    // Ratings outside 0 to 5 are moved to the nearest end: 7 becomes 5 and -1 becomes 0.
    filter.minRating = std::clamp(rating, 0, 5);
    m_model->setFilter(std::move(filter));
}

QVariantList DisplayPanel::cameraChoices() const
{
    return m_cameraChoices;
}

QStringList DisplayPanel::models() const
{
    return m_model ? listOf(m_model->state().filter.models) : QStringList();
}

void DisplayPanel::setModels(const QStringList& models)
{
    if (!m_model)
        return;
    Filter filter = m_model->state().filter;
    // Duplicates collapse in the set. The codes are not compared with cameraChoices(), so one that
    // the library lacks is kept in the filter as well.
    filter.models = std::set<QString>(models.cbegin(), models.cend());
    m_model->setFilter(std::move(filter));
}

QString DisplayPanel::datePreset() const
{
    return m_model ? nameOf(presetNames, m_model->state().filter.days.kind) : QString();
}

void DisplayPanel::setDatePreset(const QString& name)
{
    const std::optional<Filter::Days::Kind> kind = valueOf(presetNames, name);
    if (!m_model || !kind)
        return;
    Filter filter = m_model->state().filter;
    // A custom range has no capsule of its own: asking for it clears the date condition.
    filter.days = *kind == Filter::Days::Kind::custom ? Filter::Days {} : Filter::Days {*kind, {}, {}};
    m_model->setFilter(std::move(filter));
}

QList<int> DisplayPanel::monthCounts() const
{
    if (!m_model)
        return {};
    const ModelState& state = m_model->state();
    // monthRange() and setMonthRange() index monthCounts.months, so both lists of counts need one
    // entry per month in that same order.
    return state.facets ? state.facets->months : state.monthCounts.counts;
}

// Converts the filter's days to month bins. With bins for January, February and March, a range
// from 10 February to 5 March gives [1, 2].
QList<int> DisplayPanel::monthRange() const
{
    const QList<QDateTime> months = m_model ? m_model->state().monthCounts.months : QList<QDateTime>();
    const int n = int(months.size());
    const std::optional<Filter::DayRange> range = m_model ? m_model->state().filter.days.dateRange() : std::nullopt;
    // Without a date range the whole histogram is spanned; with no months at all the result is [0,
    // 0], not [0, -1].
    if (!range || n == 0)
        return {0, std::max(0, n - 1)};
    // The last month that starts at or before a day; the first month when none does.
    const auto monthOf = [&](const QDateTime& day) {
        // Searching back from the end relies on the months being in ascending order. A day after
        // the last month's start stays at n - 1, and a day before the first stops at 0.
        int index = n - 1;
        while (index > 0 && months.at(index) > day)
            --index;
        return index;
    };
    const int first = monthOf(range->first);
    const int last = monthOf(range->second);
    // Keeps first at or below last even when the filter's range runs backwards.
    return {std::min(first, last), std::max(first, last)};
}

void DisplayPanel::setMonthRange(int first, int last)
{
    if (!m_model)
        return;
    const QList<QDateTime> months = m_model->state().monthCounts.months;
    const int n = int(months.size());
    // Indices from a drag may be out of date when the months have changed, and such a range is
    // ignored. With no months every pair fails here, so the at() calls below stay in bounds.
    if (first < 0 || last >= n || first > last)
        return;
    Filter filter = m_model->state().filter;
    // The end is found by going one month on and one day back, which suits months of any length:
    // for February alone, 1 February plus a month is 1 March, and a day less is the last of
    // February.
    if (first == 0 && last == n - 1)
        filter.days = {};
    else
        filter.days = Filter::Days::custom(
            months.at(first), gmtCalendar().addingDays(gmtCalendar().addingMonths(months.at(last), 1), -1));
    m_model->setFilter(std::move(filter));
}

QString DisplayPanel::monthLabel(int index) const
{
    if (!m_model || index < 0 || index >= m_model->state().monthCounts.months.size())
        return {};
    // The date is taken in UTC to match the GMT calendar used for the ranges; in local time, a
    // month starting at midnight GMT would fall in the previous month west of Greenwich.
    return DateLabel::numericMonthText(m_model->state().monthCounts.months.at(index).toUTC().date());
}

QString DisplayPanel::location() const
{
    return m_model ? nameOf(locationNames, m_model->state().filter.location.kind) : QString();
}

void DisplayPanel::setLocation(const QString& name)
{
    const std::optional<Filter::Location::Kind> kind = valueOf(locationNames, name);
    if (!m_model || !kind)
        return;
    Filter filter = m_model->state().filter;
    // A map area is chosen on the map: asking for it here clears the condition.
    filter.location = *kind == Filter::Location::Kind::region ? Filter::Location {} : Filter::Location {*kind, {}};
    m_model->setFilter(std::move(filter));
}

// Builds the list that stop indices refer to. parameters(), setStopRange() and stopRangeText() all
// call it, so they skip the same values and agree on what an index means.
QList<std::pair<double, int>> DisplayPanel::stops(int parameter) const
{
    QList<std::pair<double, int>> stops;
    // Callers lean on this check: a bad parameter gives an empty list, their own index tests then
    // fail, and they return before indexing exposureParameters with it.
    if (!m_model || parameter < 0 || parameter >= int(exposureParameters.size()))
        return stops;
    // The entry holds pointers to members, which lets one loop serve all four parameters.
    const ExposureParameter& fields = exposureParameters[std::size_t(parameter)];
    const ModelState& state = m_model->state();
    for (const ShotStats::ValueCount& stop : state.shotStats.*fields.stats) {
        // A value the camera left unset (0) or damaged is no exposure value.
        if (!std::isfinite(stop.value) || stop.value <= 0)
            continue;
        int count = stop.count;
        // A stop without a facet entry is kept with 0 rather than left out, so the indices do not
        // shift as the filter changes. The lookup needs exactly the same double in both places.
        if (state.facets) {
            const std::map<double, int>& facet = *state.facets.*fields.facets;
            const auto found = facet.find(stop.value);
            count = found == facet.end() ? 0 : found->second;
        }
        stops.append({stop.value, count});
    }
    return stops;
}

QVariantList DisplayPanel::parameters() const
{
    QVariantList parameters;
    for (int parameter = 0; parameter < int(exposureParameters.size()); ++parameter) {
        const QList<std::pair<double, int>> values = stops(parameter);
        const int n = int(values.size());
        QVariantList counts;
        for (const auto& stop : values)
            counts.append(stop.second);
        // The conditional yields a temporary optional, which the reference keeps alive for the
        // rest of the loop body.
        const std::optional<Filter::Range>& range =
            m_model ? m_model->state().filter.*exposureParameters[std::size_t(parameter)].range : std::nullopt;
        int first = 0;
        int last = std::max(0, n - 1);
        // Finds the outermost stops inside the filter's range. With stops 100, 200, 400 and 800, a
        // range of 200 to 400 gives first 1 and last 2.
        if (range && n > 0) {
            first = 0;
            while (first < n && values.at(first).first < range->lower)
                ++first;
            // The range lies above every stop, so first returns to 0 and the whole histogram is
            // spanned instead of an index past the end.
            if (first == n)
                first = 0;
            last = n - 1;
            while (last >= 0 && values.at(last).first > range->upper)
                --last;
            // Likewise for a range below every stop.
            if (last < 0)
                last = n - 1;
            // A range that falls between two stops makes the searches cross. For 250 to 300 among
            // 100, 200, 400 and 800, first is 2 and last is 1, so last is raised to 2.
            last = std::max(last, first);
        }
        parameters.append(
            QVariantMap {{QStringLiteral("counts"), counts}, {QStringLiteral("range"), QVariantList {first, last}}});
    }
    return parameters;
}

void DisplayPanel::setStopRange(int parameter, int first, int last)
{
    const QList<std::pair<double, int>> values = stops(parameter);
    const int n = int(values.size());
    // This must precede the use of parameter as an array index below, since it is what turns away
    // an invalid one.
    if (!m_model || first < 0 || last >= n || first > last)
        return;
    Filter filter = m_model->state().filter;
    std::optional<Filter::Range>& range = filter.*exposureParameters[std::size_t(parameter)].range;
    // The range is stored as values, not indices: stops 1 to 2 of 100, 200, 400 and 800 become 200
    // to 400. It refers into the local copy, so it has to be set before that copy is moved away.
    if (first == 0 && last == n - 1)
        range.reset();
    else
        range = Filter::Range {values.at(first).first, values.at(last).first};
    m_model->setFilter(std::move(filter));
}

QString DisplayPanel::stopRangeText(int parameter, int first, int last, bool dragging) const
{
    const QString all = QCoreApplication::translate("DisplayPanel", "All");
    const QList<std::pair<double, int>> values = stops(parameter);
    const int n = int(values.size());
    if (n == 0 || first < 0 || last >= n || first > last)
        return all;
    const ExposureParameter& at = exposureParameters[std::size_t(parameter)];
    // During a drag the filter is not yet written, so the indices decide; otherwise the filter
    // does, and a condition that happens to span every stop still shows its values. The model is
    // not null here, because stops() gave at least one value.
    const bool complete = dragging ? first == 0 && last == n - 1 : !(m_model->state().filter.*at.range);
    if (complete)
        return all;
    // When no text can be made of the range, the header falls back to the same word as for no
    // condition.
    return FilterConditions::rangeText(Filter::Range {values.at(first).first, values.at(last).first}, at.format)
        .value_or(all);
}

QStringList DisplayPanel::looks() const
{
    return m_model ? listOf(m_model->state().filter.looks) : QStringList();
}

QStringList DisplayPanel::lenses() const
{
    return m_model ? listOf(m_model->state().filter.lenses) : QStringList();
}

void DisplayPanel::toggleLook(const QString& name)
{
    if (!m_model)
        return;
    Filter filter = m_model->state().filter;
    // erase() returns how many names it removed, so 0 means the look was not chosen and is added
    // now.
    if (!filter.looks.erase(name))
        filter.looks.insert(name);
    m_model->setFilter(std::move(filter));
}

void DisplayPanel::toggleLens(const QString& name)
{
    if (!m_model)
        return;
    Filter filter = m_model->state().filter;
    // The same toggle as for looks: a lens that could not be removed is inserted.
    if (!filter.lenses.erase(name))
        filter.lenses.insert(name);
    m_model->setFilter(std::move(filter));
}

AppModel* DisplayPanel::model() const
{
    return m_model;
}

} // namespace app
