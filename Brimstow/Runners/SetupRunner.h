#pragma once

#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/NetworkSetup.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/CameraLink/CameraDiscovery.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/NetworkJoin.h"
#include "BrimstowKit/CameraLink/ScannedNetwork.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include "CameraMachine/Models/SetupAction.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kit {
class BluetoothCentral;
class CameraBLE;
} // namespace kit

namespace app {

class CameraMachines;

// The camera calls of the network setup over one Bluetooth link to the camera. Failures are
// thrown as the link throws them; a cancelled token ends a call with CancellationError.
class SetupLink {
public:
    virtual ~SetupLink() = default;

    // Finds the camera's peripheral by its identifier or name (15 s, not only in pairing mode)
    // and connects without discovering every service (20 s).
    virtual QCoro::Task<> connect(kit::CameraRecord record, kit::CancellationToken token) = 0;
    // Reports each network the camera finds to `onFound` (from any thread) for `duration` seconds.
    virtual QCoro::Task<> scanNetworks(std::function<void(const kit::ScannedNetwork&)> onFound, double duration,
                                       kit::CancellationToken token) = 0;
    virtual QCoro::Task<kit::AccessPointResult> joinNetwork(QString ssid, QString password, QByteArray options,
                                                            double answerLimit, kit::CancellationToken token) = 0;
    virtual QCoro::Task<bool> readWiFiFunction(kit::CancellationToken token) = 0;
    virtual QCoro::Task<> turnOnWiFi(double timeout, kit::CancellationToken token) = 0;
    virtual void disconnect() = 0;
    // `handler` runs whenever the link drops. Set on a link of the runner's own only: a borrowed
    // link's drop is the camera runner's to report.
    virtual void onDisconnect(std::function<void()> handler) = 0;
};

// A SetupLink on the camera's Bluetooth LE client.
class BLESetupLink final : public SetupLink {
public:
    explicit BLESetupLink(std::shared_ptr<kit::CameraBLE> ble) : m_ble(std::move(ble)) {}

    QCoro::Task<> connect(kit::CameraRecord record, kit::CancellationToken token) override;
    QCoro::Task<> scanNetworks(std::function<void(const kit::ScannedNetwork&)> onFound, double duration,
                               kit::CancellationToken token) override;
    QCoro::Task<kit::AccessPointResult> joinNetwork(QString ssid, QString password, QByteArray options,
                                                    double answerLimit, kit::CancellationToken token) override;
    QCoro::Task<bool> readWiFiFunction(kit::CancellationToken token) override;
    QCoro::Task<> turnOnWiFi(double timeout, kit::CancellationToken token) override;
    void disconnect() override;
    void onDisconnect(std::function<void()> handler) override;

private:
    std::shared_ptr<kit::CameraBLE> m_ble;
};

// What the network-setup runner uses of the application model.
class SetupHost {
public:
    virtual ~SetupHost() = default;

    virtual CameraMachines& runtime() = 0;
    // The paired camera's record; none for a camera that is not paired.
    virtual std::optional<kit::CameraRecord> cameraRecord(const QUuid& camera) const = 0;
    virtual const std::optional<NetworkSetup>& networkSetup() const = 0;
    // Both notify only on a change.
    virtual void setNetworkSetup(std::optional<NetworkSetup> setup) = 0;
    virtual void setSetupCamera(std::optional<QUuid> camera) = 0;
};

// Puts one paired camera on the Wi-Fi network the user chooses, over the camera's Bluetooth link:
// it borrows the camera runner's link or opens its own, has the camera scan for networks, hands it
// the chosen network and password, switches the camera's Wi-Fi function on when it is off, and then
// looks for the camera on the local network round after round for up to 600 s. The setup machine
// decides; the runner performs its actions, turns every outcome into one of its inputs and
// publishes the model's `networkSetup` and `setupCamera`. One camera at a time. Main thread only.
class SetupRunner final : public QObject, public NetworkSetupFlow {
    Q_OBJECT

public:
    // What the runner does to the world, replaceable in tests.
    struct Services {
        // A new, unconnected link of the runner's own.
        std::function<std::shared_ptr<SetupLink>()> makeLink;
        // The camera runner's connected client, as a link the runner borrows.
        std::function<std::shared_ptr<SetupLink>(std::shared_ptr<kit::CameraBLE>)> borrow;
        // One SSDP search of the local network for `timeout` seconds; never fails.
        std::function<QCoro::Task<std::vector<kit::LANCamera>>(double timeout)> search;
        // Whether an SSH session to the host opens with these credentials (host-key check, then
        // login); never fails.
        std::function<QCoro::Task<kit::SSHLogin>(QString host, kit::SSHCredentials credentials, double timeout)>
            canLogIn;
    };
    static Services systemServices(kit::BluetoothCentral& central);

