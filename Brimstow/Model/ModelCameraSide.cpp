/*
 * Passes what the camera runner asks or reports on to the AppModel behind m_model. Most methods
 * are one call of the same name; sessionOpened becomes sessionStarted, restoredQueue reads the
 * model's state, and two others go to the model's notifier and permissions objects. Nothing is
 * cached, checked or caught here, so an answer is the model's at the moment of the call. Work that
 * takes time comes back as the model's own task, for the caller to await.
 */
#include "Brimstow/Model/ModelCameraSide.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"

namespace app {

const kit::CameraList& ModelCameraSide::cameraList() const
{
    // Hands on a reference, not a copy: a caller that keeps it across a co_await may find the list
    // changed afterwards.
    return m_model.cameraList();
}

QList<std::pair<QString, bool>> ModelCameraSide::preferenceFacts() const
{
    return m_model.preferenceFacts();
}

bool ModelCameraSide::isSetupCamera(const QUuid& camera) const
{
    return m_model.isSetupCamera(camera);
}

NetworkSetupFlow& ModelCameraSide::setup()
{
    return m_model.setup();
}

void ModelCameraSide::updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera)
{
    m_model.updateBattery(std::move(reading), camera);
}

void ModelCameraSide::updateLogin(kit::SSHCredentials login, const QUuid& camera)
{
    m_model.updateLogin(login, camera);
}

void ModelCameraSide::setInfo(std::optional<kit::CameraInfo> info)
{
    // An empty optional goes through as it is, so the same call also tells the model that there is
    // no info.
    m_model.setInfo(std::move(info));
}

void ModelCameraSide::cameraConnected(const QUuid& camera)
{
    m_model.cameraConnected(camera);
}

void ModelCameraSide::sessionOpened(std::shared_ptr<kit::PTPSession> session, const QUuid& camera)
{
    // The move passes this call's share of the session on, so no extra owner is left behind here.
    m_model.sessionStarted(std::move(session), camera);
}

void ModelCameraSide::sessionEnded(const QUuid& camera)
{
    m_model.sessionEnded(camera);
}

std::optional<CameraWorkPick> ModelCameraSide::nextCameraWork(const QUuid& camera)
{
    return m_model.nextCameraWork(camera);
}

QCoro::Task<> ModelCameraSide::runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job)
{
    // A plain return, not a co_await: this method is no coroutine, so its parameters end when it
    // returns, while the task may still be running. Moving job hands the callable to the model
    // instead of leaving it in a local that is about to go.
    return m_model.runCameraWork(id, std::move(job));
}

QCoro::Task<> ModelCameraSide::fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession> session,
                                              kit::Lane lane)
{
    return m_model.fetchThumbnail(std::move(shot), std::move(session), std::move(lane));
}

QCoro::Task<> ModelCameraSide::downloadOriginal(kit::CameraItem shot, int rank,
                                                std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    return m_model.downloadOriginal(std::move(shot), rank, std::move(session), std::move(lane));
}

QCoro::Task<SessionChannelRunner::Listed>
ModelCameraSide::importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session, bool withImport, kit::Lane lane)
{
    // The Listed result is not looked at here; it, or an exception thrown inside the task, reaches
    // whoever awaits the task.
    return m_model.importNewShots(camera, std::move(session), withImport, std::move(lane));
}

void ModelCameraSide::startBackupBatch(const QUuid& camera)
{
    m_model.startBackupBatch(camera);
}

void ModelCameraSide::finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome)
{
    m_model.finishBackupBatch(camera, outcome);
}

void ModelCameraSide::dropBackupQueue(const QUuid& camera)
{
    m_model.dropBackupQueue(camera);
}

bool ModelCameraSide::hasQueuedUserWork(const QUuid& camera) const
{
    return m_model.hasQueuedUserWork(camera);
}

bool ModelCameraSide::hasQueuedBackupWork(const QUuid& camera) const
{
    return m_model.hasQueuedBackupWork(camera);
}

bool ModelCameraSide::cardFullyBackedUp(const QUuid& camera) const
{
    return m_model.cardFullyBackedUp(camera);
}

bool ModelCameraSide::restoredQueue() const
{
    // Read straight from the state, while the setter goes through the model, because a change has
    // to pass AppModel's setters to be notified.
    return m_model.state().restoredQueue;
}

void ModelCameraSide::setRestoredQueue(bool restored)
{
    m_model.setRestoredQueue(restored);
}

QCoro::Task<> ModelCameraSide::reloadQueue()
{
    // The reload may still be under way when this returns, so a caller that relies on the new
    // queue has to await the task first.
    return m_model.reloadQueue();
}

void ModelCameraSide::notifyCameraOn(const QUuid& camera)
{
    m_model.notifyCameraOn(camera);
}

void ModelCameraSide::notifyNotFound(const QUuid& camera)
{
    m_model.notifyNotFound(camera);
}

void ModelCameraSide::notifyLeftOn(const QUuid& camera)
{
    m_model.notifyLeftOn(camera);
}

void ModelCameraSide::notifyNoLAN(const QUuid& camera)
{
    m_model.notifyNoLAN(camera);
}

void ModelCameraSide::notifyPairingLost(const QUuid& camera)
{
    m_model.notifyPairingLost(camera);
}

void ModelCameraSide::notifyWiFiApproval(const QUuid& camera)
{
    m_model.notifyWiFiApproval(camera);
}

void ModelCameraSide::notifyWiFiDenied(const QUuid& camera)
{
    m_model.notifyWiFiDenied(camera);
}

void ModelCameraSide::withdrawNotification(const QString& identifier)
{
    // Goes to the notifier by the notification's identifier, where the notify methods above name a
    // camera.
    m_model.notifier().withdraw(identifier);
}

void ModelCameraSide::postPermissions(const QString& word)
{
    m_model.permissions().post(word);
}

bool ModelCameraSide::downloadsHeld() const
{
    return m_model.downloadsHeld();
}

void ModelCameraSide::setDownloadsHeld(bool held)
{
    m_model.setDownloadsHeld(held);
}

void ModelCameraSide::notifyDownloadStop(DownloadStop stop)
{
    m_model.notifyDownloadStop(stop);
}

void ModelCameraSide::clearDownloadStop()
{
    m_model.clearDownloadStop();
}

} // namespace app
