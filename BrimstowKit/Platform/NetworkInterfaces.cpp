/*
 * Walks the getifaddrs list once and returns an entry for each IPv4 address on an interface that
 * is both up and multicast-capable, so an interface with two such addresses appears twice.
 */
#include "BrimstowKit/Platform/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace kit {

std::vector<MulticastInterface> multicastInterfaces()
{
    std::vector<MulticastInterface> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        constexpr unsigned wanted = IFF_UP | IFF_MULTICAST;
        // ifa_addr may be null for an interface without an address, so it is tested before its
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & wanted) != wanted)
            continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        found.push_back({QString::fromLocal8Bit(entry->ifa_name), ntohl(address->sin_addr.s_addr)});
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace kit
