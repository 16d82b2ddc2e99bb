/*
 * Runs deletion jobs against a real vault folder in a temporary directory, with a working Trash, a
 * fake one or a store that fails on demand. Most tests follow one path: vaultFile or cacheFile
 * puts a file on disk with its database row, FileJobs::run pairs each job with an outcome, and
 * FileJobs::record or survivors turns those pairs into changes in the databases. Running touches
 * files and recording touches rows, so the tests check disk and database separately. The fixture's
 * lease grant is shared with the run, which lets a test revoke or replace it to stop deletions.
 */
#include "BrimstowKit/Vault/TempFolder.h"
#include "support/RunTask.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Library/FileJobs.h"
#include "BrimstowKit/Platform/FakeTrash.h"
#include "BrimstowKit/Platform/FreedesktopTrash.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/LocalStore.h"
#include "BrimstowKit/Vault/Vault.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kit;

namespace {

// Compared in full with the reason of a kept outcome, so it has to match the message produced by
// the run word for word.
const QString lostLease = QStringLiteral("This computer no longer holds the vault.");

// Only the heartbeat varies, so a test can make a lease of any age by passing a time in the past.
VaultLease leaseOf(const QDateTime& heartbeat)
{
    return {"ME", "Studio", "T", heartbeat};
}

// A store that passes every call on to another and may step in: it runs a hook before each
// trash, and can fail deletions.
class SteppingStore : public VaultStore {
public:
    // The inner store is held by reference and has to outlive this one.
    explicit SteppingStore(VaultStore& inner) : m_inner(inner) {}

    std::function<void(const QString&)> beforeTrash;
    // When set, deleteFile throws this text and the file stays. Trashing is not affected, so a
    // test reaches the failure only through a run that deletes directly.
    std::optional<QString> deleteFailure;

    QCoro::Task<bool> hasVault() override { co_return co_await m_inner.hasVault(); }
    QCoro::Task<VaultFiles::Presence> presence(QString path) override { co_return co_await m_inner.presence(path); }
    QCoro::Task<VaultFiles::Disposal> trash(QString path) override
    {
        // Calling an empty std::function throws, so a store without a hook must skip it.
        if (beforeTrash)
            beforeTrash(path);
        co_return co_await m_inner.trash(path);
    }
    QCoro::Task<> deleteFile(QString path) override
    {
        // Thrown inside the coroutine, the error reaches the caller when it awaits the task.
        if (deleteFailure)
            throw ProtocolError(*deleteFailure);
        co_await m_inner.deleteFile(path);
    }

private:
    VaultStore& m_inner;
};

// A vault with a home Trash beside it, this computer's cache on a volume without a Trash, the
// vault's index and the state database.
struct Jobs : testing::Test {
    // Members are initialised in declaration order and destroyed in reverse: the folder comes
    // first because the paths below are built from it, and it outlasts the databases opened inside
    // it.
    TempFolder temp;
    QString vault = temp.path("Vault");
    FreedesktopTrash trash {temp.path("data/Trash")};
    FakeTrash noTrash {Trash::Unsupported {}};
    LocalStore vaultStore {vault, trash};
    // The same folder as vaultStore, seen through a Trash that reports itself unsupported, so a
    // file made by vaultFile can be run through either store.
    LocalStore bareVaultStore {vault, noTrash};
    LocalStore cacheStore {temp.path("Cache"), noTrash};
    LibraryDatabase library {temp.path("library.sqlite")};
    std::shared_ptr<AppDatabase> app = openAppDatabase(temp.path("app.sqlite"));
    std::shared_ptr<LeaseGrant> grant = std::make_shared<LeaseGrant>(VaultLease::fresh({"ME", "Studio"}));

    // A run needs the vault's manifest: without it the result is nullopt, whatever the jobs are.
    Jobs() { Vault::open(vault); }

