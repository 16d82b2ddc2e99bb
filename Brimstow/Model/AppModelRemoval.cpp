/*
 * Turns chosen shots into a list of files to delete, deletes them, and brings the databases and
 * the model's state in line with what really happened. The entry tasks first wait for the cloud
 * sync to go idle on the paths concerned; the hold they get travels with the removal and, while
 * the model lives, is released once by whichever step ends it. Deleting comes before recording, so
 * that a shot is forgotten by the outcome of its files and not by the wish. After a wait, a
 * QPointer tells whether the model still exists before a member is touched.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ThumbnailFiles.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Library/FileJobs.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/Trash.h"
#include "BrimstowKit/Vault/LocalStore.h"

#include <QFile>
#include <QPointer>

namespace app {

namespace {

using Backups = std::map<QString, std::map<kit::Version, kit::LibraryDatabase::StampedPath>>;

// Collapses duplicates: on a share, a vault job and its cache job carry the same path, and the
// sync is asked to hold it once.
QSet<QString> pathsOf(const QList<kit::FileJob>& jobs)
{
    QSet<QString> paths;
    for (const kit::FileJob& job : jobs)
        paths.insert(job.path);
    return paths;
}

// What the blocking part of applying a removal found: the jobs left for the user (noTrash), the
// keys of the shots forgotten.
struct Applied {
    // Filled by flows other than deleteFromLibrary, which leaves it empty.
    QList<kit::FileJob> remaining;
    // Filled by deleteFromLibrary only; applyRemoval matches it against the keys of the chosen
    // shots.
    QSet<QString> forgotten;
};

} // namespace

// Lists the files of the shots from two sources: the versions recorded in the library database,
// then those waiting for upload. An empty list means there is nothing to delete, while nullopt
// means the database could not be read and the removal must stop. On a share, a shot with a
// recorded still and a waiting raw gives three jobs: the still in the vault, the still in the
// cache, and the raw in the cache marked as queued.
QCoro::Task<std::optional<QList<kit::FileJob>>> AppModel::fileJobs(QList<kit::CameraItem> shots)
{
    QPointer self(this);
    Backups backups;
    if (writableDatabase()) {
        QStringList keys;
        for (const kit::CameraItem& shot : shots)
            keys.append(shot.key);
        // The closure owns the library pointer and the keys, so the read on the other thread does
        // not depend on the model or on the vault staying open.
        auto read = [library = m_vault->library(), keys = std::move(keys)] {
            return library->database().backupsOf(keys);
        };
        try {
            backups = co_await kit::offMain(std::move(read));
        } catch (const std::exception& error) {
            // Without the vault files no removal may start: a deletion would forget shots whose
            // files stay in the vault.
            kit::appLog(QStringLiteral("Cannot read the vault files of the shots to remove:"), error);
            co_return std::nullopt;
        }
    }
    if (!self)
        co_return std::nullopt;
    const bool onShare = m_vault && m_vault->isOnShare();
    QList<kit::FileJob> jobs;
    for (const kit::CameraItem& shot : shots) {
        // One job object is reused for all files of the shot, and append copies it. A field that
        // differs between places therefore has to be set or reset before each append.
        kit::FileJob job;
        job.id = shot.id;
        job.key = shot.key;
        job.name = shot.name();
        const auto files = backups.find(shot.key);
        if (files != backups.end())
            for (const auto& [version, file] : files->second) {
                job.version = version;
                job.path = file.path;
                job.stamp = file.syncedAt;
                job.place = kit::FileJob::Place::vault;
                job.queued = false;
                jobs.append(job);
                if (onShare) {
                    // The stamp belongs to the vault's file; the copy in the cache goes without
                    // one.
                    job.stamp.reset();
                    job.place = kit::FileJob::Place::cache;
                    jobs.append(job);
                }
            }
        if (const auto waiting = m_state.waiting.constFind(shot.id); waiting != m_state.waiting.cend())
            for (const auto& [version, path] : *waiting) {
                // A version the database already lists has its jobs from the loop above; adding it
                // here would list it twice.
                if (files != backups.end() && files->second.count(version))
                    continue;
                job.version = version;
                job.path = path;
                job.stamp.reset();
                job.place = kit::FileJob::Place::cache;
                job.queued = true;
                jobs.append(job);
            }
    }
    co_return jobs;
}

// Lists the files twice on purpose: the first list only says which paths to wait for, the second,
// read under the hold, is the one acted on. From the moment the hold exists, an early return has
// to release it, unless the model is gone.
QCoro::Task<> AppModel::jobsAfterIdle(QList<kit::CameraItem> shots, RemovalFlow flow)
{
    QPointer self(this);
    std::optional<QList<kit::FileJob>> jobs = co_await fileJobs(shots);
    if (!self || !jobs)
        co_return;
    const CloudSync::Hold hold = co_await m_cloudSync->waitUntilIdle(pathsOf(*jobs));
    if (!self)
        co_return;
    // The vault may have been closed or become read-only during the wait.
    if (!m_vault || !m_vault->isWritable()) {
        m_cloudSync->release(hold);
        co_return;
    }
    // The library may have changed while the engine finished its uploads.
    jobs = co_await fileJobs(shots);
    if (!self)
        co_return;
    if (!jobs) {
        m_cloudSync->release(hold);
        co_return;
    }
    // From here on runFileJobs is responsible for releasing the hold.
    co_await runFileJobs(flow, std::move(*jobs), std::move(shots), hold);
}

// Works from finished jobs instead of shots, so the list is not read again. The shots stay empty
// because only deleteFromLibrary looks at them to forget records.
QCoro::Task<> AppModel::deletePermanentlyAfterIdle(QList<kit::FileJob> jobs)
{
    QPointer self(this);
    const CloudSync::Hold hold = co_await m_cloudSync->waitUntilIdle(pathsOf(jobs));
    QList<kit::CameraItem> noShots;
    if (self)
        co_await runFileJobs(RemovalFlow::deletePermanently, std::move(jobs), std::move(noShots), hold);
}

QCoro::Task<> AppModel::runFileJobs(RemovalFlow flow, QList<kit::FileJob> jobs, QList<kit::CameraItem> shots,
                                    CloudSync::Hold hold)
{
    QPointer self(this);
    std::optional<kit::FileJobs::Pairs> pairs;
    // Kept in a variable because jobs is moved away below, and the end of the method must know
    // whether the hold was already released.
    const bool nothingToDo = jobs.isEmpty();
    // Shots without files still pass through the recording step: with no pairs, deleteFromLibrary
    // can drop their records although nothing was deleted.
    if (nothingToDo) {
        m_cloudSync->release(hold);
        pairs.emplace();
    } else {
        std::shared_ptr<const kit::LeaseGrant> grant = m_vault ? m_vault->writeGrant() : nullptr;
        if (!m_vault || !m_vault->isWritable() || !grant) {
            m_cloudSync->release(hold);
            co_return;
        }
        const kit::Trash& trash = *m_services.trash;
        // Both stores are held by this coroutine's frame, since run gets them by reference and by
        // plain pointer and must find them alive until it finishes.
        std::shared_ptr<kit::VaultStore> vaultStore;
        if (const std::optional<QString> folder = m_vault->url())
            vaultStore = std::make_shared<kit::LocalStore>(*folder, trash);
        else
            vaultStore = m_vault->shareStore();
        std::shared_ptr<kit::VaultStore> cacheStore;
        if (const std::optional<QString> cache = m_vault->cacheFolder())
            cacheStore = std::make_shared<kit::LocalStore>(*cache, trash);
        if (vaultStore) {
            // The flags by flow, trash then permanent: removeLocalFiles gives true and false,
            // deleteFromLibrary true and true, deletePermanently false and false.
            const bool useTrash = flow != RemovalFlow::deletePermanently;
            const bool allowPermanent = flow == RemovalFlow::deleteFromLibrary;
            pairs = co_await kit::FileJobs::run(std::move(jobs), *vaultStore, cacheStore.get(), std::move(grant),
                                                useTrash, allowPermanent);
        }
        if (!self)
            co_return;
        // Also reached when there was no vault store to run against, as pairs is then still empty.
        if (!pairs) {
            kit::appLog(QStringLiteral("The vault is not reachable; nothing was deleted."));
            m_cloudSync->release(hold);
            co_return;
        }
    }

    // Recording what became of the files is blocking: it runs on copies, off the main thread.
    std::shared_ptr<kit::VaultLibrary> library = writableDatabase() ? m_vault->library() : nullptr;
    QStringList chosen;
    for (const kit::CameraItem& shot : shots)
        chosen.append(shot.key);
    auto record = [flow, pairs = std::move(*pairs), library, appDatabase = m_appDatabase,
                   chosen = std::move(chosen)]() {
        logKeptFiles(pairs);
        kit::LibraryDatabase* index = library ? &library->database() : nullptr;
        Applied applied;
        if (flow != RemovalFlow::deleteFromLibrary) {
            applied.remaining = kit::FileJobs::record(pairs, index, appDatabase.get());
            return applied;
        }
        // A shot is forgotten only if it is not among the survivors. With A and B chosen and B
        // surviving, forgotten holds A alone, and B keeps its record, queue entry and thumbnail.
        const QSet<quint64> survivors = kit::FileJobs::survivors(pairs, index, appDatabase.get());
        QStringList forgotten;
        for (const QString& key : chosen)
            if (!survivors.contains(kit::CameraItem::idFor(key)))
                forgotten.append(key);
        if (index) {
            try {
                index->removeItems(forgotten);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot remove records from the vault:"), error);
            }
        }
        if (appDatabase) {
            try {
                appDatabase->dequeue(forgotten);
            } catch (const std::exception& error) {
                // The queue is read back against the library, which no longer has these shots.
                kit::appLog(QStringLiteral("Cannot take the removed shots off the download queue:"), error);
            }
            // Every queued job's upload row goes, of the shots forgotten and of those kept alike. A
            // stale upload row is dropped by the round, which finds no shot for it; the failures are
            // logged once, with the first one's text.
            qsizetype failed = 0;
            QString firstFailure;
            for (const auto& [job, outcome] : pairs)
                if (job.queued) {
                    try {
                        appDatabase->removeUpload(job.path);
                    } catch (const std::exception& error) {
                        if (failed++ == 0)
                            firstFailure = kit::errorText(error);
                    }
                }
            if (failed > 0)
                kit::appLog(QStringLiteral("Cannot remove the upload rows of %1 files:").arg(failed), firstFailure);
        }
        // The result of the removal is ignored, so a shot that never had a thumbnail file causes
        // no error.
        if (library)
            for (const QString& key : forgotten)
                QFile::remove(kit::ThumbnailPacks::localFile(key, library->thumbsFolder()));
        applied.forgotten = QSet<QString>(forgotten.cbegin(), forgotten.cend());
        return applied;
    };
    const Applied applied = co_await kit::offMain(std::move(record));
    if (!self)
        co_return;
    // The hold outlasts this step and the reload, and is let go only once the state shows the
    // result.
    applyRemoval(flow, shots, applied.remaining, applied.forgotten);
    co_await reloadLibrary();
    if (!self)
        co_return;
    // Asked after the reload, so that a preview closes only if its shot is really missing from the
    // library as read back.
    if (m_state.previewID && !m_state.byID.contains(*m_state.previewID))
        setPreviewID(std::nullopt);
    if (!nothingToDo)
        m_cloudSync->release(hold);
}

void AppModel::applyRemoval(RemovalFlow flow, const QList<kit::CameraItem>& shots, const QList<kit::FileJob>& remaining,
                            const QSet<QString>& forgotten)
{
    // An empty list clears an earlier pending deletion rather than storing an empty one. Other
    // flows leave the pending deletion as it is.
    if (flow == RemovalFlow::removeLocalFiles)
        setPendingPermanentDeletion(remaining.isEmpty() ? std::nullopt : std::optional(remaining));
    if (flow != RemovalFlow::deleteFromLibrary)
        return;
    // Only shots both chosen and forgotten leave the sets below; one that survived keeps its
    // thumbnail, its selection and its mark as new.
    ItemIDs ids;
    for (const kit::CameraItem& shot : shots)
        if (forgotten.contains(shot.key))
            ids.insert(shot.id);
    if (ids.isEmpty())
        return;
    setThumbnails(m_state.thumbnails - ids);
    setSelection(m_state.selection - ids);
    setNewItems(m_state.newItems - ids);
}

} // namespace app
