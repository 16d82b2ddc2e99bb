#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/LibraryRows.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QPointer>

namespace app {

namespace {

const QString conflictText =
    QStringLiteral("A different file with this name is already in the vault, so this photo was skipped.");

} // namespace

// One read of the library and everything derived from it, made off the main thread: the new
// values in `next`, the model's values when the read began in `before`, and which of them differ.
struct AppModel::LibraryRead {
    std::optional<QString> failure;
    ModelState before;
    ModelState next;
    bool itemsChanged = false;
    bool byIDChanged = false;
    bool waitingChanged = false;
    bool syncedChanged = false;
    bool shotInfoChanged = false;
    bool marksChanged = false;

    // Blocking. Without a library (no vault, or another computer's lease) no shots; without an
    // app database no uploads. The listings, facets and statistics are made for before's filter,
    // order and cameras; the paths of a folder vault (its folder given) are looked at for links.
    static LibraryRead of(kit::VaultLibrary* library, kit::AppDatabase* appDatabase, ModelState before,
                          const std::optional<QString>& folder);
    // The same from rows already read, with the linked paths found when they were read.
    static LibraryRead ofRows(LibraryRows rows, ModelState before, QSet<QString> linkedPaths);

private:
    // The derivation that follows the reads: the paths of a folder vault are looked at for links
    // unless they are given.
    static LibraryRead derived(LibraryRows rows, ModelState before, const std::optional<QString>& folder,
                               std::optional<QSet<QString>> linkedPaths);
};

AppModel::LibraryRead AppModel::LibraryRead::of(kit::VaultLibrary* library, kit::AppDatabase* appDatabase,
                                                ModelState before, const std::optional<QString>& folder)
{
    kit::assertMayBlock();
    LibraryRows rows;
    // kit::Error's what() is its message in UTF-8.
    try {
        if (library) {
            const kit::LibraryDatabase& database = library->database();
            rows.shots = database.allItems();
            rows.infos = database.allShotInfo();
            rows.marks = database.allMarks();
        }
    } catch (const std::exception& error) {
        LibraryRead read;
        read.before = std::move(before);
        read.failure = kit::errorText(error);
        return read;
    }
    // Uploads that cannot be read count as none; the library read stands.
    try {
        if (appDatabase)
            rows.uploads = appDatabase->pendingUploads();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot read the pending uploads: ") + kit::errorText(error));
        rows.uploads.clear();
    }
    return derived(std::move(rows), std::move(before), folder, std::nullopt);
}

AppModel::LibraryRead AppModel::LibraryRead::ofRows(LibraryRows rows, ModelState before, QSet<QString> linkedPaths)
{
    return derived(std::move(rows), std::move(before), std::nullopt, std::move(linkedPaths));
}

AppModel::LibraryRead AppModel::LibraryRead::derived(LibraryRows rows, ModelState before,
                                                     const std::optional<QString>& folder,
                                                     std::optional<QSet<QString>> linkedPaths)
{
    kit::assertMayBlock();
    LibraryRead read;
    read.before = std::move(before);
    const QString cardCamera = read.before.cameras.activeKey.value_or(QStringLiteral("default"));
    ModelState& next = read.next;
    QList<kit::CameraItem>& shots = rows.shots;
    const QHash<QString, kit::ShotInfo>& infos = rows.infos;
    const QHash<QString, kit::PhotoMark>& marks = rows.marks;
    const QList<kit::AppDatabase::Upload>& uploads = rows.uploads;

    QHash<QString, std::map<kit::Version, QString>> uploadsByKey;
    for (const kit::AppDatabase::Upload& upload : uploads)
        uploadsByKey[upload.key][upload.version] = upload.path;

    next.items.reserve(shots.size());
    for (kit::CameraItem& shot : shots) {
        if (shot.onCard || !shot.localPaths.empty() || uploadsByKey.contains(shot.key))
            next.items.append(std::move(shot));
    }
    shots = {};
    next.localTimes = app::localTimes(next.items);
    next.byID.reserve(next.items.size());
    next.synced.reserve(next.items.size());
    for (const kit::CameraItem& shot : std::as_const(next.items)) {
        if (shot.onCard && shot.camera == cardCamera) {
            for (const auto& [version, file] : shot.files) {
                next.cardBytes += file.size;
                ++next.cardFiles;
            }
        }
        next.byID.insert(shot.id, shot);
        Versions versions;
        for (const auto& [version, path] : shot.localPaths)
            versions.insert(version);
        if (auto upload = uploadsByKey.constFind(shot.key); upload != uploadsByKey.cend()) {
            next.waiting.insert(shot.id, *upload);
            for (const auto& [version, path] : *upload)
                versions.insert(version);
        }
        next.synced.insert(shot.id, std::move(versions));
        if (auto info = infos.constFind(shot.key); info != infos.cend())
            next.shotInfo.insert(shot.id, *info);
        if (auto mark = marks.constFind(shot.key); mark != marks.cend())
            next.marks.insert(shot.id, *mark);
    }
    if (linkedPaths) {
        next.linkedPaths = std::move(*linkedPaths);
    } else if (folder) {
        // The views open these paths by name, on the main thread: a link among them is found here.
        QSet<QString> paths;
        for (const kit::CameraItem& shot : std::as_const(next.items))
            for (const auto& [version, path] : shot.localPaths)
                paths.insert(path);
        for (const std::map<kit::Version, QString>& upload : std::as_const(next.waiting))
            for (const auto& [version, path] : upload)
                paths.insert(path);
        next.linkedPaths = kit::VaultFiles::linkedPaths(paths, *folder);
    }
    next.monthCounts = countMonths(next.localTimes);
    next.filter = read.before.filter;
    next.sortOrder = read.before.sortOrder;
    next.cameras = read.before.cameras;
    next.shotFields = ShotFields::of(next.items, next.shotInfo, next.cameras.names);
    next.everyShot = everyShotListing(next);
    next.everyShotOrder = next.sortOrder;
    next.listings = listingsOf(next, &next.facets);
    next.shotStats = next.shotFields->stats();
    next.libraryModels = next.shotFields->models();

    read.itemsChanged = !(next.items == read.before.items);
    read.byIDChanged = !(next.byID == read.before.byID);
    read.waitingChanged = !(next.waiting == read.before.waiting);
    read.syncedChanged = !(next.synced == read.before.synced);
    read.shotInfoChanged = !(next.shotInfo == read.before.shotInfo);
    read.marksChanged = !(next.marks == read.before.marks);
    return read;
}

namespace {

QCoro::Task<> reloadFor(QPointer<AppModel> model)
{
    if (model)
        co_await model->reloadLibrary();
}

} // namespace

int64_t AppModel::libraryChanges() const
{
    if (!m_vault || !m_vault->library())
        return 0;
    return m_vault->library()->shotChanges();
}

QCoro::Task<> AppModel::reloadLibrary()
{
    // Reads that keep racing writes are published on this try all the same, so that a caller
    // never waits on a stream of writes; one more reload then brings in what they missed.
    constexpr int triesBeforePublishing = 3;
    QPointer self(this);
    const uint64_t request = ++m_reloadsRequested;
    bool again = false;
    {
        std::shared_ptr<kit::AsyncMutex> reloading = m_reloading;
        auto guard = co_await reloading->scopedLock();
        // The reload that held the lock began after this call: its read answers this one too.
        for (int tries = 1; self && m_reloadsPublished < request; ++tries) {
            const uint64_t covers = m_reloadsRequested;
            const ReadOutcome outcome = co_await readAndPublish(tries >= triesBeforePublishing);
            if (self && outcome != ReadOutcome::dropped)
                m_reloadsPublished = covers;
            again = outcome == ReadOutcome::publishedRaced;
        }
    }
    // A rebuild owed while the reads ran and that no publication did.
    if (self)
        settleOwedListings();
    if (self && again)
        reloadSoon();
    if (self)
        co_await restoreQueue();
}

void AppModel::reloadSoon()
{
    kit::spawn(reloadFor, QPointer<AppModel>(this));
}

QCoro::Task<AppModel::ReadOutcome> AppModel::readAndPublish(bool evenIfRaced)
{
    QPointer self(this);
    assign(m_state.thumbnailsComplete, false, &AppModel::thumbnailsCompleteChanged);
    std::shared_ptr<kit::VaultLibrary> library;
    if (m_vault && !m_vault->leaseIsOther())
        library = m_vault->library();
    const int64_t libraryCount = libraryChanges();
    const int64_t appCount = m_appWrites->load();
    const LibrarySnapshot::Key mark = snapshotMark();
    ModelState before = stateBeforeRead();
    // Whatever fails off the main thread fails the read, which then keeps the library as it is.
    std::optional<QString> folder = m_vault ? m_vault->url() : std::nullopt;
    auto read = [library, appDatabase = m_appDatabase, before = std::move(before), folder = std::move(folder),
                 readEnded = m_services.libraryRead]() mutable {
        try {
            LibraryRead result = LibraryRead::of(library.get(), appDatabase.get(), std::move(before), folder);
            if (readEnded)
                readEnded();
            return result;
        } catch (const std::exception& error) {
            LibraryRead failed;
            failed.failure = kit::errorText(error);
            return failed;
        }
    };
    ++m_readsUnderWay;
    LibraryRead result = co_await kit::offMain(std::move(read));
    if (!self)
        co_return ReadOutcome::dropped;
    --m_readsUnderWay;
    const std::shared_ptr<kit::VaultLibrary> now =
        m_vault && !m_vault->leaseIsOther() ? m_vault->library() : std::shared_ptr<kit::VaultLibrary>();
    // A write recorded meanwhile may already be applied in memory; the read would undo it.
    const bool raced = libraryChanges() != libraryCount || m_appWrites->load() != appCount;
    // The reload reads again; a rebuild owed meanwhile waits for that read's table.
    if (now != library || (raced && !evenIfRaced))
        co_return ReadOutcome::dropped;
    const bool readWhole = !result.failure;
    publish(std::move(result));
    if (readWhole && !raced)
        saveSnapshotSoon(mark);
    co_return raced ? ReadOutcome::publishedRaced : ReadOutcome::published;
}

ModelState AppModel::stateBeforeRead() const
{
    ModelState before;
    before.cameras = m_state.cameras;
    before.filter = m_state.filter;
    before.sortOrder = m_state.sortOrder;
    before.items = m_state.items;
    before.byID = m_state.byID;
    before.waiting = m_state.waiting;
    before.synced = m_state.synced;
    before.shotInfo = m_state.shotInfo;
    before.marks = m_state.marks;
    return before;
}

QCoro::Task<bool> AppModel::publishRows(LibraryRows rows, QSet<QString> linkedPaths)
{
    QPointer self(this);
    const std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    auto derive = [rows = std::move(rows), before = stateBeforeRead(), linkedPaths = std::move(linkedPaths)]() mutable {
        return LibraryRead::ofRows(std::move(rows), std::move(before), std::move(linkedPaths));
    };
    LibraryRead read = co_await kit::offMain(std::move(derive));
    // A reload asked for meanwhile reads the index itself; its publication is not undone here.
    if (!self || m_reloadsRequested > 0 || !m_vault || m_vault->library() != library || m_vault->leaseIsOther())
        co_return false;
    publish(std::move(read));
    co_return true;
}

void AppModel::publish(LibraryRead read)
{
    if (read.failure) {
        kit::appLog(QStringLiteral("Cannot read the vault index:"), *read.failure);
        assign(m_state.libraryReadFailed, true, &AppModel::libraryReadFailedChanged);
        settleOwedListings();
        return;
    }
    assign(m_state.libraryReadFailed, false, &AppModel::libraryReadFailedChanged);
    ModelState& next = read.next;
    const ModelState& before = read.before;
    std::swap(m_state.localTimes, next.localTimes);
    std::swap(m_state.shotFields, next.shotFields);
    std::swap(m_state.everyShot, next.everyShot);
    std::swap(m_state.everyShotOrder, next.everyShotOrder);
    swapIn(m_state.items, next.items, before.items, read.itemsChanged, &AppModel::itemsChanged);
    assign(m_state.cardBytes, next.cardBytes, &AppModel::cardBytesChanged);
    assign(m_state.cardFiles, next.cardFiles, &AppModel::cardFilesChanged);
    const bool shotsMayBeDropped = read.byIDChanged || !m_state.byID.isSharedWith(before.byID);
    swapIn(m_state.byID, next.byID, before.byID, read.byIDChanged, &AppModel::byIDChanged);
    // next.byID now holds the shots published before: the views' decoded thumbnails of those this
    // read no longer has go with them.
    if (shotsMayBeDropped && m_services.evictThumbnails) {
        for (auto shot = next.byID.cbegin(); shot != next.byID.cend(); ++shot) {
            if (!m_state.byID.contains(shot.key()))
                m_services.evictThumbnails(shot.key());
        }
    }
    swapIn(m_state.waiting, next.waiting, before.waiting, read.waitingChanged, &AppModel::waitingChanged);
    swapIn(m_state.synced, next.synced, before.synced, read.syncedChanged, &AppModel::syncedChanged);
    std::swap(m_state.linkedPaths, next.linkedPaths);
    std::swap(m_state.monthCounts, next.monthCounts);
    emit monthCountsChanged();
    swapIn(m_state.shotInfo, next.shotInfo, before.shotInfo, read.shotInfoChanged, &AppModel::shotInfoChanged);
    ++m_shotInfoPublications;
    // The statistics, models and listings were made with the camera names of when the read
    // began; when those changed meanwhile, a table for the new ones follows, made off the main
    // thread, and a filter or order changed meanwhile waits for it.
    if (m_state.cameras == before.cameras)
        m_fieldsComingFor.reset();
    else
        remakeShotFieldsSoon();
    std::swap(m_state.shotStats, next.shotStats);
    emit shotStatsChanged();
    assign(m_state.libraryModels, std::move(next.libraryModels), &AppModel::libraryModelsChanged);
    swapIn(m_state.marks, next.marks, before.marks, read.marksChanged, &AppModel::marksChanged);
    // The listings were made for the filter and order of when the read began.
    if (!m_listingsOwed && m_state.filter == before.filter && m_state.sortOrder == before.sortOrder) {
        std::swap(m_state.listings, next.listings);
        emit listingsChanged();
        std::swap(m_state.facets, next.facets);
        emit facetsChanged();
        pruneSelection();
    } else {
        rebuildListings();
    }
    refreshIndex();
    m_state.makeCursor = 0;
    assign(m_state.damaged, knownShots(m_state.damaged, m_state.byID), &AppModel::damagedChanged);
    startThumbnailMaker();
    // Frees the values the publication replaced, which for a large library takes longer than the
    // publication itself.
    auto drop = [replaced = std::make_shared<LibraryRead>(std::move(read))]() mutable { replaced.reset(); };
    kit::offMainDetached(std::move(drop));
}

QCoro::Task<> AppModel::loadThumbnailIndex()
{
    QPointer self(this);
    // Without a working copy, as without a vault, no shot has a thumbnail in the index.
    std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    if (!library) {
        assign(m_state.thumbnails, ItemIDs(), &AppModel::thumbnailsChanged);
        co_return;
    }
    auto prune = [library]() -> std::variant<ItemIDs, QString> {
        try {
            ItemIDs ids;
            for (const QString& key : library->pruneThumbs())
                ids.insert(kit::CameraItem::idFor(key));
            return ids;
        } catch (const std::exception& error) {
            return kit::errorText(error);
        }
    };
    std::variant<ItemIDs, QString> result = co_await kit::offMain(std::move(prune));
    if (!self)
        co_return;
    if (const QString* failure = std::get_if<QString>(&result)) {
        kit::appLog(QStringLiteral("Cannot compare the thumbnails with the vault index:"), *failure);
        co_return;
    }
    assign(m_state.thumbnails, std::get<ItemIDs>(std::move(result)), &AppModel::thumbnailsChanged);
}

void AppModel::uploadFailuresChanged(const QSet<QString>& keys)
{
    QHash<uint64_t, QString> failures = m_state.failures;
    for (const kit::CameraItem& shot : std::as_const(m_state.items)) {
        const bool was = m_state.uploadFailedKeys.contains(shot.key);
        const bool now = keys.contains(shot.key);
        if (now && !was)
            failures.insert(shot.id, conflictText);
        // Another cause may have written the shot's failure since; only the conflict's own text goes.
        else if (was && !now && failures.value(shot.id) == conflictText)
            failures.remove(shot.id);
    }
    assign(m_state.failures, std::move(failures), &AppModel::failuresChanged);
    m_state.uploadFailedKeys = keys;
}

QCoro::Task<QSet<QString>> AppModel::cloudKeepPaths() const
{
    if (!m_vault || !m_vault->isOnShare())
        co_return QSet<QString>();
    std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    if (!library)
        co_return QSet<QString>();
    auto read = [library] {
        QSet<QString> paths;
        try {
            for (const kit::LibraryDatabase::KeyedPath& backup : library->database().backupsNeedingExif())
                paths.insert(backup.path);
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot read the cache's files still to index: ") + kit::errorText(error));
            paths.clear();
        }
        return paths;
    };
    co_return co_await kit::offMain(std::move(read));
}

} // namespace app
