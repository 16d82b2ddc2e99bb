// The system primitives: the default gateway and the local-network probe on real interfaces of a
// network namespace made here, the settings pages, the Wi-Fi approval answer and its log lines.
#include "Brimstow/Runners/SystemPrimitives.h"

#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Platform/LocalNetwork.h"

#include "support/ChildProcess.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/StandardStreams.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sched.h>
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
    const std::string_view word = SystemPrimitives::probeLocalNetwork();
    return line + ' ' + QByteArray(word.data(), qsizetype(word.size()));
}

TEST(LocalNetworkProbe, onTheInterfacesOfANetworkNamespace)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
        SKIP_UNLESS_CI("needs root and iproute2 for a network namespace");
    // The child makes a namespace of its own and changes it step by step; nothing leaves it.
    ChildProcess child([](ChildProcess& self) {
        if (::unshare(CLONE_NEWNET) != 0)
            return 1;
        const auto ip = [](const char* command) { return std::system((std::string("ip ") + command).c_str()) == 0; };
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
        if (!ip("route add unreachable 10.7.0.0/24"))
            return 5;
        const kit::ProbeOutcome unreachable = kit::sendProbe({10, 7, 0, 1});
        self.send(QByteArray("unreachable: ") + (unreachable == kit::ProbeOutcome::unreachable ? "yes" : "no"));
        return 0;
    });
    EXPECT_EQ(child.receive(), "no route: none 探测·无网络");
    EXPECT_EQ(child.receive(), "loopback only: none 探测·无网络");
    EXPECT_EQ(child.receive(), "with a veth: 10.9.0.1 探测·发出");
    EXPECT_EQ(child.receive(), "unreachable: yes");
    EXPECT_EQ(child.wait(), 0);
}

TEST(SettingsPages, theDesktopsSettingsApplicationOrNothing)
{
    const auto only = [](const char* program) {
        return [program](const QString& candidate) { return candidate == QLatin1String(program); };
    };
    struct Case {
        SettingsPage page;
        const char* installed;
        std::optional<QStringList> command;
    };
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

TEST(SettingsPages, withoutASettingsApplicationTheUserReadsWhy)
{
    if (!QStandardPaths::findExecutable(QStringLiteral("gnome-control-center")).isEmpty()
        || !QStandardPaths::findExecutable(QStringLiteral("systemsettings")).isEmpty())
        GTEST_SKIP() << "this computer has a settings application, which the test must not open";
    EXPECT_EQ(SystemPrimitives::openSettings(SettingsPage::bluetooth),
              "This computer has no settings application that opens the Bluetooth settings. Open them in the "
              "system's settings.");
}

TEST(WiFiApproval, answersWithTheNetworkServicesApprovalAndLogsItsLines)
{
    struct Case {
        kit::WiFiApproval approval;
        std::optional<QString> interface;
        std::string_view word;
        const char* note;
    };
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
        const QByteArray said = testsupport::standardOutputOf(
            [&] { word = runTask([&] { return SystemPrimitives::requestWiFiApproval(network); }); });
        EXPECT_EQ(word, each.word) << each.note;
        EXPECT_EQ(said,
                  QByteArray("Asking the system's Wi-Fi approval ahead of camera sessions.\nWi-Fi approval: ")
                      + each.note + "\n");
    }
}

} // namespace
