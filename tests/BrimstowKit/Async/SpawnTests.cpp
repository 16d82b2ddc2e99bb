#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "OneCPU.h"
#include "support/RunTask.h"

#include <QCoroTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <coroutine>
#include <future>
#include <memory>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace kit;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> record(std::shared_ptr<std::vector<int>> log, int value)
{
    log->push_back(value);
    co_return;
}

// Waits on the event loop until the flag is set, without a coroutine of its own.
QCoro::Task<> until(const bool& flag)
{
    while (!flag) {
        co_await QCoro::sleepFor(1ms);
    }
}

// Work on the pool that waits until the gate opens, then answers `value`.
QCoro::Task<int> gated(const WorkPool& pool, std::binary_semaphore* gate, int value)
{
    auto wait = [gate, value] {
        gate->acquire();
        return value;
    };
    co_return co_await pool.offMain(std::move(wait));
}

QCoro::Task<std::pair<int, int>> sharedThenOwn(const WorkPool& pool)
{
    auto shared = [] { return 2; };
    const int first = co_await offMain(std::move(shared));
    auto own = [] { return 3; };
    const int second = co_await pool.offMain(std::move(own));
    co_return std::pair {first, second};
}

} // namespace

// A job of a pool of its own that hangs (a listing on a network mount that stopped answering)
// holds up neither the shared pool's work nor the pool's next job; it still ends once let go.
TEST(WorkPool, AHangingJobHoldsUpNeitherTheSharedPoolNorTheNextJob)
{
    static const WorkPool pool(QStringLiteral("the hanging test's pool"), 2);
    std::binary_semaphore gate(0);
    auto hanging = startTask([&gate] { return gated(pool, &gate, 1); });
    // Both end while the gate is still shut.
    EXPECT_EQ(runTask([] { return sharedThenOwn(pool); }), std::pair(2, 3));
    gate.release();
    EXPECT_EQ(runTask([&hanging] { return std::move(hanging).take(); }), 1);
}

TEST(Spawn, StartsOnALaterTurnNeverInsideTheCaller)
{
    auto log = std::make_shared<std::vector<int>>();
    spawn(record, log, 1);
    spawn(record, log, 2);
    log->push_back(0);
    EXPECT_EQ(*log, std::vector<int> {0});
    runTask([&] { return QCoro::sleepFor(5ms); });
    EXPECT_EQ(*log, (std::vector<int> {0, 1, 2}));
}

TEST(Spawn, ArgumentsAndCapturesLiveAsLongAsTheTask)
{
    auto seen = std::make_shared<QString>();
    bool done = false;
    {
        QString text = QStringLiteral("kept");
        // The lambda and its copies are held in the spawned task's frame across the suspension.
        spawn(
            [seen, &done](QString value) -> QCoro::Task<> {
                co_await QCoro::sleepFor(2ms);
                *seen = value;
                done = true;
            },
            text);
    }
    runTask([&] { return until(done); });
    EXPECT_EQ(*seen, QStringLiteral("kept"));
}

TEST(Spawn, FromAWorkerThreadRunsOnTheMainThread)
{
    bool done = false;
    bool onMain = false;
    std::thread worker([&] {
        spawn([&]() -> QCoro::Task<> {
            onMain = isMainThread();
            done = true;
            co_return;
        });
    });
    worker.join();
    runTask([&] { return until(done); });
    EXPECT_TRUE(onMain);
}

TEST(Spawn, AnEscapedErrorIsLoggedNotLost)
{
    bool after = false;
    testing::internal::CaptureStdout();
    spawn([]() -> QCoro::Task<> {
        co_await QCoro::sleepFor(1ms);
        throw ProtocolError(QStringLiteral("Camera did not answer."));
    });
    spawn([&after]() -> QCoro::Task<> {
        co_await QCoro::sleepFor(10ms);
        after = true;
    });
    runTask([&] { return until(after); });
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("A task ended with an error nobody handled: Camera did not answer."), std::string::npos)
        << printed;
}

