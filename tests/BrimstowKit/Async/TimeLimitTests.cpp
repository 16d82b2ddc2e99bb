/*
 * Races an operation against a time limit on a virtual clock and checks who wins, when the race
 * ends and how often the abandon step runs. In the table test, raced waits on the shot of a
 * Pending while answer or failAfter settles it from a second task, and timed records the outcome
 * with its virtual time. The other tests pass their own operations to withTimeLimit: one that
 * ignores cancellation, one that takes the group's token, one that ends at once, and some that do
 * blocking work on a worker thread. A race is started first, and where time has to pass the clock
 * is advanced before runTask collects the result.
 */
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "TestClock.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// An operation shaped like the link's: it waits on a pending completion that the camera's answer
// settles after `answerAfter`, or that the abandon step cancels.
struct Pending {
    OneShot<int> shot;
    // Made from shot, so shot must stay declared above it: members are initialised in the order
    // they are declared.
    std::optional<Completion<int>> completion = shot.completion();
    int abandoned = 0;

    void abandon()
    {
        ++abandoned;
        if (completion) {
            // Refused without effect when the shot is already settled. That is why a failure keeps
            // its own text although the abandon step runs after it.
            completion->cancel();
        }
    }
};

QCoro::Task<> answer(Pending* pending, BootTime::duration after, int value)
{
    co_await sleepFor(after);
    if (pending->completion) {
        pending->completion->complete(value);
    }
}

QCoro::Task<> failAfter(Pending* pending, BootTime::duration after)
{
    co_await sleepFor(after);
    if (pending->completion) {
        pending->completion->fail(ProtocolError(QStringLiteral("Reading CC01 failed: busy.")));
    }
}

QCoro::Task<int> raced(Pending* pending, double limit, CancellationToken caller = {})
{
    // The wait takes no token, so a cancelled group cannot end it directly. On expiry or a
    // caller's cancellation, it is the abandon step that cancels the completion and lets the
    // operation end.
    auto operation = [pending]() -> QCoro::Task<int> { co_return co_await pending->shot.wait(); };
    auto abandon = [pending] { pending->abandon(); };
    co_return co_await withTimeLimit(limit, QStringLiteral("Bluetooth did not become ready."), std::move(operation),
                                     std::move(abandon), caller);
}

// What a race ended with: a value or an error text, and when (virtual seconds from the start).
struct Ended {
    std::optional<int> value;
    QString error;
    BootTime::duration at {};
};

QCoro::Task<Ended> timed(QCoro::Task<int> race)
{
    // The race has already begun by now, but the virtual clock has not moved since, so the
    // measured time counts from its start.
    const BootTime::time_point start = BootTime::now();
    Ended ended;
    try {
        ended.value = co_await race;
    } catch (const ProtocolError& error) {
        ended.error = error.message();
    } catch (const CancellationError&) {
        ended.error = QStringLiteral("cancelled");
    }
    ended.at = BootTime::now() - start;
    co_return ended;
}

} // namespace

TEST_F(VirtualTime, EveryBranchOfTheRace)
{
    enum class Event { answer, failure, none };
    const struct {
        const char* name;
        double limit;
        Event event;
        BootTime::duration eventAfter;
        std::optional<BootTime::duration> callerCancelsAfter;
        std::optional<int> value;
        const char* error;
        // Zero only when the value wins. Expiry, the caller's cancellation and the operation's own
        // failure each run the abandon step once.
        int abandoned;
        BootTime::duration endedAt;
    } cases[] = {
        {"value first", 5, Event::answer, 2s, {}, 42, "", 0, 2s},
        {"expiry first", 5, Event::answer, 9s, {}, {}, "Bluetooth did not become ready.", 1, 5s},
        {"expiry of a long limit", 600, Event::none, 0s, {}, {}, "Bluetooth did not become ready.", 1, 600s},
        {"failure first", 5, Event::failure, 1s, {}, {}, "Reading CC01 failed: busy.", 1, 1s},
        {"caller cancelled", 5, Event::none, 0s, 3s, {}, "cancelled", 1, 3s},
        {"value first, caller cancels later", 5, Event::answer, 1s, 3s, 42, "", 0, 1s},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Pending pending;
        CancellationSource caller;
        auto race = startTask([&] { return timed(raced(&pending, item.limit, caller.token())); });
        std::optional<testsupport::StartedTask<>> event;
        if (item.event == Event::answer) {
            event.emplace(startTask([&] { return answer(&pending, item.eventAfter, 42); }));
        } else if (item.event == Event::failure) {
            event.emplace(startTask([&] { return failAfter(&pending, item.eventAfter); }));
        }
        if (item.callerCancelsAfter) {
            // Brings the clock to the moment of cancelling. With a cancel at 3 s and no answer the
            // race ends there; an answer at 1 s has already won, so the cancel changes nothing.
            clock.advance(*item.callerCancelsAfter);
            caller.cancel();
        }
        // Covers the longest limit, 600 s, and also the answer due at 9 s, which comes after the
        // race expired at 5 s and is refused.
        clock.advance(1h);
        const Ended ended = runTask(std::move(race));
        if (event) {
            // The event task holds a raw pointer to pending, so it has to end before this round of
            // the loop destroys pending.
            runTask(std::move(*event));
        }
        EXPECT_EQ(ended.value, item.value);
        EXPECT_EQ(ended.error, QString::fromLatin1(item.error));
        EXPECT_EQ(pending.abandoned, item.abandoned);
        EXPECT_EQ(ended.at, item.endedAt);
    }
}

