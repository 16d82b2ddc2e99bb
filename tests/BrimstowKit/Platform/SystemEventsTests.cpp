/*
 * Drives DesktopSystemEvents from its sources and counts which handler each of them reaches: sleep
 * signals from a mock logind on a private bus, a real SIGTERM with the application's quit, and
 * state changes passed in directly. The handlers write to a Counts of the test, which is declared
 * before the events object and so outlives it. What comes through the bus or a signal needs
 * waitUntil(); state changes are plain calls and are checked at once.
 */
#include "BrimstowKit/Platform/DesktopSystemEvents.h"

#include "tests/support/PrivateBus.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace kit;
using testsupport::waitUntil;

namespace {

struct Counts {
    int woke = 0;
    int willTerminate = 0;
    int becameActive = 0;
    int quit = 0;
};

SystemEvents::Handlers counting(Counts& counts)
{
    // The lambdas are matched to the members of Handlers by position, so their order matters.
    return {[&counts] { ++counts.woke; }, [&counts] { ++counts.willTerminate; }, [&counts] { ++counts.becameActive; }};
}

} // namespace

TEST(DesktopSystemEvents, TheWakeComesFromLogindWhenTheSleepEnds)
{
    testsupport::LogindBus setup;
    START_LOGIND_BUS(setup);
    QDBusConnection& control = setup.control;
    Counts counts;
    DesktopSystemEvents events(setup.bus.connect(QStringLiteral("events")), [&counts] { ++counts.quit; });
    events.install(counting(counts));

    testsupport::LogindMock::prepareForSleep(control, true);
    testsupport::LogindMock::prepareForSleep(control, false);
    ASSERT_TRUE(waitUntil([&] { return counts.woke == 1; }));
    testsupport::LogindMock::prepareForSleep(control, true);
    // The signals arrive in order, so the going to sleep has arrived once the next wake has.
    testsupport::LogindMock::prepareForSleep(control, false);
    ASSERT_TRUE(waitUntil([&] { return counts.woke == 2; }));
    EXPECT_EQ(counts.willTerminate + counts.becameActive + counts.quit, 0);
}

TEST(DesktopSystemEvents, SigtermQuitsTheApplicationAndTheQuitReachesTheHandler)
{
    Counts counts;
    {
        DesktopSystemEvents events(QDBusConnection(QString()), [&counts] { ++counts.quit; });
        events.install(counting(counts));
        ::raise(SIGTERM);
        // raise() comes back before the quit callback has run, hence the wait. The callback only
        // counts, so the application goes on and its own quit can be tested apart.
        ASSERT_TRUE(waitUntil([&] { return counts.quit == 1; }));
        EXPECT_EQ(counts.willTerminate, 0) << "only the application's quit tells the handler";

        // Queued before exec(), which blocks; a quit() called directly before the loop runs would
        // have no effect.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        EXPECT_EQ(counts.willTerminate, 1);
    }
    // Once the events are gone, SIGTERM has its default meaning again.
    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(DesktopSystemEvents, OnlyBecomingActiveCounts)
{
    Counts counts;
    DesktopSystemEvents events(QDBusConnection(QString()), [&counts] { ++counts.quit; });
    events.install(counting(counts));
    struct Case {
        Qt::ApplicationState state;
        int active;
    };
    // Only a change from another state to active adds one: active twice in a row stays at 1, and
    // hidden followed by active makes 2.
    const Case cases[] = {{Qt::ApplicationInactive, 0}, {Qt::ApplicationActive, 1}, {Qt::ApplicationActive, 1},
                          {Qt::ApplicationHidden, 1},   {Qt::ApplicationActive, 2}, {Qt::ApplicationSuspended, 2},
                          {Qt::ApplicationActive, 3}};
    for (const Case& c : cases) {
        events.applicationStateChanged(c.state);
        EXPECT_EQ(counts.becameActive, c.active) << int(c.state);
    }
}
