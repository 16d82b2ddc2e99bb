#pragma once

// Waits of a test body for work that runs elsewhere (tasks, worker threads, peer processes): the
// test waits for the outcome it checks, never for a span of time that a loaded machine may
// overrun. The event loop runs meanwhile with blocking closed, as a task run by runTask does, so
// code under test that blocks on the main thread fails as it would in the program; the condition
// itself is checked in the test body's own setting.

#include "BrimstowKit/Base/ThreadRules.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <concepts>

namespace testsupport {

// How long a wait may take before it fails the test: far more than any awaited outcome takes on a
// loaded machine, so only a wait that would never end reaches it.
inline constexpr std::chrono::milliseconds waitLimit = std::chrono::seconds(60);

// Runs the event loop for `time`. Only for a test that checks that something does not happen
// (or has not happened yet), which no condition can await; its caller says why.
inline void spin(std::chrono::milliseconds time)
{
    const kit::BlockingForbidden whileTheLoopRuns;
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `condition` holds, checking it before the first turn and at least
// every 10 ms. Written ASSERT_TRUE(waitUntil([&] { return ...; })), a failure names the awaited
// condition and the limit. A larger limit is for the roads, whose peers copy whole cards.
template<std::predicate Condition>
::testing::AssertionResult waitUntil(Condition&& condition, std::chrono::milliseconds limit = waitLimit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "it did not hold within " << limit.count() << " ms";
        spin(std::chrono::milliseconds(10));
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
