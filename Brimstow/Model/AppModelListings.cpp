#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/TextOrder.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The value a numeric facet counts a shot under, if it has one.
using Field = std::optional<double> (*)(const kit::ShotInfo&);

std::optional<double> apertureOf(const kit::ShotInfo& info)
{
    return info.aperture;
}

std::optional<double> exposureOf(const kit::ShotInfo& info)
{
    return info.exposure;
}

std::optional<double> isoOf(const kit::ShotInfo& info)
{
    return info.iso ? std::optional<double>(double(*info.iso)) : std::nullopt;
}

std::optional<double> focalOf(const kit::ShotInfo& info)
{
    return info.focal ? std::optional<double>(std::round(*info.focal)) : std::nullopt;
}

std::map<double, int> tally(const ShownShots& shots, const QHash<uint64_t, kit::ShotInfo>& shotInfo, Field field)
{
    std::map<double, int> counts;
    for (const kit::CameraItem& shot : shots) {
        const auto info = shotInfo.constFind(shot.id);
        if (info == shotInfo.cend())
            continue;
        if (const std::optional<double> value = field(*info))
            ++counts[*value];
    }
    return counts;
}

ShotStats statsOf(const ShownShots& shots, const QHash<uint64_t, kit::ShotInfo>& shotInfo)
{
    QList<kit::ShotInfo> infos;
    for (const kit::CameraItem& shot : shots) {
        const auto info = shotInfo.constFind(shot.id);
        if (info != shotInfo.cend())
            infos.append(*info);
    }
    return ShotStats::of(infos);
}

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

std::map<Scope, Listing> AppModel::listingsOf(const ModelState& state)
{
    const ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
    ShownShots passing = passingShots(state.items, state.localTimes, FilterCheck(state.filter), records);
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
    listings.emplace(Scope::vault, buildDaySections(passing));
    listings.emplace(Scope::gallery, buildDaySections(favorites));
    return listings;
}

void AppModel::rebuildListings()
{
    m_state.listings = listingsOf(m_state);
    emit listingsChanged();
    recomputeFacets();
    pruneSelection();
}

std::optional<Facets> AppModel::facetsOf(const ModelState& state)
{
    const GalleryFilter& filter = state.filter;
    if (filter.isDefault())
        return std::nullopt;
    const ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
    const auto relaxed = [&](auto reset) {
        GalleryFilter copy = filter;
        reset(copy);
        return passingShots(state.items, state.localTimes, FilterCheck(copy), records);
    };
    Facets facets;

    QHash<int64_t, int> monthPosition;
    for (qsizetype n = state.monthCounts.months.size() - 1; n >= 0; --n)
        monthPosition.insert(state.monthCounts.months.at(n).toMSecsSinceEpoch(), int(n));
    facets.months.fill(0, state.monthCounts.months.size());
    const GmtCalendar& calendar = gmtCalendar();
    const ShownShots anyDay = relaxed([](GalleryFilter& f) { f.days = {}; });
    for (const qsizetype position : anyDay.positions()) {
        const QDateTime month = calendar.startOfMonth(calendar.instant(state.localTimes.at(position)));
        const auto found = monthPosition.constFind(month.toMSecsSinceEpoch());
        if (found != monthPosition.cend())
            ++facets.months[*found];
    }

    facets.aperture = tally(relaxed([](GalleryFilter& f) { f.aperture.reset(); }), state.shotInfo, apertureOf);
    facets.exposure = tally(relaxed([](GalleryFilter& f) { f.exposure.reset(); }), state.shotInfo, exposureOf);
    facets.iso = tally(relaxed([](GalleryFilter& f) { f.iso.reset(); }), state.shotInfo, isoOf);
    facets.focal = tally(relaxed([](GalleryFilter& f) { f.focal.reset(); }), state.shotInfo, focalOf);
    facets.lenses = ordered(statsOf(relaxed([](GalleryFilter& f) { f.lenses.clear(); }), state.shotInfo).lensCounts);
    facets.looks = ordered(statsOf(relaxed([](GalleryFilter& f) { f.looks.clear(); }), state.shotInfo).lookCounts);
    facets.places = statsOf(relaxed([](GalleryFilter& f) { f.location = {}; }), state.shotInfo).places;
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
