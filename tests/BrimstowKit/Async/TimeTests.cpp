/*
 * Checks sleeping, cancellation and settling, for the most part on a clock that the tests advance
 * by hand. The small coroutines at the top sleep and then leave a trace, either in a shared vector
 * or as a bool result. A test starts them, moves the clock and compares the trace, so the start
 * has to come before the advance that should wake them. The last two tests stand apart: one sleeps
 * in real time, the other calls the cancellation types directly without any coroutine.
 */
#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "OneCPU.h"
#include "TestClock.h"
#include "support/RunTask.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// The vector is passed as a shared pointer by value because a coroutine copies its parameters into
// its frame, which keeps the vector alive while the sleep is suspended.
QCoro::Task<> sleepThenNote(BootTime::duration duration, std::shared_ptr<std::vector<int>> notes, int note)
{
    co_await sleepFor(duration);
    notes->push_back(note);
}

// Records the moments at which a task of several sleeps wakes.
QCoro::Task<> wakeTimes(std::shared_ptr<std::vector<BootTime::duration>> times, BootTime::time_point start)
{
    co_await sleepFor(600s);
    times->push_back(BootTime::now() - start);
    // A sleep of zero adds nothing to the clock, so the second time noted is 600 + 0 + 30 = 630 s.
    co_await sleepFor(0s);
    co_await sleepFor(30s);
    times->push_back(BootTime::now() - start);
}

// Turns the way a sleep ends into a value: true when it throws CancellationError, false when it
// reaches its deadline.
QCoro::Task<bool> cancelledSleep(BootTime::duration duration, CancellationToken token)
{
    try {
        co_await sleepFor(duration, token);
    } catch (const CancellationError&) {
        co_return true;
    }
    co_return false;
}

} // namespace

TEST_F(VirtualTime, ASixHundredSecondTimerInVirtualTime)
{
    const BootTime::time_point start = BootTime::now();
    auto times = std::make_shared<std::vector<BootTime::duration>>();
    auto task = startTask([&] { return wakeTimes(times, start); });
    clock.advance(599s);
    EXPECT_TRUE(times->empty());
    clock.advance(1s);
    EXPECT_EQ(*times, std::vector<BootTime::duration> {600s});
    // The clock goes 15 s past the second deadline, yet the time noted is 630 s and not 645 s: a
    // sleeper wakes at its own deadline, not at the end of the advance.
    clock.advance(45s);
    EXPECT_EQ(*times, (std::vector<BootTime::duration> {600s, 630s}));
    runTask(std::move(task));
    EXPECT_EQ(BootTime::now() - start, 645s);
}

TEST_F(VirtualTime, TimersFireInDeadlineOrderThenArmingOrder)
{
    auto notes = std::make_shared<std::vector<int>>();
    // Spawned out of order on purpose. Notes 1 and 2 share a deadline, so only the order of
    // spawning puts 1 first.
    spawn(sleepThenNote, 30s, notes, 3);
    spawn(sleepThenNote, 10s, notes, 1);
    spawn(sleepThenNote, 10s, notes, 2);
    spawn(sleepThenNote, 0s, notes, 0);
    // Settling runs what is due without moving time, so only the sleep of zero has ended.
    clock.settle();
    EXPECT_EQ(*notes, std::vector<int> {0});
    clock.advance(1h);
    EXPECT_EQ(*notes, (std::vector<int> {0, 1, 2, 3}));
}

TEST_F(VirtualTime, CancellingASleepEndsItEarlyWithACancellationError)
{
    CancellationSource source;
    auto task = startTask([&] { return cancelledSleep(600s, source.token()); });
    clock.advance(10s);
    source.cancel();
    EXPECT_TRUE(runTask(std::move(task)));
    // The timer is gone: moving past its deadline fires nothing.
    clock.advance(1h);

    EXPECT_TRUE(runTask([&] { return cancelledSleep(1s, source.token()); })) << "a token cancelled before the sleep";
    // A negative duration ends without an advance, and a default token has no source that could
    // cancel it, hence false.
    EXPECT_FALSE(runTask([&] { return cancelledSleep(-1s, CancellationToken()); })) << "a deadline already reached";
}

TEST_F(VirtualTime, SettlingNeverMissesTheEndOfBlockingWork)
{
    // Wakes the event loop now and then, so a settle that missed the last wake-up ends late
    // instead of never.
    QTimer watchdog;
    watchdog.start(250ms);
    const OneCPU pinned;
    int stalls = 0;
    for (int round = 0; round < 100; ++round) {
        auto task = startTask([]() -> QCoro::Task<> {
            auto nothing = [] {};
            co_await offMain(std::move(nothing));
        });
        // The wait is measured on the steady clock, as this fixture's own time is virtual.
        const auto start = std::chrono::steady_clock::now();
        clock.settle();
        if (std::chrono::steady_clock::now() - start >= 200ms) {
            ++stalls;
        }
        runTask(std::move(task));
    }
    EXPECT_EQ(stalls, 0) << "settle waited for a wake-up that never came";
}

TEST(SystemClock, SleepsOnTheBootTimeClockAndCanBeCancelled)
{
    const auto start = BootTime::now();
    runTask([&] { return sleepFor(30ms); });
    EXPECT_GE(BootTime::now() - start, 30ms);

    CancellationSource source;
    auto task = startTask([&] { return cancelledSleep(10min, source.token()); });
    // The source comes in as an argument because the captures of a lambda coroutine live in the
    // closure, not in the coroutine's frame.
    spawn(
        [](CancellationSource* cancel) -> QCoro::Task<> {
            co_await sleepFor(5ms);
            cancel->cancel();
        },
        &source);
    EXPECT_TRUE(runTask(std::move(task), 5s));
}

TEST(Cancellation, CallbacksRunOnceInOrderAndLinkedSourcesFollowTheirParent)
{
    CancellationSource parent;
    CancellationSource child(parent.token());
    std::vector<int> calls;
    auto first = child.token().onCancel([&calls] { calls.push_back(1); });
    auto dropped = child.token().onCancel([&calls] { calls.push_back(2); });
    auto third = child.token().onCancel([&calls] { calls.push_back(3); });
    // Giving up the registration before the cancel removes its callback, so 2 is missing from the
    // calls below.
    dropped.reset();
    EXPECT_FALSE(child.token().isCancelled());
    parent.cancel();
    parent.cancel();
    EXPECT_TRUE(child.token().isCancelled());
    EXPECT_EQ(calls, (std::vector<int> {1, 3}));
    EXPECT_THROW(child.token().throwIfCancelled(), CancellationError);

    auto late = child.token().onCancel([&calls] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int> {1, 3, 4})) << "a cancelled token runs a new callback at once";

    CancellationSource cancelledFirst;
    cancelledFirst.cancel();
    // A source linked to a token that is already cancelled starts out cancelled.
    EXPECT_TRUE(CancellationSource(cancelledFirst.token()).isCancelled());
    EXPECT_FALSE(CancellationToken().isCancelled());
}
