/*
 * Dumps the kernel's IPv4 routes over rtnetlink and finds in them the gateway or the interface the
 * computer goes out through and whether that interface is Wi-Fi; apart from that, it can probe an
 * address with one datagram. routeMessages sends the request and readRouteDump gathers the answer
 * into one byte array. defaultRoutes turns those bytes into Route values, from which
 * gatewayFromRoutes and primaryInterface choose by different rules. The parsing takes its bytes
 * and the interface names as arguments, so it needs no live kernel. No state is kept:
 * onlineOverWiFi and defaultGateway each dump the routes anew.
 */
#include "BrimstowKit/Platform/LocalNetwork.h"

#include "BrimstowKit/Base/FileDescriptor.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace kit {

namespace {

// One way out of a route: a gateway through an interface.
struct NextHop {
    std::optional<IPv4Address> gateway;
    std::optional<int> outInterface;
};

struct Route {
    bool defaultDestination = true;
    NextHop single;                 // the route's own gateway and interface
    std::vector<NextHop> multipath; // the next hops of a multipath route, which has no gateway of its own
    std::uint32_t table = 0;
    std::uint32_t priority = 0; // the metric: the kernel prefers the lowest
};

// A payload of any length but 4, such as the 16 bytes of an IPv6 address, gives nothing rather
// than part of an address.
std::optional<IPv4Address> addressIn(const void* data, size_t length)
{
    if (length != 4)
        return std::nullopt;
    IPv4Address address;
    std::memcpy(address.data(), data, 4);
    return address;
}

// The next hops of an RTA_MULTIPATH attribute: rtnexthop records, each with its own attributes;
// nothing when a record or one of its attributes is truncated.
std::optional<std::vector<NextHop>> readNextHops(const void* data, size_t length)
{
    std::vector<NextHop> hops;
    const auto* bytes = static_cast<const std::byte*>(data);
    size_t offset = 0;
    // An aligned step can pass the end by up to three bytes: compare sums, never a difference.
    while (offset + sizeof(rtnexthop) <= length) {
        rtnexthop record;
        std::memcpy(&record, bytes + offset, sizeof record);
        // rtnh_len counts the record and its attributes, so less than the 8 bytes of the record
        // itself is malformed and could stall the walk at 0. The subtraction cannot wrap: the loop
        // condition keeps offset below length.
        if (record.rtnh_len < sizeof record || record.rtnh_len > length - offset)
            return std::nullopt;
        NextHop hop;
        hop.outInterface = record.rtnh_ifindex;
        // The record's attributes follow it; they are copied out, being aligned only as the
        // attribute is.
        size_t attributeOffset = offset + RTNH_ALIGN(sizeof record);
        // The record's end without padding. With rtnh_len 16, the attributes start 8 bytes in, and
        // one gateway attribute of 4 + 4 bytes ends exactly here.
        const size_t end = offset + record.rtnh_len;
        while (attributeOffset + sizeof(rtattr) <= end) {
            rtattr attribute;
            std::memcpy(&attribute, bytes + attributeOffset, sizeof attribute);
            if (attribute.rta_len < sizeof attribute || attribute.rta_len > end - attributeOffset)
                return std::nullopt;
            if (attribute.rta_type == RTA_GATEWAY)
                hop.gateway = addressIn(bytes + attributeOffset + RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0));
            attributeOffset += RTA_ALIGN(attribute.rta_len);
        }
        // One to three bytes are left, too few for an attribute header, so the record was cut off.
        // Aligning the last attribute may carry attributeOffset past the end, which is no error,
        // hence "less than" and not "unequal".
        if (attributeOffset < end)
            return std::nullopt;
        hops.push_back(hop);
        // Records start at multiples of 4: one of 14 bytes moves the walk by 16.
        offset += RTNH_ALIGN(record.rtnh_len);
    }
    // One to seven leftover bytes cannot hold a record, and the whole list is refused. An empty
    // attribute passes and gives an empty list.
    if (offset < length)
        return std::nullopt;
    return hops;
}

