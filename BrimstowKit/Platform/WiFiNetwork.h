#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Clock.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QString>

#include <optional>

namespace kit {

// Whether this computer may change its Wi-Fi connections, as the system's network service says,
// without joining anything to find out.
enum class WiFiApproval { approved, refused, notAsked };

// The service's approval answer and one line on what it was read from, for the log.
struct WiFiApprovalAnswer {
    WiFiApproval approval = WiFiApproval::notAsked;
    QString note;
};

// A connection this computer made to join a network: the active connection, which lasts only
// until it is deactivated (nothing is saved), and the settings of the connection the Wi-Fi device
// had before, empty when it had none.
struct WiFiJoin {
    QString active;
    QString previous;
};

// This computer's Wi-Fi as its network service sees it.
class WiFiNetwork {
public:
    virtual ~WiFiNetwork() = default;

    // The name of the Wi-Fi interface; nothing when there is none or the service does not answer.
    virtual QCoro::Task<std::optional<QString>> wifiInterface() = 0;
    // Whether the primary connection runs over a Wi-Fi device; false whenever anything is missing.
    virtual QCoro::Task<bool> isWiFiPrimary() = 0;
    virtual QCoro::Task<WiFiApprovalAnswer> approval() = 0;
    // The SSID of the network the Wi-Fi device is on; nothing when it is on none.
    virtual QCoro::Task<std::optional<QString>> currentSSID() = 0;
    // Whether the service keeps a saved connection for the network named `ssid`, which it joins by
    // itself when it sees that network; false when it does not answer.
    virtual QCoro::Task<bool> remembers(QString ssid) = 0;
    // Joins the network named `ssid`, with a WPA password, through a connection that is never
    // saved, once the device has scanned for it; returns once the connection is up. Nothing when
    // the device finds no such network; the service's refusal is thrown as a ProtocolError with
    // its text and, in parentheses, the name of its error, and a connection it ends with its
    // reason, the previous connection back. A request the service never answered may still be
    // carried out: until `token` is cancelled (the caller's limit), at most as long as the
    // service is given for an activation, every activation for `ssid` is undone as it appears.
    virtual QCoro::Task<std::optional<WiFiJoin>> join(QString ssid, QString password, CancellationToken token = {}) = 0;
    // Ends the joined connection and brings the previous one back; failures are left to the
    // service, which falls back on its own.
    virtual QCoro::Task<> leave(WiFiJoin joined) = 0;
};

// WiFiNetwork through NetworkManager on D-Bus. Which device is Wi-Fi comes from its DeviceType
// (2) and Interface, not from the kernel's wireless folders, which some Wi-Fi links lack. Every
// call waits at most 5 s for an answer.
class NetworkManagerWiFi final : public WiFiNetwork {
public:
    explicit NetworkManagerWiFi(QDBusConnection bus = QDBusConnection::systemBus());

    QCoro::Task<std::optional<QString>> wifiInterface() override;
    QCoro::Task<bool> isWiFiPrimary() override;
    // From GetPermissions: network-control and settings.modify.own both "yes" is approved,
    // either "no" refused, anything else (an answer of "auth", none, no service) not asked.
    QCoro::Task<WiFiApprovalAnswer> approval() override;
    QCoro::Task<std::optional<QString>> currentSSID() override;
    // A volatile connection, such as the ones join() makes, is not remembered.
    QCoro::Task<bool> remembers(QString ssid) override;
    QCoro::Task<std::optional<WiFiJoin>> join(QString ssid, QString password, CancellationToken token = {}) override;
    QCoro::Task<> leave(WiFiJoin joined) override;

private:
    QCoro::Task<std::optional<QString>> wifiDevice();
    // Undoes every activation for `ssid` that appears until `token` is cancelled or `until`, or
    // until the one of the connection `uuid` has been undone.
    QCoro::Task<> undoActivations(QString ssid, QString uuid, QString previous, CancellationToken token,
                                  BootTime::time_point until);

    QDBusConnection m_bus;
};

} // namespace kit
