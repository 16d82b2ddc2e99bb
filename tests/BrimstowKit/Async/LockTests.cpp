/*
 * Checks the coroutine lock on a virtual clock: coroutines are started so that one holds the lock
 * and the rest queue, the clock is advanced past their holds, and running each task to its end
 * brings out its result or exception. The holders write to a shared journal, from which the tests
 * read who got the lock, in what order, and who was cancelled while waiting. The cases cover
 * arrival order, cancellation before and after the hand-over, a throwing holder and a lock
 * destroyed under its waiter.
 */
#include "BrimstowKit/Async/AsyncLock.h"
#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "TestClock.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// Held by shared pointer in the test and in each coroutine's frame, so an entry can still be
// written whichever of them ends first.
struct Journal {
    std::vector<int> order;
    std::vector<int> cancelled;
    int holders = 0;
    int mostHolders = 0;
};

// Takes the lock, holds it across a suspension, and notes the order in which holders got it.
QCoro::Task<> holdFor(AsyncMutex* mutex, int id, BootTime::duration hold, CancellationToken token,
                      std::shared_ptr<Journal> journal)
{
    try {
        co_await mutex->lock(token);
    } catch (const CancellationError&) {
        // A cancelled wait got no lock, so it must return here without reaching the unlock below.
        journal->cancelled.push_back(id);
        co_return;
    }
    journal->order.push_back(id);
    // The count goes up before it is compared, so two overlapping holders would leave 2 here.
    journal->mostHolders = std::max(journal->mostHolders, ++journal->holders);
    co_await sleepFor(hold);
    // Counted down before the unlock, since unlocking hands the lock to the next waiter, which
    // must not find this holder still counted.
    --journal->holders;
    mutex->unlock();
}

// There is no unlock call: the guard lives in the coroutine's frame and gives the lock up as the
// exception unwinds it.
QCoro::Task<> throwWhileHolding(AsyncMutex* mutex)
{
    auto guard = co_await mutex->scopedLock();
    co_await sleepFor(1s);
    throw std::runtime_error("transaction failed");
}

} // namespace

TEST_F(VirtualTime, ManyWaitersGetTheLockInArrivalOrderOneAtATime)
{
    AsyncMutex mutex;
    auto journal = std::make_shared<Journal>();
    std::vector<testsupport::StartedTask<>> tasks;
    for (int id = 0; id < 20; ++id) {
        tasks.push_back(startTask([&] { return holdFor(&mutex, id, std::chrono::seconds(id % 3 + 1), {}, journal); }));
    }
    // The first task runs into its sleep as the holder while being started, which leaves 19 of the
    // 20 queued.
    EXPECT_TRUE(mutex.isLocked());
    EXPECT_EQ(mutex.waiting(), 19u);
    // The holds of 1, 2 and 3 s in turn add up to 39 s when taken one after another, so a minute
    // is enough for all 20.
    clock.advance(1min);
    for (auto& task : tasks) {
        runTask(std::move(task));
    }
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(journal->order, expected);
    EXPECT_EQ(journal->mostHolders, 1);
    EXPECT_FALSE(mutex.isLocked());
    EXPECT_EQ(mutex.waiting(), 0u);
}

TEST_F(VirtualTime, AWaiterCancelledWhileQueuedLeavesTheOthersInOrder)
{
    AsyncLock lock;
    auto journal = std::make_shared<Journal>();
    CancellationSource second;
    CancellationSource holderToken;
    std::vector<testsupport::StartedTask<>> tasks;
    tasks.push_back(startTask([&] { return holdFor(&lock, 0, 10s, holderToken.token(), journal); }));
    tasks.push_back(startTask([&] { return holdFor(&lock, 1, 1s, {}, journal); }));
    tasks.push_back(startTask([&] { return holdFor(&lock, 2, 1s, second.token(), journal); }));
    tasks.push_back(startTask([&] { return holdFor(&lock, 3, 1s, {}, journal); }));
    // This source belongs to id 2, the middle one of three waiters; ids 1 and 3 stay queued, hence
    // the 2 waiting below.
    second.cancel();
    holderToken.cancel(); // the holder already has the lock: its token no longer matters
    clock.settle();
    EXPECT_EQ(journal->cancelled, std::vector<int> {2});
    EXPECT_EQ(lock.waiting(), 2u);
    clock.advance(1min);
    for (auto& task : tasks) {
        runTask(std::move(task));
    }
    EXPECT_EQ(journal->order, (std::vector<int> {0, 1, 3}));
    EXPECT_FALSE(lock.isLocked());
}

