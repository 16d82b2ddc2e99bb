/*
 * Keeps the download queue in the model's state and the same shots as rows in the queue store.
 * Each queued shot has its versions, a source and a place in the order, and these are copied,
 * changed and set back on the model before the store is told. Enqueue adds at the back and syncNow
 * moves a shot to the front, while dequeue also stops a running download and can have partial
 * files reset off the main thread. Reload and restore go the other way, from the rows to the
 * model, matching shots by key because the rows hold no ids.
 */
#include "Brimstow/Transfers/DownloadQueue.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Transfer/PartialFile.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <QPointer>

#include <utility>

namespace app {

namespace {

bool writable(const AppModel& model)
{
    return model.vault() && model.vault()->isWritable();
}

// Works on its own copy, so the caller's order is untouched and the ids that remain keep their
// relative places.
QList<uint64_t> without(QList<uint64_t> order, const ItemIDs& ids)
{
    order.removeIf([&ids](uint64_t id) { return ids.contains(id); });
    return order;
}

} // namespace

// Must run before new shots are set on the queue: once they are, the queue is no longer empty and
// the count of the previous batch would carry on into the new one.
void DownloadQueue::startBatchIfEmpty()
{
    if (m_model.state().queue.isEmpty() && m_model.state().batchDone != 0)
        m_model.setBatchDone(0);
}

// Returns how many shots were newly queued; 0 also stands for a vault that is absent or not
// writable. A shot already queued keeps its versions, source and place, whatever this call asks
// for.
int DownloadQueue::enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source)
{
    if (!writable(m_model))
        return 0;
    const ModelState& state = m_model.state();
    // The retry covers the requested shots found among the items, including those skipped below
    // because they are already queued or have nothing left to download.
    if (source != kit::QueueSource::automatic) {
        QSet<QString> keys;
        for (const kit::CameraItem& shot : state.items) {
            if (ids.contains(shot.id))
                keys.insert(shot.key);
        }
        m_model.cloudSync().retry(keys);
    }
    startBatchIfEmpty();
    const Versions wanted = kit::versions(format);
    QHash<uint64_t, Versions> queue = state.queue;
    QHash<uint64_t, kit::QueueSource> sources = state.queueSource;
    QHash<uint64_t, QString> failures = state.failures;
    QList<uint64_t> added;
    QList<kit::AppDatabase::QueuedShot> rows;
    for (const kit::CameraItem& shot : state.items) {
        if (!ids.contains(shot.id) || queue.contains(shot.id) || !shot.onCard)
            continue;
        // Of the versions the shot has, only those the format asks for and that are not yet synced
        // are queued. If the format asks for two and one is synced, the other alone is queued; if
        // both are, the shot is skipped.
        const Versions synced = state.synced.value(shot.id);
        Versions versions;
        for (kit::Version version : shot.versions()) {
            if (wanted.contains(version) && !synced.contains(version))
                versions.insert(version);
        }
        if (versions.empty())
            continue;
        queue.insert(shot.id, versions);
        sources.insert(shot.id, source);
        failures.remove(shot.id);
        added.append(shot.id);
        // A shot that the model cannot look up by id is queued in memory but gets no stored row.
        if (state.byID.contains(shot.id))
            rows.append({shot.key, versions, source});
    }
    if (added.isEmpty())
        return 0;
    // The sources go in before the queue, so a newly queued shot never stands in the model without
    // its source.
    m_model.setQueueSource(std::move(sources));
    m_model.setQueue(std::move(queue));
    m_model.setFailures(std::move(failures));
    m_model.setQueueOrder(state.queueOrder + added);
    m_model.queueStore().enqueue(std::move(rows), kit::AppDatabase::End::back);
    return int(added.size());
}

