#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kit {

// An IPv4 interface of this computer that is up and can send multicast.
struct MulticastInterface {
    QString name;
    std::uint32_t address = 0; // its IPv4 address, in host order

    friend bool operator==(const MulticastInterface&, const MulticastInterface&) = default;
};

// Every IPv4 address of an interface that is up and multicast-capable, from getifaddrs; the
// loopback interface has no multicast flag and is left out. Empty when the list cannot be read.
std::vector<MulticastInterface> multicastInterfaces();

} // namespace kit
