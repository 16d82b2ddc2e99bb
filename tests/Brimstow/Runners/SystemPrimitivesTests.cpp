// The system primitives: the default gateway and the local-network probe on real interfaces of a
// network namespace made here, the settings pages, the notification status on a private bus, the
// Wi-Fi approval answer and its log lines.
#include "Brimstow/Runners/SystemPrimitives.h"

#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Platform/LocalNetwork.h"

#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/StandardStreams.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace SystemPrimitives = app::SystemPrimitives;
using SystemPrimitives::SettingsPage;

namespace {

// What the probe and the gateway lookup answer now, as one line.
QByteArray lookAround()
{
    const std::optional<kit::IPv4Address> gateway = kit::defaultGateway();
    QByteArray line = gateway ? QByteArray::number((*gateway)[0]) + '.' + QByteArray::number((*gateway)[1]) + '.'
            + QByteArray::number((*gateway)[2]) + '.' + QByteArray::number((*gateway)[3])
                              : QByteArray("none");
    // The answer is a string_view, which need not end in a null byte, so its size is passed along
    // when it is appended.
    const std::string_view word = SystemPrimitives::probeLocalNetwork();
    return line + ' ' + QByteArray(word.data(), qsizetype(word.size()));
}

TEST(LocalNetworkProbe, onTheInterfacesOfANetworkNamespace)
{
    // Making a network namespace and changing its interfaces and routes takes root, and the steps
    // below run the ip program.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
        SKIP_UNLESS_CI("needs root and iproute2 for a network namespace");
    // The child makes a namespace of its own and changes it step by step; nothing leaves it.
    ChildProcess child([](ChildProcess& self) {
        // Only the child leaves the shared network; the test process keeps its own. Each failing
        // step returns its own number, 1 to 5, which the wait at the end of the test shows.
        if (::unshare(CLONE_NEWNET) != 0)
            return 1;
        // The shell and ip inherit the child's namespace, so each command changes that one alone.
        // A command counts as done only when it exits with 0.
        const auto ip = [](const char* command) { return std::system((std::string("ip ") + command).c_str()) == 0; };
        // A new namespace starts with its loopback interface down, and the route through lo added
        // below needs it up.
        if (!ip("link set lo up"))
            return 2;
        self.send("no route: " + lookAround());
        // A default route through the loopback interface, which cannot broadcast.
        if (!ip("route add default via 127.0.0.2 dev lo metric 50"))
            return 3;
        self.send("loopback only: " + lookAround());
        if (!ip("link add v0 type veth peer name v1") || !ip("addr add 10.9.0.2/24 dev v0")
            || !ip("addr add 10.9.0.1/24 dev v1") || !ip("link set v0 up") || !ip("link set v1 up")
            || !ip("route add default via 10.9.0.1 dev v0 metric 100"))
            return 4;
        self.send("with a veth: " + lookAround());
        // A gateway that is not this namespace's own address, then made unreachable.
        if (!ip("route del default via 10.9.0.1 dev v0 metric 100")
            || !ip("route add default via 10.9.0.3 dev v0 metric 100") || !ip("route add unreachable 10.9.0.3/32"))
            return 5;
        // The unreachable /32 route is more specific than the /24 that comes with v0's address, so
        // it decides for 10.9.0.3. The default route still names that gateway: the lookup goes on
        // answering it while the probe reports it as unreachable.
        self.send("gateway unreachable: " + lookAround());
        return 0;
    });
    // The lines are read in the order the child sends them, one for each state.
    EXPECT_EQ(child.receive(), "no route: none 探测·无网络");
    EXPECT_EQ(child.receive(), "loopback only: none 探测·无网络");
    EXPECT_EQ(child.receive(), "with a veth: 10.9.0.1 探测·发出");
    EXPECT_EQ(child.receive().toStdString(), "gateway unreachable: 10.9.0.3 探测·不可达");
    EXPECT_EQ(child.wait(), 0);
}

// The probe and the same-application check are short system calls made in place on the main
// thread; called from another they stop the program.
TEST(SystemPrimitivesThread, theCallsMadeInPlaceRefuseAnotherThread)
{
    // The threadsafe style runs the test program afresh for each death test instead of going on
    // from a bare fork, which matters as the statements start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last argument is matched against what the dying process writes to standard error, so a
    // death for another reason fails the test.
    EXPECT_DEATH(std::thread([] { SystemPrimitives::probeLocalNetwork(); }).join(), "isMainThread");
    EXPECT_DEATH(std::thread([] { SystemPrimitives::copyRunning(::getpid()); }).join(), "isMainThread");
}

// The relaunch's watch looks at the one process it started: a child running this program counts
// until it ends, this process, another program and a process that is not there do not.
TEST(SystemPrimitivesCopy, onlyTheProcessAskedForThatRunsThisProgram)
{
    // A fork without an exec goes on running this same program, which makes the child a copy. It
    // sleeps until a signal comes, and _exit would keep it from running the test program's exit
    // handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    // A failed fork gives -1, and kill with -1 would signal every process this user may signal, so
    // the test must stop here. The checks that follow are EXPECTs, so the child is killed and
    // reaped even when one fails.
    ASSERT_GT(child, 0);
    EXPECT_TRUE(SystemPrimitives::copyRunning(child));
    // This process does run the program, yet it is not a relaunched copy and must not count as
    // one.
    EXPECT_FALSE(SystemPrimitives::copyRunning(::getpid()));
    EXPECT_FALSE(SystemPrimitives::copyRunning(1)); // init: another program, another user
    EXPECT_FALSE(SystemPrimitives::copyRunning(0));
    ::kill(child, SIGKILL);
    // Ended but not reaped: a zombie, no copy.
    bool ended = false;
    // The signal takes effect some time after kill returns, so this asks up to 200 times, 10 ms
    // apart, about two seconds in all. The waitpid must stay below the loop: reaping earlier would
    // remove the zombie this is about.
    for (int tries = 0; tries < 200 && !(ended = !SystemPrimitives::copyRunning(child)); ++tries)
        ::usleep(10000);
    EXPECT_TRUE(ended);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(SystemPrimitives::copyRunning(child));
}

TEST(SettingsPages, theDesktopsSettingsApplicationOrNothing)
{
    // The predicate stands in for the search for installed programs, so the answers do not depend
    // on this machine. It captures the pointer by value because it outlives the call that makes
    // it.
    const auto only = [](const char* program) {
        return [program](const QString& candidate) { return candidate == QLatin1String(program); };
    };
    struct Case {
        SettingsPage page;
        const char* installed;
        std::optional<QStringList> command;
    };
    // The location case has its application installed and still expects no command: a page without
    // a counterpart there gives nothing. "nothing" matches no candidate, as on a computer with
    // neither application.
    const std::vector<Case> cases {
        {SettingsPage::bluetooth, "gnome-control-center", QStringList {"gnome-control-center", "bluetooth"}},
        {SettingsPage::localNetwork, "gnome-control-center", QStringList {"gnome-control-center", "network"}},
        {SettingsPage::notifications, "gnome-control-center", QStringList {"gnome-control-center", "notifications"}},
        {SettingsPage::wifi, "gnome-control-center", QStringList {"gnome-control-center", "wifi"}},
        {SettingsPage::bluetooth, "systemsettings", QStringList {"systemsettings", "kcm_bluetooth"}},
        {SettingsPage::wifi, "systemsettings", QStringList {"systemsettings", "kcm_networkmanagement"}},
        {SettingsPage::location, "systemsettings", std::nullopt},
        {SettingsPage::bluetooth, "nothing", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SystemPrimitives::settingsCommand(each.page, only(each.installed)), each.command)
            << each.installed << " " << int(each.page);
}

TEST(SettingsPages, openedThroughTheSettingsApplicationOrTheUserReadsWhy)
{
    const QString why = QStringLiteral("This computer has no settings application that opens the Bluetooth settings. "
                                       "Open them in the system's settings.");
    struct Case {
        const char* what;
        const char* installed;
        bool starts;
        std::optional<QString> answer;
        QStringList started;
    };
    // In the last case start would succeed, so the message there comes from the missing
    // application alone, and the empty list shows that nothing was started. In the second, start
    // is called and fails, and the user reads the same message.
    const std::vector<Case> cases {
        {"GNOME's", "gnome-control-center", true, std::nullopt, {"gnome-control-center", "bluetooth"}},
        {"one that does not start", "systemsettings", false, why, {"systemsettings", "kcm_bluetooth"}},
        {"none", "nothing", true, why, {}},
    };
    for (const Case& each : cases) {
        QStringList started;
        const auto installed = [&each](const QString& program) { return program == QLatin1String(each.installed); };
        // Records the command instead of launching it, with the program first and its arguments
        // after it.
        const auto start = [&](const QString& program, const QStringList& arguments) {
            started = QStringList {program} + arguments;
            return each.starts;
        };
        EXPECT_EQ(SystemPrimitives::openSettings(SettingsPage::bluetooth, installed, start), each.answer) << each.what;
        EXPECT_EQ(started, each.started) << each.what;
    }
}

// A notification server on a private session bus is leave to notify; none is not determined.
TEST(NotificationStatus, aServerThatAnswersAllowsAndNoneLeavesItOpen)
{
    if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/notification_daemon.py")))
        SKIP_UNLESS_CI("needs python3-dbusmock (tools/packages/platform.list)");
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QDBusConnection connection = bus.connect(QStringLiteral("status"));
    kit::FreedesktopNotifications service(connection);
    // Nothing owns the notification name on this fresh bus yet, so this read has to come before
    // the daemon starts.
    EXPECT_EQ(runTask([&] { return SystemPrimitives::readNotificationStatus(service); }), "通知·未定");

    testsupport::PeerProcess daemon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the daemon would inherit the address of the user's own session bus, if there is
    // one, and never appear on the private one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("/usr/bin/python3"), {"-m", "dbusmock", "--template", "notification_daemon"});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    // A started process has not yet claimed its name on the bus. Reading the status before it has
    // could still give the answer for no server.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
    })) << daemon.readAllStandardError().toStdString();
    EXPECT_EQ(runTask([&] { return SystemPrimitives::readNotificationStatus(service); }), "通知·允许");
    daemon.kill();
    daemon.waitForFinished(5000);
}

