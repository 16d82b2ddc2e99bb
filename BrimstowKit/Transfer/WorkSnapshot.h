#pragma once

#include "BrimstowKit/Values/QueueSource.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace kit {

// What the user is looking at and what is queued for one camera, as the chooser sees it.
struct WorkSnapshot {
    struct Queued {
        uint64_t id = 0;
        QueueSource source = QueueSource::manual;
        bool needsThumbnail = false;
        // False while its full files cannot be downloaded (downloads cannot run, or its placement
        // waits for a capture time): the chooser then offers its thumbnail or passes over it.
        bool canDownload = true;
    };

    QList<Queued> queued;              // in queue order
    std::optional<uint64_t> previewed; // open in the preview, without thumbnail
    QList<uint64_t> visible;           // on screen without thumbnail, first one first
    std::optional<uint64_t> fresh;     // newest new shot without thumbnail
    std::optional<uint64_t> library;   // one card shot without thumbnail
    // The queued shot whose piece of work failed last in this session, while no other piece has
    // run since: passed over, so that one failing shot does not hold up the rest of the queue.
    std::optional<uint64_t> failed;
};

} // namespace kit
