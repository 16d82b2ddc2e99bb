/*
 * Runs groups of child tasks on a virtual clock and checks how many run at once, in what order
 * they start, and how errors and cancellation spread between them. readAll fills a group with
 * readRow children and joins it, turning the way the join ended into a text, while the children
 * log their progress in a shared Rows. The last test covers Generation, which lets a task find out
 * that its result is out of date. Time passes when a test advances the clock, so the order of
 * events is exact.
 */
#include "BrimstowKit/Async/Generation.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "TestClock.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// Held through a shared_ptr by the children and the test, so a child that ends after its group is
// destroyed still has somewhere to write. Tests size results beforehand because a row stores by
// index.
struct Rows {
    std::vector<int> started;
    std::vector<std::optional<int>> results;
    std::vector<int> cancelled;
    int running = 0;
    int mostRunning = 0;
};

// A row read: takes `row` seconds, stores its result in its own slot.
QCoro::Task<> readRow(std::shared_ptr<Rows> rows, int row, CancellationToken token)
{
    rows->started.push_back(row);
    rows->mostRunning = std::max(rows->mostRunning, ++rows->running);
    try {
        // Row 0 takes 1 second, row 3 takes 4 and row 4 takes 1 again, so neighbouring rows end at
        // different times.
        co_await sleepFor(std::chrono::seconds(row % 4 + 1), token);
    } catch (const CancellationError&) {
        --rows->running;
        rows->cancelled.push_back(row);
        throw;
    }
    // Counted down before the throw below, so the failing row also leaves the running count at
    // zero.
    --rows->running;
    if (row == 13) {
        throw ProtocolError(QStringLiteral("Row 13 is unreadable."));
    }
    rows->results[static_cast<size_t>(row)] = row * 10;
}

QCoro::Task<QString> readAll(std::shared_ptr<Rows> rows, int count, std::size_t limit, CancellationToken caller)
{
    TaskGroup group(caller, limit);
    for (int row = 0; row < count; ++row) {
        // The token parameter of readRow is not passed here: the group supplies it, and through it
        // a cancelled group reaches the sleep.
        group.add(readRow, rows, row);
    }
    try {
        co_await group.join();
    } catch (const ProtocolError& error) {
        co_return error.message();
    } catch (const CancellationError&) {
        co_return QStringLiteral("cancelled");
    }
    co_return QString();
}

} // namespace

TEST_F(VirtualTime, AtMostTheLimitRunAndTheRestStartInOrder)
{
    auto rows = std::make_shared<Rows>();
    rows->results.resize(12);
    auto task = startTask([&] { return readAll(rows, 12, 3, {}); });
    EXPECT_TRUE(rows->started.empty()) << "children start on a later turn, never inside add";
    // With three slots, rows 0, 1 and 2 start at 0 s, row 3 at 1 s when row 0 ends, and row 4 at 2
    // s. Row 11 starts at 8 s and ends last at 12 s, well within the hour.
    clock.advance(1h);
    EXPECT_EQ(runTask(std::move(task)), QString());
    std::vector<int> order(12);
    std::iota(order.begin(), order.end(), 0);
    EXPECT_EQ(rows->started, order);
    EXPECT_EQ(rows->mostRunning, 3);
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(rows->results[static_cast<size_t>(row)], row * 10);
    }
}

TEST_F(VirtualTime, TheFirstErrorCancelsTheOthersAndJoinRethrowsIt)
{
    auto rows = std::make_shared<Rows>();
    rows->results.resize(20);
    // At 9 s row 11 ends (row 16 is about to start) and row 13 fails while 14 and 15 still run.
    auto task = startTask([&] { return readAll(rows, 20, 4, {}); });
    clock.advance(1h);
    EXPECT_EQ(runTask(std::move(task)), QStringLiteral("Row 13 is unreadable."));
    EXPECT_EQ(rows->started.back(), 15) << "no child starts after the failure";
    // Row 13 starts at 7 s and fails at 9 s. Rows 14 and 15 would have ended at 10 s and 12 s, so
    // the failure interrupts both in their sleep.
    EXPECT_EQ(rows->cancelled, (std::vector<int> {14, 15}));
    EXPECT_EQ(rows->running, 0);
}

TEST_F(VirtualTime, TheCallersCancellationReachesEveryChild)
{
    auto rows = std::make_shared<Rows>();
    rows->results.resize(6);
    CancellationSource caller;
    auto task = startTask([&] { return readAll(rows, 6, TaskGroup::unlimited, caller.token()); });
    // Lets the children start and reach their sleeps without using up the shortest one, so six are
    // running when the caller cancels.
    clock.settle();
    EXPECT_EQ(rows->running, 6);
    caller.cancel();
    clock.advance(1h);
    EXPECT_EQ(runTask(std::move(task)), QStringLiteral("cancelled"));
    EXPECT_EQ(rows->cancelled.size(), 6u);
}

TEST_F(VirtualTime, ADestroyedGroupCancelsItsChildrenWhichStillEndCleanly)
{
    auto rows = std::make_shared<Rows>();
    rows->results.resize(4);
    {
        TaskGroup group({}, 2);
        for (int row = 0; row < 4; ++row) {
            group.add(readRow, rows, row);
        }
        clock.settle();
        EXPECT_EQ(group.running(), 2u);
        EXPECT_EQ(group.waiting(), 2u);
    }
    clock.advance(1h);
    // The two rows still waiting for a slot are dropped with the group and never start.
    EXPECT_EQ(rows->started, (std::vector<int> {0, 1}));
    EXPECT_EQ(rows->cancelled, (std::vector<int> {0, 1}));

    TaskGroup empty;
    runTask([&] { return empty.join(); }); // nothing to wait for
}

TEST_F(VirtualTime, ALateResultOfAPassedGenerationIsDropped)
{
    struct Runner {
        Generation generation;
        std::vector<QString> posted;
    } runner;
    // The shape of a runner's search task: it posts its result only while its generation is current.
    const auto search = [](Runner* owner, std::uint64_t generation, CancellationToken token,
                           BootTime::duration takes) -> QCoro::Task<> {
        try {
            co_await sleepFor(takes, token);
        } catch (const CancellationError&) {
            owner->posted.push_back(QStringLiteral("cancelled %1").arg(generation));
            co_return;
        }
        if (owner->generation.isCurrent(generation)) {
            owner->posted.push_back(QStringLiteral("found %1").arg(generation));
        }
    };
    spawn(search, &runner, runner.generation.current(), runner.generation.token(), 10s);
    // A task that ignores the token still posts nothing once its generation has passed.
    spawn(search, &runner, runner.generation.current(), CancellationToken(), 10s);
    // Long enough for both searches to be asleep, too short for either to end, so the generation
    // passes under them.
    clock.advance(1s);
    EXPECT_EQ(runner.generation.advance(), 1u);
    EXPECT_FALSE(runner.generation.isCurrent(0));
    spawn(search, &runner, runner.generation.current(), runner.generation.token(), 20s);
    clock.advance(1min);
    // Advancing cancels the first search at 1 s. The second wakes at 10 s, finds generation 0
    // passed and posts nothing. The third started at 1 s and posts at 21 s.
    EXPECT_EQ(runner.posted, (std::vector<QString> {QStringLiteral("cancelled 0"), QStringLiteral("found 1")}));
}
