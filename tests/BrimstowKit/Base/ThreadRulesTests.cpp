/*
 * Checks where a blocking kit call may run and where it must end the program. A table pairs places
 * in which work can run with whether blocking there is fatal, and one test hands the same blocking
 * call to each of them, expecting a death or a plain return. The helpers build those places from
 * tasks, a worker, the event loop and a virtual clock. A second test repeats the check with a real
 * vault read, and the last one checks that the program's folders lie under a temporary home.
 */
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include "support/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// A kit call that blocks, as every one of them begins.
void blockingCall()
{
    assertMayBlock();
}

// Suspends once, so that what follows runs from the event loop, as a task's work does.
QCoro::Task<> afterSuspending(std::function<void()> work)
{
    co_await sleepFor(1ms);
    work();
}

// Does its work before it first suspends, inside the call that makes it.
QCoro::Task<> beforeSuspending(std::function<void()> work)
{
    work();
    co_await sleepFor(1ms);
}

QCoro::Task<> onWorker(std::function<void()> work)
{
    co_await sleepFor(1ms);
    // Only the work moves to the worker; the task around it stays on the main thread, so this
    // place differs from the fatal ones by the hand-off alone.
    co_await offMain(std::move(work));
}

void fromSpawnedTask(std::function<void()> work)
{
    spawn(afterSuspending, std::move(work));
    // Nothing is returned to wait on, so the event loop runs for 100 ms, well past the task's 1 ms
    // sleep.
    runTask([&] { return sleepFor(100ms); });
}

void fromPostedCallback(std::function<void()> work)
{
    postToMain(std::move(work));
    QCoreApplication::processEvents();
}

void fromTaskMadeForLater(std::function<void()> work)
{
    // The coroutine starts eagerly, so the work has run by the time startTask returns; runTask
    // then only sees out the sleep.
    auto task = startTask([&] { return beforeSuspending(std::move(work)); });
    runTask(std::move(task));
}

void fromVirtualTime(std::function<void()> work)
{
    VirtualClock clock;
    // The clock has to be in use before the task starts, or its sleep would wait for real time.
    Clock::use(&clock);
    const auto sleeping = startTask([&] { return afterSuspending(std::move(work)); });
    // Advancing by exactly the length of the sleep wakes the task from within this call.
    clock.advance(1ms);
}

struct Place {
    const char* name;
    std::function<void(std::function<void()>)> run;
    bool blocks; // whether a blocking call there stops the program
};

const Place places[] = {
    {"the test body", [](std::function<void()> work) { work(); }, false},
    {"the test body after a task",
     [](std::function<void()> work) {
         runTask([&] { return sleepFor(1ms); });
         work();
     },
     false},
    {"a worker a task hands it to",
     [](std::function<void()> work) { runTask([&] { return onWorker(std::move(work)); }); }, false},
    {"a task run by runTask",
     [](std::function<void()> work) { runTask([&] { return afterSuspending(std::move(work)); }); }, true},
    {"a task's first stretch",
     [](std::function<void()> work) { runTask([&] { return beforeSuspending(std::move(work)); }); }, true},
    {"the first stretch of a task made for later", fromTaskMadeForLater, true},
    {"a spawned task", fromSpawnedTask, true},
    {"a callback the event loop runs", fromPostedCallback, true},
    {"a task a virtual clock wakes", fromVirtualTime, true},
};

} // namespace

TEST(ThreadRules, BlockingFailsOnTheMainThreadOutsideTheTestBody)
{
    // This style runs the test program again for each death, so the dying copy does not inherit
    // threads in an unknown state from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        if (place.blocks)
            EXPECT_DEATH(place.run(blockingCall),
                         "Blocking call on the main thread: void \\{anonymous\\}::blockingCall\\(\\)");
        else
            place.run(blockingCall);
    }
}

TEST(ThreadRules, AKitCallNamesItselfWhenItBlocksInATask)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir vault;
    const FolderLocation location(vault.path());
    const auto read = [&location] { location.readNow(QStringLiteral("missing")); };
    // The same call first returns normally in the test body, so the death below comes from the
    // task and not from the missing file.
    read();
    EXPECT_DEATH(runTask([&] { return afterSuspending(read); }),
                 "Blocking call on the main thread: .*FolderLocation::readNow");
}

TEST(TestProgram, KeepsTheApplicationFoldersInAThrowAwayFolder)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(home, qEnvironmentVariable("BRIMSTOW_TEST_HOME"));
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + QStringLiteral("/brimstow-tests-"))) << home.toStdString();
    // The added slash keeps a sibling folder whose name merely begins like the home from passing.
    for (const QString& folder : {AppPaths::support(), AppPaths::caches(), AppPaths::logFile()})
        EXPECT_TRUE(folder.startsWith(home + QLatin1Char('/'))) << folder.toStdString();
}
