#pragma once

#include <cstdint>
#include <functional>

namespace kit {

// Keeps, while it lives, a way to tell running work to stop when the program ends its worker
// threads (endWorkerThreads): cancelling a channel a worker reads, so that it ends instead of
// keeping the quit waiting. The stop runs once, on the thread that ends the worker threads (the
// main thread), or at once on the thread that makes this object if that has begun already; it
// must be quick and must not make or destroy a StopOnExit.
class StopOnExit {
public:
    explicit StopOnExit(std::function<void()> stop);
    ~StopOnExit();
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

    // Runs every stop kept now, once each; every StopOnExit made later stops at once.
    static void stopAll();

private:
    uint64_t m_id = 0;
};

} // namespace kit