TEST(PostToMain, WhatACallCarriesFromAWorkerIsReleasedOnTheMainThread)
{
    // Notes on which thread the value went when its last copy went.
    struct Carried {
        explicit Carried(std::vector<bool>* notes) : releasedOnMain(notes) {}
        ~Carried() { releasedOnMain->push_back(isMainThread()); }
        std::vector<bool>* releasedOnMain;
    };
    std::vector<bool> notes;
    const OneCPU pinned;
    for (int round = 0; round < 50; ++round) {
        bool ran = false;
        std::thread worker([&ran, carried = std::make_shared<Carried>(&notes)]() mutable {
            postToMain([&ran, value = std::move(carried)] { ran = true; });
        });
        runTask([&] { return until(ran); });
        worker.join();
    }
    EXPECT_EQ(notes, std::vector<bool>(50, true));
}

TEST(OffMain, RunsOnAWorkerAndResumesOnTheMainThread)
{
    auto task = []() -> QCoro::Task<std::pair<bool, bool>> {
        auto where = [] { return isMainThread(); };
        const bool workOnMain = co_await offMain(std::move(where));
        co_return std::pair {workOnMain, isMainThread()};
    };
    const auto [workOnMain, resumedOnMain] = runTask(task);
    EXPECT_FALSE(workOnMain);
    EXPECT_TRUE(resumedOnMain);
}

TEST(OffMainDetached, RunsOnAWorkerAndHoldsNoMainThreadWork)
{
    const long before = detail::mainWorkInFlight.load();
    std::promise<bool> ran;
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watched = held;
    auto work = [&ran, held = std::move(held)]() mutable {
        held.reset(); // what the work captured goes on the worker
        ran.set_value(isMainThread());
    };
    offMainDetached(std::move(work));
    EXPECT_EQ(detail::mainWorkInFlight.load(), before);
    EXPECT_FALSE(ran.get_future().get());
    EXPECT_TRUE(watched.expired());
}

TEST(OffMain, TheMainThreadKeepsRunningWhileWorkSleeps)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1ms);
    auto task = []() -> QCoro::Task<int> {
        auto sleepy = [] {
            std::this_thread::sleep_for(60ms);
            return 7;
        };
        co_return co_await offMain(std::move(sleepy));
    };
    EXPECT_EQ(runTask(task), 7);
    EXPECT_GT(ticks, 5);
}

TEST(OffMain, ErrorsOfTheWorkReachTheWaiterUnchanged)
{
    auto task = []() -> QCoro::Task<> {
        auto failing = [] { throw ProtocolError(QStringLiteral("Disk is full.")); };
        co_await offMain(std::move(failing));
    };
    try {
        runTask(task);
        FAIL() << "no error";
    } catch (const ProtocolError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Disk is full."));
    }
}

TEST(OffMain, MoveOnlyValuesAndManyConcurrentCalls)
{
    auto task = []() -> QCoro::Task<int> {
        int sum = 0;
        for (int round = 0; round < 3; ++round) {
            auto box = [round] { return std::make_unique<int>(round + 1); };
            auto boxed = co_await offMain(std::move(box));
            sum += *boxed;
        }
        co_return sum;
    };
    EXPECT_EQ(runTask(task), 6);

    // Many waiters at once: each gets its own value back.
    auto many = []() -> QCoro::Task<bool> {
        std::vector<QCoro::Task<int>> tasks;
        for (int i = 0; i < 50; ++i) {
            tasks.push_back(offMain([i] {
                std::this_thread::sleep_for(1ms);
                return i * i;
            }));
        }
        bool allRight = true;
        for (int i = 0; i < 50; ++i) {
            allRight = allRight && (co_await tasks[static_cast<size_t>(i)]) == i * i;
        }
        co_return allRight;
    };
    EXPECT_TRUE(runTask(many));
}

