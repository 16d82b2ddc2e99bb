#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Current.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/CameraLink/CameraWiFi.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace app {

// What the camera adapter reports about one camera.
struct CameraEvent {
    enum class Kind {
        battery,
        login,
        info,
        channelOpened,
        linkUp,
        linkFailed,
        pairingLost,
        linkDropped,
        awaitingWiFiApproval,
        wiFiApprovalSettled,
        wiFiApproved,
        wiFiNotApproved,
        channelFailed,
        channelDropped,
    };
    Kind kind = Kind::linkUp;
    std::optional<kit::BatteryReading> battery; // battery
    std::optional<kit::SSHCredentials> login;   // login
    std::optional<kit::CameraInfo> info;        // info: empty when reading it failed
    std::shared_ptr<kit::PTPSession> session;   // channelOpened
};

// The services the adapter works through; tests put peers of their own in place.
struct CameraAdapterServices {
    // Required, not owned; they outlive the adapter.
    kit::BluetoothCentral* central = nullptr;
    kit::WiFiNetwork* wifi = nullptr;
    kit::SSHRoute tunnelRoute; // where a LAN channel's tunnel goes on the camera
    kit::CameraWiFiLimits wifiLimits;
    // Makes the session to the camera's access point over the Wi-Fi interface; PTPSession(guid,
    // wifiInterface) when empty.
    std::function<std::shared_ptr<kit::PTPSession>(const QString& guid, const QString& wifiInterface)> hotspotSession;
    // Makes the session to the local end of a LAN channel's tunnel; PTPSession(host, port, guid)
    // when empty.
    std::function<std::shared_ptr<kit::PTPSession>(const QString& host, uint16_t port, const QString& guid)> lanSession;
};

// The camera transports as the camera runner drives them: what CameraAdapter does, so that
// tests can put a recording fake in its place.
class CameraTransport {
public:
    virtual ~CameraTransport() = default;

    virtual void setOnEvent(std::function<void(const QUuid& camera, const CameraEvent& event)> handler) = 0;
    virtual void connect(const QUuid& camera, std::optional<QUuid> identifier, QString name,
                         std::function<bool()> isActive) = 0;
    virtual void forgetLink(const QUuid& camera) = 0;
    virtual void drop(const QUuid& camera) = 0;
    virtual void sendCC02AndDrop(const QUuid& camera, bool onlyIfConnected, QString label) = 0;
    virtual void openLANChannel(const QUuid& camera, std::optional<QString> host,
                                std::optional<kit::SSHCredentials> login, QString guid) = 0;
    virtual void openHotspotChannel(const QUuid& camera, QString guid) = 0;
    virtual bool closeChannel(const QUuid& camera) = 0;
    virtual void forgetChannel(const QUuid& camera, std::int64_t generation) = 0;
    virtual std::shared_ptr<kit::CameraBLE> linkClient(const QUuid& camera) const = 0;
    virtual std::shared_ptr<kit::PTPSession> channelSession(const QUuid& camera) const = 0;
    virtual std::optional<std::int64_t> channelGeneration(const QUuid& camera) const = 0;
    // As the application quits: leaves every camera network a channel joined, for the previous
    // one, the main thread waiting for it.
    virtual void leaveCameraNetworks() = 0;
};

// The transport under the camera runner: per paired camera at most one Bluetooth link and at most
// one data channel, each built in a task and registered with a generation, so that whatever a
// replaced, dropped or closed registration's task finishes later reports nothing. Every outcome
// is reported through onEvent; the adapter decides nothing and never retries. Main thread only.
class CameraAdapter : public QObject, public CameraTransport {
    Q_OBJECT
public:
    using Event = CameraEvent;

    explicit CameraAdapter(CameraAdapterServices services, QObject* parent = nullptr);
    ~CameraAdapter() override;

    std::function<void(const QUuid& camera, const Event& event)> onEvent;
    void setOnEvent(std::function<void(const QUuid& camera, const Event& event)> handler) override
    {
        onEvent = std::move(handler);
    }

    // Replaces the camera's link by a new one and connects it.
    void connect(const QUuid& camera, std::optional<QUuid> identifier, QString name,
                 std::function<bool()> isActive) override;
    // Removes the camera's link without a report.
    void forgetLink(const QUuid& camera) override;
    // Removes the camera's link without a report, clearing only its disconnect handler.
    void drop(const QUuid& camera) override;
    // Writes CC02 over the camera's link, then disconnects it.
    void sendCC02AndDrop(const QUuid& camera, bool onlyIfConnected, QString label) override;

