#pragma once

#include "BrimstowKit/Platform/NotificationService.h"
#include "BrimstowKit/Platform/RunningProcesses.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

namespace app {

// The small operations on the system that the permissions, the Permissions page and the relaunch
// need. Each answer that goes back into a workflow machine is one of its input words. Main thread.
namespace SystemPrimitives {

// Sends one datagram to the default gateway: "探测·发出" when it went out, "探测·不可达" when the
// system answered that the host is unreachable, "探测·无网络" when there is no default route
// through a broadcast-capable interface or the send failed otherwise.
std::string_view probeLocalNetwork();

// Asks the network service, ahead of camera sessions, whether this computer may change its Wi-Fi
// connections, and logs what the answer was read from: "批准·允许", "批准·拒绝" or "批准·没问".
QCoro::Task<std::string_view> requestWiFiApproval(kit::WiFiNetwork& network);

// Whether the application may notify: "通知·允许" when the desktop's notification server answers
// (the desktop asks no application for leave to notify), "通知·未定" when there is none: nothing
// was refused, and a server may start later in the session.
QCoro::Task<std::string_view> readNotificationStatus(kit::NotificationService& service);

// The pages of the desktop's settings that the application links to.
enum class SettingsPage { bluetooth, localNetwork, notifications, location, wifi };

// Whether a program is on the PATH.
bool isInstalled(const QString& program);
// Starts a program on its own; false when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments);

// The command that opens the page in the desktop's settings application, the first of GNOME's
// and KDE's that `installed` finds; nothing when none is installed or it has no such page.
// Wi-Fi opens the Wi-Fi page: this system has no location setting that Wi-Fi depends on.
std::optional<QStringList> settingsCommand(SettingsPage page,
                                           const std::function<bool(const QString& program)>& installed);

// Opens the page through `start`; the text to show the user when this computer cannot.
std::optional<QString>
openSettings(SettingsPage page, const std::function<bool(const QString& program)>& installed = isInstalled,
             const std::function<bool(const QString& program, const QStringList& arguments)>& start = startDetached);

// Whether the process `pid` is another running copy of this program for this user (this
// executable, not a zombie).
bool copyRunning(qint64 pid, const QString& processes = QStringLiteral("/proc"));

} // namespace SystemPrimitives

} // namespace app
