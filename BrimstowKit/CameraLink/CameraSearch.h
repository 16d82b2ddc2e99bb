#pragma once

#include "BrimstowKit/CameraLink/CameraDiscovery.h"

#include <QCoroTask>

#include <vector>

namespace kit {

// The SSDP search for cameras on the local networks, and the reading of their descriptions.
class CameraSearch {
public:
    static constexpr qint64 bodyLimit = 64 * 1024; // a description longer than this is refused
    static constexpr double fetchLimit = 3;        // seconds for the whole of one description's fetch
    static constexpr int hostLimit = 16;           // answering hosts taken from one search

    // Sends the search three times on every IPv4 interface that is up and multicast-capable, each
    // from a socket bound to the interface's address with IP_MULTICAST_IF set to it, collects the
    // answers for `timeout` seconds on the boot-time clock (one LOCATION per host, at most
    // hostLimit hosts), then reads each answer's descriptions one after the other. Never fails:
    // whatever cannot be sent, read or understood only shortens the list.
    static QCoro::Task<std::vector<LANCamera>> search(double timeout);
};

} // namespace kit
