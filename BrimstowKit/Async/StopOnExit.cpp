#include "BrimstowKit/Async/StopOnExit.h"

#include <map>
#include <mutex>
#include <utility>

namespace kit {

namespace {

struct Stops {
    std::mutex lock;
    std::map<uint64_t, std::function<void()>> kept;
    uint64_t lastId = 0;
    bool ending = false;
};

// Never destroyed: a worker may let go of its stop while the program's statics go.
Stops& stops()
{
    static auto* instance = new Stops;
    return *instance;
}

} // namespace

StopOnExit::StopOnExit(std::function<void()> stop)
{
    Stops& all = stops();
    std::unique_lock locked(all.lock);
    if (all.ending) {
        locked.unlock();
        stop();
        return;
    }
    m_id = ++all.lastId;
    all.kept.emplace(m_id, std::move(stop));
}

StopOnExit::~StopOnExit()
{
    if (m_id == 0)
        return;
    Stops& all = stops();
    const std::lock_guard locked(all.lock);
    all.kept.erase(m_id);
}

void StopOnExit::stopAll()
{
    Stops& all = stops();
    // Run under the lock, so that an owner letting go of its stop waits until it has run and the
    // stop never outlives what it reaches.
    const std::lock_guard locked(all.lock);
    all.ending = true;
    for (auto& [id, stop] : all.kept) {
        if (stop)
            std::exchange(stop, {})();
    }
}

} // namespace kit
