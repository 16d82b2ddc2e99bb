/*
 * Turns one shot's queued versions into an ordered list of files to copy and adds up their sizes.
 * Both functions are pure: the queue and the vault's record are read, not changed.
 */
#include "Brimstow/Model/DownloadOrder.h"

#include <algorithm>

namespace app {

QList<std::pair<kit::Version, kit::ContentFile>> downloadOrder(const kit::CameraItem& shot,
                                                               const QHash<uint64_t, VersionSet>& queue,
                                                               const QHash<uint64_t, VersionSet>& synced)
{
    QList<std::pair<kit::Version, kit::ContentFile>> order;
    const auto queued = queue.constFind(shot.id);
    if (queued == queue.cend())
        return order;
    const auto inVault = synced.constFind(shot.id);
    for (kit::Version version : *queued) {
        // A shot without a vault entry has nothing to skip, so the iterator is tested before it is
        // read.
        if (inVault != synced.cend() && inVault->count(version))
            continue;
        if (const auto file = shot.files.find(version); file != shot.files.end())
            order.append({version, file->second});
    }
    // Sizes 30, 10 and 10 come out as 10, 10, 30, the two equal ones by version.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second.size != b.second.size)
            return a.second.size < b.second.size;
        return a.first < b.first;
    });
    return order;
}

uint64_t orderTotal(const QList<std::pair<kit::Version, kit::ContentFile>>& order)
{
    uint64_t total = 0;
    for (const auto& [version, file] : order)
        total += file.size;
    return total;
}

} // namespace app
