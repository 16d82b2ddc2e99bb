/*
 * Puts a camera's unsaved shots on the download queue as one batch, and later reports what became
 * of that batch. startBackupBatch records the batch's IDs in the model under the camera's UUID;
 * finishBackupBatch takes them out, sorts them into saved and vanished and stores a report.
 * notifyBackup then moves that report into a notification if it may, and otherwise leaves it in
 * the model for the window's alert. dropBackupQueue takes the camera's backup entries off the
 * queue but leaves the batch record alone.
 */
#include "Brimstow/Transfers/BackupBatches.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CardBackup.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Log/AppLog.h"

namespace app {

void BackupBatches::startBackupBatch(const QUuid& camera)
{
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> record = state.cameraList.record(camera);
    if (!record)
        return;
    if (!m_model.vault() || m_model.vault()->health() != Archive::Health::consistent) {
        kit::appLog(QStringLiteral("Not backing up: the vault is not checked against its folder yet."));
        return;
    }
    // The done count restarts only on an empty queue; a batch that joins waiting shots goes on
    // with the running count.
    if (state.queue.isEmpty() && state.batchDone != 0)
        m_model.setBatchDone(0);
    const QString key = record->cameraKey();
    // Working copies: the loop edits these, and the model is then set once for each map instead of
    // once for each shot.
    QHash<uint64_t, Versions> queue = state.queue;
    QHash<uint64_t, kit::QueueSource> sources = state.queueSource;
    QHash<uint64_t, QString> failures = state.failures;
    ItemIDs batch;
    QList<uint64_t> added;
    QList<kit::AppDatabase::QueuedShot> rows;
    for (const kit::CameraItem& shot : state.items) {
        if (shot.camera != key || !shot.onCard)
            continue;
        const Versions missing = missingVersions(shot, state);
        if (missing.empty())
            continue;
        // Shots already queued join the batch too, so the final report counts them.
        batch.insert(shot.id);
        const auto queued = queue.constFind(shot.id);
        // Missing versions are added to those already queued, never swapped for them: a shot
        // queued for one version and missing another holds both.
        Versions hold = missing;
        if (queued != queue.cend())
            hold.insert(queued->begin(), queued->end());
        else {
            added.append(shot.id);
            // Set for newly queued shots only. A shot queued from another source keeps that
            // source, so dropBackupQueue will not take it off.
            sources.insert(shot.id, kit::QueueSource::backup);
        }
        // An entry that already holds every missing version is left untouched, and so is its
        // recorded failure. A new or widened one loses its failure and is written to the store.
        if (queued == queue.cend() || *queued != hold) {
            queue.insert(shot.id, hold);
            failures.remove(shot.id);
            rows.append({shot.key, hold, sources.value(shot.id, kit::QueueSource::backup)});
        }
    }
    m_model.setQueueSource(std::move(sources));
    m_model.setQueue(std::move(queue));
    m_model.setFailures(std::move(failures));
    // Only new IDs are appended, so a shot that was already waiting keeps its place.
    if (!added.isEmpty())
        m_model.setQueueOrder(state.queueOrder + added);
    m_model.queueStore().enqueue(std::move(rows), kit::AppDatabase::End::back);
    QHash<QUuid, ItemIDs> batches = state.backupBatch;
    // Joins a batch of this camera that has not been finished yet, rather than replacing it.
    batches[camera].unite(batch);
    m_model.setBackupBatch(std::move(batches));
    kit::appLog(
        kit::countedLine(batch.size(), QStringLiteral("Backing up 1 shot."), QStringLiteral("Backing up %1 shots.")));
}

// An entry whose shot is no longer in the library has no camera to compare and counts as no
// backup.
bool BackupBatches::isBackupOf(uint64_t id, kit::QueueSource source, const QString& cameraKey) const
{
    const auto shot = m_model.state().byID.constFind(id);
    return source == kit::QueueSource::backup && shot != m_model.state().byID.cend() && shot->camera == cameraKey;
}

void BackupBatches::dropBackupQueue(const QUuid& camera)
{
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> record = state.cameraList.record(camera);
    if (!record)
        return;
    const QString key = record->cameraKey();
    // The IDs are collected first, so the queue is not changed while its sources are being walked.
    ItemIDs ids;
    for (auto entry = state.queueSource.cbegin(); entry != state.queueSource.cend(); ++entry) {
        if (isBackupOf(entry.key(), entry.value(), key))
            ids.insert(entry.key());
    }
    kit::appLog(QStringLiteral("Taking ") + QString::number(ids.size())
                + QStringLiteral(" backup shots off the queue."));
    m_model.dequeue(ids, false, false);
}

void BackupBatches::finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome)
{
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> record = state.cameraList.record(camera);
    if (!record)
        return;
    QHash<QUuid, ItemIDs> batches = state.backupBatch;
    // Removes the camera's entry, and gives an empty set if there is none. This happens before the
    // early return below, so a batch with nothing to report is cleared as well.
    const ItemIDs batch = batches.take(camera);
    m_model.setBackupBatch(std::move(batches));
    QSet<uint64_t> saved;
    int64_t vanished = 0;
    // Backed up: no version missing from `synced`, which holds the versions in the vault and, on a
    // share, those recorded for upload that wait in this computer's cache. A shot that left the
    // card without all its versions downloaded is no backup: it is counted apart, and so is one
    // the library lost with the card (nothing of it reached the vault).
    for (uint64_t id : batch) {
        const auto shot = state.byID.constFind(id);
        if (shot == state.byID.cend())
            ++vanished;
        else if (missingVersions(*shot, state).empty())
            saved.insert(id);
        else if (!shot->onCard)
            ++vanished;
    }
    const int64_t left = shotsLeftOnCard(state, record->cameraKey());
    // Only a `done` outcome with nothing saved or vanished stays silent; other outcomes are
    // reported even with zero counts. A shot still on the card with versions missing is in neither
    // count: of 10 shots, 7 saved and 2 vanished leave one such shot.
    if (outcome == BackupReport::Outcome::done && saved.isEmpty() && vanished == 0)
        return;
    BackupReport report;
    report.camera = state.cameraList.displayName(*record, false);
    report.outcome = outcome;
    report.saved = saved.size();
    report.left = left;
    report.vanished = vanished;
    report.savedIDs = std::move(saved);
    // Must be stored before notifyBackup, which reads the report from the model.
    m_model.setBackupReport(std::move(report));
    notifyBackup();
}

void BackupBatches::notifyBackup()
{
    const std::optional<BackupReport>& report = m_model.state().backupReport;
    if (!report)
        return;
    if (!m_model.permissions().mayNotify())
        return;
    QStringList ids;
    for (uint64_t id : report->savedIDs)
        ids.append(QString::number(id));
    NotificationRequest request;
    request.identifier = QStringLiteral("backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.title = title(report->outcome);
    request.body = report->message();
    // Saved shots 4 and 7 travel as "4,7", in no fixed order since they come from a set.
    request.userInfo.insert(QStringLiteral("shots"), ids.join(u','));
    m_model.notifier().add(std::move(request));
    // Cleared last, because the request above is filled from this report; with it gone the window
    // shows no alert for the same backup.
    m_model.setBackupReport(std::nullopt);
}

} // namespace app
