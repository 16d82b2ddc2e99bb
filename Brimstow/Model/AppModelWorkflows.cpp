/*
 * Makes the model's permission, pairing and network setup objects through its services, asks the
 * user about Wi-Fi, and takes in a newly added camera. The question and its answer meet in
 * m_wifiApproval: the asking coroutine waits on a one-shot whose completion lies there, and
 * whoever takes the completion out settles it.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"

#include "BrimstowKit/Async/Spawn.h"

#include <QPointer>

#include <utility>

namespace app {

std::unique_ptr<Permissions> AppModel::makePermissions(bool localNetworkAsked)
{
    Q_ASSERT(m_services.makePermissions);
    return m_services.makePermissions(*this, localNetworkAsked);
}

QCoro::Task<bool> AppModel::askWiFiApproval()
{
    const kit::OneShot<bool> answer;
    // A new question takes the place of an earlier one and answers that with false, so its
    // coroutine is not left waiting.
    if (const std::optional<kit::Completion<bool>> earlier = std::exchange(m_wifiApproval, answer.completion()))
        earlier->complete(false);
    emit askingWiFiApprovalChanged();
    try {
        co_return co_await answer.wait();
    } catch (const kit::CancellationError&) {
        // The model went with the alert up.
        co_return false;
    }
}

void AppModel::answerWiFiApproval(bool proceed)
{
    // Emptied before completing, so a second answer finds nothing to complete.
    if (const std::optional<kit::Completion<bool>> waiting = std::exchange(m_wifiApproval, std::nullopt)) {
        waiting->complete(proceed);
        emit askingWiFiApprovalChanged();
    }
}

std::unique_ptr<PairingFlow> AppModel::makePairingRunner()
{
    Q_ASSERT(m_services.makePairingFlow);
    return m_services.makePairingFlow(*this);
}

std::unique_ptr<NetworkSetupFlow> AppModel::makeSetupRunner()
{
    Q_ASSERT(m_services.makeNetworkSetupFlow);
    return m_services.makeNetworkSetupFlow(*this);
}

void AppModel::cameraAdded(const QUuid& identifier, const QString& name, std::optional<kit::CameraInfo> info,
                           std::optional<kit::SSHCredentials> login)
{
    // Copied out first, because info is moved from on the next line.
    const std::optional<kit::BatteryReading> battery = info ? info->battery : std::nullopt;
    setInfo(std::move(info));
    kit::CameraList list = m_state.cameraList;
    list.add(name, identifier);
    list.updateRecord(identifier, [&](kit::CameraRecord& record) {
        // Without a login or a battery reading, the record keeps what it has.
        if (login)
            record.ssh = login;
        if (battery)
            record.battery = battery;
    });
    setCameraList(std::move(list));
    saveCameras();
    setNewItems({});
    kit::spawn(AppModel::reloadWithThumbnails, QPointer<AppModel>(this));
    m_runner->track(identifier);
    updateWatchedCameras();
}

} // namespace app