TEST(RunTask, ReportsAThrownErrorAndATaskThatNeverEnds)
{
    auto failing = []() -> QCoro::Task<int> {
        co_await QCoro::sleepFor(1ms);
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(runTask(failing), std::runtime_error);

    auto stuck = std::make_shared<bool>(false);
    auto never = [](std::shared_ptr<bool> flag) -> QCoro::Task<> {
        while (!*flag) {
            co_await QCoro::sleepFor(1ms);
        }
    };
    EXPECT_THROW(runTask([&] { return never(stuck); }, 20ms), std::runtime_error);
    *stuck = true;
    runTask([&] { return QCoro::sleepFor(5ms); }); // lets the abandoned task end, so nothing leaks
}

// The work of a task run in place happens on the calling thread while the main thread is blocked.
TEST(OffMain, RunInlineEndsWhileTheMainThreadIsBlocked)
{
    auto inPlace = []() -> QCoro::Task<int> {
        const std::thread::id caller = std::this_thread::get_id();
        auto where = [caller] { return std::this_thread::get_id() == caller ? 1 : 100; };
        const int first = co_await offMain(where);
        const int second = co_await offMain(std::move(where));
        co_return first + second;
    };
    auto failing = []() -> QCoro::Task<> {
        auto fail = [] { throw ProtocolError(QStringLiteral("Disk is full.")); };
        co_await offMain(std::move(fail));
    };
    int sum = 0;
    QString error;
    std::thread worker([&] {
        sum = runInline(inPlace);
        try {
            runInline(failing);
        } catch (const ProtocolError& thrown) {
            error = thrown.message();
        }
    });
    worker.join(); // the main thread blocks here without its event loop
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(error, QStringLiteral("Disk is full."));
}

namespace {

// Parks its waiter until the test resumes it: a wait that is not offMain.
struct Parked {
    std::coroutine_handle<>* slot;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const { *slot = waiter; }
    void await_resume() const {}
};

QCoro::Task<int> parkedBetweenWork(std::coroutine_handle<>* slot, std::shared_ptr<std::vector<int>> steps)
{
    auto first = [steps] { steps->push_back(1); };
    co_await offMain(std::move(first));
    const Parked park {slot};
    co_await park;
    auto second = [steps] { steps->push_back(2); };
    co_await offMain(std::move(second));
    // Taken back on the main thread, in the same turn as the frame's end.
    steps->push_back(3);
    co_return 3;
}

// Waits on the event loop until the work has taken its steps.
QCoro::Task<> untilSteps(std::shared_ptr<std::vector<int>> steps, std::size_t count)
{
    for (int turn = 0; turn < 5000 && steps->size() < count; ++turn)
        co_await QCoro::sleepFor(1ms);
}

} // namespace

// A task that waits for anything but offMain cannot end in place: runInline throws NotInline.
// Resumed later on the main thread, the task ends there and frees its frame (the leak check).
TEST(OffMain, RunInlineRefusesWorkThatWaitsForAnythingElse)
{
    std::coroutine_handle<> parked;
    const auto steps = std::make_shared<std::vector<int>>();
    bool notInline = false;
    std::thread worker([&] {
        try {
            runInline([&] { return parkedBetweenWork(&parked, steps); });
        } catch (const NotInline&) {
            notInline = true;
        }
    });
    worker.join();
    EXPECT_TRUE(notInline);
    ASSERT_TRUE(parked);
    EXPECT_EQ(*steps, std::vector<int> {1});
    parked.resume();
    runTask([&] { return untilSteps(steps, 3); });
    EXPECT_EQ(*steps, (std::vector<int> {1, 2, 3}));

    // On the main thread nothing runs in place, in every build.
    EXPECT_THROW(runInline([&] { return parkedBetweenWork(&parked, steps); }), Error);
    EXPECT_EQ(steps->size(), 3u);
}