// Queues one shot ahead of all others, or raises one that is already queued. A shot that already
// has the source "now" is left where it is, so repeating the call does not reorder the queue.
void DownloadQueue::syncNow(const kit::CameraItem& shot)
{
    if (!writable(m_model))
        return;
    const ModelState& state = m_model.state();
    if (state.queue.contains(shot.id) && state.queueSource.value(shot.id) == kit::QueueSource::now)
        return;
    m_model.cloudSync().retry({shot.key});
    Versions versions = m_model.unsyncedVersions(shot, ModelState::format);
    // The new entry replaces the old one, so versions already queued are merged in; otherwise
    // raising a shot could drop a version that an earlier request had asked for.
    const Versions queued = state.queue.value(shot.id);
    versions.insert(queued.begin(), queued.end());
    // With no version to download, the upload retry above was all there was to do.
    if (versions.empty())
        return;
    startBatchIfEmpty();
    QHash<uint64_t, Versions> queue = state.queue;
    queue.insert(shot.id, versions);
    QHash<uint64_t, kit::QueueSource> sources = state.queueSource;
    sources.insert(shot.id, kit::QueueSource::now);
    QHash<uint64_t, QString> failures = state.failures;
    failures.remove(shot.id);
    m_model.setQueueSource(std::move(sources));
    m_model.setQueue(std::move(queue));
    m_model.setFailures(std::move(failures));
    // Taken out before it is put in front, so the shot appears once: with the order 5, 7, 9, a
    // call for 9 gives 9, 5, 7.
    QList<uint64_t> order = without(state.queueOrder, {shot.id});
    order.prepend(shot.id);
    m_model.setQueueOrder(std::move(order));
    m_model.queueStore().enqueue({{shot.key, versions, kit::QueueSource::now}}, kit::AppDatabase::End::front);
    if (const std::optional<kit::CameraRecord> record = state.cameraList.record(shot.camera))
        m_model.runner().post(record->identifier, QString::fromUtf8(machine::CameraWords::Inputs::userQueued));
}

// Mirrors what syncNow would act on: a queued shot can be raised unless it already has the source
// "now", and an unqueued one needs a version left to sync or a failed upload to retry.
bool DownloadQueue::canSyncNow(const kit::CameraItem& shot) const
{
    if (!writable(m_model))
        return false;
    const ModelState& state = m_model.state();
    if (state.queue.contains(shot.id)) {
        const auto source = state.queueSource.constFind(shot.id);
        return source == state.queueSource.cend() || *source != kit::QueueSource::now;
    }
    if (!m_model.unsyncedVersions(shot, ModelState::format).empty())
        return true;
    return state.uploadFailedKeys.contains(shot.key);
}

void DownloadQueue::dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials)
{
    const ModelState& state = m_model.state();
    // Walked in the queue's order, so that the cameras hear of it in that order too.
    QList<uint64_t> taken;
    for (uint64_t id : state.queueOrder) {
        if (ids.contains(id) && state.queue.contains(id) && !taken.contains(id))
            taken.append(id);
    }
    // Picks up shots that are queued but missing from the order, so that they are removed too;
    // they come after the ordered ones.
    for (uint64_t id : ids) {
        if (state.queue.contains(id) && !taken.contains(id))
            taken.append(id);
    }
    if (taken.isEmpty())
        return;
    const ItemIDs takenIDs(taken.cbegin(), taken.cend());
    QHash<uint64_t, Versions> queue = state.queue;
    QHash<uint64_t, kit::QueueSource> sources = state.queueSource;
    QHash<uint64_t, uint64_t> partial = state.partial;
    bool stopCurrent = false;
    for (uint64_t id : taken) {
        queue.remove(id);
        sources.remove(id);
        partial.remove(id);
        stopCurrent = stopCurrent || (state.current && state.current->id == id);
    }
    m_model.setQueueSource(std::move(sources));
    m_model.setQueue(std::move(queue));
    m_model.setPartial(std::move(partial));
    // The stop comes after the shot has left the queue, so the current work ends with the shot no
    // longer queued, and before its partial files are reset.
    if (stopCurrent)
        m_model.runner().stopCurrentWork();
    if (resetPartials) {
        for (uint64_t id : taken) {
            if (const auto shot = state.byID.constFind(id); shot != state.byID.cend())
                resetPartialFile(*shot);
        }
    }
    m_model.setQueueOrder(without(state.queueOrder, takenIDs));
    // Asked only once the shortened order is set, so it holds when this call took the last shot.
    if (state.queueOrder.isEmpty())
        m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::noticeVoid));
    QStringList keys;
    QList<QUuid> cameras;
    for (uint64_t id : taken) {
        const auto shot = state.byID.constFind(id);
        if (shot == state.byID.cend())
            continue;
        keys.append(shot->key);
        // Each camera is noted once, however many of its shots were taken off, and is told only
        // after the store was asked to drop the rows.
        if (const std::optional<kit::CameraRecord> record = state.cameraList.record(shot->camera);
            record && !cameras.contains(record->identifier))
            cameras.append(record->identifier);
    }
    m_model.queueStore().dequeue(std::move(keys));
    if (tellCameras) {
        for (const QUuid& camera : cameras)
            m_model.runner().queueChanged(camera);
    }
}

