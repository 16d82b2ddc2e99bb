/*
 * Forwards each call of the download side to the one collaborator that does the job and keeps no
 * state beyond the pointers to them. Queue questions and changes go to the queue, the choice of
 * what runs next to the chooser, running transfers to the engine, and backup batches and the sizes
 * of unfinished files to their own objects. The collaborators are not given one another here;
 * choosePaths is the one call that joins two of them.
 */
#include "Brimstow/Transfers/Downloads.h"

#include "Brimstow/Transfers/BackupBatches.h"
#include "Brimstow/Transfers/DownloadEngine.h"
#include "Brimstow/Transfers/DownloadQueue.h"
#include "Brimstow/Transfers/Placement.h"
#include "Brimstow/Transfers/ResumableBytes.h"
#include "Brimstow/Transfers/WorkChooser.h"

namespace app {

// The collaborators share one model. The queue, the placement and the resumable bytes hold it as a
// plain reference, so it must outlive every use of them. The initializers stand in the order the
// members are declared, which is the order they run in.
Downloads::Downloads(AppModel& model)
    : m_queue(std::make_unique<DownloadQueue>(model)), m_chooser(std::make_unique<WorkChooser>(model)),
      m_placement(std::make_unique<Placement>(model)), m_engine(std::make_unique<DownloadEngine>(model)),
      m_backups(std::make_unique<BackupBatches>(model)), m_resumable(std::make_unique<ResumableBytes>(model))
{
}

// Defaulted here and not in the header, because deleting through the unique_ptrs needs the
// complete collaborator types that this file includes.
Downloads::~Downloads() = default;

int Downloads::enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source)
{
    return m_queue->enqueue(ids, format, source);
}

void Downloads::syncNow(const kit::CameraItem& shot)
{
    m_queue->syncNow(shot);
}

bool Downloads::canSyncNow(const kit::CameraItem& shot) const
{
    return m_queue->canSyncNow(shot);
}

void Downloads::dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials)
{
    m_queue->dequeue(ids, tellCameras, resetPartials);
}

void Downloads::resetPartialFile(const kit::CameraItem& shot)
{
    m_queue->resetPartialFile(shot);
}

// Not a coroutine itself: the queue's task is handed back as it is, so there is no second
// coroutine frame and an error reaches the awaiting caller unchanged. The other task-returning
// calls here work the same way.
QCoro::Task<> Downloads::resetsDone()
{
    return m_queue->resetsDone();
}

QCoro::Task<> Downloads::reloadQueue()
{
    return m_queue->reloadQueue();
}

QCoro::Task<> Downloads::restoreQueue()
{
    return m_queue->restoreQueue();
}

bool Downloads::isQueued(uint64_t id) const
{
    return m_queue->isQueued(id);
}

bool Downloads::hasItem(uint64_t id) const
{
    return m_queue->hasItem(id);
}

bool Downloads::hasQueuedUserWork(const QUuid& camera) const
{
    return m_queue->hasQueuedUserWork(camera);
}

bool Downloads::hasQueuedBackupWork(const QUuid& camera) const
{
    return m_queue->hasQueuedBackupWork(camera);
}

void Downloads::resumableBytesOfQueue(QList<uint64_t> ids)
{
    m_resumable->resumableBytesOfQueue(std::move(ids));
}

QCoro::Task<> Downloads::resumableBytesMeasured()
{
    return m_resumable->measured();
}

std::optional<kit::WorkSnapshot> Downloads::workSnapshot(const QUuid& camera) const
{
    return m_chooser->workSnapshot(camera);
}

std::optional<CameraWorkPick> Downloads::nextCameraWork(const QUuid& camera)
{
    return m_chooser->nextCameraWork(camera);
}

bool Downloads::downloadsCanRun() const
{
    return m_chooser->downloadsCanRun();
}

QCoro::Task<PathChoice> Downloads::choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault,
                                               QString root)
{
    // The engine's rows are taken at the moment of the call, before the placement first waits.
    // They stand for files that already have their final names while their index rows are still
    // being written, so another shot does not take those names.
    return m_placement->choosePaths(std::move(shot), std::move(camera), vault, std::move(root),
                                    m_engine->rowsBeingWritten());
}

QCoro::Task<> Downloads::downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                          kit::Lane lane)
{
    // The arguments are moved into the engine's task, which then holds its own share of the
    // session while it runs.
    return m_engine->downloadOriginal(std::move(shot), rank, std::move(session), std::move(lane));
}

void Downloads::finishBeforeQuit()
{
    m_engine->finishBeforeQuit();
}

void Downloads::updateTransferSpeed(uint64_t id, uint64_t bytes)
{
    m_engine->updateTransferSpeed(id, bytes);
}

bool Downloads::moreUrgentWork(const QUuid& camera, int rank) const
{
    return m_engine->moreUrgentWork(camera, rank);
}

void Downloads::clearCurrent()
{
    m_engine->clearCurrent();
}

void Downloads::startBackupBatch(const QUuid& camera)
{
    m_backups->startBackupBatch(camera);
}

void Downloads::dropBackupQueue(const QUuid& camera)
{
    m_backups->dropBackupQueue(camera);
}

void Downloads::finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome)
{
    m_backups->finishBackupBatch(camera, outcome);
}

void Downloads::notifyBackup()
{
    m_backups->notifyBackup();
}

} // namespace app