// Reads the attributes of one route message; nothing when one of them is truncated.
std::optional<Route> readRoute(const nlmsghdr* message)
{
    // The caller's NLMSG_OK has checked that the message lies within the bytes, but not that it is
    // long enough for the rtmsg read next.
    if (message->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return std::nullopt;
    const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(message));
    // A prefix length of 0 marks a default route. Types other than unicast, such as blackhole,
    // lead nowhere and are left out.
    if (route->rtm_family != AF_INET || route->rtm_dst_len != 0 || route->rtm_type != RTN_UNICAST)
        return std::nullopt;
    Route read;
    // rtm_table is a single byte; an RTA_TABLE attribute carries the full 32-bit number and
    // replaces it below.
    read.table = route->rtm_table;
    // Signed, because RTA_NEXT subtracts the aligned length and can take it below 0 after a last
    // attribute without padding. A rest of 1 to 3 bytes fails RTA_OK and drops the message.
    int left = static_cast<int>(RTM_PAYLOAD(message));
    for (const rtattr* attribute = RTM_RTA(route); left > 0; attribute = RTA_NEXT(attribute, left)) {
        if (!RTA_OK(attribute, left))
            return std::nullopt;
        const size_t length = RTA_PAYLOAD(attribute);
        const void* data = RTA_DATA(attribute);
        switch (attribute->rta_type) {
        case RTA_GATEWAY:
            if (const std::optional<IPv4Address> address = addressIn(data, length))
                read.single.gateway = address;
            break;
        case RTA_DST:
            if (const std::optional<IPv4Address> address = addressIn(data, length))
                read.defaultDestination = *address == IPv4Address {0, 0, 0, 0};
            break;
        case RTA_OIF:
            if (length == 4) {
                std::int32_t index = 0;
                std::memcpy(&index, data, 4);
                read.single.outInterface = index;
            }
            break;
        case RTA_MULTIPATH:
            // A malformed list drops the whole route instead of keeping the hops read before the
            // damage.
            if (std::optional<std::vector<NextHop>> hops = readNextHops(data, length))
                read.multipath = std::move(*hops);
            else
                return std::nullopt;
            break;
        case RTA_TABLE:
            if (length == 4)
                std::memcpy(&read.table, data, 4);
            break;
        case RTA_PRIORITY:
            if (length == 4)
                std::memcpy(&read.priority, data, 4);
            break;
        default:
            break;
        }
    }
    return read;
}

// The IPv4 default routes of the main table among the messages, in their order; the walk stops at
// a truncated message, and a message with a truncated attribute or next hop is left out.
std::vector<Route> defaultRoutes(QByteArrayView routes)
{
    // The headers are read in place, so the bytes go into storage aligned for them first, of
    // exactly their length, so that the sanitizer sees a read past them.
    const auto length = static_cast<size_t>(routes.size());
    const std::unique_ptr<std::byte[]> aligned = std::make_unique_for_overwrite<std::byte[]>(length);
    // memcpy must not be given a null pointer even for 0 bytes, and an empty view may hold one.
    if (length > 0)
        std::memcpy(aligned.get(), routes.data(), length);
    std::vector<Route> found;
    int left = static_cast<int>(routes.size());
    for (auto* message = reinterpret_cast<const nlmsghdr*>(aligned.get()); NLMSG_OK(message, left);
         message = NLMSG_NEXT(message, left)) {
        if (message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR)
            break;
        if (message->nlmsg_type != RTM_NEWROUTE)
            continue;
        std::optional<Route> route = readRoute(message);
        // The table is compared only here, after all attributes are read, since RTA_TABLE may have
        // changed it.
        if (route && route->defaultDestination && route->table == RT_TABLE_MAIN)
            found.push_back(std::move(*route));
    }
    return found;
}

} // namespace

QString cStringToString(QByteArrayView buffer)
{
    const qsizetype end = buffer.indexOf('\0');
    return QString::fromUtf8(end < 0 ? buffer : buffer.first(end));
}

std::optional<QString> systemInterfaceName(int index)
{
    char name[IF_NAMESIZE] = {};
    // The sign is tested before the cast, which would turn a negative index into a large positive
    // one.
    if (index <= 0 || !::if_indextoname(static_cast<unsigned>(index), name))
        return std::nullopt;
    return cStringToString(QByteArrayView(name, sizeof name));
}

