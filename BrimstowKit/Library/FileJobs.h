#pragma once

#include "BrimstowKit/Library/FileJob.h"
#include "BrimstowKit/Vault/FileOutcome.h"
#include "BrimstowKit/Vault/LeaseGrant.h"
#include "BrimstowKit/Vault/VaultStore.h"

#include <QList>
#include <QSet>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace kit {

class AppDatabase;
class LibraryDatabase;

// Disposes of downloaded files through the vault's store (into the Trash where it can, for good
// where it must) and brings this computer's records in line with what really happened. Nothing
// here throws: every failure becomes a kept outcome or is ignored.
struct FileJobs {
    using Pairs = QList<std::pair<FileJob, FileOutcome>>;

    // One outcome per job, in job order, awaiting the stores one file at a time; none when the
    // vault store holds no vault (nothing touched). A cache job without a cache store is left
    // out. The stores must outlive the run.
    static QCoro::Task<std::optional<Pairs>> run(QList<FileJob> jobs, VaultStore& vaultStore, VaultStore* cacheStore,
                                                 std::shared_ptr<const LeaseGrant> grant, bool useTrash,
                                                 bool allowPermanent);
    // Forgets what is gone; returns the noTrash jobs, in order, for the user to decide on.
    static QList<FileJob> record(const Pairs& pairs, LibraryDatabase* library, AppDatabase* appDatabase);
    // The ids of the shots of which some file was kept; their gone files are forgotten one by one.
    static QSet<quint64> survivors(const Pairs& pairs, LibraryDatabase* library, AppDatabase* appDatabase);

    // One job with the given store, without the grant test; after noTrash it deletes for good only
    // when allowPermanent is set.
    static QCoro::Task<FileOutcome> dispose(FileJob job, VaultStore& store, bool useTrash, bool allowPermanent);
    // Forgets one job's file as gone.
    static void forget(const FileJob& job, LibraryDatabase* library, AppDatabase* appDatabase);
};

} // namespace kit
