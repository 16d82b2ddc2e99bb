/*
 * Builds the permissions, pairing and network-setup workflows and ties each to the model through a
 * host object or callbacks. The model is held in two ways: pairing and permissions keep a guarded
 * pointer and do nothing once the model is gone, while network setup keeps a plain reference and
 * relies on the model's lifetime. The callers get only the abstract interfaces and own what is
 * returned.
 */
#include "Brimstow/Shell/SystemWorkflows.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/PairingRunner.h"
#include "Brimstow/Runners/SetupRunner.h"
#include "Brimstow/Runners/SystemPermissions.h"

#include "BrimstowKit/Platform/BluetoothCentral.h"

#include <QPointer>

namespace app {

namespace {

// The pairing runner's view of the model.
class ModelPairingHost final : public PairingHost {
public:
    // The pointer clears itself when the model is destroyed, so a late call from the runner is
    // dropped by the check in each method.
    explicit ModelPairingHost(AppModel& model) : m_model(&model) {}

    void setPairing(std::optional<PairingStep> step) override
    {
        if (m_model)
            m_model->setPairing(std::move(step));
    }
    void cameraAdded(const QUuid& identifier, const QString& name, std::optional<kit::CameraInfo> info,
                     std::optional<kit::SSHCredentials> login) override
    {
        if (m_model)
            m_model->cameraAdded(identifier, name, std::move(info), std::move(login));
    }
    void updateWatchedCameras() override
    {
        if (m_model)
            m_model->updateWatchedCameras();
    }
    void postToCamera(const QUuid& camera, const QString& word) override
    {
        if (m_model)
            m_model->runner().post(camera, word);
    }
    void startNetworkSetup(const QUuid& camera) override
    {
        // Pairing hands on to the setup flow the model holds; this host makes none of its own.
        if (m_model)
            m_model->setup().start(camera);
    }

private:
    QPointer<AppModel> m_model;
};

// The network-setup runner's view of the model, which owns the runner and outlives it.
class ModelSetupHost final : public SetupHost {
public:
    // There is no null check in this class, so a runner kept by an owner that outlives the model
    // would be left with a dangling reference.
    explicit ModelSetupHost(AppModel& model) : m_model(model) {}

    CameraRuntime& runtime() override { return m_model.runner(); }
    std::optional<kit::CameraRecord> cameraRecord(const QUuid& camera) const override
    {
        return m_model.cameraList().record(camera);
    }
    const std::optional<NetworkSetup>& networkSetup() const override { return m_model.state().networkSetup; }
    void setNetworkSetup(std::optional<NetworkSetup> setup) override { m_model.setNetworkSetup(std::move(setup)); }
    void setSetupCamera(std::optional<QUuid> camera) override { m_model.setSetupCamera(camera); }

private:
    AppModel& m_model;
};

// The alert of the window, while the model is there to show it.
QCoro::Task<bool> askWiFiApproval(QPointer<AppModel> model)
{
    // A model already gone counts as a refusal. The pointer is taken by value so that the
    // coroutine's frame holds its own copy across the wait.
    if (!model)
        co_return false;
    co_return co_await model->askWiFiApproval();
}

} // namespace

std::unique_ptr<Permissions> makeSystemPermissions(AppModel& model, bool localNetworkAsked,
                                                   kit::BluetoothCentral& central)
{
    // The callbacks below are stored and can be called after the model is gone, so they capture
    // this pointer and not the reference.
    QPointer<AppModel> self(&model);
    PermissionsRunner::Services services = PermissionsRunner::systemServices([self] {
        if (self)
            self->markLocalNetworkAsked();
    });
    // The central is borrowed: it must outlive the returned permissions. Both assignments have to
    // come before the services are moved away.
    services.central = &central;
    // A plain lambda that passes `self` on as an argument. Were it a coroutine itself, its capture
    // would live in the lambda object and not in the coroutine's frame.
    services.askWiFiApproval = [self] { return askWiFiApproval(self); };
    return std::make_unique<SystemPermissions>(std::move(services), localNetworkAsked);
}

std::unique_ptr<PairingFlow> makePairingRunner(AppModel& model, kit::BluetoothCentral& central)
{
    return std::make_unique<PairingRunner>(std::make_unique<ModelPairingHost>(model),
                                           PairingRunner::systemLinks(central));
}

std::unique_ptr<NetworkSetupFlow> makeSetupRunner(AppModel& model, kit::BluetoothCentral& central)
{
    // The concrete type is kept until the return because the connection needs its slot. The runner
    // is also the receiver, so Qt drops the connection when the runner is destroyed.
    auto runner =
        std::make_unique<SetupRunner>(std::make_unique<ModelSetupHost>(model), SetupRunner::systemServices(central));
    // A borrowed link is given up once the camera runner's link node leaves CONNECTED.
    QObject::connect(&model, &AppModel::cameraStatesChanged, runner.get(), &SetupRunner::cameraStatesChanged);
    return runner;
}

} // namespace app