std::optional<IPv4Address> gatewayFromRoutes(QByteArrayView routes, const QSet<QString>& interfaces,
                                             const InterfaceNames& names)
{
    // Routes are tried in the order of the dump, not by metric as in primaryInterface: if metrics
    // 600 and 100 come in that order and both qualify, the gateway of the 600 one is returned.
    for (const Route& route : defaultRoutes(routes)) {
        // The route's own hop goes first. In a multipath route it has no gateway and is passed
        // over, so the next hops decide.
        std::vector<NextHop> hops {route.single};
        hops.insert(hops.end(), route.multipath.begin(), route.multipath.end());
        for (const NextHop& hop : hops) {
            if (!hop.gateway || !hop.outInterface)
                continue;
            const std::optional<QString> name = names(*hop.outInterface);
            if (name && interfaces.contains(*name))
                return hop.gateway;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> readRouteDump(int socket, std::uint32_t sequence)
{
    QByteArray messages;
    // 8192 words of 4 bytes make 32 KiB; the element type gives the alignment the message headers
    // need to be read in place.
    std::vector<std::uint32_t> buffer(8192);
    // A dump can span several datagrams, so reading goes on until NLMSG_DONE. Every other way out
    // drops what was gathered: a partial route list is not returned.
    for (;;) {
        iovec part {buffer.data(), buffer.size() * sizeof(std::uint32_t)};
        msghdr header {};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        // recvmsg rather than recv, because its msg_flags tell when a datagram was longer than the
        // buffer.
        const ssize_t got = ::recvmsg(socket, &header, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // The receive time limit set by routeMessages ends up here too, as a result of -1.
        if (got <= 0 || (header.msg_flags & MSG_TRUNC))
            return std::nullopt;
        int left = static_cast<int>(got);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data()); NLMSG_OK(message, left);
             message = NLMSG_NEXT(message, left)) {
            if (message->nlmsg_seq != sequence)
                continue;
            if (message->nlmsg_type == NLMSG_DONE)
                return messages;
            if (message->nlmsg_type == NLMSG_ERROR)
                return std::nullopt;
            // The padding is kept, so that the next message starts at a multiple of 4, where
            // NLMSG_NEXT looks for it: a message of 45 bytes takes 48.
            messages.append(reinterpret_cast<const char*>(message), NLMSG_ALIGN(message->nlmsg_len));
        }
    }
}

std::optional<QByteArray> routeMessages()
{
    const FileDescriptor socket(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (!socket.isOpen())
        return std::nullopt;
    // The kernel makes the dump as it is read, so it answers at once; the limit only bounds the
    // wait of the main thread, which asks, should it not.
    const timeval limit {0, 100'000};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // The number only has to match the answers on this socket, which is new in each call, so a
    // constant is enough.
    constexpr std::uint32_t sequence = 1;
    struct {
        nlmsghdr header;
        rtmsg route;
    } request {};
    // The header's 16 bytes and the 12 of rtmsg lie back to back in the struct, which makes the 28
    // bytes given here and sent below.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = sequence;
    request.route.rtm_family = AF_INET;
    // nl_pid stays 0, which addresses the kernel.
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket.get(), &request, request.header.nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
                 sizeof kernel)
        < 0)
        return std::nullopt;
    return readRouteDump(socket.get(), sequence);
}

QSet<QString> broadcastInterfaces()
{
    QSet<QString> names;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return names;
    // getifaddrs lists an interface once for each of its addresses; the set merges the repeats.
    // Point-to-point tunnels lack the broadcast flag, so defaultGateway passes over their routes.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_BROADCAST) && entry->ifa_name)
            names.insert(QString::fromUtf8(entry->ifa_name));
    ::freeifaddrs(list);
    return names;
}

std::optional<QString> primaryInterface(QByteArrayView routes, const InterfaceNames& names)
{
    std::optional<Route> primary;
    // The strict comparison keeps the first of equal metrics: of 600, 100 and 100 the second route
    // wins. A route without RTA_PRIORITY counts as 0 and so goes before any with a higher metric.
    for (Route& route : defaultRoutes(routes))
        if (!primary || route.priority < primary->priority)
            primary = std::move(route);
    if (!primary)
        return std::nullopt;
    // The route's own interface goes before that of its first next hop; when neither is told, the
    // index is empty and so is the result.
    const std::optional<int> index = primary->single.outInterface || primary->multipath.empty()
        ? primary->single.outInterface
        : primary->multipath.front().outInterface;
    return index ? names(*index) : std::nullopt;
}

bool isWirelessInterface(const QString& name, const QString& interfaces)
{
    const QString folder = interfaces + QLatin1Char('/') + name;
    // The name is tested before the folder is looked at: an empty one would point at the parent
    // folder, and one with a slash could lead elsewhere.
    return !name.isEmpty() && !name.contains(QLatin1Char('/'))
        && (QFileInfo::exists(folder + QStringLiteral("/wireless"))
            || QFileInfo::exists(folder + QStringLiteral("/phy80211")));
}

// Blocks while the routes are read. False also stands for routes that could not be read or a
// primary interface without a name.
bool onlineOverWiFi()
{
    const std::optional<QByteArray> routes = routeMessages();
    const std::optional<QString> primary = routes ? primaryInterface(*routes) : std::nullopt;
    return primary && isWirelessInterface(*primary);
}

std::optional<IPv4Address> defaultGateway()
{
    const std::optional<QByteArray> routes = routeMessages();
    if (!routes || routes->isEmpty())
        return std::nullopt;
    return gatewayFromRoutes(*routes, broadcastInterfaces());
}

ProbeOutcome sendProbe(const IPv4Address& address)
{
    const FileDescriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen())
        return ProbeOutcome::failed;
    sockaddr_in target {};
    target.sin_family = AF_INET;
    target.sin_port = htons(9);
    std::memcpy(&target.sin_addr, address.data(), 4);
    const char byte = 'x';
    // "Sent" means only that the system took the datagram; no answer is awaited.
    if (::sendto(socket.get(), &byte, 1, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 1)
        return ProbeOutcome::sent;
    return errno == EHOSTUNREACH ? ProbeOutcome::unreachable : ProbeOutcome::failed;
}

} // namespace kit
