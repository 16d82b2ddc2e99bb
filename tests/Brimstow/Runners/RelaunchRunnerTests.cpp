// The relaunch runner over fake system services in virtual time: opening, watching, quitting,
// giving up, and the ending mark around them.
#include "Brimstow/Runners/RelaunchRunner.h"

#include "BrimstowKit/Async/VirtualClock.h"

#include "CameraMachine/Models/RelaunchWords.h"

#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using app::RelaunchRunner;
using In = machine::RelaunchWords::Inputs;
using namespace std::chrono_literals;

namespace {

// What the runner did to the system, in order (the blocking services run off the main thread).
class FakeSystem {
public:
    RelaunchRunner::Services services()
    {
        RelaunchRunner::Services services;
        services.markEnding = [this](bool ending) { record(ending ? "mark ending" : "clear mark"); };
        services.openNewCopy = [this]() -> std::optional<QString> {
            record("open");
            return openFailure;
        };
        services.newCopyRunning = [this] {
            ++checks;
            return otherRunning;
        };
        services.quit = [this] { record("quit"); };
        return services;
    }

    std::vector<std::string> done()
    {
        const std::lock_guard guard(m_mutex);
        return m_done;
    }

    std::optional<QString> openFailure;
    bool otherRunning = false;
    int checks = 0;

private:
    void record(std::string what)
    {
        const std::lock_guard guard(m_mutex);
        m_done.push_back(std::move(what));
    }

    std::mutex m_mutex;
    std::vector<std::string> m_done;
};

class RelaunchRunnerTest : public ::testing::Test {
protected:
    RelaunchRunnerTest() { kit::Clock::use(&clock); }
    ~RelaunchRunnerTest() override { kit::Clock::use(nullptr); }

    std::string node() { return runner->stepper().nodeID(machine::RelaunchWords::Domains::relaunch); }

    kit::VirtualClock clock;
    FakeSystem system;
    std::unique_ptr<RelaunchRunner> runner = std::make_unique<RelaunchRunner>(system.services());
};

TEST_F(RelaunchRunnerTest, marksItselfEndingBeforeTheNewCopyOpensAndQuitsWhenItRuns)
{
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    // The open is a task of its own, started on a later turn of the event loop, not inside the step.
    EXPECT_TRUE(system.done().empty());
    clock.settle();
    EXPECT_EQ(system.done(), (std::vector<std::string> {"mark ending", "open"}));
    clock.advance(300ms);
    EXPECT_GE(system.checks, 3);
    EXPECT_EQ(node(), "WAITING");
    system.otherRunning = true;
    clock.advance(100ms);
    EXPECT_EQ(node(), "NONE");
    EXPECT_EQ(system.done(), (std::vector<std::string> {"mark ending", "open", "mark ending", "quit"}));
    EXPECT_FALSE(runner->isWatching());
    // The watch ended with the quit: it looks no more, and nothing fires later.
    const int checks = system.checks;
    clock.advance(20s);
    EXPECT_EQ(system.checks, checks);
    EXPECT_EQ(system.done().size(), 4u);
}

TEST_F(RelaunchRunnerTest, aCopyAlreadyRunningIsSeenAtTheFirstLook)
{
    system.otherRunning = true;
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    clock.settle();
    EXPECT_EQ(system.checks, 1);
    EXPECT_EQ(node(), "NONE");
    // No second copy is opened, and this one quits marked ending, for the copy that waits.
    const std::vector<std::string> done = system.done();
    EXPECT_EQ(std::count(done.begin(), done.end(), "open"), 0);
    EXPECT_EQ(std::count(done.begin(), done.end(), "clear mark"), 0);
    EXPECT_EQ(done.back(), "quit");
}

TEST_F(RelaunchRunnerTest, askingTwiceOpensOneCopyAndKeepsTheTenSeconds)
{
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    clock.advance(5s);
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(5s); });
    EXPECT_TRUE(said.contains("No new copy of Brimstow appeared within 10 seconds; this one stays open."))
        << said.toStdString();
    clock.settle();
    EXPECT_EQ(system.done(), (std::vector<std::string> {"mark ending", "open", "clear mark"}));
    EXPECT_EQ(node(), "NONE");
    EXPECT_FALSE(runner->isWatching());
    // A copy that shows up later is not acted on.
    system.otherRunning = true;
    clock.advance(1s);
    EXPECT_EQ(system.done().size(), 3u);
}

TEST_F(RelaunchRunnerTest, aCopyThatCannotBeOpenedLeavesThisOneRunningUnmarked)
{
    system.openFailure = QStringLiteral("No such file");
    const QByteArray said = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(runner->stepper().post(In::relaunch));
        clock.settle();
    });
    EXPECT_TRUE(said.contains("Could not open a new copy of Brimstow: No such file")) << said.toStdString();
    EXPECT_EQ(system.done(), (std::vector<std::string> {"mark ending", "open", "clear mark"}));
    EXPECT_EQ(node(), "NONE");
    EXPECT_FALSE(runner->isWatching());
}

