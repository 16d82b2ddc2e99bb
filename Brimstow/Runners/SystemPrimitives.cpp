/*
 * Carries out single operations on the desktop and reports each in the form its caller needs. The
 * probes and the approval turn a kit result into an input word of the permissions machine, and
 * results without a word of their own share a neutral one. The settings part picks a command from
 * a table, starts it, and returns a text only on failure. The program check and the starter are
 * passed in as functions, so the choice of command does not depend on what is really installed.
 */
#include "Brimstow/Runners/SystemPrimitives.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/CameraWiFi.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/LocalNetwork.h"

#include "CameraMachine/Models/PermissionsWords.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace app::SystemPrimitives {

using In = machine::PermissionsWords::Inputs;

std::string_view probeLocalNetwork()
{
    // Short system calls made in place: the route dump, the interface list and one datagram.
    Q_ASSERT(kit::isMainThread());
    // Without a default gateway there is no address to send to, so no datagram leaves.
    const std::optional<kit::IPv4Address> gateway = kit::defaultGateway();
    if (!gateway)
        return In::probeNoNetwork;
    switch (kit::sendProbe(*gateway)) {
    case kit::ProbeOutcome::sent:
        return In::probeSent;
    case kit::ProbeOutcome::unreachable:
        return In::probeUnreachable;
    // A failed send says nothing about the permission, so it gives the same word as a missing
    // network, not probeUnreachable.
    case kit::ProbeOutcome::failed:
        break;
    }
    return In::probeNoNetwork;
}

QCoro::Task<std::string_view> readNotificationStatus(kit::NotificationService& service)
{
    Q_ASSERT(kit::isMainThread());
    // A missing server gives the undetermined word, never a denied one.
    const bool reachable = co_await service.reachable();
    co_return reachable ? In::notificationsAllowed : In::notificationsUndetermined;
}

QCoro::Task<std::string_view> requestWiFiApproval(kit::WiFiNetwork& network)
{
    kit::appLog(QStringLiteral("Asking the system's Wi-Fi approval ahead of camera sessions."));
    const kit::CameraWiFiApproval answer = co_await kit::CameraWiFi::probeApproval(network);
    // The notes are logged before the answer is judged, so the log holds them for each of the
    // three outcomes.
    for (const QString& note : answer.notes)
        kit::appLog(QStringLiteral("Wi-Fi approval: ") + note);
    switch (answer.approval) {
    case kit::WiFiApproval::approved:
        co_return In::approvalAllowed;
    case kit::WiFiApproval::refused:
        co_return In::approvalDenied;
    case kit::WiFiApproval::notAsked:
        break;
    }
    co_return In::approvalNotAsked;
}

namespace {

// One desktop's settings program. Its pages are found by the number of the SettingsPage value, so
// both rows must keep the order of that enum, and a new page needs an entry at the same place in
// each row.
struct SettingsApplication {
    const char* program;
    // The argument that opens each page, by SettingsPage; nullptr where it has none.
    std::array<const char*, 5> pages;
};

// Location has no page in KDE's settings; the local network is the network page on both. Wi-Fi
// opens the Wi-Fi page, not the location page: no location setting gates Wi-Fi here.
constexpr std::array<SettingsApplication, 2> settingsApplications {{
    {"gnome-control-center", {"bluetooth", "network", "notifications", "location", "wifi"}},
    {"systemsettings",
     {"kcm_bluetooth", "kcm_networkmanagement", "kcm_notifications", nullptr, "kcm_networkmanagement"}},
}};

// Why the page could not be opened, one whole sentence per page, so that each language can
// write the page's name as its grammar needs.
QString unopenedText(SettingsPage page)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // here when a page is added. The empty text after the switch is reached only by a value
    // outside the enum.
    switch (page) {
    case SettingsPage::bluetooth:
        return QCoreApplication::translate("SystemPrimitives",
                                           "This computer has no settings application that opens the Bluetooth "
                                           "settings. Open them in the system's settings.");
    case SettingsPage::localNetwork:
        return QCoreApplication::translate("SystemPrimitives",
                                           "This computer has no settings application that opens the network "
                                           "settings. Open them in the system's settings.");
    case SettingsPage::notifications:
        return QCoreApplication::translate("SystemPrimitives",
                                           "This computer has no settings application that opens the notification "
                                           "settings. Open them in the system's settings.");
    case SettingsPage::location:
        return QCoreApplication::translate("SystemPrimitives",
                                           "This computer has no settings application that opens the location "
                                           "settings. Open them in the system's settings.");
    case SettingsPage::wifi:
        return QCoreApplication::translate("SystemPrimitives",
                                           "This computer has no settings application that opens the Wi-Fi "
                                           "settings. Open them in the system's settings.");
    }
    return {};
}

} // namespace

// The first installed program in table order decides, and later ones are not tried. With only
// systemsettings present, wifi gives {"systemsettings", "kcm_networkmanagement"}, while location
// meets a nullptr and gives nothing.
std::optional<QStringList> settingsCommand(SettingsPage page,
                                           const std::function<bool(const QString& program)>& installed)
{
    for (const SettingsApplication& application : settingsApplications) {
        const QString program = QString::fromLatin1(application.program);
        if (!installed(program))
            continue;
        const char* argument = application.pages[static_cast<size_t>(page)];
        if (!argument)
            return std::nullopt;
        return QStringList {program, QString::fromLatin1(argument)};
    }
    return std::nullopt;
}

bool isInstalled(const QString& program)
{
    // findExecutable() returns an empty path when it finds no such program.
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    // True means that the process was started; whether the page then opens is not known here.
    return QProcess::startDetached(program, arguments);
}

std::optional<QString>
openSettings(SettingsPage page, const std::function<bool(const QString& program)>& installed,
             const std::function<bool(const QString& program, const QStringList& arguments)>& start)
{
    // The list holds the program first and its arguments after it, which is why it is split into
    // constFirst() and mid(1). No command and a failed start end in the same text.
    const std::optional<QStringList> command = settingsCommand(page, installed);
    if (command && start(command->constFirst(), command->mid(1)))
        return std::nullopt;
    return unopenedText(page);
}

bool copyRunning(qint64 pid, const QString& processes)
{
    // A read of /proc made in place, like the other short system calls.
    Q_ASSERT(kit::isMainThread());
    const kit::RunningProcess own = kit::ownProcess();
    // A pid that is no longer in the list gives false. Finding the pid is not enough: the entry is
    // also compared with this process, because a pid can be used again by an unrelated program.
    for (const kit::RunningProcess& process : kit::runningProcesses(processes))
        if (process.pid == pid)
            return kit::isOtherInstance(process, own);
    return false;
}

} // namespace app::SystemPrimitives
