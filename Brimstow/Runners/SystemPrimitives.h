#pragma once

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

// The pages of the desktop's settings that the application links to.
enum class SettingsPage { bluetooth, localNetwork, notifications, location, wifi };

// The command that opens the page in the desktop's settings application, the first of GNOME's
// and KDE's that `installed` finds; nothing when none is installed or it has no such page.
std::optional<QStringList> settingsCommand(SettingsPage page,
                                           const std::function<bool(const QString& program)>& installed);

// Opens the page; the text to show the user when this computer cannot.
std::optional<QString> openSettings(SettingsPage page);

// Whether another copy of this program runs for this user.
bool otherInstanceRunning(const QString& processes = QStringLiteral("/proc"));

} // namespace SystemPrimitives

} // namespace app
