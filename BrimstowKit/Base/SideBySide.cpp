/*
 * Spreads indexed calls over the caller and its helper threads. They draw from one atomic counter,
 * so a slow call holds up only its own thread. The first exception is kept under a lock and
 * rethrown after the joins.
 */
#include "BrimstowKit/Base/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kit {

void sideBySide(std::size_t count, std::size_t threads, const std::function<void(std::size_t index)>& work)
{
    std::atomic<std::size_t> next {0};
    std::mutex failing;
    std::exception_ptr failure;
    const auto share = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        } catch (...) {
            // With the counter at the end, the other threads draw no further valid index.
            next = count;
            const std::lock_guard lock(failing);
            if (!failure)
                failure = std::current_exception();
        }
    };
    // The caller works too: 10 calls on 4 threads start 3 helpers, 2 calls start 1, and 0 calls
    // start none.
    const std::size_t helpers = std::min(count, std::max<std::size_t>(threads, 1)) - (count > 0 ? 1 : 0);
    std::vector<std::thread> started;
    started.reserve(helpers);
    for (std::size_t n = 0; n < helpers; ++n) {
        try {
            started.emplace_back(share);
        } catch (const std::system_error&) {
            break;
        }
    }
    share();
    for (std::thread& helper : started)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

std::size_t threadsFor(std::size_t count)
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(count, 1));
}

} // namespace kit
