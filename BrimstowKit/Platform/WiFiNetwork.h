#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QString>

#include <optional>

namespace kit {

// Whether this computer may change its Wi-Fi connections, as the system's network service says,
// without joining anything to find out.
enum class WiFiApproval { approved, refused, notAsked };

// This computer's Wi-Fi as its network service sees it.
class WiFiNetwork {
public:
    virtual ~WiFiNetwork() = default;

    // The name of the Wi-Fi interface; nothing when there is none or the service does not answer.
    virtual QCoro::Task<std::optional<QString>> wifiInterface() = 0;
    // Whether the primary connection runs over a Wi-Fi device; false whenever anything is missing.
    virtual QCoro::Task<bool> isWiFiPrimary() = 0;
    virtual QCoro::Task<WiFiApproval> approval() = 0;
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
    QCoro::Task<WiFiApproval> approval() override;

private:
    QDBusConnection m_bus;
};

} // namespace kit