    // A downloaded vault file recorded as a backup; its job carries the backup's stamp.
    FileJob vaultFile(const QString& key, Version version, const QString& path, quint64 id = 0)
    {
        // The file's content is its key, so for the ASCII keys used here the recorded size equals
        // the size on disk: "S1" gives 2 bytes.
        temp.make("Vault/" + path, key.toUtf8());
        library.addImported(key, QString(), 1, 1, {{version, path, quint64(key.size())}});
        library.recordBackup(key, version, path, quint64(key.size()));
        // With no id given, the key's hash serves, so the raw and the still of one shot share an
        // id. The stamp is read back only after recordBackup has written it.
        return {id ? id : qHash(key), key, key, version, path, stampOf(key, version), FileJob::Place::vault, false};
    }

    FileJob cacheFile(const QString& path, bool queued)
    {
        temp.make("Cache/" + path, "cached");
        // The 6 is the length of "cached". The upload row is added whether or not the job is
        // queued; the flag travels only in the job.
        app->addUploads({{path, 6, "k-" + path, Version::still}});
        return {1, "k-" + path, path, Version::still, path, std::nullopt, FileJob::Place::cache, queued};
    }

    std::optional<qint64> stampOf(const QString& key, Version version)
    {
        const auto backups = library.backupsOf({key});
        const auto found = backups.find(key);
        if (found == backups.end() || !found->second.count(version))
            return std::nullopt;
        return found->second.at(version).syncedAt;
    }

    FileJobs::Pairs run(const QList<FileJob>& jobs, VaultStore& store, bool useTrash, bool allowPermanent)
    {
        // Dereferences the optional result, so this helper is only for runs on a store that has
        // its vault; the nullopt case calls FileJobs::run directly.
        return *runTask([&] { return FileJobs::run(jobs, store, &cacheStore, grant, useTrash, allowPermanent); });
    }
};

} // namespace

TEST_F(Jobs, AStoreWithoutAVaultTouchesNothing)
{
    const FileJob job = vaultFile("A", Version::raw, "A.ARW");
    QFile::remove(temp.path("Vault/.brimstow/manifest.json"));
    EXPECT_EQ(runTask([&] { return FileJobs::run({job}, vaultStore, &cacheStore, grant, true, true); }), std::nullopt);
    EXPECT_TRUE(temp.exists("Vault/A.ARW"));

    Vault::open(vault);
    // With the manifest back, an empty job list gives an empty result, which is distinct from the
    // nullopt of a missing vault.
    EXPECT_EQ(runTask([&] { return FileJobs::run({}, vaultStore, &cacheStore, grant, true, true); }),
              FileJobs::Pairs {});
}

TEST_F(Jobs, FilesGoToTheTrashAndTheirBackupsAreForgotten)
{
    const FileJob raw = vaultFile("A", Version::raw, "2024/A.ARW");
    const FileJob still = vaultFile("A", Version::still, "2024/A.JPG");
    const FileJob byHand = vaultFile("B", Version::raw, "2024/B.ARW");
    // Removed before the run, this file still counts as gone, so its backup is forgotten too,
    // though only the other two reach the Trash.
    QFile::remove(temp.path("Vault/2024/B.ARW"));

    const FileJobs::Pairs pairs = run({raw, still, byHand}, vaultStore, true, false);

    EXPECT_EQ(
        pairs,
        (FileJobs::Pairs {{raw, FileOutcome::gone()}, {still, FileOutcome::gone()}, {byHand, FileOutcome::gone()}}));
    EXPECT_EQ(temp.entries("data/Trash/files"), (QStringList {"A.ARW", "A.JPG"}));
    EXPECT_EQ(FileJobs::record(pairs, &library, app.get()), QList<FileJob> {});
    EXPECT_TRUE(library.allBackups().isEmpty());
}

