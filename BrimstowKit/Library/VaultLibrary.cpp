/*
 * Keeps a local SQLite copy of a vault's index in step with the one published in the vault. Taking
 * reads the manifest, fetches the index it names and restores it into the copy; publishing uploads
 * thumbnail packs, then a snapshot under a fresh id, then switches the manifest to that id. Both
 * share a writing lock, while a counter of local writes, backed by a small state file, tells
 * whether anything is still to be published. An id noted before the switch lets a later take or
 * publish settle a publication that ended half-way. Database and file work runs off the main
 * thread.
 */
#include "BrimstowKit/Library/VaultLibrary.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Values/Fnv1a64.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <map>

#include <fcntl.h>

namespace kit {

namespace {

using Failure = VaultFiles::Failure;

const QString databaseName = QStringLiteral("library.sqlite");
// An upsert, so the table keeps one publication row however often it is recorded. It runs on the
// working copy and also on the snapshot that goes into the vault.
const QString metaStatement = QStringLiteral("INSERT INTO meta (key, value) VALUES ('publication', ?) "
                                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
const QString writtenElsewhere = QStringLiteral("The vault was written from elsewhere since this index was taken.");
const QString changedHands = QStringLiteral("The vault changed hands while its index was written back.");

QString hashName(const QString& prefix, const QString& text)
{
    return prefix + QString::number(fnv1a64(text), 16).toUpper();
}

QString newUpperUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The id is part of the name, so a new index is uploaded beside the old one. The old file stays
// whole and readable until the manifest names the new one.
QString indexPath(const QString& id)
{
    return Vault::hiddenFolder + QStringLiteral("/library-") + id + QStringLiteral(".sqlite");
}

// The working copies open in this process, by folder.
struct OpenLibraries {
    std::mutex lock;
    // These are strong references: a library stays open after its users let go of it, until
    // close() takes it out of the table.
    std::map<QString, std::shared_ptr<VaultLibrary>> byFolder;
};

OpenLibraries& openLibraries()
{
    static OpenLibraries libraries;
    return libraries;
}

// A failed open is tried once more, and only if the error means the file itself is beyond use and
// it could be moved aside. Any other error, and any failure of the second attempt, reaches the
// caller.
std::shared_ptr<LibraryDatabase> openDatabase(const QString& path)
{
    try {
        return std::make_shared<LibraryDatabase>(path);
    } catch (const SQLite::Error& error) {
        if (!SQLite::isBeyondUse(error, LibraryDatabase::schemaVersion) || !SQLite::moveAside(path))
            throw;
        appLog(QStringLiteral("The library index copy ") + path + QStringLiteral(" cannot be opened (")
               + error.message() + QStringLiteral("); it is kept beside a new one."));
    }
    return std::make_shared<LibraryDatabase>(path);
}

// The manifest's publication only when it is an id this program writes; any other text makes
// the manifest count as undecodable.
std::optional<Vault::Manifest> checkedManifest(std::optional<Vault::Manifest> manifest)
{
    if (manifest && manifest->publication && !VaultLibrary::isPublicationID(*manifest->publication))
        return std::nullopt;
    return manifest;
}

// Deletes a scratch database file and the side files a reader may have left beside it.
void removeDatabaseFile(const QString& path)
{
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

QCoro::Task<> removeQuietly(QString path)
{
    auto work = [path] { removeDatabaseFile(path); };
    co_await offMain(std::move(work));
}

// Cancellation must still stop the caller, so it is passed on; other failures are swallowed
// because the removal is only tidying up.
QCoro::Task<> removeFromVault(VaultLocation& location, QString path)
{
    try {
        co_await location.remove(path);
    } catch (const CancellationError&) {
        throw;
    } catch (const std::exception&) {
        // An index the manifest does not name is only left over: it costs room, not data.
    }
}

} // namespace

QString copiesDirectory()
{
    return AppPaths::support() + QStringLiteral("/Copies");
}

// cleanPath drops a final slash, so it is put back to keep the name that the folder's spelling
// gives. For example "/photos/./a/../b/" is cleaned to "/photos/b" and hashed as "/photos/b/". The
// root is still "/" after cleaning and gets no second slash.
QString folderCopyName(const QString& folder)
{
    QString path = QDir::cleanPath(folder);
    if (folder.endsWith(u'/') && !path.endsWith(u'/'))
        path += u'/';
    return hashName(QStringLiteral("folder-"), path);
}

QString cloudCopyName(const RemoteConfig& config)
{
    return hashName(QStringLiteral("cloud-"),
                    config.kind + QStringLiteral("://") + config.host + u'/' + config.share + u'/' + config.path);
}

// Ids read from a manifest or from the state file are tested here before they are used, since
// indexPath builds a file path out of them.
bool VaultLibrary::isPublicationID(const QString& id)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(id).hasMatch();
}

// A missing, unreadable or malformed file leaves the defaults, which mean in step with the vault:
// count and writtenThrough both 0. At most 4096 bytes are read, so a longer file is cut and fails
// to parse. Without a boolean "pending" the noted id is ignored too.
VaultLibrary::Changes::Changes(QString file) : m_file(std::move(file))
{
    QFile in(m_file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const nlohmann::json state = nlohmann::json::parse(in.read(4096).toStdString(), nullptr, false);
    if (!state.is_object())
        return;
    if (const auto pending = state.find("pending"); pending != state.end() && pending->is_boolean())
        persisted = pending->get<bool>();
    else
        return;
    // How many changes the earlier run made is not stored, only that there were some. One is
    // enough: count 1 against writtenThrough 0 makes hasUnwrittenChanges true.
    if (persisted)
        count = 1;
    if (const auto id = state.find("publishing"); id != state.end() && id->is_string()) {
        const QString text = QString::fromStdString(id->get<std::string>());
        if (isPublicationID(text))
            publishing = text;
    }
}

void VaultLibrary::Changes::bump()
{
    std::lock_guard guard(lock);
    if (quiet)
        return;
    // The counter stops at the largest value, because overflowing a signed integer is undefined.
    if (count < std::numeric_limits<int64_t>::max())
        ++count;
    // Only the step from in step to pending touches the disk; later writes just raise the number
    // in memory. If the save fails, persisted stays false and the next change tries again.
    if (!persisted)
        save(true);
}

// The lock is released while the body runs, because the body's own database writes come back
// through bump, which takes this same non-recursive mutex. The quiet switch holds for the whole
// object, not just this thread, so callers run this under the database's lock to keep other
// writers' changes from going uncounted. Calls must not be nested: the inner one would switch
// counting on again for the rest of the outer body.
void VaultLibrary::Changes::uncounted(const std::function<void()>& body)
{
    {
        std::lock_guard guard(lock);
        quiet = true;
    }
    std::exception_ptr failure;
    try {
        body();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard guard(lock);
        quiet = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Writes the whole state anew each time, so the noted id must already be set or reset in memory
// before the call. The temporary name is unique and lies in the same folder as the target.
bool VaultLibrary::Changes::save(bool pending)
{
    nlohmann::json state = {{"pending", pending}};
    if (publishing)
        state["publishing"] = publishing->toStdString();
    const QByteArray bytes = QByteArray::fromStdString(state.dump());
    const QFileInfo info(m_file);
    FileDescriptor folder(::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const DurableWrite::Outcome written = folder.isOpen()
        ? DurableWrite::write(folder.get(), QFile::encodeName(info.fileName()),
                              QFile::encodeName(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + newUpperUUID()
                                                + QStringLiteral(".tmp")),
                              bytes)
        : DurableWrite::Outcome {DurableWrite::Step::create, errno};
    if (!written.ok()) {
        appLog(QStringLiteral("Cannot save the library state in ") + m_file + QStringLiteral(": ")
               + systemErrorText(written.error));
        return false;
    }
    // Follows the disk, not the wish: after a failed write it keeps the value that was last saved.
    persisted = pending;
    return true;
}

VaultLibrary::VaultLibrary(std::shared_ptr<LibraryDatabase> database, QString directory,
                           std::shared_ptr<Changes> changes)
    : m_database(std::move(database)), m_directory(std::move(directory)), m_changes(std::move(changes))
{
    // The callback holds the shared counter rather than this object, so the database may outlive
    // the library without calling into a destroyed one.
    m_database->setOnShotsChanged([counter = m_shotChanges] { counter->fetch_add(1); });
}

std::shared_ptr<VaultLibrary> VaultLibrary::open(const QString& name, const QString& base)
{
    assertMayBlock();
    const QString directory = QDir::cleanPath(base + u'/' + name);
    OpenLibraries& libraries = openLibraries();
    // Held until the new library is in the table. Otherwise two threads opening the same folder
    // could each miss the other and make two databases and two change counters for it.
    std::lock_guard guard(libraries.lock);
    if (const auto found = libraries.byFolder.find(directory); found != libraries.byFolder.end())
        return found->second;
    if (const int error = VaultFiles::makeFolders(directory); error != 0)
        throw SystemError(QStringLiteral("Cannot create ") + directory + QStringLiteral(": ") + systemErrorText(error)
                              + QLatin1Char('.'),
                          error);
    // Snapshots and fetched indexes of a run that ended before it could delete them.
    for (const QString& leftover : QDir(directory).entryList(
             {QStringLiteral("snapshot-*"), QStringLiteral("incoming-*")}, QDir::Files | QDir::Hidden))
        QFile::remove(directory + u'/' + leftover);
    auto changes = std::make_shared<Changes>(directory + QStringLiteral("/state.json"));
    auto database = openDatabase(directory + u'/' + databaseName);
    // Installed after the database is opened, so writes made while constructing it do not count as
    // changes. The callback shares ownership of the counter and does not need the library.
    database->sql().setOnWrite([changes] { changes->bump(); });
    auto library = std::make_shared<VaultLibrary>(std::move(database), directory, std::move(changes));
    libraries.byFolder.emplace(directory, library);
    return library;
}

QString VaultLibrary::thumbsFolder() const
{
    return m_directory + QStringLiteral("/thumbs");
}

void VaultLibrary::setReadOnly(bool readOnly)
{
    m_database->sql().setReadOnly(readOnly);
}

bool VaultLibrary::isReadOnly() const
{
    return m_database->sql().isReadOnly();
}

bool VaultLibrary::hasUnwrittenChanges() const
{
    std::lock_guard guard(m_changes->lock);
    return m_changes->count != m_changes->writtenThrough;
}

// The table entry goes first, so that a later open makes a fresh object instead of handing out
// this one with its database closed. The caller must hold its own reference, since the table's may
// be the last other one.
void VaultLibrary::close()
{
    assertMayBlock();
    {
        OpenLibraries& libraries = openLibraries();
        std::lock_guard guard(libraries.lock);
        libraries.byFolder.erase(m_directory);
    }
    m_database->close();
}

// A manifest whose publication id is malformed ends in the same failure as one that is absent,
// because checkedManifest turns both into no value.
QCoro::Task<Vault::Manifest> VaultLibrary::readManifest(VaultLocation& location)
{
    const std::optional<Vault::Manifest> manifest = checkedManifest(co_await Vault::readManifest(location));
    if (!manifest)
        throw Failure(Failure::Kind::notAVaultMarker, QStringLiteral("The vault has no manifest."));
    co_return *manifest;
}

std::optional<QString> VaultLibrary::recogniseOwnPublication(const Vault::Manifest& manifest)
{
    assertMayBlock();
    std::optional<QString> switching;
    {
        // Copied out under a short lock. Holding it across writeLocked below would take the
        // counter's lock before the database's, the reverse of the fixed order, and could
        // deadlock.
        std::lock_guard guard(m_changes->lock);
        switching = m_changes->publishing;
    }
    if (!switching)
        return std::nullopt;
    // The earlier run switched the manifest but ended before the copy recorded it. The write
    // counters are left alone, so a copy that was pending stays pending and is published again.
    if (manifest.publication == switching) {
        writeLocked([&] { m_changes->uncounted([&] { m_database->sql().run(metaStatement, {*switching}); }); });
    }
    if (manifest.publication != switching)
        return switching;
    std::lock_guard guard(m_changes->lock);
    m_changes->publishing.reset();
    m_changes->save(m_changes->persisted);
    return std::nullopt;
}

void VaultLibrary::forgetUnswitched(const QString& id)
{
    assertMayBlock();
    std::lock_guard guard(m_changes->lock);
    // The removal in the vault was awaited in between, so the note is cleared only if it still
    // holds the id that was removed.
    if (m_changes->publishing != id)
        return;
    m_changes->publishing.reset();
    m_changes->save(m_changes->persisted);
}

void VaultLibrary::forgetPublication()
{
    assertMayBlock();
    // With no publication recorded there is nothing to forget. Leaving here keeps repeated takes
    // from an unpublished vault from counting a new change each time.
    if (!m_database->publication())
        return;
    writeLocked([&] {
        m_database->transaction([&] {
            m_database->sql().run(QStringLiteral("DELETE FROM meta WHERE key = 'publication'"));
            // The rows stay but no longer point into a pack: one with pack P, offset 4096 and
            // length 900 becomes NULL, 0, 0. It shares a transaction with the delete, so the copy
            // never keeps pack references without the publication they belong to.
            m_database->sql().run(
                QStringLiteral("UPDATE thumbs SET pack = NULL, offset = 0, length = 0 WHERE pack IS NOT NULL"));
        });
    });
    m_changes->bump();
    appLog(QStringLiteral("The vault has no index; this computer's copy of it goes back into the vault."));
}

// Restore and id are written under one hold of the database's lock, so other users of that lock do
// not see the new content with the old id. If the restore throws, the adoption is not counted.
void VaultLibrary::restoreCopy(const QString& file, const QString& id)
{
    assertMayBlock();
    int leftOut = 0;
    writeLocked([&] {
        m_changes->uncounted([&] {
            leftOut = m_database->restore(file);
            m_database->sql().run(metaStatement, {id});
        });
    });
    ++m_adoptions;
    if (leftOut > 0)
        appLog(QString::number(leftOut)
               + QStringLiteral(" rows of the vault's index were left out: their paths hold a NUL character."));
}

// Lets the copy do its own bookkeeping while it is read-only for others. The earlier setting is
// read under the lock and put back on both ways out. Calls may nest inside whileLocked, as in
// take, so the database's lock has to be re-entrant.
void VaultLibrary::writeLocked(const std::function<void()>& body)
{
    m_database->sql().whileLocked([&] {
        const bool readOnly = isReadOnly();
        setReadOnly(false);
        try {
            body();
        } catch (...) {
            setReadOnly(readOnly);
            throw;
        }
        setReadOnly(readOnly);
    });
}

QCoro::Task<VaultLibrary::Taken> VaultLibrary::take(VaultLocation& location)
{
    // Keeps the library alive while the coroutine is suspended; the lambdas sent off the main
    // thread hold it for the same reason.
    const std::shared_ptr<VaultLibrary> self = shared_from_this();
    auto guard = co_await m_writing.scopedLock();
    const Vault::Manifest manifest = co_await readManifest(location);
    // The index file of a publication that was never switched to stays until a publication,
    // which holds the lease, removes it.
    auto recognise = [self, manifest] { return self->recogniseOwnPublication(manifest); };
    co_await offMain(std::move(recognise));
    if (!manifest.publication) {
        auto forget = [self] { self->forgetPublication(); };
        co_await offMain(std::move(forget));
        co_return Taken::same();
    }
    const QString id = *manifest.publication;
    auto current = [self] { return self->database().publication(); };
    // An equal id ends the take without a fetch. Unwritten local changes stay in the copy and
    // still wait for a publish.
    if (co_await offMain(std::move(current)) == id)
        co_return Taken::same();

    const QString incoming = m_directory + QStringLiteral("/incoming-") + newUpperUUID() + QStringLiteral(".sqlite");
    // C++ allows no co_await inside a catch block, so the exception is kept, the partial file
    // removed, and the exception thrown again afterwards.
    std::exception_ptr failure;
    try {
        co_await location.fetch(indexPath(id), incoming);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await removeQuietly(incoming);
        std::rethrow_exception(failure);
    }
    auto adopt = [self, incoming, id] {
        Changes& changes = self->changes();
        // The database's lock first: no change can be recorded between the count noted here and
        // the restore, so none is lost unreported.
        return self->database().sql().whileLocked([&] {
            bool dropped = false;
            int64_t noted = 0;
            {
                std::lock_guard counter(changes.lock);
                // With count 7 and writtenThrough 4 the restore replaces three unpublished
                // changes: dropped is true and writtenThrough becomes 7 afterwards. The counters
                // move only once the restore has succeeded, so a failed one leaves the copy
                // pending.
                dropped = changes.count != changes.writtenThrough;
                noted = changes.count;
            }
            try {
                self->restoreCopy(incoming, id);
            } catch (const SQLite::Error& error) {
                removeDatabaseFile(incoming);
                // The fetched copy's name is made up here; the user knows the file in the vault.
                QString text = error.message();
                text.replace(incoming, indexPath(id)).replace(QFileInfo(incoming).fileName(), indexPath(id));
                throw SQLite::Error(text, error.code(), error.schemaVersion());
            } catch (...) {
                removeDatabaseFile(incoming);
                throw;
            }
            {
                std::lock_guard counter(changes.lock);
                changes.writtenThrough = std::max(changes.writtenThrough, noted);
                if (changes.writtenThrough == changes.count && changes.persisted)
                    changes.save(false);
            }
            removeDatabaseFile(incoming);
            return dropped;
        });
    };
    const bool dropped = co_await offMain(std::move(adopt));
    co_return Taken::taken(dropped);
}

QCoro::Task<bool> VaultLibrary::publish(VaultLocation& location, StillHolds stillHolds)
{
    auto guard = co_await m_writing.scopedLock();
    co_return co_await publishLocked(location, std::move(stillHolds));
}

QCoro::Task<bool> VaultLibrary::publishIfFree(VaultLocation& location, StillHolds stillHolds)
{
    if (m_writing.isLocked())
        co_return false;
    co_return co_await publishLocked(location, std::move(stillHolds));
}

QCoro::Task<bool> VaultLibrary::publishLocked(VaultLocation& location, StillHolds stillHolds)
{
    const std::shared_ptr<VaultLibrary> self = shared_from_this();
    // Decided before the vault is contacted, so a copy that is in step costs no request.
    if (!hasUnwrittenChanges())
        co_return false;
    const Vault::Manifest first = co_await readManifest(location);
    auto recognise = [self, first] { return self->recogniseOwnPublication(first); };
    if (const std::optional<QString> unswitched = co_await offMain(std::move(recognise))) {
        // Deleting in the vault is allowed only under the lease. Without it the file and the noted
        // id both stay.
        if (co_await stillHolds()) {
            co_await removeFromVault(location, indexPath(*unswitched));
            auto forget = [self, id = *unswitched] { self->forgetUnswitched(id); };
            co_await offMain(std::move(forget));
        }
    }
    auto current = [self] { return self->database().publication(); };
    const std::optional<QString> old = co_await offMain(std::move(current));
    // The copy may replace only the index it was built on. If it records A and the manifest names
    // B, publishing would overwrite changes it never saw, so it fails. A manifest that names no
    // index passes.
    if (first.publication && old != first.publication)
        throw Failure(Failure::Kind::libraryChanged, writtenElsewhere);
    if (first.generation == std::numeric_limits<qint64>::max())
        throw Failure(Failure::Kind::other,
                      QStringLiteral("The vault's index cannot be published again: its "
                                     "generation count is at its end."));
    const qint64 generation = first.generation + 1;
    // Lower case is required: isPublicationID refuses upper-case digits, so an id from
    // newUpperUUID would make the manifest count as undecodable.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const QString outgoing = m_directory + QStringLiteral("/outgoing");

    // Thumbnail packs go up before the index that refers to them, so that readers of the new index
    // do not find it naming packs still to be uploaded.
    auto pack = [self, outgoing] { ThumbnailPacks::packLoose(self->database(), self->thumbsFolder(), outgoing); };
    co_await offMain(std::move(pack));
    co_await ThumbnailPacks::repack(database(), outgoing, location, m_directory);
    co_await ThumbnailPacks::uploadMissing(database(), outgoing, location);

    const QString snapshot = m_directory + QStringLiteral("/snapshot-") + newUpperUUID() + QStringLiteral(".sqlite");
    struct Snapshot {
        int64_t noted = 0;
        QSet<QString> packs;
    };
    auto write = [self, snapshot, id] {
        Snapshot made;
        {
            std::lock_guard counter(self->changes().lock);
            // Noted before the snapshot is taken. If the count is 10 here and a write makes it 11,
            // that write may be in the snapshot but still counts as unwritten and is published
            // again. Noting it afterwards could mark a change as written that the snapshot lacks.
            made.noted = self->changes().count;
        }
        try {
            self->database().sql().vacuumInto(snapshot);
            const auto copy = SQLite::open(snapshot, LibraryDatabase::schemaVersion, LibraryDatabase::schema());
            // One file, as the vault keeps it: a reader needs no side files beside it.
            copy->execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
            // The new id goes into the snapshot only. The working copy records it after the
            // manifest is switched, so a failed publication leaves it with its old id.
            copy->run(metaStatement, {id});
            // Read from the snapshot, not from the live database, so the set matches exactly what
            // the published index refers to. It decides at the end which packs may be removed.
            copy->query(QStringLiteral("SELECT DISTINCT pack FROM thumbs WHERE pack IS NOT NULL"), {},
                        [&](const SQLite::Row& row) { made.packs.insert(row.text(0).value_or(QString())); });
            copy->close();
            flushFile(snapshot);
        } catch (...) {
            removeDatabaseFile(snapshot);
            throw;
        }
        return made;
    };
    const Snapshot made = co_await offMain(std::move(write));

    // From here on every way out deletes the snapshot; the steps before the switch also take the
    // new index file out of the vault.
    std::exception_ptr failure;
    bool removeIndex = false;
    try {
        co_await location.put(snapshot, indexPath(id));
        removeIndex = true;
        // The uploads may have taken long, so both the lease and the manifest are checked again
        // just before the switch. A publication other than the one seen at the start means another
        // writer came in between.
        if (!co_await stillHolds())
            throw Failure(Failure::Kind::libraryChanged, changedHands);
        const std::optional<Vault::Manifest> again = checkedManifest(co_await Vault::readManifest(location));
        const std::optional<QString> now = again ? again->publication : std::nullopt;
        if (now != first.publication)
            throw Failure(Failure::Kind::libraryChanged, changedHands);
        // The id must be on disk before the manifest can name it, or a run that ends right after
        // the switch would later take its own publication for someone else's. If it cannot be
        // saved, the note is undone and the publication stops here.
        auto remember = [self, id] {
            std::lock_guard counter(self->changes().lock);
            self->changes().publishing = id;
            if (!self->changes().save(self->changes().persisted)) {
                self->changes().publishing.reset();
                throw ProtocolError(QStringLiteral("Cannot save the library state in ") + self->changes().file()
                                    + QLatin1Char('.'));
            }
        };
        co_await offMain(std::move(remember));
        // Cleared before the manifest is written, because a write that reports failure may still
        // have reached the vault. Deleting the index then could leave the manifest naming a
        // missing file. The noted id lets the next take or publish find out which it was.
        removeIndex = false;
        Vault::Manifest switched;
        switched.generation = generation;
        switched.publication = id;
        co_await location.write(switched.encode(), Vault::markerFile);
        auto record = [self, id, noted = made.noted] {
            Changes& changes = self->changes();
            // The database's lock is let go before the counter's is taken for the figures below,
            // which fits the lock order.
            self->database().sql().whileLocked(
                [&] { changes.uncounted([&] { self->database().sql().run(metaStatement, {id}); }); });
            std::lock_guard counter(changes.lock);
            changes.writtenThrough = std::max(changes.writtenThrough, noted);
            changes.publishing.reset();
            // With noted 10 and count 10 the copy is in step and pending is written as false. With
            // count 11 the later change keeps it pending for the next publish.
            changes.save(changes.writtenThrough == changes.count ? false : changes.persisted);
        };
        co_await offMain(std::move(record));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (removeIndex)
            co_await removeFromVault(location, indexPath(id));
        co_await removeQuietly(snapshot);
        std::rethrow_exception(failure);
    }

    auto clear = [outgoing] { QDir(outgoing).removeRecursively(); };
    co_await offMain(std::move(clear));
    // Only after the switch is the old index without a name in the manifest, and removing anything
    // still needs the lease. If it was lost, the leftovers stay and the publication counts as
    // done.
    if (co_await stillHolds()) {
        if (old)
            co_await removeFromVault(location, indexPath(*old));
        co_await ThumbnailPacks::removeUnreferenced(made.packs, location, stillHolds);
    }
    co_await removeQuietly(snapshot);
    co_return true;
}

QSet<QString> VaultLibrary::pruneThumbs()
{
    assertMayBlock();
    // The files are listed before the keys are read. A shot added between the two steps is then
    // found among the keys; in the reverse order its new thumbnail would look unknown and be
    // deleted.
    const QStringList names = QDir(thumbsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QHash<QString, QString> keyByName;
    // File names are derived from keys, so the lookup from a name back to its key is built by
    // naming every known key.
    for (const QString& key : m_database->texts(QStringLiteral("SELECT key FROM items")))
        keyByName.insert(ThumbnailPacks::localName(key), key);
    QSet<QString> present;
    int removed = 0;
    // The limit is the current time less staleAfter. If that were one hour, at 12:00 a temporary
    // file last written at 10:30 would go and one from 11:30 would stay.
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(FolderLocation::staleAfter).count());
    for (const QString& name : names) {
        const QString file = thumbsFolder() + u'/' + name;
        if (const auto key = keyByName.constFind(name); key != keyByName.cend()) {
            present.insert(*key);
        } else if (FolderLocation::isOwnTemporary(name)) {
            // A write of this computer's: under way, or cut off long enough ago to be left over.
            if (QFileInfo(file).lastModified() < staleBefore)
                QFile::remove(file);
        } else if (!name.startsWith(u'.') && QFile::remove(file)) {
            ++removed;
        }
    }
    if (removed > 0)
        appLog(QStringLiteral("Removed ") + QString::number(removed)
               + QStringLiteral(" thumbnails of shots that are not in the vault index."));
    // Deleting stray files is done on a read-only copy too, but the rows below are database
    // writes, so it stops here.
    if (isReadOnly())
        return present;
    const QSet<QString> recorded = m_database->thumbnailKeys();
    QStringList unrecorded;
    for (const QString& key : present) {
        if (!recorded.contains(key))
            unrecorded.append(key);
    }
    if (!unrecorded.isEmpty()) {
        m_database->transaction([&] {
            for (const QString& key : unrecorded)
                m_database->markThumbnailLocal(key);
        });
        appLog(QStringLiteral("Recorded ") + QString::number(unrecorded.size())
               + QStringLiteral(" thumbnails in the vault index."));
    }
    return present;
}

} // namespace kit
