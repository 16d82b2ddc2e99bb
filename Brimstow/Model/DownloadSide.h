#pragma once

#include "Brimstow/Model/Selections.h"
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/CameraWorkPick.h"
#include "Brimstow/Values/PathChoice.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/Transfer/WorkSnapshot.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/QueueSource.h"
#include "BrimstowKit/Values/SyncFormat.h"

#include <QCoroTask>

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <optional>

namespace kit {
class PTPSession;
}

namespace app {

class Archive;

// The model's download side: the queue, the chooser of camera work, placement, the engine, the
// backup batches and the resumable bytes, each one job, which the model's download members hand
// their calls to. Made by the application for the model and owned by it; main thread only.
class DownloadSide {
public:
    virtual ~DownloadSide() = default;

    virtual int enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source) = 0;
    virtual void syncNow(const kit::CameraItem& shot) = 0;
    virtual bool canSyncNow(const kit::CameraItem& shot) const = 0;
    virtual void dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials) = 0;
    virtual void resetPartialFile(const kit::CameraItem& shot) = 0;
    // Completes once every partial-file reset asked so far has been done.
    virtual QCoro::Task<> resetsDone() = 0;
    virtual QCoro::Task<> reloadQueue() = 0;
    virtual QCoro::Task<> restoreQueue() = 0;
    virtual bool isQueued(uint64_t id) const = 0;
    virtual bool hasItem(uint64_t id) const = 0;
    virtual bool hasQueuedUserWork(const QUuid& camera) const = 0;
    virtual bool hasQueuedBackupWork(const QUuid& camera) const = 0;

    virtual void resumableBytesOfQueue(QList<uint64_t> ids) = 0;
    // Completes once every measuring started so far has finished.
    virtual QCoro::Task<> resumableBytesMeasured() = 0;

    virtual std::optional<kit::WorkSnapshot> workSnapshot(const QUuid& camera) const = 0;
    virtual std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera) = 0;
    virtual bool downloadsCanRun() const = 0;

    virtual QCoro::Task<PathChoice> choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault,
                                                QString root) = 0;

    virtual QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                           kit::Lane lane) = 0;
    virtual void updateTransferSpeed(uint64_t id, uint64_t bytes) = 0;
    virtual bool moreUrgentWork(const QUuid& camera, int rank) const = 0;
    virtual void clearCurrent() = 0;
    // At quit: the index rows of the files already named are written before the vault leaves,
    // the main thread waiting for them.
    virtual void finishBeforeQuit() = 0;

    virtual void startBackupBatch(const QUuid& camera) = 0;
    virtual void dropBackupQueue(const QUuid& camera) = 0;
    virtual void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome) = 0;
    virtual void notifyBackup() = 0;
};

} // namespace app
