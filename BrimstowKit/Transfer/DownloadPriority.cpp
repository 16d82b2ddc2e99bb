/*
 * Picks the next camera work by testing the snapshot's sources from most to least urgent and
 * returning the first that has any, with a rank where a lower number is more urgent. It keeps no
 * state of its own.
 */
#include "BrimstowKit/Transfer/DownloadPriority.h"

#include <algorithm>

namespace kit {

std::optional<DownloadPriority::Pick> DownloadPriority::next(const WorkSnapshot& snapshot)
{
    const auto firstQueued = [&](auto matches) -> const WorkSnapshot::Queued* {
        const auto found =
            std::find_if(snapshot.queued.begin(), snapshot.queued.end(), [&](const WorkSnapshot::Queued& q) {
                // The failed shot is passed over so that the next one in the queue gets its turn.
                // A match can always do at least one of the two kinds of work.
                return matches(q.source) && q.id != snapshot.failed && (q.canDownload || q.needsThumbnail);
            });
        return found == snapshot.queued.end() ? nullptr : &*found;
    };
    // A queued shot still without thumbnail is offered its thumbnail first, at the same rank.
    const auto queuedWork = [](const WorkSnapshot::Queued& queued) {
        return queued.needsThumbnail || !queued.canDownload ? CameraWork::thumbnail(queued.id)
                                                            : CameraWork::original(queued.id);
    };

    if (snapshot.previewed)
        return Pick {CameraWork::thumbnail(*snapshot.previewed), 1};
    if (!snapshot.visible.isEmpty())
        return Pick {CameraWork::thumbnail(snapshot.visible.first()), 1};
    // Unlike the other queued shots, these get the original before a missing thumbnail.
    if (auto now = firstQueued([](QueueSource s) { return s == QueueSource::now; }))
        return Pick {now->canDownload ? CameraWork::original(now->id) : CameraWork::thumbnail(now->id), 2};
    if (auto manual = firstQueued([](QueueSource s) { return s == QueueSource::manual; }))
        return Pick {queuedWork(*manual), 3};
    if (snapshot.fresh)
        return Pick {CameraWork::thumbnail(*snapshot.fresh), 4};
    if (auto automatic =
            firstQueued([](QueueSource s) { return s == QueueSource::automatic || s == QueueSource::backup; }))
        return Pick {queuedWork(*automatic), 4};
    if (snapshot.library)
        return Pick {CameraWork::thumbnail(*snapshot.library), 5};
    return std::nullopt;
}

bool DownloadPriority::hasMoreUrgentWork(const WorkSnapshot& snapshot, int rank)
{
    const auto pick = next(snapshot);
    // Equal rank does not count: during work of rank 4 a fresh shot, also 4, gives false, while a
    // manual one, 3, gives true.
    return pick && pick->rank < rank;
}

} // namespace kit
