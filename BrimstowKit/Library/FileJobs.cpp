/*
 * Removes files through a store and then adjusts the local records to match the outcomes. Control
 * passes in two stages: run or dispose yields outcomes without touching a database, and record or
 * survivors then forgets the files reported gone. Kept and noTrash outcomes leave their records
 * alone. Exceptions from a store or a database are caught here, so one failing file does not stop
 * those after it.
 */
#include "BrimstowKit/Library/FileJobs.h"

#include "BrimstowKit/Base/Error.h"

#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

namespace kit {

namespace {

// Presence test, Trash and deletion of one file; deleteWhenNoTrash decides what a store without
// a Trash means.
QCoro::Task<FileOutcome> disposeOf(FileJob job, VaultStore& store, bool useTrash, bool deleteWhenNoTrash)
{
    try {
        const VaultFiles::Presence presence = co_await store.presence(job.path);
        if (presence.kind == VaultFiles::Presence::Kind::absent)
            co_return FileOutcome::gone();
        // An unknown presence must not count as gone, or the record of a file that may still exist
        // would be forgotten.
        if (presence.kind == VaultFiles::Presence::Kind::unknown)
            co_return FileOutcome::kept(job.path + QStringLiteral(" cannot be checked."));

        if (useTrash) {
            const VaultFiles::Disposal disposal = co_await store.trash(job.path);
            if (disposal.kind == VaultFiles::Disposal::Kind::trashed)
                co_return FileOutcome::gone();
            if (disposal.kind == VaultFiles::Disposal::Kind::failed)
                co_return FileOutcome::kept(disposal.message);
            // Reached only when the store has no Trash: the job either stops here untouched or
            // falls through to the permanent deletion below.
            if (!deleteWhenNoTrash)
                co_return FileOutcome::noTrash();
        }
        co_await store.deleteFile(job.path);
        co_return FileOutcome::gone();
    } catch (const std::exception& error) {
        co_return FileOutcome::kept(errorText(error));
    }
}

} // namespace

QCoro::Task<std::optional<FileJobs::Pairs>> FileJobs::run(QList<FileJob> jobs, VaultStore& vaultStore,
                                                          VaultStore* cacheStore,
                                                          std::shared_ptr<const LeaseGrant> grant, bool useTrash,
                                                          bool allowPermanent)
{
    bool hasVault = false;
    try {
        // A check that throws counts as no vault, so no job is attempted.
        hasVault = co_await vaultStore.hasVault();
    } catch (const std::exception&) {
        hasVault = false;
    }
    if (!hasVault)
        co_return std::nullopt;

    Pairs pairs;
    for (const FileJob& job : jobs) {
        // Tested again before every job, because the grant can lapse while an earlier file is
        // awaited. The remaining jobs are then reported as kept, not dropped.
        if (!grant->isValid()) {
            pairs.append({job, FileOutcome::kept(QStringLiteral("This computer no longer holds the vault."))});
            continue;
        }
        const bool inCache = job.place == FileJob::Place::cache;
        if (inCache && !cacheStore)
            continue;
        VaultStore& store = inCache ? *cacheStore : vaultStore;
        // A cache file may be deleted for good even without allowPermanent, so a cache job never
        // ends as noTrash.
        pairs.append({job, co_await disposeOf(job, store, useTrash, allowPermanent || inCache)});
    }
    co_return pairs;
}

QCoro::Task<FileOutcome> FileJobs::dispose(FileJob job, VaultStore& store, bool useTrash, bool allowPermanent)
{
    co_return co_await disposeOf(std::move(job), store, useTrash, allowPermanent);
}

void FileJobs::forget(const FileJob& job, LibraryDatabase* library, AppDatabase* appDatabase)
{
    try {
        // A cache job never changes the library; it only drops its upload entry, and only if it
        // was queued.
        if (job.place == FileJob::Place::cache) {
            if (job.queued && appDatabase)
                appDatabase->removeUpload(job.path);
        } else if (library) {
            library->transaction([&] { library->forgetBackup(job.key, job.version, job.stamp); });
        }
    } catch (const std::exception&) {
        // The file stays gone and its record stays; the next vault check sees it missing.
    }
}

QList<FileJob> FileJobs::record(const Pairs& pairs, LibraryDatabase* library, AppDatabase* appDatabase)
{
    QList<FileJob> noTrash;
    for (const auto& [job, outcome] : pairs) {
        if (outcome.kind == FileOutcome::Kind::noTrash)
            noTrash.append(job);
        else if (outcome.kind == FileOutcome::Kind::gone)
            forget(job, library, appDatabase);
    }
    return noTrash;
}

QSet<quint64> FileJobs::survivors(const Pairs& pairs, LibraryDatabase* library, AppDatabase* appDatabase)
{
    // All kept ids are gathered before anything is forgotten, since a shot's kept file may come
    // after its gone one. If shot 7 has its raw gone and its still kept, only the raw is forgotten
    // and 7 is returned; if shot 8 has both gone, nothing is forgotten here and 8 is not returned.
    QSet<quint64> kept;
    for (const auto& [job, outcome] : pairs) {
        if (outcome.kind == FileOutcome::Kind::kept)
            kept.insert(job.id);
    }
    for (const auto& [job, outcome] : pairs) {
        if (kept.contains(job.id) && outcome.kind == FileOutcome::Kind::gone)
            forget(job, library, appDatabase);
    }
    return kept;
}

} // namespace kit
