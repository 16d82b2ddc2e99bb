#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/TextOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace app {

namespace {

std::map<QString, int> ordered(const QHash<QString, int>& counts)
{
    return std::map<QString, int>(counts.keyValueBegin(), counts.keyValueEnd());
}

} // namespace

Listing AppModel::listing(Scope scope) const
{
    const auto found = m_state.listings.find(scope);
    return found == m_state.listings.end() ? Listing() : found->second;
}

std::optional<QString> AppModel::modelName(const kit::CameraItem& shot) const
{
    const auto info = m_state.shotInfo.constFind(shot.id);
    return FilterCheck::modelName(shot, info == m_state.shotInfo.cend() ? nullptr : &*info, m_state.cameras.names);
}

std::map<Scope, Listing> AppModel::listingsOf(const ModelState& state, std::optional<Facets>* facets)
{
    ShownShots passing(state.items, filterPass(state, facets));
    QList<qsizetype> hearted;
    for (const qsizetype position : std::as_const(passing.positions())) {
        const auto mark = state.marks.constFind(state.items.at(position).id);
        if (mark != state.marks.cend() && mark->favorite)
            hearted.append(position);
    }
    ShownShots favorites(state.items, std::move(hearted));
    arrange(passing, state.sortOrder);
    arrange(favorites, state.sortOrder);
    std::map<Scope, Listing> listings;
    listings.emplace(Scope::vault, buildDaySections(passing, state.localTimes));
    listings.emplace(Scope::gallery, buildDaySections(favorites, state.localTimes));
    return listings;
}

void AppModel::rebuildListings()
{
    std::optional<Facets> facets;
    m_state.listings = listingsOf(m_state, &facets);
    emit listingsChanged();
    m_state.facets = std::move(facets);
    emit facetsChanged();
    pruneSelection();
}

QList<qsizetype> AppModel::filterPass(const ModelState& state, std::optional<Facets>* facetsOut)
{
    const GalleryFilter& filter = state.filter;
    if (facetsOut)
        facetsOut->reset();
    if (filter.isDefault()) {
        QList<qsizetype> every(state.items.size());
        std::iota(every.begin(), every.end(), qsizetype(0));
        return every;
    }
    // A facet counts the shots that pass the filter with its own condition reset, that is the
    // shots that pass and those that fail that condition alone, so one pass finds them all.
    using Condition = FilterCheck::Condition;
    const auto counted = [](unsigned failed, Condition condition) { return failed == 0 || failed == 1U << condition; };
    const ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
    const FilterCheck check(filter);
    QList<qsizetype> passing;
    Facets facets;

    // The months' first instants and the end of the last one, ascending.
    const QList<QDateTime>& months = state.monthCounts.months;
    facets.months.fill(0, months.size());
    std::vector<int64_t> bounds;
    bounds.reserve(size_t(months.size()) + 1);
    for (const QDateTime& month : months)
        bounds.push_back(month.toMSecsSinceEpoch());
    if (!months.isEmpty())
        bounds.push_back(gmtCalendar().addingMonths(months.last(), 1).toMSecsSinceEpoch());

    QHash<QString, int> lenses;
    QHash<QString, int> looks;
    ShotStats::PlaceSet places;
    for (qsizetype position = 0; position < state.items.size(); ++position) {
        const kit::CameraItem& shot = state.items.at(position);
        const int64_t time = state.localTimes.at(position);
        const auto found = state.shotInfo.constFind(shot.id);
        const kit::ShotInfo* info = found == state.shotInfo.cend() ? nullptr : &*found;
        const unsigned failed = check.failures(shot, time, info, records);
        if (failed == 0)
            passing.append(position);
        if (!facetsOut || (failed & (failed - 1)) != 0 || failed == 1U << Condition::other)
            continue;
        if (counted(failed, Condition::days) && !bounds.empty() && bounds.front() <= time && time < bounds.back())
            ++facets.months[qsizetype(std::upper_bound(bounds.begin(), bounds.end(), time) - bounds.begin()) - 1];
        if (!info)
            continue;
        if (counted(failed, Condition::aperture) && info->aperture)
            ++facets.aperture[*info->aperture];
        if (counted(failed, Condition::exposure) && info->exposure)
            ++facets.exposure[*info->exposure];
        if (counted(failed, Condition::iso) && info->iso)
            ++facets.iso[double(*info->iso)];
        if (counted(failed, Condition::focal) && info->focal)
            ++facets.focal[std::round(*info->focal)];
        if (counted(failed, Condition::lenses) && info->lens)
            ++lenses[*info->lens];
        if (counted(failed, Condition::looks) && info->look)
            ++looks[*info->look];
        if (counted(failed, Condition::location))
            places.add(*info);
    }
    if (facetsOut) {
        facets.lenses = ordered(lenses);
        facets.looks = ordered(looks);
        facets.places = places.places();
        *facetsOut = std::move(facets);
    }
    return passing;
}

std::optional<Facets> AppModel::facetsOf(const ModelState& state)
{
    std::optional<Facets> facets;
    filterPass(state, &facets);
    return facets;
}

void AppModel::recomputeFacets()
{
    m_state.facets = facetsOf(m_state);
    emit facetsChanged();
}

QStringList AppModel::modelsOf(const ModelState& state)
{
    QSet<QString> names;
    for (const kit::CameraItem& shot : std::as_const(state.items)) {
        const auto info = state.shotInfo.constFind(shot.id);
        if (std::optional<QString> name =
                FilterCheck::modelName(shot, info == state.shotInfo.cend() ? nullptr : &*info, state.cameras.names))
            names.insert(std::move(*name));
    }
    QStringList models(names.begin(), names.end());
    std::sort(models.begin(), models.end(), [](const QString& a, const QString& b) { return utf8Before(a, b); });
    return models;
}

void AppModel::updateShotStats()
{
    m_state.shotStats = ShotStats::of(m_state.shotInfo.values());
    emit shotStatsChanged();
    assign(m_state.libraryModels, modelsOf(m_state), &AppModel::libraryModelsChanged);
}

void AppModel::pruneSelection()
{
    setSelection(shownShots(m_state.selection, listing(scopeOf(m_state.page))));
}

QList<MapShot> AppModel::mapShots() const
{
    GalleryFilter anywhere = m_state.filter;
    anywhere.location = {};
    const FilterCheck check(anywhere);
    const ShotRecords records {m_state.synced, m_state.shotInfo, m_state.marks, m_state.cameras.names};
    QList<MapShot> shots;
    for (qsizetype position = 0; position < m_state.items.size(); ++position) {
        const kit::CameraItem& shot = m_state.items.at(position);
        const auto info = m_state.shotInfo.constFind(shot.id);
        if (info == m_state.shotInfo.cend() || !info->latitude || !info->longitude)
            continue;
        if (check.passes(shot, m_state.localTimes.at(position), records))
            shots.append({shot.id, shot.localDate(), *info->latitude, *info->longitude});
    }
    return shots;
}

} // namespace app
