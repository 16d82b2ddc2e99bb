/*
 * Declares the download side as a shell around privately owned collaborators, which callers reach
 * only through the overrides. Some calls start work that outlasts them and have a partner to wait
 * with: resetsDone() for emptied partial files, resumableBytesMeasured() for the counts asked for
 * with resumableBytesOfQueue().
 */
#pragma once

#include "Brimstow/Model/DownloadSide.h"

#include <memory>

namespace app {

// Declarations are enough, since the members are only pointers; whoever includes this header does
// not depend on the collaborators' own headers.
class AppModel;
class BackupBatches;
class DownloadEngine;
class DownloadQueue;
class Placement;
class ResumableBytes;
class WorkChooser;

// The model's download side made of its collaborators, one job each, all working on the model
// they are made for. Main thread only.
class Downloads final : public DownloadSide {
public:
    explicit Downloads(AppModel& model);
    // Must be defined where the collaborators are complete types; defaulted in this header it
    // would not compile.
    ~Downloads() override;
    // Declaring the copies deleted also keeps the compiler from generating moves, so the
    // collaborators stay with the object that made them.
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    int enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source) override;
    void syncNow(const kit::CameraItem& shot) override;
    bool canSyncNow(const kit::CameraItem& shot) const override;
    void dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials) override;
    void resetPartialFile(const kit::CameraItem& shot) override;
    QCoro::Task<> resetsDone() override;
    QCoro::Task<> reloadQueue() override;
    QCoro::Task<> restoreQueue() override;
    bool isQueued(uint64_t id) const override;
    bool hasItem(uint64_t id) const override;
    bool hasQueuedUserWork(const QUuid& camera) const override;
    bool hasQueuedBackupWork(const QUuid& camera) const override;

    void resumableBytesOfQueue(QList<uint64_t> ids) override;
    QCoro::Task<> resumableBytesMeasured() override;

    std::optional<kit::WorkSnapshot> workSnapshot(const QUuid& camera) const override;
    std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera) override;
    bool downloadsCanRun() const override;

    QCoro::Task<PathChoice> choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault,
                                        QString root) override;

    QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                   kit::Lane lane) override;
    void updateTransferSpeed(uint64_t id, uint64_t bytes) override;
    bool moreUrgentWork(const QUuid& camera, int rank) const override;
    void clearCurrent() override;
    void finishBeforeQuit() override;

    void startBackupBatch(const QUuid& camera) override;
    void dropBackupQueue(const QUuid& camera) override;
    void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome) override;
    void notifyBackup() override;

private:
    // Members are destroyed in reverse order: the resumable bytes go first and the queue last. A
    // collaborator that comes to use another must be declared after it.
    std::unique_ptr<DownloadQueue> m_queue;
    std::unique_ptr<WorkChooser> m_chooser;
    std::unique_ptr<Placement> m_placement;
    std::unique_ptr<DownloadEngine> m_engine;
    std::unique_ptr<BackupBatches> m_backups;
    std::unique_ptr<ResumableBytes> m_resumable;
};

} // namespace app