TEST_F(VirtualTime, AWaiterCancelledAfterTheHandOverKeepsTheLock)
{
    AsyncMutex mutex;
    auto journal = std::make_shared<Journal>();
    CancellationSource late;
    auto first = startTask([&] { return holdFor(&mutex, 0, 1s, {}, journal); });
    auto second = startTask([&] { return holdFor(&mutex, 1, 1s, late.token(), journal); });
    clock.advance(1s); // the first unlocks and hands over; the second's resumption is on its way
    // The cancellation must come after the advance: before it, id 1 would still be queued and
    // would end as cancelled.
    late.cancel();
    clock.advance(1s);
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(journal->order, (std::vector<int> {0, 1}));
    EXPECT_TRUE(journal->cancelled.empty());
    EXPECT_FALSE(mutex.isLocked());
}

TEST_F(VirtualTime, UnlockHandsOverAndAFreeLockGoesOnAtOnce)
{
    AsyncMutex mutex;
    mutex.unlock(); // unlocking a free lock leaves it free
    EXPECT_FALSE(mutex.isLocked());

    auto journal = std::make_shared<Journal>();
    auto holder = startTask([&] { return holdFor(&mutex, 0, 5s, {}, journal); });
    auto waiter = startTask([&] { return holdFor(&mutex, 1, 0s, {}, journal); });
    // At 5 s the holder unlocks and the waiter, which holds for 0 s, gets its turn within the same
    // advance.
    clock.advance(5s);
    EXPECT_EQ(journal->order, (std::vector<int> {0, 1}));
    runTask(std::move(holder));
    runTask(std::move(waiter));
    EXPECT_FALSE(mutex.isLocked());

    CancellationSource cancelled;
    cancelled.cancel();
    const auto lockFree = [](AsyncMutex* free, CancellationToken token) -> QCoro::Task<> {
        co_await free->lock(token);
    };
    // The lock is free here, so the call has nothing to wait for; the token is still looked at
    // first and the call throws.
    EXPECT_THROW(runTask([&] { return lockFree(&mutex, cancelled.token()); }), CancellationError);
    EXPECT_FALSE(mutex.isLocked()) << "a cancelled token takes no lock";
}

TEST_F(VirtualTime, AGuardUnlocksWhenTheHolderThrows)
{
    AsyncMutex mutex;
    auto journal = std::make_shared<Journal>();
    auto failing = startTask([&] { return throwWhileHolding(&mutex); });
    auto next = startTask([&] { return holdFor(&mutex, 1, 0s, {}, journal); });
    // Ends the sleep, so the throw and the guard's unlock happen here; without that unlock the
    // queued task would never get its turn.
    clock.advance(1s);
    EXPECT_THROW(runTask(std::move(failing)), std::runtime_error);
    runTask(std::move(next));
    EXPECT_EQ(journal->order, std::vector<int> {1});
    EXPECT_FALSE(mutex.isLocked());
}

TEST_F(VirtualTime, WaitersOfADestroyedLockEndCancelled)
{
    auto journal = std::make_shared<Journal>();
    auto mutex = std::make_unique<AsyncMutex>();
    // This holder takes the lock and ends without unlocking. With holdFor it would call unlock
    // through a pointer to the destroyed mutex once its sleep was over.
    auto holder = startTask([](AsyncMutex* held) -> QCoro::Task<> { co_await held->lock(); }, mutex.get());
    auto waiter = startTask([&] { return holdFor(mutex.get(), 1, 0s, {}, journal); });
    // Destroyed while locked and with id 1 still queued: the waiter is resumed with a
    // CancellationError instead of staying suspended, and does not touch the mutex again.
    mutex.reset();
    runTask(std::move(holder));
    runTask(std::move(waiter));
    EXPECT_EQ(journal->cancelled, std::vector<int> {1});
}