TEST_F(Jobs, RevokingTheGrantKeepsTheRemainingFiles)
{
    QList<FileJob> jobs;
    for (int n = 1; n <= 5; ++n)
        jobs.append(vaultFile(QString("S%1").arg(n), Version::still, QString("S%1.JPG").arg(n)));
    SteppingStore store(vaultStore);
    int trashed = 0;
    // The session loses the lease while the second file is on its way: that file still goes,
    // as the grant was valid when its turn came.
    store.beforeTrash = [&](const QString& path) {
        // The hook runs after the run has let this file through, so revoking here can only affect
        // the files that follow.
        ++trashed;
        if (path == "S2.JPG")
            grant->revoke();
    };

    const FileJobs::Pairs pairs = run(jobs, store, true, false);

    ASSERT_EQ(pairs.size(), 5);
    EXPECT_EQ(pairs[0].second, FileOutcome::gone());
    EXPECT_EQ(pairs[1].second, FileOutcome::gone());
    for (int n = 2; n < 5; ++n) {
        // Indexes 2 to 4 are the files S3 to S5, hence the n + 1 in the file name below.
        EXPECT_EQ(pairs[n].first, jobs[n]);
        EXPECT_EQ(pairs[n].second, FileOutcome::kept(lostLease));
        EXPECT_TRUE(temp.exists(QString("Vault/S%1.JPG").arg(n + 1)));
    }
    // The three kept files never reached the store: the grant is checked before the call to trash.
    EXPECT_EQ(trashed, 2);
    FileJobs::record(pairs, &library, app.get());
    EXPECT_EQ(library.allBackups().size(), 3);
    EXPECT_FALSE(grant->isValid());
}

// The grant runs out with the lease's hold time, 240 seconds after its heartbeat, even while
// the session has not yet revoked it: a lease whose renewals failed goes stale for other
// computers 60 seconds later, and by then nothing here deletes under it.
TEST_F(Jobs, TheGrantRunsOutWithTheLeasesHoldTime)
{
    VirtualClock clock;
    // Installed before the grants below are made, since they count their time on this clock.
    Clock::use(&clock);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // At 241 and 299 seconds the lease is not yet stale for other computers, which takes 300, but
    // the grant already refuses.
    const std::pair<int, bool> ages[] = {{0, true}, {200, true}, {241, false}, {299, false}, {400, false}};
    int n = 0;
    for (const auto& [age, valid] : ages) {
        SCOPED_TRACE(age);
        const QString name = QString("A%1").arg(++n);
        const FileJob job = vaultFile(name, Version::still, name + ".JPG");
        grant = std::make_shared<LeaseGrant>(leaseOf(now.addSecs(-age)));
        EXPECT_EQ(run({job}, vaultStore, true, false),
                  (FileJobs::Pairs {{job, valid ? FileOutcome::gone() : FileOutcome::kept(lostLease)}}));
    }

    // The time runs on the program's clock, from the grant's making; a renewal moves it on.
    grant = std::make_shared<LeaseGrant>(leaseOf(now.addSecs(-40)));
    const FileJob first = vaultFile("B1", Version::still, "B1.JPG");
    const FileJob second = vaultFile("B2", Version::still, "B2.JPG");
    // 40 seconds of age plus 199 make 239, still valid; one more second makes 240, where the grant
    // has already ended.
    clock.advance(std::chrono::seconds(199));
    EXPECT_TRUE(grant->isValid());
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(run({first}, vaultStore, true, false), (FileJobs::Pairs {{first, FileOutcome::kept(lostLease)}}));
    // The refused run left the file in place, so the same job can be tried again and now succeeds.
    grant->renewed(leaseOf(now));
    EXPECT_EQ(run({first}, vaultStore, true, false), (FileJobs::Pairs {{first, FileOutcome::gone()}}));
    grant->revoke();
    // Revoking is final: a renewal extends a grant that ran out but does not revive a revoked one.
    grant->renewed(leaseOf(now));
    EXPECT_EQ(run({second}, vaultStore, true, false), (FileJobs::Pairs {{second, FileOutcome::kept(lostLease)}}));
    EXPECT_TRUE(temp.exists("Vault/B2.JPG"));
}

