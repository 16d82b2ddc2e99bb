#pragma once

#include "BrimstowKit/Async/AsyncLock.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include <QSet>
#include <QString>

#include <QCoroTask>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kit {

// The folder of this computer's working copies of vault indexes: "Copies" in AppPaths::support().
QString copiesDirectory();
// The working copy's folder name of a folder vault: "folder-" and the FNV-1a 64 (upper-case
// hexadecimal, no leading zeros) of the folder's path with "." and ".." steps removed (a final
// "/" is kept).
QString folderCopyName(const QString& folder);
// The same for a vault on a share: "cloud-" and the hash of kind://host/share/path; the user
// takes no part.
QString cloudCopyName(const RemoteConfig& config);

// This computer's working copy of one vault's library index: the database "library.sqlite" in
// a folder of its own, a change counter that remembers (in "state.json") whether the copy holds
// changes the vault has not, the loose thumbnails in "thumbs", and the lock under which the copy
// is adopted from the vault (take) or published into it (publish). Every opener of one folder in
// the process shares one object.
class VaultLibrary : public std::enable_shared_from_this<VaultLibrary> {
public:
    // The change counter. Lock order: the database's lock, then this one's, never the reverse.
    class Changes {
    public:
        explicit Changes(QString file);

        // Counts one change (unless quiet); the first after an in-step state writes pending.
        void bump();
        // Writes "state.json" with `pending` and the publication being switched to, if any. A
        // failure is printed, not passed on, and answers false. Called with the lock held.
        bool save(bool pending);
        // Runs the body with its writes not counted: the copy recording its own publication.
        void uncounted(const std::function<void()>& body);

        const QString& file() const { return m_file; }

        std::mutex lock;
        int64_t count = 0;
        int64_t writtenThrough = 0;
        bool persisted = false;
        bool quiet = false;
        // The id this computer is switching the vault's manifest to: written before the switch
        // and cleared after the working copy records it, so that a run that ended in between
        // recognises the vault's publication as its own.
        std::optional<QString> publishing;

    private:
        QString m_file;
    };

    // What take did.
    struct Taken {
        enum class Kind { taken, same };
        Kind kind = Kind::same;
        bool dropped = false; // for taken: the copy's unwritten changes are gone

        static Taken same() { return {Kind::same, false}; }
        static Taken taken(bool dropped) { return {Kind::taken, dropped}; }
        bool operator==(const Taken&) const = default;
    };

    // Answers whether this computer still holds the vault's lease.
    using StillHolds = std::function<QCoro::Task<bool>()>;

    // The working copy in base + "/" + name, made when missing. A "library.sqlite" that is no
    // database, is damaged or has an older schema is moved aside and an empty copy made in its
    // place; the rest of the folder (the loose thumbnails) stays. Any other failure (busy, no
    // permission, an I/O error) is passed on with the folder untouched. Snapshots and fetched
    // indexes that a run ended early left behind are deleted. Blocking.
    static std::shared_ptr<VaultLibrary> open(const QString& name, const QString& base);

    LibraryDatabase& database() const { return *m_database; }
    const QString& directory() const { return m_directory; }
    QString thumbsFolder() const;
    Changes& changes() const { return *m_changes; }
    // Counts the writes to the copy's shots, their files, photo information and marks (not to
    // thumbnails), so that a reader can tell whether what it read is still current.
    int64_t shotChanges() const { return m_shotChanges->load(); }
    // Counts the adoptions of a vault's index (restoreCopy), which replace the copy's shots
    // without counting as writes to them.
    int64_t adoptions() const { return m_adoptions.load(); }
    AsyncLock& writing() { return m_writing; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    bool hasUnwrittenChanges() const;
    // Takes the copy out of the table of open copies and closes its database. Blocking.
    void close();

    // Brings the working copy level with the vault's published index. An index is adopted only
    // when it opens read-only, passes quick_check and has exactly the index schema
    // (LibraryDatabase::checkCopy); otherwise the take fails and the copy is as it was. Its rows
    // whose paths hold a NUL are left out (logged).
    QCoro::Task<Taken> take(VaultLocation& location);
    // Publishes the working copy into the vault when it has unwritten changes: packs, a compacted
    // snapshot, the manifest switched to it, the old index and unreferenced packs removed while
    // `stillHolds`. False when there was nothing to publish.
    QCoro::Task<bool> publish(VaultLocation& location, StillHolds stillHolds);
    // The same for work that runs while the main thread waits for it (InlineWork, the lease given
    // back at quit): the writing lock is not waited for. While an adoption or a publication holds
    // it, half-way and stopped with the main thread, nothing is written and the answer is false.
    QCoro::Task<bool> publishIfFree(VaultLocation& location, StillHolds stillHolds);

    // The vault holds no published index: the copy forgets its publication and its packs, and
    // counts one change so that the next publish writes it back. Blocking.
    void forgetPublication();
    // Replaces the copy's content with the index file (LibraryDatabase::restore) and records `id`
    // as its publication, neither counted as a change. Blocking.
    void restoreCopy(const QString& file, const QString& id);

    // Deletes the loose thumbnails of shots the index does not know and answers the keys of those
    // it does; on a writable copy, records those without a thumbs row as loose. Blocking.
    QSet<QString> pruneThumbs();

    // The manifest's publication id is accepted only in the form this program writes: a
    // lower-case UUID.
    static bool isPublicationID(const QString& id);

    VaultLibrary(std::shared_ptr<LibraryDatabase> database, QString directory, std::shared_ptr<Changes> changes);

private:
    // publish's work, with the writing lock held or free.
    QCoro::Task<bool> publishLocked(VaultLocation& location, StillHolds stillHolds);
    // Runs the body under the database's lock with the copy writable, and puts the read-only
    // switch back as it was.
    void writeLocked(const std::function<void()>& body);
    QCoro::Task<Vault::Manifest> readManifest(VaultLocation& location);
    // Records the vault's publication as the copy's own when it is the one this computer was
    // switching to when its last publication ended early. Answers that id when the manifest does
    // not name it: the index file put under it, if any, is named by nothing and may go.
    // The id stays noted until then.
    std::optional<QString> recogniseOwnPublication(const Vault::Manifest& manifest);
    // Drops the noted id of a publication never switched to, once its index file is removed.
    void forgetUnswitched(const QString& id);

    std::shared_ptr<LibraryDatabase> m_database;
    QString m_directory;
    std::shared_ptr<Changes> m_changes;
    std::shared_ptr<std::atomic<int64_t>> m_shotChanges = std::make_shared<std::atomic<int64_t>>(0);
    std::atomic<int64_t> m_adoptions {0};
    AsyncLock m_writing;
};

} // namespace kit
