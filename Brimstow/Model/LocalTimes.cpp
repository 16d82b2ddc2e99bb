#include "Brimstow/Model/LocalTimes.h"

#include <algorithm>

namespace app {

int64_t localMilliseconds(const kit::CameraItem& shot)
{
    return int64_t(std::min<uint64_t>(shot.localTime(), uint64_t(INT64_MAX)));
}

QList<int64_t> localTimes(const QList<kit::CameraItem>& shots)
{
    QList<int64_t> times;
    times.reserve(shots.size());
    for (const kit::CameraItem& shot : shots)
        times.append(localMilliseconds(shot));
    return times;
}

} // namespace app
