/*
 * Checks a hand-over in which one waiter gets the first outcome that settles it: a value, a
 * failure or a cancellation. The tests start awaitShot, settle its shot through a Completion, by
 * dropping the last Completion or through the waiter's token, and then let runTask drive the event
 * loop until the waiter ends. What the waiter saw lands in a shared Outcome, which a test can read
 * both before and after the loop has run.
 */
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// What one wait gave: the value, or the text of its error.
struct Outcome {
    std::optional<int> value;
    QString error;
    int resumptions = 0;
};

QCoro::Task<> awaitShot(OneShot<int> shot, CancellationToken token, std::shared_ptr<Outcome> outcome)
{
    try {
        outcome->value = co_await shot.wait(token);
    } catch (const CancellationError&) {
        outcome->error = QStringLiteral("cancelled");
    } catch (const std::exception& error) {
        outcome->error = QString::fromUtf8(error.what());
    }
    // Reached after a value, a failure or a cancellation alike, so zero means the wait has not
    // ended yet.
    ++outcome->resumptions;
}

} // namespace

TEST(OneShot, ResumesItsWaiterExactlyOnceWithTheFirstOutcome)
{
    enum class First { value, failure, cancel };
    const struct {
        First first;
        std::optional<int> value;
        const char* error;
    } cases[] = {
        {First::value, 5, ""},
        {First::failure, std::nullopt, "Reading failed."},
        {First::cancel, std::nullopt, "cancelled"},
    };
    for (const auto& item : cases) {
        OneShot<int> shot;
        const Completion<int> completion = shot.completion();
        auto outcome = std::make_shared<Outcome>();
        // The waiter starts first so that it is suspended when the switch settles the shot; a shot
        // settled earlier would be awaited without suspending.
        auto task = startTask([&] { return awaitShot(shot, {}, outcome); });
        bool settled = false;
        switch (item.first) {
        case First::value:
            settled = completion.complete(5);
            break;
        case First::failure:
            settled = completion.fail(ProtocolError(QStringLiteral("Reading failed.")));
            break;
        case First::cancel:
            settled = completion.cancel();
            break;
        }
        EXPECT_TRUE(settled);
        EXPECT_EQ(outcome->resumptions, 0) << "never resumed inside the settling call";
        // Every later outcome is refused.
        EXPECT_FALSE(completion.complete(6));
        EXPECT_FALSE(completion.fail(ProtocolError(QStringLiteral("late"))));
        EXPECT_FALSE(completion.cancel());
        runTask(std::move(task));
        EXPECT_EQ(outcome->value, item.value);
        EXPECT_EQ(outcome->error, QString::fromLatin1(item.error));
        EXPECT_EQ(outcome->resumptions, 1);
        EXPECT_FALSE(shot.isPending());
    }
}

TEST(OneShot, ASettledOneShotGivesItsOutcomeWithoutSuspending)
{
    OneShot<int> shot;
    shot.completion().complete(9);
    auto outcome = std::make_shared<Outcome>();
    // A QCoro task starts running when it is called. With the shot already settled the wait does
    // not suspend, so the coroutine ends inside this call and the value can be checked without
    // running the event loop.
    awaitShot(shot, {}, outcome);
    EXPECT_EQ(outcome->value, 9);
}

TEST(OneShot, NobodyLeftToCompleteItMeansCancelled)
{
    // No completion ever made.
    auto never = std::make_shared<Outcome>();
    runTask([&] { return awaitShot(OneShot<int>(), {}, never); });
    EXPECT_EQ(never->error, QStringLiteral("cancelled"));

    // The last completion dropped while the waiter is suspended (say, with a closed connection).
    OneShot<int> shot;
    auto completion = std::make_unique<Completion<int>>(shot.completion());
    Completion<int> copy = *completion;
    auto outcome = std::make_shared<Outcome>();
    auto task = startTask([&] { return awaitShot(shot, {}, outcome); });
    completion.reset();
    EXPECT_TRUE(shot.isPending()) << "a copy is still alive";
    {
        // Takes over the last live completion, so the end of this block drops it while the waiter
        // is suspended, and the shot settles as cancelled.
        const Completion<int> gone = std::move(copy);
    }
    runTask(std::move(task));
    EXPECT_EQ(outcome->error, QStringLiteral("cancelled"));
    EXPECT_EQ(outcome->resumptions, 1);
}

TEST(OneShot, TheWaitersTokenCancelsIt)
{
    OneShot<int> shot;
    const Completion<int> completion = shot.completion();
    CancellationSource source;
    auto outcome = std::make_shared<Outcome>();
    auto task = startTask([&] { return awaitShot(shot, source.token(), outcome); });
    source.cancel();
    // The cancel call settles the shot before it returns, so a value is refused even before the
    // event loop has run.
    EXPECT_FALSE(completion.complete(1)) << "the cancellation settled it";
    runTask(std::move(task));
    EXPECT_EQ(outcome->error, QStringLiteral("cancelled"));
    EXPECT_EQ(outcome->resumptions, 1);
}

TEST(OneShot, CompletedFromAnotherThreadResumesOnTheMainThread)
{
    OneShot<void> shot;
    std::thread worker([completion = shot.completion()] {
        std::this_thread::sleep_for(5ms);
        completion.complete();
    });
    // The shot is a parameter because parameters are kept in the coroutine frame, while captures
    // stay in the lambda object.
    auto task = [](OneShot<void> awaited) -> QCoro::Task<bool> {
        co_await awaited.wait();
        co_return isMainThread();
    };
    EXPECT_TRUE(runTask([&] { return task(shot); }));
    worker.join();
}