TEST_F(VirtualTime, AnOperationThatIgnoresCancellationHoldsTheRaceUntilItEnds)
{
    auto stubborn = []() -> QCoro::Task<int> {
        co_await sleepFor(100s); // no token: cancelling the group does not reach it
        co_return 1;
    };
    int abandoned = 0;
    const auto racing = [](decltype(stubborn) operation, int* count) -> QCoro::Task<Ended> {
        const BootTime::time_point start = BootTime::now();
        Ended ended;
        try {
            auto abandon = [count] { ++*count; };
            co_await withTimeLimit(5, QStringLiteral("Camera did not answer."), operation, std::move(abandon));
        } catch (const ProtocolError& error) {
            ended.error = error.message();
        }
        ended.at = BootTime::now() - start;
        co_return ended;
    };
    auto race = startTask([&] { return racing(stubborn, &abandoned); });
    clock.advance(1h);
    const Ended ended = runTask(std::move(race));
    EXPECT_EQ(ended.error, QStringLiteral("Camera did not answer."));
    // The limit expires at 5 s and settles the error, but the operation sleeps on to 100 s. Its
    // value 1 then comes too late to replace the error.
    EXPECT_EQ(ended.at, 100s) << "the race ends only when both children have";
    EXPECT_EQ(abandoned, 1);
}

TEST_F(VirtualTime, AnOperationThatTakesTheGroupTokenIsCancelledWithTheGroup)
{
    // Takes a token, which withTimeLimit fills with the group's own. The abandon step here only
    // counts, so it is this token that cuts the sleep from 100 s to 5 s.
    const auto operation = [](CancellationToken group) -> QCoro::Task<> { co_await sleepFor(100s, group); };
    int abandoned = 0;
    const auto racing = [](decltype(operation) op, int* count) -> QCoro::Task<BootTime::duration> {
        const BootTime::time_point start = BootTime::now();
        try {
            auto abandon = [count] { ++*count; };
            co_await withTimeLimit(5, QStringLiteral("Camera did not answer."), op, std::move(abandon));
        } catch (const ProtocolError&) {
        }
        co_return BootTime::now() - start;
    };
    auto race = startTask([&] { return racing(operation, &abandoned); });
    clock.advance(1h);
    EXPECT_EQ(runTask(std::move(race)), 5s);
    EXPECT_EQ(abandoned, 1);
}

TEST_F(VirtualTime, AnOperationThatEndsAtOnceWinsAndTheSleepIsCancelled)
{
    int abandoned = 0;
    const auto racing = [](int* count) -> QCoro::Task<QString> {
        auto operation = []() -> QCoro::Task<QString> { co_return QStringLiteral("ILCE-7M4"); };
        auto abandon = [count] { ++*count; };
        co_return co_await withTimeLimit(0.5, QStringLiteral("late"), std::move(operation), std::move(abandon));
    };
    auto race = startTask([&] { return racing(&abandoned); });
    // The clock is not advanced, so the half-second sleep cannot run out by itself. As a race ends
    // only when both children have, this returns only if the winning operation gets the sleep
    // cancelled.
    EXPECT_EQ(runTask(std::move(race)), QStringLiteral("ILCE-7M4"));
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(clock.now(), VirtualClock().now()) << "no virtual time passed";
}

TEST_F(VirtualTime, CapturesHandedToTheRaceAndToBlockingWorkAreReleasedOnce)
{
    // The callables are named before the co_await that hands them over (see offMain), and hold
    // values that ASan sees freed twice or leaked if the layer copies or drops them wrongly.
    const auto shared = std::make_shared<QString>(QStringLiteral("ILCE-7M4"));
    const auto making = [](std::shared_ptr<QString> model) -> QCoro::Task<QString> {
        auto work = [model] { return *model + QStringLiteral(" ready"); };
        auto operation = [model, work = std::move(work)]() -> QCoro::Task<QString> {
            // Passes a copy of work and leaves the operation's own in its closure, so two
            // callables hold the model while the worker runs.
            co_return co_await offMain(work);
        };
        auto abandon = [model] {};
        co_return co_await withTimeLimit(5, QStringLiteral("late"), std::move(operation), std::move(abandon));
    };
    auto task = startTask([&] { return making(shared); });
    clock.advance(1s);
    EXPECT_EQ(runTask(std::move(task)), QStringLiteral("ILCE-7M4 ready"));
    // The coroutine's parameter and the captures of work, operation and abandon each held a share.
    // A count of one shows that they are gone and only the test's own is left.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(VirtualTime, VirtualTimeWaitsForBlockingWorkInFlight)
{
    // Real work of 50 ms under a virtual 5-second limit: the clock does not move past the limit
    // while the work is still running, so the work's value wins.
    auto race = startTask([]() -> QCoro::Task<int> {
        auto operation = [] {
            // A plain function that returns the task of offMain, not a coroutine itself;
            // withTimeLimit accepts either form.
            return offMain([] {
                std::this_thread::sleep_for(50ms);
                return 3;
            });
        };
        auto abandon = [] {};
        co_return co_await withTimeLimit(5, QStringLiteral("Disk did not answer."), std::move(operation),
                                         std::move(abandon));
    });
    // Asks for far more than the 5-second limit in one step. The clock has to hold back until the
    // worker's 50 ms are over, or the limit would expire first and the race would end with the
    // error.
    clock.advance(1h);
    EXPECT_EQ(runTask(std::move(race)), 3);
}
