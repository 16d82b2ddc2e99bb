#include "Brimstow/Model/LocalTimes.h"

#include <algorithm>

namespace app {

namespace {

// How many shots ahead the files of a shot are fetched into the cache. Each shot's files are tree
// nodes of their own spread over the heap, so without it every shot waits on two or three memory
// reads in turn: the first node is asked for two steps ahead, and one step ahead, once it is
// there, the time field of every file.
constexpr qsizetype ahead = 8;

} // namespace

int64_t localMilliseconds(const kit::CameraItem& shot)
{
    return int64_t(std::min<uint64_t>(shot.localTime(), uint64_t(INT64_MAX)));
}

QList<int64_t> localTimes(const QList<kit::CameraItem>& shots)
{
    QList<int64_t> times(shots.size());
    int64_t* out = times.data();
    const qsizetype count = shots.size();
    for (qsizetype n = 0; n < count; ++n) {
        if (n + 2 * ahead < count && !shots[n + 2 * ahead].files.empty())
            __builtin_prefetch(&*shots[n + 2 * ahead].files.begin());
        if (n + ahead < count) {
            for (const auto& entry : shots[n + ahead].files)
                __builtin_prefetch(&entry.second.local);
        }
        out[n] = localMilliseconds(shots[n]);
    }
    return times;
}

} // namespace app