TEST(WiFiApproval, answersWithTheNetworkServicesApprovalAndLogsItsLines)
{
    struct Case {
        kit::WiFiApproval approval;
        std::optional<QString> interface;
        std::string_view word;
        const char* note;
    };
    // The last case is approved but has no interface, and the expected word is the one for not
    // asked: an approval counts only with an interface to use it on.
    const std::vector<Case> cases {
        {kit::WiFiApproval::approved, QStringLiteral("wlan0"), "批准·允许", "network-control: yes"},
        {kit::WiFiApproval::refused, QStringLiteral("wlan0"), "批准·拒绝", "network-control: no"},
        {kit::WiFiApproval::notAsked, QStringLiteral("wlan0"), "批准·没问", "network-control: auth"},
        {kit::WiFiApproval::approved, std::nullopt, "批准·没问", "no Wi-Fi interface"},
    };
    for (const Case& each : cases) {
        kit::FakeWiFiNetwork network;
        network.interface = each.interface;
        network.approvalAnswer = {each.approval, QString::fromUtf8(each.note)};
        std::string_view word;
        // The call runs inside the capture, so its word is carried out through the variable while
        // its output is returned.
        const QByteArray said = testsupport::standardOutputOf(
            [&] { word = runTask([&] { return SystemPrimitives::requestWiFiApproval(network); }); });
        EXPECT_EQ(word, each.word) << each.note;
        // The whole output is compared, so an extra or missing line fails too. For the first case
        // the second line reads "Wi-Fi approval: network-control: yes".
        EXPECT_EQ(said,
                  QByteArray("Asking the system's Wi-Fi approval ahead of camera sessions.\nWi-Fi approval: ")
                      + each.note + "\n");
    }
}

} // namespace