    // The SSH logins one LAN round tries at most, and the refused (host, camera) pairs the search
    // remembers, so that a crowded network cannot stretch a round or be probed again and again.
    // A host that did not answer is tried again in a later round: its SSH may not be up yet.
    static constexpr int loginsPerRound = 4;
    static constexpr size_t failedLoginLimit = 64;

    SetupRunner(std::unique_ptr<SetupHost> host, Services services);
    ~SetupRunner() override;

    MachineRun<machine::SetupAction>& run() { return m_run; }
    const std::optional<QUuid>& camera() const { return m_camera; }

    void start(const QUuid& camera) override;
    bool post(const QString& word) override;
    void join(const QString& ssid, const QString& password) override;
    void cameraPowerChanged(const QUuid& camera) override;
    void cameraLinkConnected(const QUuid& camera) override;
    // After any change of the camera runner's states: a borrowed link whose "蓝牙链路" node left
    // CONNECTED is given up ("共用连接断了").
    void cameraStatesChanged();

private:
    void react(const std::vector<machine::SetupAction>& actions, machine::MachineState old, machine::MachineState now);
    void perform(machine::SetupAction action);
    void publish(machine::MachineState old);
    void takeSharedLink();
    // Posts "自己连断了" when the link held in `m_own` drops while it is still held there.
    void watchOwnLink();
    std::shared_ptr<SetupLink> link() const { return m_shared ? m_shared : m_own; }
    // A new task handle in `slot`; the task it replaces is not cancelled.
    kit::CancellationToken newTask(std::unique_ptr<kit::CancellationSource>& slot);
    QString uuid8() const;
    bool isCurrent(std::int64_t generation) const { return m_generation == generation; }
    void addNetwork(std::int64_t generation, kit::ScannedNetwork network);
    bool loginFailedBefore(const QString& host, const QUuid& camera) const;
    void rememberFailedLogin(const QString& host, const QUuid& camera);

    static QCoro::Task<> connectOwnTask(QPointer<SetupRunner> self, std::int64_t generation,
                                        std::shared_ptr<SetupLink> link, kit::CameraRecord record,
                                        kit::CancellationToken token);
    static QCoro::Task<> scanNetworksTask(QPointer<SetupRunner> self, std::int64_t generation,
                                          std::shared_ptr<SetupLink> link, kit::CancellationToken token);
    static QCoro::Task<> joinTask(QPointer<SetupRunner> self, std::int64_t generation, std::shared_ptr<SetupLink> link,
                                  QString ssid, QString password, kit::CancellationToken token);
    static QCoro::Task<> checkFunctionTask(QPointer<SetupRunner> self, std::int64_t generation,
                                           std::shared_ptr<SetupLink> link, kit::CancellationToken token);
    static QCoro::Task<> enableFunctionTask(QPointer<SetupRunner> self, std::int64_t generation,
                                            std::shared_ptr<SetupLink> link, kit::CancellationToken token);
    static QCoro::Task<> findRoundTask(QPointer<SetupRunner> self, std::int64_t generation, kit::CameraRecord record,
                                       kit::CancellationToken token);

    MachineRun<machine::SetupAction> m_run;
    std::unique_ptr<SetupHost> m_host;
    Services m_services;
    std::optional<QUuid> m_camera;
    std::shared_ptr<SetupLink> m_shared;
    std::shared_ptr<SetupLink> m_connecting;
    std::shared_ptr<SetupLink> m_own;
    std::optional<std::pair<QString, QString>> m_joining; // ssid, password: in memory only
    std::unique_ptr<kit::CancellationSource> m_stepTask;
    std::unique_ptr<kit::CancellationSource> m_scanTask;
    std::int64_t m_generation = 0;
    // Refused SSH logins of this search, oldest first.
    std::deque<std::pair<QString, QUuid>> m_failedLogins;
};

} // namespace app