TEST_F(Jobs, AVolumeWithoutATrashAsksBeforeDeletingVaultFiles)
{
    const FileJob job = vaultFile("A", Version::raw, "A.ARW");

    const FileJobs::Pairs asked = run({job}, bareVaultStore, true, false);
    EXPECT_EQ(asked, (FileJobs::Pairs {{job, FileOutcome::noTrash()}}));
    EXPECT_TRUE(temp.exists("Vault/A.ARW"));
    // Recording hands back the jobs that ended in noTrash, so the caller can ask about them, and
    // leaves their backups alone.
    EXPECT_EQ(FileJobs::record(asked, &library, app.get()), QList<FileJob> {job});
    EXPECT_EQ(library.allBackups().size(), 1);

    // The same job again, now with permission to delete for good.
    const FileJobs::Pairs confirmed = run({job}, bareVaultStore, true, true);
    EXPECT_EQ(confirmed, (FileJobs::Pairs {{job, FileOutcome::gone()}}));
    EXPECT_FALSE(temp.exists("Vault/A.ARW"));
    EXPECT_EQ(FileJobs::record(confirmed, &library, app.get()), QList<FileJob> {});
    EXPECT_TRUE(library.allBackups().isEmpty());

    // The single-job form has no cache rule and no grant.
    grant->revoke();
    const FileJob other = vaultFile("B", Version::raw, "B.ARW");
    EXPECT_EQ(runTask([&] { return FileJobs::dispose(other, bareVaultStore, true, false); }), FileOutcome::noTrash());
    // Permission matters only when the Trash was wanted and is unavailable: with useTrash off, the
    // file is deleted although allowPermanent is false.
    EXPECT_EQ(runTask([&] { return FileJobs::dispose(other, bareVaultStore, false, false); }), FileOutcome::gone());
}

TEST_F(Jobs, CacheFilesAreDeletedWithoutAskingAndLoseTheirUploadRows)
{
    const FileJob queued = cacheFile("2024/Q.JPG", true);
    const FileJob uploaded = cacheFile("2024/U.JPG", false);

    // allowPermanent is false and the cache has no Trash, yet both files go: the noTrash answer is
    // not given for cache files.
    const FileJobs::Pairs pairs = run({queued, uploaded}, vaultStore, true, false);

    EXPECT_EQ(pairs, (FileJobs::Pairs {{queued, FileOutcome::gone()}, {uploaded, FileOutcome::gone()}}));
    EXPECT_TRUE(temp.entries("Cache/2024").isEmpty());
    FileJobs::record(pairs, &library, app.get());
    EXPECT_FALSE(app->hasUpload("2024/Q.JPG"));
    // Both files had an upload row, but only the queued job's row is removed.
    EXPECT_TRUE(app->hasUpload("2024/U.JPG"));

    // Without a cache store, cache jobs are left out of the run.
    const FileJob later = cacheFile("L.JPG", true);
    EXPECT_EQ(runTask([&] { return FileJobs::run({later}, vaultStore, nullptr, grant, true, true); }),
              FileJobs::Pairs {});
    EXPECT_TRUE(temp.exists("Cache/L.JPG"));
}

TEST_F(Jobs, FilesThatCannotBeDisposedOfAreKeptWithTheReason)
{
    const FileJob linked = vaultFile("A", Version::raw, "A.ARW");
    QFile::remove(temp.path("Vault/A.ARW"));
    temp.make("outside/A.ARW", "keep");
    // The vault path is now a link to a file outside the vault; the run refuses it instead of
    // following it.
    temp.link(temp.path("outside/A.ARW"), "Vault/A.ARW");
    const FileJob full = vaultFile("B", Version::raw, "B.ARW");
    const FileJob refused = vaultFile("C", Version::raw, "C.ARW");
    // A path that climbs out of the vault to that same outside file. It has no backup in the
    // index.
    const FileJob escaping {7, "D", "D", Version::raw, "../outside/A.ARW", std::nullopt, FileJob::Place::vault, false};
    SteppingStore store(vaultStore);
    store.deleteFailure = "The disk is read-only.";
    const FakeTrash fullTrash(Trash::Failed {"The Trash is full."});
    LocalStore fullStore(vault, fullTrash);

    EXPECT_EQ(run({linked, escaping}, vaultStore, true, true),
              (FileJobs::Pairs {{linked, FileOutcome::kept("A.ARW cannot be checked.")},
                                {escaping, FileOutcome::kept("../outside/A.ARW cannot be checked.")}}));
    // A Trash that fails is not treated like one that is missing: even with allowPermanent set,
    // the file is kept and not deleted instead.
    EXPECT_EQ(run({full}, fullStore, true, true), (FileJobs::Pairs {{full, FileOutcome::kept("The Trash is full.")}}));
    // useTrash is false so that the run calls deleteFile; the error it throws becomes the reason
    // of the outcome and does not escape the run.
    EXPECT_EQ(run({refused}, store, false, true),
              (FileJobs::Pairs {{refused, FileOutcome::kept("The disk is read-only.")}}));

    EXPECT_EQ(temp.read("outside/A.ARW"), QByteArray("keep"));
    EXPECT_TRUE(temp.exists("Vault/B.ARW"));
    EXPECT_TRUE(temp.exists("Vault/C.ARW"));
    // A, B and C; the escaping job never had a backup.
    EXPECT_EQ(library.allBackups().size(), 3);
}