    // Builds the camera's data channel over the LAN, through an SSH tunnel to `host`.
    void openLANChannel(const QUuid& camera, std::optional<QString> host, std::optional<kit::SSHCredentials> login,
                        QString guid) override;
    // Builds the camera's data channel over its own access point, through its Bluetooth link.
    void openHotspotChannel(const QUuid& camera, QString guid) override;
    // Removes the camera's channel and closes what it opened; false when it had none.
    bool closeChannel(const QUuid& camera) override;
    // Removes the camera's channel, when it still carries `generation`, without closing its session.
    void forgetChannel(const QUuid& camera, std::int64_t generation) override;

    // The client of the camera's link, when it has one.
    std::shared_ptr<kit::CameraBLE> linkClient(const QUuid& camera) const override;
    // The open session and the generation of the camera's channel.
    std::shared_ptr<kit::PTPSession> channelSession(const QUuid& camera) const override;
    std::optional<std::int64_t> channelGeneration(const QUuid& camera) const override;

    // Waits at most `quitWait` for the leaves, made on a thread of their own since no event loop
    // runs any more; the channels keep their sessions.
    void leaveCameraNetworks() override;
    static constexpr std::chrono::seconds quitWait {5};

private:
    struct Link {
        std::shared_ptr<kit::CameraBLE> ble;
        kit::CancellationSource cancel;
    };
    struct Channel {
        kit::CancellationSource cancel;
        std::shared_ptr<kit::PTPSession> session;
        std::shared_ptr<kit::SSHTunnel> tunnel;
        bool overHotspot = false;
        // A build over the access point is under way: it ends what it made itself.
        bool building = false;
        // On the camera's network: the build's join returned, made here or by the system.
        bool onNetwork = false;
        std::weak_ptr<kit::CameraBLE> ble;
        // The join of the camera's network that this computer made for a channel over the
        // camera's access point, made by its own build or handed on from an older channel.
        std::optional<kit::CameraWiFi> wifi;

        // Built over the camera's access point, so on the camera's network once it has joined.
        bool overAccessPoint() const { return overHotspot || !ble.expired(); }
    };

    void report(const QUuid& camera, Event event);
    void report(const QUuid& camera, Event::Kind kind);
    static QCoro::Task<> connectLink(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                     std::shared_ptr<kit::CameraBLE> ble, std::optional<QUuid> identifier, QString name,
                                     std::function<bool()> isActive, kit::CancellationToken token);
    void removeLink(const QUuid& camera, bool clearWiFiStatus);
    void linkDropped(const QUuid& camera, std::int64_t generation);

    std::int64_t registerChannel(const QUuid& camera, std::shared_ptr<Channel> channel);
    // Ends what a channel taken out of the registry holds: in a task its session, then its tunnel
    // and its join of the camera's network; a tunnel without a session stops at once.
    void endRemoved(const QUuid& camera, const std::shared_ptr<Channel>& channel);
    static QCoro::Task<> buildLAN(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                  std::shared_ptr<Channel> channel, QString host, QString guid);
    static QCoro::Task<> buildHotspot(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                      std::shared_ptr<Channel> channel, std::shared_ptr<kit::CameraBLE> ble,
                                      QString guid);
    std::function<void()> closeHandler(const QUuid& camera, std::int64_t generation);
    void channelClosed(const QUuid& camera, std::int64_t generation);
    // Ends a channel's session, ending the camera's hotspot first with `endHotspot`, then stops
    // its tunnel.
    static QCoro::Task<> endSession(std::shared_ptr<kit::PTPSession> session, bool endHotspot, QUuid camera,
                                    std::shared_ptr<kit::SSHTunnel> tunnel);
    // Ends a removed channel's session, if it has one, then lets go of its join of the network.
    static QCoro::Task<> endChannel(QPointer<CameraAdapter> self, QUuid camera, std::shared_ptr<Channel> channel);
    // Once a channel over the camera's access point is over, the join it holds passes to the
    // camera's other registered channel when that one is built over the access point too: it uses
    // the same network, so only the last channel on it leaves it. Otherwise this computer leaves
    // the camera's network for the previous one. Nothing is left once the adapter is gone.
    static QCoro::Task<> leaveNetwork(QPointer<CameraAdapter> self, QUuid camera, std::shared_ptr<Channel> channel);
    // Whether the camera's registered channel is another one over its access point that is on the
    // camera's network already: it uses the same hotspot as `channel`, so it alone ends it. One
    // still starting the hotspot waits for an end under way.
    bool accessPointTakenOver(const QUuid& camera, const std::shared_ptr<Channel>& channel) const;
    kit::PTPSession::Log sessionLog() const;

    CameraAdapterServices m_services;
    kit::Current<QUuid, std::shared_ptr<Link>> m_links;
    kit::Current<QUuid, std::shared_ptr<Channel>> m_channels;
    // Channels out of the registry whose end or build still runs: the joins they hold are left at
    // quit too.
    std::vector<std::pair<QUuid, std::shared_ptr<Channel>>> m_ending;
};

} // namespace app
