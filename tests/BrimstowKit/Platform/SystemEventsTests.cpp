#include "BrimstowKit/Platform/DesktopSystemEvents.h"

#include "tests/support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace kit;
using testsupport::spinUntil;

namespace {

struct Counts {
    int woke = 0;
    int willTerminate = 0;
    int becameActive = 0;
    int quit = 0;
};

SystemEvents::Handlers counting(Counts& counts)
{
    return {[&counts] { ++counts.woke; }, [&counts] { ++counts.willTerminate; },
            [&counts] { ++counts.becameActive; }};
}

// python3-dbusmock's logind on the private bus, which stands for the system bus.
class Logind {
public:
    bool start(const QString& address, QDBusConnection& bus)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(environment);
        m_mock.start(QStringLiteral("/usr/bin/python3"), {"-m", "dbusmock", "--template", "logind", "--system"});
        if (!m_mock.waitForStarted(5000))
            return false;
        return spinUntil([&bus] { return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")); });
    }
    ~Logind()
    {
        m_mock.terminate();
        if (!m_mock.waitForFinished(3000))
            m_mock.kill();
    }

    QString errors() { return QString::fromUtf8(m_mock.readAllStandardError()); }

    // Has the mock emit PrepareForSleep(sleeping), as logind does around a suspend.
    static void prepareForSleep(QDBusConnection& bus, bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        signal << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
             << QStringLiteral("b") << QVariantList {QVariant::fromValue(QDBusVariant(sleeping))};
        const QDBusMessage reply = bus.call(signal);
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

private:
    QProcess m_mock;
};

} // namespace

TEST(DesktopSystemEvents, TheWakeComesFromLogindWhenTheSleepEnds)
{
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QDBusConnection control = bus.connect(QStringLiteral("control"));
    Logind logind;
    if (!logind.start(bus.address(), control))
        SKIP_UNLESS_CI("python3-dbusmock's logind does not start (tools/packages/platform.list): "
                       + logind.errors().toStdString());
    Counts counts;
    DesktopSystemEvents events(bus.connect(QStringLiteral("events")), [&counts] { ++counts.quit; });
    events.install(counting(counts));

    Logind::prepareForSleep(control, true);
    Logind::prepareForSleep(control, false);
    ASSERT_TRUE(spinUntil([&] { return counts.woke == 1; }));
    Logind::prepareForSleep(control, true);
    // The signals arrive in order, so the going to sleep has arrived once the next wake has.
    Logind::prepareForSleep(control, false);
    ASSERT_TRUE(spinUntil([&] { return counts.woke == 2; }));
    EXPECT_EQ(counts.willTerminate + counts.becameActive + counts.quit, 0);
}

TEST(DesktopSystemEvents, SigtermQuitsTheApplicationAndTheQuitReachesTheHandler)
{
    Counts counts;
    {
        DesktopSystemEvents events(QDBusConnection(QString()), [&counts] { ++counts.quit; });
        events.install(counting(counts));
        ::raise(SIGTERM);
        ASSERT_TRUE(spinUntil([&] { return counts.quit == 1; }));
        EXPECT_EQ(counts.willTerminate, 0) << "only the application's quit tells the handler";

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
    const Case cases[] = {{Qt::ApplicationInactive, 0}, {Qt::ApplicationActive, 1}, {Qt::ApplicationActive, 1},
                          {Qt::ApplicationHidden, 1},   {Qt::ApplicationActive, 2}, {Qt::ApplicationSuspended, 2},
                          {Qt::ApplicationActive, 3}};
    for (const Case& c : cases) {
        events.applicationStateChanged(c.state);
        EXPECT_EQ(counts.becameActive, c.active) << int(c.state);
    }
}
