#pragma once

#include "BrimstowKit/Transfer/CameraWork.h"
#include "BrimstowKit/Transfer/WorkSnapshot.h"

#include <optional>

namespace kit {

// Chooses the next piece of camera work and its rank, 1 (most urgent) to 5.
class DownloadPriority {
public:
    struct Pick {
        CameraWork work;
        int rank = 0;
        friend bool operator==(const Pick&, const Pick&) = default;
    };

    DownloadPriority() = delete;

    static std::optional<Pick> next(const WorkSnapshot& snapshot);

    // Whether the snapshot's pick is strictly more urgent than work of the given rank.
    static bool hasMoreUrgentWork(const WorkSnapshot& snapshot, int rank);
};

} // namespace kit