void DownloadQueue::resetPartialFile(const kit::CameraItem& shot)
{
    const std::optional<QString> folder = m_model.vaultFolderURL();
    if (!folder)
        return;
    QStringList paths;
    for (const auto& [version, file] : shot.files) {
        if (const std::optional<QString> path = m_model.vaultPath(shot, version))
            paths.append(*path);
    }
    if (paths.isEmpty())
        return;
    // Counted here rather than in the coroutine's later steps, so a resetsDone called right after
    // a dequeue already sees this reset as running.
    ++m_resets->running;
    kit::spawn(runReset, m_resets, std::move(paths), *folder);
}

// Works from its arguments alone: the shared counter and waiting list stay alive through the
// coroutine's own pointer, even if the queue object goes away first.
QCoro::Task<> DownloadQueue::runReset(std::shared_ptr<Resets> resets, QStringList paths, QString root)
{
    auto reset = [paths = std::move(paths), root = std::move(root)] {
        for (const QString& path : paths)
            kit::PartialFile::reset(path, root);
    };
    co_await kit::offMain(std::move(reset));
    // Only the last reset to end wakes the waiters: with two running, the first brings the count
    // to 1 and returns, the second brings it to 0 and goes on.
    if (--resets->running > 0)
        co_return;
    // The list is emptied before anyone is woken, so a waiter added during the loop lands in a
    // fresh list and not in the one being walked.
    const QList<kit::Completion<>> waiting = std::exchange(resets->waiting, {});
    for (const kit::Completion<>& done : waiting)
        done.complete();
}

// Returns at once when no reset runs. Otherwise it waits until the count reaches zero, so resets
// started during the wait prolong it.
QCoro::Task<> DownloadQueue::resetsDone()
{
    if (m_resets->running == 0)
        co_return;
    kit::OneShot<> done;
    m_resets->waiting.append(done.completion());
    co_await done.wait();
}

QCoro::Task<> DownloadQueue::reloadQueue()
{
    QPointer<AppModel> model(&m_model);
    // The rows are read first and replace the queue in one step, so that nobody sees it empty
    // meanwhile. What the user changed while they were read wins over them: a shot queued
    // meanwhile stays queued, after the rows, and one taken off meanwhile stays off.
    const QHash<uint64_t, Versions> before = m_model.state().queue;
    const std::optional<QList<kit::AppDatabase::QueuedShot>> rows = co_await m_model.queueStore().rows();
    // The model may be gone after the wait, so from here on it is reached through the guarded
    // pointer and not through the member.
    if (!model)
        co_return;
    const ModelState& state = model->state();
    QHash<QString, uint64_t> byKey;
    for (const kit::CameraItem& shot : state.items)
        byKey.insert(shot.key, shot.id);
    QHash<uint64_t, Versions> queue;
    QHash<uint64_t, kit::QueueSource> sources;
    QList<uint64_t> order;
    // Rows that could not be read count as none, which leaves only the shots queued during the
    // read.
    for (const kit::AppDatabase::QueuedShot& row : rows.value_or(QList<kit::AppDatabase::QueuedShot>())) {
        const auto id = byKey.constFind(row.key);
        // Skips a row without a matching shot, a second row for the same shot, and a shot taken
        // off during the read. With 1 and 2 queued before, rows 1, 2, 3, and meanwhile 2 taken off
        // and 4 added, the result is 1, 3, 4.
        if (id == byKey.cend() || queue.contains(*id) || (before.contains(*id) && !state.queue.contains(*id)))
            continue;
        queue.insert(*id, row.versions);
        sources.insert(*id, row.source);
        order.append(*id);
    }
    for (uint64_t id : state.queueOrder) {
        if (before.contains(id) || queue.contains(id))
            continue;
        queue.insert(id, state.queue.value(id));
        sources.insert(id, state.queueSource.value(id, kit::QueueSource::manual));
        order.append(id);
    }
    model->setPartial({});
    if (state.batchDone != 0)
        model->setBatchDone(0);
    model->setQueueSource(std::move(sources));
    model->setQueue(std::move(queue));
    model->setQueueOrder(order);
    model->resumableBytesOfQueue(std::move(order));
}

