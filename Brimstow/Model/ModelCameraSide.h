/*
 * Lets the camera runner work against the CameraRunnerModel interface while the calls land in
 * AppModel. The object holds nothing but a reference to the model, so it has no state to keep in
 * step with it. Short questions and changes are plain calls; camera work, imports and the queue's
 * reload return a QCoro task that the caller awaits.
 */
#pragma once

#include "Brimstow/CameraRuntime/CameraRunnerModel.h"

namespace app {

// A forward declaration is enough for a reference member; the source file includes the full
// AppModel header to make the calls.
class AppModel;

// The model's side of the camera runner: what the runner reads and writes of the model, in terms
// of the model's own state and setters. Owned by the model; main thread only.
class ModelCameraSide final : public CameraRunnerModel {
public:
    // Only binds the reference and calls nothing on the model, so it may run while the model is
    // still being constructed.
    explicit ModelCameraSide(AppModel& model) : m_model(model) {}

    const kit::CameraList& cameraList() const override;
    QList<std::pair<QString, bool>> preferenceFacts() const override;
    bool isSetupCamera(const QUuid& camera) const override;
    NetworkSetupFlow& setup() override;

    void updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera) override;
    void updateLogin(kit::SSHCredentials login, const QUuid& camera) override;
    void setInfo(std::optional<kit::CameraInfo> info) override;
    void cameraConnected(const QUuid& camera) override;
    void sessionOpened(std::shared_ptr<kit::PTPSession> session, const QUuid& camera) override;
    void sessionEnded(const QUuid& camera) override;

    std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera) override;
    QCoro::Task<> runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job) override;
    // The shot, session and lane come by value, so the call owns them and can move them on; a
    // reference could outlive its object while the task is suspended.
    QCoro::Task<> fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession> session,
                                 kit::Lane lane) override;
    QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                   kit::Lane lane) override;
    QCoro::Task<SessionChannelRunner::Listed> importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session,
                                                             bool withImport, kit::Lane lane) override;

    void startBackupBatch(const QUuid& camera) override;
    void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome) override;
    void dropBackupQueue(const QUuid& camera) override;
    bool hasQueuedUserWork(const QUuid& camera) const override;
    bool hasQueuedBackupWork(const QUuid& camera) const override;
    bool cardFullyBackedUp(const QUuid& camera) const override;
    bool restoredQueue() const override;
    void setRestoredQueue(bool restored) override;
    QCoro::Task<> reloadQueue() override;

    void notifyCameraOn(const QUuid& camera) override;
    void notifyNotFound(const QUuid& camera) override;
    void notifyLeftOn(const QUuid& camera) override;
    void notifyNoLAN(const QUuid& camera) override;
    void notifyPairingLost(const QUuid& camera) override;
    void notifyWiFiApproval(const QUuid& camera) override;
    void notifyWiFiDenied(const QUuid& camera) override;
    void withdrawNotification(const QString& identifier) override;
    void postPermissions(const QString& word) override;

    bool downloadsHeld() const override;
    void setDownloadsHeld(bool held) override;
    void notifyDownloadStop(DownloadStop stop) override;
    void clearDownloadStop() override;

private:
    // Not owned, and it cannot be bound to another model later, so the model must outlive this
    // object. The const methods promise only to leave this reference alone: constness does not
    // extend to the model behind it.
    AppModel& m_model;
};

} // namespace app
