/*
 * Checks that sideBySide calls its function once for each index on a limited number of threads,
 * and that an exception from a call reaches the caller after the other calls have ended. The
 * functions passed in count their calls in atomics, as they run on several threads at once.
 */
#include "BrimstowKit/Base/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace kit;

TEST(SideBySide, CallsEveryIndexOnceOnUpToTheThreadsAsked)
{
    struct Case {
        std::size_t count;
        std::size_t threads;
    };
    // The edge cases are no work at all, more threads than work, and zero threads, which still has
    // to make all ten calls.
    for (const Case& test : std::vector<Case> {{0, 4}, {1, 4}, {3, 8}, {1000, 4}, {10, 0}, {10, 1}}) {
        SCOPED_TRACE(testing::Message() << test.count << " on " << test.threads);
        std::vector<std::atomic<int>> calls(test.count);
        std::mutex seen;
        std::set<std::thread::id> threads;
        sideBySide(test.count, test.threads, [&](std::size_t index) {
            ++calls[index];
            // A std::set is not made for concurrent inserts, unlike the atomic counters above.
            const std::lock_guard lock(seen);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t index = 0; index < test.count; ++index)
            EXPECT_EQ(calls[index], 1) << index;
        EXPECT_LE(threads.size(), std::max<std::size_t>(test.threads, 1));
    }
}

// A call that throws, on the caller's thread or a helper's, is the caller's failure, not the
// process's end; once it is thrown every thread has ended.
TEST(SideBySide, AFailureOfOneCallIsThrownToTheCallerOnceAllHaveEnded)
{
    // The first index, one near the start and the last.
    for (const std::size_t failing : {std::size_t(0), std::size_t(5), std::size_t(99)}) {
        SCOPED_TRACE(failing);
        std::atomic<int> running = 0;
        const auto run = [&] {
            sideBySide(100, 4, [&](std::size_t index) {
                ++running;
                if (index == failing) {
                    --running;
                    throw std::bad_alloc();
                }
                --running;
            });
        };
        EXPECT_THROW(run(), std::bad_alloc);
        // Anything but zero would mean a call was still running when the exception came out.
        EXPECT_EQ(running, 0);
    }
    // Several calls may throw here, yet the caller gets a single exception.
    EXPECT_THROW(sideBySide(3, 2, [](std::size_t) { throw std::runtime_error("each fails"); }), std::runtime_error);
}
