#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace kit {

// The time limits of a join; tests shorten them.
struct CameraWiFiLimits {
    double attempt = 40;                         // seconds for the whole of the joining
    std::chrono::milliseconds retryPause {2000}; // between two tries
    std::chrono::milliseconds reachPause {1000}; // between two probes of the service
    std::chrono::milliseconds probeLimit {2000}; // for one probe
    int tries = 6;
    // From the first try, for a network that is not found: no try starts once it has passed, so
    // a missing network costs this and one scan, not six scans and their pauses. The 15 s the
    // camera is given to scan for networks, and the system to join one it knows.
    std::chrono::milliseconds searchLimit {15000};
    std::chrono::milliseconds systemJoinPause {1000}; // between two looks for the system's own join
    int systemJoinChecks = 15;
};

// Whether this computer may change its Wi-Fi connections, and the lines on what that was read
// from, for the caller to log.
struct CameraWiFiApproval {
    WiFiApproval approval = WiFiApproval::notAsked;
    QStringList notes;
};

// Joining a camera's own access point from this computer, and waiting until the camera's service
// answers there.
class CameraWiFi {
public:
    using Limits = CameraWiFiLimits;
    using Approval = WiFiApproval;

    // Throws ProtocolError "No Wi-Fi interface found." when the service knows no Wi-Fi device.
    static QCoro::Task<CameraWiFi> make(WiFiNetwork& network, Limits limits = {});

    const QString& interface() const { return m_interface; }

    // Joins the network unless this computer is on it already, then waits up to `reachWithin`
    // seconds for host:port to accept a TCP connection over the Wi-Fi interface. With
    // `waitForSystemJoin`, a network the service remembers while the interface is on none is
    // first left to the service to join by itself, looked at once a second, 15 times. The result
    // is true when this computer joined nothing itself. `onJoinRequest` runs once, before the
    // first own join. Cancellation is looked at before every try, pause and probe; a join that
    // completes after the time limit or the cancellation is left again at once, back to the
    // previous connection.
    QCoro::Task<bool> join(QString ssid, QString password, QString host, double reachWithin, quint16 port,
                           bool waitForSystemJoin, std::function<void()> onJoinRequest, CancellationToken token = {});
    // Leaves the network the last join joined, if it joined one, for the previous connection.
    QCoro::Task<> leave();

    QCoro::Task<bool> isWiFiPrimary();

    // Asks the network service ahead of any camera session whether joining networks is approved,
    // from its permissions alone: nothing is associated to find out. Never throws; without a
    // Wi-Fi interface nothing is asked.
    static QCoro::Task<CameraWiFiApproval> probeApproval(WiFiNetwork& network);

    // Whether host:port accepts a TCP connection made over `interface` within `limit`.
    static QCoro::Task<bool> reachable(QString host, quint16 port, QString interface, std::chrono::milliseconds limit);

private:
    CameraWiFi(WiFiNetwork& network, QString interface, Limits limits);
    QCoro::Task<bool> attempt(QString ssid, QString password, bool waitForSystemJoin,
                              std::function<void()> onJoinRequest, CancellationToken token);
    QCoro::Task<bool> systemJoined(QString ssid, CancellationToken token);

    WiFiNetwork* m_network;
    QString m_interface;
    Limits m_limits;
    std::optional<WiFiJoin> m_joined;
};

} // namespace kit