// Unlike reloadQueue, this only adds: queued shots keep their versions, source and place, and
// missing rows go to the end. Nothing changes when the rows cannot be read or do not outnumber the
// queue.
QCoro::Task<> DownloadQueue::restoreQueue()
{
    QPointer<AppModel> model(&m_model);
    if (!m_model.queueStore().isOpen())
        co_return;
    const std::optional<QList<kit::AppDatabase::QueuedShot>> rows = co_await m_model.queueStore().rows();
    if (!model || !rows || model->state().queue.size() >= rows->size())
        co_return;
    const ModelState& state = model->state();
    QHash<QString, uint64_t> byKey;
    for (const kit::CameraItem& shot : state.items)
        byKey.insert(shot.key, shot.id);
    QHash<uint64_t, Versions> queue = state.queue;
    QHash<uint64_t, kit::QueueSource> sources = state.queueSource;
    QList<uint64_t> added;
    for (const kit::AppDatabase::QueuedShot& row : *rows) {
        const auto id = byKey.constFind(row.key);
        if (id == byKey.cend() || queue.contains(*id))
            continue;
        queue.insert(*id, row.versions);
        sources.insert(*id, row.source);
        added.append(*id);
    }
    if (added.isEmpty())
        co_return;
    model->setQueueSource(std::move(sources));
    model->setQueue(std::move(queue));
    model->setQueueOrder(state.queueOrder + added);
    model->resumableBytesOfQueue(std::move(added));
}

bool DownloadQueue::isQueued(uint64_t id) const
{
    return m_model.state().queue.contains(id);
}

bool DownloadQueue::hasItem(uint64_t id) const
{
    return m_model.state().byID.contains(id);
}

// Runs the test over the queued shots until one passes, handing it the key of the camera's record,
// since shots name their camera by that key and not by the identifier. A camera without a record
// has no queued work.
bool DownloadQueue::anyQueued(const QUuid& camera,
                              const std::function<bool(uint64_t id, const QString& key)>& test) const
{
    const std::optional<kit::CameraRecord> record = m_model.state().cameraList.record(camera);
    if (!record)
        return false;
    const QString key = record->cameraKey();
    const QHash<uint64_t, Versions>& queue = m_model.state().queue;
    for (auto entry = queue.cbegin(); entry != queue.cend(); ++entry) {
        if (test(entry.key(), key))
            return true;
    }
    return false;
}

bool DownloadQueue::hasQueuedUserWork(const QUuid& camera) const
{
    const ModelState& state = m_model.state();
    return anyQueued(camera, [&state](uint64_t id, const QString& key) {
        const auto shot = state.byID.constFind(id);
        if (shot == state.byID.cend() || shot->camera != key)
            return false;
        const auto source = state.queueSource.constFind(id);
        // A missing source counts as the user's work, and hasQueuedBackupWork reads it as manual,
        // so the two agree: a known shot of the camera counts for exactly one of them.
        return source == state.queueSource.cend() || *source != kit::QueueSource::backup;
    });
}

bool DownloadQueue::hasQueuedBackupWork(const QUuid& camera) const
{
    const ModelState& state = m_model.state();
    return anyQueued(camera, [&state](uint64_t id, const QString& key) {
        const auto shot = state.byID.constFind(id);
        return state.queueSource.value(id, kit::QueueSource::manual) == kit::QueueSource::backup
            && shot != state.byID.cend() && shot->camera == key;
    });
}

} // namespace app
