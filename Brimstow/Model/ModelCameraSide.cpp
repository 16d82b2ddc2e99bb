#include "Brimstow/Model/ModelCameraSide.h"

#include "Brimstow/CameraRuntime/PairedCameraRunner.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/PTPSession/ChannelStopped.h"

#include "CameraMachine/Models/VaultWords.h"

namespace app {

void PairedCameraRunner::setModel(AppModel* model)
{
    setRunnerModel(model ? &model->cameraSide() : nullptr, model);
}

namespace {

// The shots of the camera's card, by the camera's key; none for a camera without a record.
QList<const kit::CameraItem*> cardShots(const ModelState& state, const QUuid& camera)
{
    QList<const kit::CameraItem*> shots;
    const std::optional<kit::CameraRecord> record = state.cameraList.record(camera);
    if (!record)
        return shots;
    const QString key = record->cameraKey();
    for (const kit::CameraItem& item : state.items)
        if (item.onCard && item.camera == key)
            shots.append(&item);
    return shots;
}

bool hasQueued(const ModelState& state, const QUuid& camera, bool backup)
{
    for (const kit::CameraItem* shot : cardShots(state, camera)) {
        if (!state.queue.contains(shot->id))
            continue;
        const bool fromBackup = state.queueSource.value(shot->id, kit::QueueSource::manual) == kit::QueueSource::backup;
        if (fromBackup == backup)
            return true;
    }
    return false;
}

} // namespace

const kit::CameraList& ModelCameraSide::cameraList() const
{
    return m_model.cameraList();
}

QList<std::pair<QString, bool>> ModelCameraSide::preferenceFacts() const
{
    return m_model.preferenceFacts();
}

bool ModelCameraSide::isSetupCamera(const QUuid& camera) const
{
    return m_model.state().setupCamera == camera;
}

NetworkSetupFlow& ModelCameraSide::setup()
{
    return m_model.setup();
}

void ModelCameraSide::updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera)
{
    if (!reading || !m_model.cameraList().record(camera))
        return;
    kit::CameraList list = m_model.cameraList();
    list.updateRecord(camera, [&](kit::CameraRecord& record) { record.battery = std::move(reading); });
    m_model.setCameraList(std::move(list));
    m_model.saveCameras();
}

void ModelCameraSide::updateLogin(kit::SSHCredentials login, const QUuid& camera)
{
    const std::optional<kit::CameraRecord> record = m_model.cameraList().record(camera);
    if (!record || record->ssh == login)
        return;
    kit::CameraList list = m_model.cameraList();
    list.updateRecord(camera, [&](kit::CameraRecord& changed) { changed.ssh = std::move(login); });
    m_model.setCameraList(std::move(list));
    m_model.saveCameras();
}

void ModelCameraSide::setInfo(std::optional<kit::CameraInfo> info)
{
    m_model.setInfo(std::move(info));
}

void ModelCameraSide::cameraConnected(const QUuid& camera)
{
    if (m_model.cameraList().active != camera)
        m_model.setActiveCamera(camera);
}

void ModelCameraSide::sessionOpened(std::shared_ptr<kit::PTPSession> session, const QUuid& camera)
{
    // A session of a camera that was removed meanwhile is no session of the model's.
    if (!session || !m_model.cameraList().record(camera))
        return;
    // The record keeps its advertised name, by which its link finds the camera again; the
    // session's serial brings back a known camera's profile and gives the record its folder.
    kit::CameraList list = m_model.cameraList();
    list.applySessionInfo(camera, session->model(), session->serialNumber());
    m_model.setCameraList(std::move(list));
    m_model.saveCameras();
    m_model.setSessionCamera(camera);
    m_model.setSession(std::move(session));
    m_model.setFailedThumbnails({});
}

void ModelCameraSide::sessionEnded(const QUuid&)
{
    m_model.setSessionCamera(std::nullopt);
    m_model.setCurrent(std::nullopt);
    if (Archive* vault = m_model.vault())
        vault->post(QString::fromUtf8(machine::VaultWords::Inputs::writeBack));
}

bool ModelCameraSide::hasQueuedUserWork(const QUuid& camera) const
{
    return hasQueued(m_model.state(), camera, false);
}

bool ModelCameraSide::hasQueuedBackupWork(const QUuid& camera) const
{
    return hasQueued(m_model.state(), camera, true);
}

bool ModelCameraSide::cardFullyBackedUp(const QUuid& camera) const
{
    for (const kit::CameraItem* shot : cardShots(m_model.state(), camera))
        for (const auto& [version, file] : shot->files)
            if (!shot->localPaths.contains(version))
                return false;
    return true;
}

bool ModelCameraSide::restoredQueue() const
{
    return m_model.state().restoredQueue;
}

void ModelCameraSide::setRestoredQueue(bool restored)
{
    m_model.setRestoredQueue(restored);
}

bool ModelCameraSide::downloadsHeld() const
{
    return m_model.downloadsHeld();
}

void ModelCameraSide::setDownloadsHeld(bool held)
{
    m_model.setDownloadsHeld(held);
}

// The download engine (the chooser, the thumbnail and original downloads, the card import, the
// backup visits and the queue's read-back) and the notices about cameras and downloads are not
// part of the model yet: until they are, a session finds no work, its listing stops quietly and
// the notices are not shown.

std::optional<kit::CameraWork> ModelCameraSide::nextCameraWork(const QUuid&)
{
    return std::nullopt;
}

QCoro::Task<> ModelCameraSide::fetchThumbnail(kit::CameraWork, std::shared_ptr<kit::PTPSession>, kit::Lane)
{
    throw kit::ChannelStopped();
    co_return;
}

QCoro::Task<> ModelCameraSide::downloadOriginal(kit::CameraWork, std::shared_ptr<kit::PTPSession>, kit::Lane)
{
    throw kit::ChannelStopped();
    co_return;
}

void ModelCameraSide::cameraWorkFailed(const QUuid&, kit::CameraWork)
{
}

QCoro::Task<SessionChannelRunner::Listed> ModelCameraSide::importNewShots(QUuid, std::shared_ptr<kit::PTPSession>, bool,
                                                                          kit::Lane)
{
    throw kit::ChannelStopped();
    co_return SessionChannelRunner::Listed {};
}

void ModelCameraSide::startBackupBatch(const QUuid&)
{
}
void ModelCameraSide::finishBackupBatch(const QUuid&, BackupReport::Outcome)
{
}
void ModelCameraSide::dropBackupQueue(const QUuid&)
{
}
void ModelCameraSide::reloadQueue()
{
}
void ModelCameraSide::notifyCameraOn(const QUuid&)
{
}
void ModelCameraSide::notifyNotFound(const QUuid&)
{
}
void ModelCameraSide::notifyLeftOn(const QUuid&)
{
}
void ModelCameraSide::notifyNoLAN(const QUuid&)
{
}
void ModelCameraSide::notifyPairingLost(const QUuid&)
{
}
void ModelCameraSide::notifyWiFiApproval(const QUuid&)
{
}
void ModelCameraSide::notifyWiFiDenied(const QUuid&)
{
}
void ModelCameraSide::withdrawNotification(const QString&)
{
}
void ModelCameraSide::notifyDownloadStop(DownloadStop)
{
}
void ModelCameraSide::clearDownloadStop()
{
}

void ModelCameraSide::postPermissions(const QString& word)
{
    m_model.permissions().post(word);
}

} // namespace app
