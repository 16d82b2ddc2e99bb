#pragma once

#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/PairingStep.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include "CameraMachine/Models/PairingAction.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class BluetoothCentral;
class CameraBLE;
} // namespace kit

namespace app {

// What the pairing runner uses of the application model.
class PairingHost {
public:
    virtual ~PairingHost() = default;

    // Notifies only on a change.
    virtual void setPairing(std::optional<PairingStep> step) = 0;
    // The newly paired camera joins the paired list (or updates its record there).
    virtual void cameraAdded(const QUuid& identifier, const QString& name, std::optional<kit::CameraInfo> info,
                             std::optional<kit::SSHCredentials> login) = 0;
    // Gives the advertisement watcher the paired cameras again.
    virtual void updateWatchedCameras() = 0;
    // Posts a word to the camera runner's machine of the camera.
    virtual void postToCamera(const QUuid& camera, const QString& word) = 0;
    // Starts the network setup of the camera on the model's network-setup runner.
    virtual void startNetworkSetup(const QUuid& camera) = 0;
};

// Pairs a new camera over Bluetooth LE as the pairing machine decides: it searches for a camera
// in pairing mode, pairs with it once the user confirms, reads its model, firmware, battery and
// SSH login, and hands it to the model; then it tells the camera runner that the camera was
// paired again and starts its network setup. After every step it publishes the model's `pairing`.
// Main thread only.
class PairingRunner final : public QObject, public PairingFlow {
    Q_OBJECT

public:
    // A new Bluetooth link for one search and pairing; the system's central in the program.
    using MakeLink = std::function<std::shared_ptr<kit::CameraBLE>()>;
    static MakeLink systemLinks(kit::BluetoothCentral& central);

    PairingRunner(std::unique_ptr<PairingHost> host, MakeLink makeLink);
    ~PairingRunner() override;

    MachineRun<machine::PairingAction>& run() { return m_run; }
    bool post(const QString& word) override;

    // The record of the camera the last pair task completed.
    struct Paired {
        QUuid identifier;
        QString name;
        std::optional<kit::CameraInfo> info;
        std::optional<kit::SSHCredentials> login;
    };
    const std::optional<Paired>& paired() const { return m_paired; }
    bool hasLink() const { return m_ble != nullptr; }

private:
    void react(const std::vector<machine::PairingAction>& actions);
    void perform(machine::PairingAction action);
    void reset();
    void publish();
    QString cameraName() const;
    bool isCurrent(std::int64_t generation) const { return m_generation == generation; }

    static QCoro::Task<> searchTask(QPointer<PairingRunner> self, std::shared_ptr<kit::CameraBLE> ble,
                                    std::int64_t generation, kit::CancellationToken token);
    static QCoro::Task<> pairTask(QPointer<PairingRunner> self, std::shared_ptr<kit::CameraBLE> ble,
                                  std::int64_t generation, kit::CancellationToken token);

    MachineRun<machine::PairingAction> m_run;
    std::unique_ptr<PairingHost> m_host;
    MakeLink m_makeLink;
    std::shared_ptr<kit::CameraBLE> m_ble;
    std::unique_ptr<kit::CancellationSource> m_task;
    std::int64_t m_generation = 0;
    std::optional<Paired> m_paired;
    // The last search found no Bluetooth on this computer at all, rather than no camera.
    bool m_noBluetooth = false;
};

} // namespace app
