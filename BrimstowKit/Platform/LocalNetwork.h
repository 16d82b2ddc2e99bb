#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kit {

// An IPv4 address, its 4 bytes in network order.
using IPv4Address = std::array<std::uint8_t, 4>;

// The name of the interface with this index; nothing when there is none.
using InterfaceNames = std::function<std::optional<QString>(int index)>;

// The text of a zero-filled buffer up to its first zero byte (the whole buffer when it has none),
// invalid UTF-8 replaced.
QString cStringToString(QByteArrayView buffer);

// The system's name of an interface index (if_indextoname).
std::optional<QString> systemInterfaceName(int index);

// The gateway of the first IPv4 default route of the main table, among rtnetlink RTM_NEWROUTE
// messages, that has a gateway and leaves through one of `interfaces`; of a multipath route (its
// gateways are in its next hops, RTA_MULTIPATH) the first such next hop's. The bytes may be
// anything: the walk stops at a truncated message, and a message with a truncated attribute or
// next hop counts for nothing; an output interface without a name is skipped.
std::optional<IPv4Address> gatewayFromRoutes(QByteArrayView routes, const QSet<QString>& interfaces,
                                             const InterfaceNames& names = systemInterfaceName);

// The interface of the IPv4 default route of the main table that the kernel prefers (the lowest
// metric, the first of equal ones), among messages read as gatewayFromRoutes reads them; of a
// multipath route without an interface of its own, its first next hop's. Nothing without such a
// route or a name for its interface.
std::optional<QString> primaryInterface(QByteArrayView routes, const InterfaceNames& names = systemInterfaceName);

// Whether the network interface of that name is a Wi-Fi one: the kernel's folder of the interface
// (below `interfaces`) has a wireless or phy80211 entry.
bool isWirelessInterface(const QString& name, const QString& interfaces = QStringLiteral("/sys/class/net"));

// Whether this computer is online over Wi-Fi: its primary interface is a Wi-Fi interface. A quick
// synchronous read of the kernel's routes (at most 100 ms).
bool onlineOverWiFi();

// The kernel's IPv4 routes as rtnetlink messages (a dump of RTM_GETROUTE); nothing when the
// kernel does not answer within 100 ms.
std::optional<QByteArray> routeMessages();

// Reads the answer to the dump request numbered `sequence` from a netlink socket: its messages
// up to NLMSG_DONE, leaving those of other numbers. Nothing on an error message, a datagram too
// long for the 32 KiB buffer (its rest is lost), or when the socket's receive time limit ends.
std::optional<QByteArray> readRouteDump(int socket, std::uint32_t sequence);

// The interfaces that are up and can broadcast; empty when they cannot be listed.
QSet<QString> broadcastInterfaces();

// The gateway of the default route through an up, broadcast-capable interface.
std::optional<IPv4Address> defaultGateway();

// What became of one datagram sent to a gateway.
enum class ProbeOutcome { sent, unreachable, failed };

// Sends the one byte "x" to UDP port 9 of the address; unreachable when the system answers
// EHOSTUNREACH, failed for a socket that cannot be made or any other error.
ProbeOutcome sendProbe(const IPv4Address& address);

} // namespace kit