TEST_F(Jobs, ABackupWrittenAgainSinceTheJobWasMadeStays)
{
    FileJob job = vaultFile("A", Version::raw, "A.ARW");
    job.stamp = *job.stamp - 1; // the file was downloaded again after the job was made
    // The job's stamp no longer equals the backup's syncedAt, so the backup is taken for a newer
    // one and stays.
    FileJobs::forget(job, &library, app.get());
    EXPECT_EQ(library.allBackups().size(), 1);

    // A job without a stamp skips that comparison, and the backup is removed.
    job.stamp.reset();
    FileJobs::forget(job, &library, app.get());
    EXPECT_TRUE(library.allBackups().isEmpty());
}

TEST_F(Jobs, SurvivorsKeepTheRecordsOfShotsWithAKeptFile)
{
    // Explicit ids, because survivors groups files by id and returns ids: both files of A carry 1,
    // both of B carry 2.
    const FileJob aRaw = vaultFile("A", Version::raw, "A.ARW", 1);
    const FileJob aStill = vaultFile("A", Version::still, "A.JPG", 1);
    const FileJob bRaw = vaultFile("B", Version::raw, "B.ARW", 2);
    const FileJob bStill = vaultFile("B", Version::still, "B.JPG", 2);
    const FileJobs::Pairs pairs {{aRaw, FileOutcome::gone()},
                                 {aStill, FileOutcome::gone()},
                                 {bRaw, FileOutcome::gone()},
                                 {bStill, FileOutcome::kept("B.JPG cannot be checked.")}};

    EXPECT_EQ(FileJobs::survivors(pairs, &library, app.get()), QSet<quint64> {2});

    QStringList left;
    for (const auto& backup : library.allBackups())
        left.append(backup.path);
    left.sort();
    // A's records are left to the caller, which removes the shot; B lost only its gone raw.
    EXPECT_EQ(left, (QStringList {"A.ARW", "A.JPG", "B.JPG"}));

    // A noTrash outcome does not make its shot a survivor; only a kept one did above. The index
    // still holds the three backups from before.
    const FileJobs::Pairs allGone {{aRaw, FileOutcome::gone()}, {aStill, FileOutcome::noTrash()}};
    EXPECT_TRUE(FileJobs::survivors(allGone, &library, app.get()).isEmpty());
    EXPECT_EQ(library.allBackups().size(), 3);
}

TEST_F(Jobs, AFailedForgetIsRolledBackAndIgnored)
{
    const FileJob job = vaultFile("A", Version::raw, "A.ARW");
    // The files clean-up after the backup's removal fails: the removal is rolled back with it.
    library.sql().execute("CREATE TRIGGER refuse BEFORE DELETE ON files BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_NO_THROW(FileJobs::record({{job, FileOutcome::gone()}}, &library, app.get()));
    EXPECT_EQ(library.allBackups().size(), 1);

    library.sql().execute("DROP TRIGGER refuse");
    // The failed attempt left nothing half done, so recording the same outcome again succeeds.
    FileJobs::record({{job, FileOutcome::gone()}}, &library, app.get());
    EXPECT_TRUE(library.allBackups().isEmpty());

    // Closed databases: nothing is recorded and nothing fails.
    const FileJob cached = cacheFile("C.JPG", true);
    // Closed only after cacheFile, which still has to write its upload row.
    app->sql().close();
    library.close();
    EXPECT_NO_THROW(FileJobs::record({{cached, FileOutcome::gone()}, {job, FileOutcome::gone()}}, &library, app.get()));
    EXPECT_NO_THROW(FileJobs::record({{job, FileOutcome::gone()}}, nullptr, nullptr));
}
