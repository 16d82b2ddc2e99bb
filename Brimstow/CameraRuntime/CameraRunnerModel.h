#pragma once

#include "Brimstow/CameraRuntime/SessionChannelRunner.h"
#include "Brimstow/Runners/GlobalRunner.h"
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/CameraWorkPick.h"

#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace app {

class NetworkSetupFlow;

// The application model as the camera runner sees it: the paired cameras and preferences it
// reads, the records and session values it writes, the download work of an open session, the
// backup visits, the download queue and the notices about one camera. Main thread only.
class CameraRunnerModel : public DownloadHolds {
public:
    // The paired-camera document.
    virtual const kit::CameraList& cameraList() const = 0;
    // (fact name, on) of the five preferences the camera machines take, in their fixed order.
    virtual QList<std::pair<QString, bool>> preferenceFacts() const = 0;
    virtual bool isSetupCamera(const QUuid& camera) const = 0;
    // The network-setup runner, made on first use.
    virtual NetworkSetupFlow& setup() = 0;

    // Records and session values.
    virtual void updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera) = 0;
    virtual void updateLogin(kit::SSHCredentials login, const QUuid& camera) = 0;
    virtual void setInfo(std::optional<kit::CameraInfo> info) = 0;
    // Makes the camera the active one when it is not.
    virtual void cameraConnected(const QUuid& camera) = 0;
    virtual void sessionOpened(std::shared_ptr<kit::PTPSession> session, const QUuid& camera) = 0;
    virtual void sessionEnded(const QUuid& camera) = 0;

    // The work of an open session. The next piece for the camera, chosen by priority.
    virtual std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera) = 0;
    // Runs one piece picked for the shot `id`: the channel wraps every piece it runs in it, so that
    // a piece failing (other than by the channel stopping it) has the chooser pass over that shot
    // until another piece succeeds. The failure is thrown on.
    virtual QCoro::Task<> runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job) = 0;
    virtual QCoro::Task<> fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession> session,
                                         kit::Lane lane) = 0;
    virtual QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                           kit::Lane lane) = 0;
    // Lists the card through the lane, records it and, with `withImport`, queues the new shots.
    virtual QCoro::Task<SessionChannelRunner::Listed>
    importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session, bool withImport, kit::Lane lane) = 0;

    // Backup visits and the download queue.
    virtual void startBackupBatch(const QUuid& camera) = 0;
    virtual void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome) = 0;
    virtual void dropBackupQueue(const QUuid& camera) = 0;
    virtual bool hasQueuedUserWork(const QUuid& camera) const = 0;
    virtual bool hasQueuedBackupWork(const QUuid& camera) const = 0;
    virtual bool cardFullyBackedUp(const QUuid& camera) const = 0;
    virtual bool restoredQueue() const = 0;
    virtual void setRestoredQueue(bool restored) = 0;
    // Rebuilds the download queue from this computer's database; completes once it is in.
    virtual QCoro::Task<> reloadQueue() = 0;

    // Notices about one camera, each identified by its prefix and the camera's UUID text.
    virtual void notifyCameraOn(const QUuid& camera) = 0;
    virtual void notifyNotFound(const QUuid& camera) = 0;
    virtual void notifyLeftOn(const QUuid& camera) = 0;
    virtual void notifyNoLAN(const QUuid& camera) = 0;
    virtual void notifyPairingLost(const QUuid& camera) = 0;
    virtual void notifyWiFiApproval(const QUuid& camera) = 0;
    virtual void notifyWiFiDenied(const QUuid& camera) = 0;
    // Takes a delivered notification back.
    virtual void withdrawNotification(const QString& identifier) = 0;
    // Posts a word to the permissions run.
    virtual void postPermissions(const QString& word) = 0;
};

} // namespace app
