/*
 * Turns the filter, the sort order and the shots' marks and photo information into what the pages
 * show: a listing by days for the vault and the gallery, the facets' counts and the map's shots.
 * rebuildListings drives this through listingsOf and filterPass, then publishes the listings and
 * the facets and prunes the selection. A filter other than the default needs a table of shot
 * fields that fits the current state; until it does, the listings are owed. The two coroutines
 * make that table on a worker, check afterwards that the state has not moved on, and swap it in.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/TextOrder.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace app {

namespace {

// Hands values to a worker, which frees them there: the last references to a large library's
// shots or photo information take long to free.
template<class... Values>
void freeOffMain(Values&&... values)
{
    // The move is unconditional, so a variable passed here is given up by the caller. Each value
    // is emptied inside the call, so the freeing does not depend on where the closure itself is
    // destroyed.
    auto drop = [... held = std::move(values)]() mutable { ((held = {}), ...); };
    kit::offMainDetached(std::move(drop));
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

// Reuses the kept listing when its sort order and items are still the current ones, which makes
// going back to the default filter cheap; otherwise sorts and sections every shot anew.
Listing AppModel::everyShotListing(const ModelState& state)
{
    if (state.everyShot && state.everyShotOrder == state.sortOrder && state.everyShot->shown.isInto(state.items))
        return *state.everyShot;
    ShownShots every(state.items);
    arrange(every, state.sortOrder);
    return buildDaySections(every, state.localTimes);
}

Listing AppModel::everyFavoriteListing(const ModelState& state, const MarkColumn& marks)
{
    // The favourites depend on the marks as well. isSharedWith compares the shared data, not the
    // contents, so it costs nothing per shot; equal marks in a separate copy merely lead to a
    // rebuild.
    if (state.everyFavorite && state.everyShotOrder == state.sortOrder && state.everyFavorite->shown.isInto(state.items)
        && state.everyFavoriteMarks.isSharedWith(state.marks))
        return *state.everyFavorite;
    QList<qsizetype> hearted;
    for (qsizetype position = 0; position < state.items.size(); ++position) {
        if (marks.at(position).favorite)
            hearted.append(position);
    }
    ShownShots favorites(state.items, std::move(hearted));
    arrange(favorites, state.sortOrder);
    return buildDaySections(favorites, state.localTimes);
}

// Runs once the new listings are in the state. Only those made with the default filter hold every
// shot and every favourite, so under another filter the earlier ones stay kept.
void AppModel::keepEveryShot(ModelState& state)
{
    const auto vault = state.listings.find(Scope::vault);
    const auto gallery = state.listings.find(Scope::gallery);
    if (!state.filter.isDefault() || vault == state.listings.end() || gallery == state.listings.end())
        return;
    state.everyShot = vault->second;
    state.everyFavorite = gallery->second;
    // Holding this copy makes the next write to the marks detach from it, which is how
    // everyFavoriteListing notices the change.
    state.everyFavoriteMarks = state.marks;
    state.everyShotOrder = state.sortOrder;
}

// Does not store a column it makes: rebuildListings tells by the pointer whether it got the kept
// one or a new one, and stores the new one itself.
std::shared_ptr<const MarkColumn> AppModel::markColumnOf(const ModelState& state)
{
    if (state.markColumn && state.markColumn->isFor(state.items, state.marks))
        return state.markColumn;
    return std::make_shared<const MarkColumn>(state.items, state.marks);
}

// Gives nullopt when the filter needs a table that does not fit yet. The gallery holds the
// favourites among the vault's shots, so one filterPass serves both.
std::optional<std::map<Scope, Listing>> AppModel::listingsOf(const ModelState& state, std::optional<Facets>* facets)
{
    const std::shared_ptr<const MarkColumn> marks = markColumnOf(state);
    std::optional<QList<qsizetype>> passed = filterPass(state, *marks, facets);
    if (!passed)
        return std::nullopt;
    std::map<Scope, Listing> listings;
    if (state.filter.isDefault()) {
        listings.emplace(Scope::vault, everyShotListing(state));
        listings.emplace(Scope::gallery, everyFavoriteListing(state, *marks));
        return listings;
    }
    ShownShots passing(state.items, std::move(*passed));
    QList<qsizetype> hearted;
    for (const qsizetype position : std::as_const(passing.positions())) {
        if (marks->at(position).favorite)
            hearted.append(position);
    }
    // When every shot that passes is a favourite, as under the favourites filter, the gallery
    // shows the same listing as the vault.
    const bool allFavorites = hearted.size() == passing.size();
    arrange(passing, state.sortOrder);
    Listing vault = buildDaySections(passing, state.localTimes);
    // No passing shot at all takes this branch too, since 0 == 0, and the gallery gets a copy of
    // the empty listing.
    if (allFavorites) {
        listings.emplace(Scope::gallery, vault);
    } else {
        ShownShots favorites(state.items, std::move(hearted));
        arrange(favorites, state.sortOrder);
        listings.emplace(Scope::gallery, buildDaySections(favorites, state.localTimes));
    }
    listings.emplace(Scope::vault, std::move(vault));
    return listings;
}

// Rows are looked up by a shot's position, so a table made for other items, photo information or
// names must not be used.
bool AppModel::fieldsFit(const ModelState& state)
{
    return state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names);
}

void AppModel::rebuildListings()
{
    // The table of fields is made off the main thread only: a filter that needs it while it does
    // not fit waits for the one a read or a remake under way brings, or for one started here.
    std::optional<Facets> facets;
    if (std::shared_ptr<const MarkColumn> marks = markColumnOf(m_state); marks != m_state.markColumn) {
        // The column replaced may hold the last reference to shots read before.
        std::swap(m_state.markColumn, marks);
        freeOffMain(std::move(marks));
    }
    std::optional<std::map<Scope, Listing>> listings = listingsOf(m_state, &facets);
    if (!listings) {
        m_listingsOwed = true;
        m_state.listingBasis.reset();
        if (m_readsUnderWay == 0 && !m_fieldsComingFor)
            remakeShotFieldsSoon();
        return;
    }
    m_listingsOwed = false;
    m_state.listings = std::move(*listings);
    // The basis and the kept listings are set before the signal, so that slots find them matching
    // the listings. The facets follow after it, and are nullopt under the default filter.
    m_state.listingBasis = ListingBasis::of(m_state);
    keepEveryShot(m_state);
    emit listingsChanged();
    m_state.facets = std::move(facets);
    emit facetsChanged();
    pruneSelection();
}

// Walks the shots once and gives the positions that pass, ascending, or nullopt when the table
// does not fit. Facets are counted only when facetsOut is given; it is reset first, so it stays
// empty under the default filter and on nullopt.
std::optional<QList<qsizetype>> AppModel::filterPass(const ModelState& state, const MarkColumn& marks,
                                                     std::optional<Facets>* facetsOut)
{
    const GalleryFilter& filter = state.filter;
    if (facetsOut)
        facetsOut->reset();
    if (filter.isDefault()) {
        QList<qsizetype> every(state.items.size());
        std::iota(every.begin(), every.end(), qsizetype(0));
        return every;
    }
    if (!fieldsFit(state))
        return std::nullopt;
    const ShotFields* const fields = state.shotFields.get();

    // A facet counts the shots that pass the filter with its own condition reset, that is the
    // shots that pass and those that fail that condition alone, so one pass finds them all. The
    // counts go by the table's numbering of names, values and places.
    using Condition = FilterCheck::Condition;
    // Each condition owns one bit of failed. With failed == 0b100, only the condition numbered 2
    // still counts the shot; with 0, every condition does.
    const auto counted = [](unsigned failed, Condition condition) { return failed == 0 || failed == 1U << condition; };
    const ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
    const FilterCheck filterCheck(filter);
    const FieldCheck check(filterCheck, *fields, marks);
    const std::vector<ShotFields::Row>& rows = fields->rows();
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

    // Indexed by ShotFields::Number, so the order here and in numberFacets below must follow that
    // enumeration.
    static constexpr std::array<Condition, ShotFields::numbers> numberConditions {
        Condition::aperture, Condition::exposure, Condition::iso, Condition::focal};
    std::array<std::vector<int>, ShotFields::numbers> numberCounts;
    if (facetsOut) {
        for (int number = 0; number < ShotFields::numbers; ++number)
            numberCounts[size_t(number)].resize(fields->values(ShotFields::Number(number)).size());
    }
    // Lenses and looks share the table's numbering of names, hence the equal sizes. Without
    // facetsOut these stay empty and the loop does not reach them.
    std::vector<int> lenses(facetsOut ? size_t(fields->names().size()) : 0);
    std::vector<int> looks(lenses.size());
    std::vector<bool> places(facetsOut ? fields->places().size() : 0);
    for (qsizetype position = 0; position < state.items.size(); ++position) {
        const int64_t time = state.localTimes.at(position);
        const unsigned failed = check.failures(position, time, records);
        if (failed == 0)
            passing.append(position);
        // failed & (failed - 1) clears the lowest set bit, so anything left means two or more
        // failures: 0b0110 gives 0b0100 and is skipped, 0b0100 gives 0 and goes on.
        // Condition::other has no facet to count for.
        if (!facetsOut || (failed & (failed - 1)) != 0 || failed == 1U << Condition::other)
            continue;
        // With bounds 100, 200 and 300, a time of 200 gets upper_bound at index 2 and so month 1.
        // The guard keeps out 99 and 300, which would give the indices -1 and 2 for two months.
        if (counted(failed, Condition::days) && !bounds.empty() && bounds.front() <= time && time < bounds.back())
            ++facets.months[qsizetype(std::upper_bound(bounds.begin(), bounds.end(), time) - bounds.begin()) - 1];
        const ShotFields::Row& row = rows[size_t(position)];
        if (!row.hasInfo)
            continue;
        for (int number = 0; number < ShotFields::numbers; ++number) {
            if (row.number[size_t(number)] != ShotFields::none && counted(failed, numberConditions[size_t(number)]))
                ++numberCounts[size_t(number)][size_t(row.number[size_t(number)])];
        }
        if (row.lens != ShotFields::none && counted(failed, Condition::lenses))
            ++lenses[size_t(row.lens)];
        if (row.look != ShotFields::none && counted(failed, Condition::looks))
            ++looks[size_t(row.look)];
        if (row.place != ShotFields::none && counted(failed, Condition::location))
            places[size_t(row.place)] = true;
    }
    if (facetsOut) {
        std::array<std::map<double, int>*, ShotFields::numbers> numberFacets {&facets.aperture, &facets.exposure,
                                                                              &facets.iso, &facets.focal};
        for (int number = 0; number < ShotFields::numbers; ++number) {
            const std::vector<double>& values = fields->values(ShotFields::Number(number));
            const std::vector<int>& counts = numberCounts[size_t(number)];
            for (size_t n = 0; n < counts.size(); ++n) {
                if (counts[n])
                    numberFacets[size_t(number)]->emplace(values[n], counts[n]);
            }
        }
        const QList<QString>& names = fields->names();
        for (size_t n = 0; n < lenses.size(); ++n) {
            if (lenses[n])
                facets.lenses.emplace(names.at(qsizetype(n)), lenses[n]);
            if (looks[n])
                facets.looks.emplace(names.at(qsizetype(n)), looks[n]);
        }
        // Places are only present or absent, not counted; they come in the table's order and stop
        // at ShotStats::maxPlaces.
        for (size_t n = 0; n < places.size() && facets.places.size() < ShotStats::maxPlaces; ++n) {
            if (places[n])
                facets.places.append(fields->places()[n]);
        }
        *facetsOut = std::move(facets);
    }
    return passing;
}

std::optional<Facets> AppModel::facetsOf(const ModelState& state)
{
    std::optional<Facets> facets;
    filterPass(state, *markColumnOf(state), &facets);
    return facets;
}

void AppModel::recomputeFacets()
{
    // The listings made with the table to come count the facets too.
    if (!m_state.filter.isDefault() && !fieldsFit(m_state)) {
        rebuildListings();
        return;
    }
    m_state.facets = facetsOf(m_state);
    emit facetsChanged();
}

QCoro::Task<> AppModel::remakeShotFields()
{
    // The model may be destroyed while the worker runs, so self is checked before any member is
    // touched after the co_await.
    QPointer self(this);
    const uint64_t publications = m_shotInfoPublications;
    std::shared_ptr<const ShotFields> fields;
    do {
        freeOffMain(std::move(fields));
        auto make = [items = m_state.items, info = m_state.shotInfo, names = m_state.cameras.names,
                     made = m_services.shotFieldsMade]() mutable {
            std::shared_ptr<const ShotFields> result = ShotFields::of(items, info, names);
            // Emptied here so that, if the state dropped these values meanwhile, their last
            // references go on the worker.
            items = {};
            info = {};
            if (made)
                made();
            return result;
        };
        try {
            fields = co_await kit::offMain(std::move(make));
        } catch (const std::exception& error) {
            // The owed listings wait for the next filter change or read, which asks again.
            if (self) {
                kit::appLog(QStringLiteral("Cannot make the table of the shots' fields: ") + kit::errorText(error));
                m_fieldsComingFor.reset();
            }
            co_return;
        }
        // A later reload or vault publishes its own table.
        if (!self || publications != m_shotInfoPublications) {
            freeOffMain(std::move(fields));
            // Unless a later publication is making a table of its own, none is coming now.
            if (self && m_fieldsComingFor && *m_fieldsComingFor <= publications) {
                // Reached for a mark of 4 after a start at 4; a mark of 5, set by a later
                // publication, fails 5 <= 4 and stays.
                m_fieldsComingFor.reset();
                settleOwedListings();
            }
            co_return;
        }
    } while (!fields->isFor(m_state.items, m_state.shotInfo, m_state.cameras.names));
    m_fieldsComingFor.reset();
    std::swap(m_state.shotFields, fields);
    m_state.shotStats = m_state.shotFields->stats();
    emit shotStatsChanged();
    assign(m_state.libraryModels, m_state.shotFields->models(), &AppModel::libraryModelsChanged);
    // The default filter reads no camera name.
    if (!m_state.filter.isDefault() || m_listingsOwed)
        rebuildListings();
    freeOffMain(std::move(fields));
}

void AppModel::remakeShotFieldsSoon()
{
    // Set before the coroutine starts, so that a further rebuildListings does not start a second
    // table.
    m_fieldsComingFor = m_shotInfoPublications;
    // The pointer is a parameter, not a capture: a coroutine's frame keeps its parameters, while
    // captures live in the lambda object, which may not outlive this method.
    auto remake = [](QPointer<AppModel> model) -> QCoro::Task<> {
        if (model)
            co_await model->remakeShotFields();
    };
    kit::spawn(remake, QPointer<AppModel>(this));
}

// Does nothing while a read or a table is still to come, because a rebuild then could fail for
// want of the table again.
void AppModel::settleOwedListings()
{
    if (m_listingsOwed && m_readsUnderWay == 0 && !m_fieldsComingFor)
        rebuildListings();
}

QCoro::Task<> AppModel::setShotInfo(QHash<uint64_t, kit::ShotInfo> shotInfo)
{
    QPointer self(this);
    // The last call wins: if a second call makes the counter 2 while the first, holding 1, awaits
    // its table, the first drops its result.
    const uint64_t assignment = ++m_shotInfoAssignments;
    // A reload that publishes meanwhile read the index after this call: its photo information stays.
    const uint64_t publications = m_shotInfoPublications;
    struct Made {
        std::shared_ptr<const ShotFields> fields;
        bool changed = false;
    };
    // Made again when the camera names were replaced meanwhile, so that the table, and the
    // statistics made with it, fit the state they join.
    Made made;
    QHash<uint64_t, kit::ShotInfo> before;
    do {
        freeOffMain(std::move(made.fields), std::move(before));
        before = m_state.shotInfo;
        auto make = [items = m_state.items, info = shotInfo, names = m_state.cameras.names, before,
                     fieldsMade = m_services.shotFieldsMade]() mutable {
            Made result;
            result.fields = ShotFields::of(items, info, names);
            // Comparing two large hashes takes time, so it is done here as well and only the
            // answer returns.
            result.changed = !(info == before);
            // The last references to values replaced meanwhile go here, not on the main thread.
            items = {};
            info = {};
            before = {};
            if (fieldsMade)
                fieldsMade();
            return result;
        };
        // An exception leaves the coroutine here, before the new information or its table reaches
        // m_state.
        made = co_await kit::offMain(std::move(make));
        if (!self || assignment != m_shotInfoAssignments || publications != m_shotInfoPublications) {
            freeOffMain(std::move(made.fields), std::move(shotInfo), std::move(before));
            co_return;
        }
    } while (!made.fields->isFor(m_state.items, shotInfo, m_state.cameras.names));

    // Equal photo information notifies nobody, but its statistics are published all the same.
    swapIn(m_state.shotInfo, shotInfo, before, made.changed, &AppModel::shotInfoChanged);
    std::swap(m_state.shotFields, made.fields);
    m_state.shotStats = m_state.shotFields->stats();
    emit shotStatsChanged();
    assign(m_state.libraryModels, m_state.shotFields->models(), &AppModel::libraryModelsChanged);
    // What was replaced may hold the last references to the old photo information.
    freeOffMain(std::move(shotInfo), std::move(before), std::move(made.fields));
}

void AppModel::pruneSelection()
{
    setSelection(shownShots(m_state.selection, listing(scopeOf(m_state.page))));
}

// Goes by the records, not the table of fields, so it gives an answer while the listings are owed.
QList<MapShot> AppModel::mapShots() const
{
    GalleryFilter anywhere = m_state.filter;
    // The location condition is lifted, so shots outside the chosen place stay on the map.
    anywhere.location = {};
    const FilterCheck check(anywhere);
    const ShotRecords records {m_state.synced, m_state.shotInfo, m_state.marks, m_state.cameras.names};
    QList<MapShot> shots;
    for (qsizetype position = 0; position < m_state.items.size(); ++position) {
        const kit::CameraItem& shot = m_state.items.at(position);
        const auto info = m_state.shotInfo.constFind(shot.id);
        const std::optional<kit::ShotInfo::Position> place =
            info == m_state.shotInfo.cend() ? std::nullopt : info->position();
        if (place && check.passes(shot, m_state.localTimes.at(position), records))
            shots.append({shot.id, shot.localDate(), place->latitude, place->longitude});
    }
    return shots;
}

} // namespace app