TEST_F(RelaunchRunnerTest, aFailureReportedAfterTheTimeLimitIsLoggedAndDropped)
{
    // The open hangs until the machine has given up; then it fails.
    std::atomic<bool> opening = false;
    std::atomic<bool> release = false;
    RelaunchRunner::Services services = system.services();
    services.openNewCopy = [&]() -> std::optional<QString> {
        opening = true;
        while (!release)
            std::this_thread::sleep_for(1ms);
        return QStringLiteral("too late");
    };
    runner = std::make_unique<RelaunchRunner>(services);
    const QByteArray said = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(runner->stepper().post(In::relaunch));
        EXPECT_TRUE(testsupport::waitUntil([&] { return opening.load(); }));
        // What the 10 s timer posts; the virtual clock cannot move while the open blocks.
        EXPECT_TRUE(runner->stepper().post(In::newCopyTimeout));
        release = true;
        clock.settle();
    });
    EXPECT_TRUE(said.contains("Could not open a new copy of Brimstow: too late")) << said.toStdString();
    EXPECT_FALSE(said.contains("openFailed")) << said.toStdString();
    EXPECT_EQ(node(), "NONE");
    EXPECT_EQ(system.done().back(), "clear mark");
}

// An open still under way when its wait gave up, and a relaunch asked for meanwhile: the new
// wait holds its open until the first one's outcome is known. A copy the first made is the one
// the new wait looks for, so no second copy is opened; a failure of the first ends nothing of
// the new wait, which then opens its own copy.
TEST_F(RelaunchRunnerTest, aRelaunchWaitsForTheOpenOfAnEarlierWait)
{
    const struct {
        const char* name;
        std::optional<QString> firstOutcome;
        int opens;
    } cases[] = {
        {"the first open makes a copy", std::nullopt, 1},
        {"the first open fails", QStringLiteral("too late"), 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::atomic<int> opens = 0;
        std::atomic<bool> release = false;
        RelaunchRunner::Services services = system.services();
        services.openNewCopy = [&]() -> std::optional<QString> {
            if (++opens > 1)
                return std::nullopt;
            while (!release)
                std::this_thread::sleep_for(1ms);
            return test.firstOutcome;
        };
        runner = std::make_unique<RelaunchRunner>(services);
        const QByteArray said = testsupport::standardOutputOf([&] {
            EXPECT_TRUE(runner->stepper().post(In::relaunch));
            while (opens == 0)
                QCoreApplication::processEvents();
            // What the 10 s timer posts; the virtual clock cannot move while the open blocks.
            EXPECT_TRUE(runner->stepper().post(In::newCopyTimeout));
            EXPECT_TRUE(runner->stepper().post(In::relaunch));
            release = true;
            clock.settle();
        });
        EXPECT_EQ(opens, test.opens) << said.toStdString();
        EXPECT_EQ(node(), "WAITING") << said.toStdString();
        EXPECT_EQ(said.count("Could not open a new copy of Brimstow: "), test.firstOutcome ? 1 : 0)
            << said.toStdString();
        // The wait goes on and sees the copy.
        system.otherRunning = true;
        clock.advance(100ms);
        EXPECT_EQ(node(), "NONE");
        EXPECT_EQ(system.done().back(), "quit");
        system.otherRunning = false;
    }
}

TEST_F(RelaunchRunnerTest, aCopyOpenedAfterGivingUpDoesNotLeaveTheMark)
{
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    EXPECT_TRUE(runner->stepper().post(In::newCopyTimeout));
    clock.settle();
    const std::vector<std::string> done = system.done();
    EXPECT_EQ(std::count(done.begin(), done.end(), "open"), 0);
    EXPECT_EQ(done.back(), "clear mark");
}

// The open forks a copy of this program that fails to run the new one: until the exec fails the
// fork has this executable and user, and must not be taken for the new copy. On the system's
// clock, since the watch has to look while the open blocks.
TEST(RelaunchRunnerOpen, aForkThatFailsToRunTheProgramIsNoNewCopy)
{
    FakeSystem system;
    std::atomic<bool> forked = false;
    RelaunchRunner::Services services = system.services();
    services.newCopyRunning = [&] { return forked.load(); };
    services.openNewCopy = [&]() -> std::optional<QString> {
        forked = true;
        std::this_thread::sleep_for(350ms);
        forked = false;
        return QStringLiteral("exec failed");
    };
    RelaunchRunner runner(services);
    const QByteArray said = testsupport::standardOutputOf([&] {
        EXPECT_TRUE(runner.stepper().post(In::relaunch));
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return runner.stepper().nodeID(machine::RelaunchWords::Domains::relaunch) == "NONE"; }));
        // The watch for the new copy was cancelled on that last step; let it end before the runner.
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(said.contains("Could not open a new copy of Brimstow: exec failed")) << said.toStdString();
    EXPECT_EQ(system.done(), (std::vector<std::string> {"mark ending", "clear mark"}));
    EXPECT_EQ(runner.stepper().nodeID(machine::RelaunchWords::Domains::relaunch), "NONE");
}

// A give-up's clear of the mark that is slow to land, and a relaunch asked right after: the
// relaunch's mark is written after the clear, so the copy that waits for its new one is marked.
TEST_F(RelaunchRunnerTest, markWritesLandInCallOrder)
{
    RelaunchRunner::Services services = system.services();
    std::mutex mutex;
    std::vector<bool> written;
    services.markEnding = [&](bool ending) {
        if (!ending)
            std::this_thread::sleep_for(50ms);
        const std::lock_guard guard(mutex);
        written.push_back(ending);
    };
    runner = std::make_unique<RelaunchRunner>(services);
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    EXPECT_TRUE(runner->stepper().post(In::newCopyTimeout));
    EXPECT_TRUE(runner->stepper().post(In::relaunch));
    clock.settle();
    EXPECT_EQ(node(), "WAITING");
    {
        const std::lock_guard guard(mutex);
        EXPECT_EQ(written, (std::vector<bool> {true, false, true}));
    }
    // Ends the watch, which would otherwise outlive the test's clock.
    EXPECT_TRUE(runner->stepper().post(In::newCopyTimeout));
    clock.settle();
}

} // namespace
