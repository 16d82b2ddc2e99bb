/*
 * Filters sets of shot ids into new sets, leaving the arguments as they are. The plain filters
 * share kept and differ in the test they hand it; backupShotsOf walks the queue's sources instead,
 * and extendedSelection turns two ids into positions of the listing and works on the range between
 * them.
 */
#include "Brimstow/Model/Selections.h"

#include <algorithm>

namespace app {

namespace {

template<typename Keep>
ItemIDs kept(const ItemIDs& ids, Keep keep)
{
    ItemIDs result;
    for (uint64_t id : ids) {
        if (keep(id))
            result.insert(id);
    }
    return result;
}

} // namespace

ItemIDs knownShots(const ItemIDs& ids, const ShotsByID& byID)
{
    return kept(ids, [&](uint64_t id) { return byID.contains(id); });
}

ItemIDs shownShots(const ItemIDs& selection, const Listing& listing)
{
    return kept(selection, [&](uint64_t id) { return listing.index.contains(id); });
}

ItemIDs queuedShots(const ItemIDs& ids, const QHash<uint64_t, VersionSet>& queue)
{
    return kept(ids, [&](uint64_t id) { return queue.contains(id); });
}

ItemIDs damageNotIgnored(const ItemIDs& damaged, const ShotsByID& byID, const QStringList& ignoredKeys)
{
    // A set, so that each damaged id costs one hash look-up and not a pass over the ignored keys.
    const QSet<QString> ignored(ignoredKeys.cbegin(), ignoredKeys.cend());
    return kept(damaged, [&](uint64_t id) {
        const auto shot = byID.constFind(id);
        // The end test comes first: an id without a shot has no key to read.
        return shot != byID.cend() && !ignored.contains(shot->key);
    });
}

ItemIDs backupShotsOf(const QString& camera, const QHash<uint64_t, kit::QueueSource>& queueSource,
                      const ShotsByID& byID)
{
    ItemIDs result;
    for (auto it = queueSource.cbegin(); it != queueSource.cend(); ++it) {
        if (it.value() != kit::QueueSource::backup)
            continue;
        const auto shot = byID.constFind(it.key());
        if (shot != byID.cend() && shot->camera == camera)
            result.insert(it.key());
    }
    return result;
}

ItemIDs extendedSelection(const Listing& listing, uint64_t anchor, uint64_t other, const ItemIDs& base, bool selecting)
{
    const auto from = listing.index.constFind(anchor);
    const auto to = listing.index.constFind(other);
    if (from == listing.index.cend() || to == listing.index.cend())
        return base;
    ItemIDs result = base;
    // A drag from position 5 back to 2 gives first 2 and last 5, so the loop covers 2, 3, 4 and 5.
    const auto [first, last] = std::minmax(*from, *to);
    for (int position = first; position <= last; ++position) {
        const uint64_t id = listing.shown.at(position).id;
        if (selecting)
            result.insert(id);
        else
            result.remove(id);
    }
    return result;
}

} // namespace app
