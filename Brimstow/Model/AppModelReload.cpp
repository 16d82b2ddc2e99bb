#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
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
    // The working copy read, when its order is the one patches keep, so that the next read may
    // patch what this one publishes; none when it must read everything.
    std::shared_ptr<kit::VaultLibrary> base;
    // Whether `next` is `before` patched by the shots of `keys` (those the copy's record of
    // changes named, those owed and those whose uploads changed) rather than a read of every
    // shot; a patch that is not published owes its keys to the next read.
    bool patched = false;
    QSet<QString> keys;
    // The ids of shots in `before` that a patch leaves out.
    QList<uint64_t> dropped;

    // Blocking. Without a library (no vault, or another computer's lease) no shots; without an
    // app database no uploads. `owed`, given when `before` holds what the last read of this
    // library published, lets the read patch it; otherwise, or when the copy cannot tell what
    // changed, every shot is read. The listings, facets and statistics are made for before's
    // filter, order and cameras; the paths of a folder vault (its folder given) are looked at for
    // links.
    static LibraryRead of(const std::shared_ptr<kit::VaultLibrary>& library, kit::AppDatabase* appDatabase,
                          ModelState before, const std::optional<QString>& folder,
                          const std::optional<QSet<QString>>& owed);

private:
    using Uploads = QHash<QString, std::map<kit::Version, QString>>;

    // The rows a read brought: every shot's, or those of the keys of a patch.
    struct Rows {
        QList<kit::CameraItem> shots;
        QHash<QString, kit::ShotInfo> infos;
        QHash<QString, kit::PhotoMark> marks;
    };

    // Whether the model shows a shot of the library.
    static bool isShown(const kit::CameraItem& shot, const Uploads& uploads)
    {
        return shot.onCard || !shot.localPaths.empty() || uploads.contains(shot.key);
    }
    // The keys of shots whose pending uploads differ from what `before` shows of them.
    static QSet<QString> uploadsChanged(const ModelState& before, const Uploads& uploads);
    void readWhole(Rows rows, const Uploads& uploads, const std::optional<QString>& folder);
    void readPatch(Rows rows, const Uploads& uploads, const std::optional<QString>& folder);
    // What both make of items and the other maps: card totals, month counts, listings and the rest.
    void derive(const QString& cardCamera);
};

QSet<QString> AppModel::LibraryRead::uploadsChanged(const ModelState& before, const Uploads& uploads)
{
    QSet<QString> keys;
    for (auto upload = uploads.cbegin(); upload != uploads.cend(); ++upload) {
        const auto shown = before.waiting.constFind(kit::CameraItem::idFor(upload.key()));
        if (shown == before.waiting.cend() || *shown != *upload)
            keys.insert(upload.key());
    }
    for (auto shown = before.waiting.cbegin(); shown != before.waiting.cend(); ++shown) {
        const auto shot = before.byID.constFind(shown.key());
        if (shot == before.byID.cend())
            continue;
        if (!uploads.contains(shot->key))
            keys.insert(shot->key);
    }
    return keys;
}

AppModel::LibraryRead AppModel::LibraryRead::of(const std::shared_ptr<kit::VaultLibrary>& library,
                                                kit::AppDatabase* appDatabase, ModelState before,
                                                const std::optional<QString>& folder,
                                                const std::optional<QSet<QString>>& owed)
{
    kit::assertMayBlock();
    LibraryRead read;
    read.before = std::move(before);
    const QString cardCamera = read.before.cameras.activeKey.value_or(QStringLiteral("default"));
    QList<kit::AppDatabase::Upload> uploads;
    // Uploads that cannot be read count as none; the library read stands.
    try {
        if (appDatabase)
            uploads = appDatabase->pendingUploads();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot read the pending uploads: ") + kit::errorText(error));
        uploads.clear();
    }
    Uploads uploadsByKey;
    for (const kit::AppDatabase::Upload& upload : uploads)
        uploadsByKey[upload.key][upload.version] = upload.path;

    Rows rows;
    // kit::Error's what() is its message in UTF-8.
    try {
        if (library) {
            const kit::LibraryDatabase& database = library->database();
            // Taken before any row is read, so that a write after it is named at the next take.
            const std::optional<QSet<QString>> changed = library->database().takeChangedShots();
            if (changed && owed) {
                QSet<QString> keys = *changed + *owed + uploadsChanged(read.before, uploadsByKey);
                if (std::optional<QList<kit::CameraItem>> shots = database.itemsOf(keys)) {
                    rows.shots = std::move(*shots);
                    rows.infos = database.shotInfoOf(keys);
                    rows.marks = database.marksOf(keys);
                    read.patched = true;
                    read.keys = std::move(keys);
                    read.base = library;
                }
            }
            if (!read.patched) {
                bool sqlOrdered = false;
                rows.shots = database.allItems(&sqlOrdered);
                rows.infos = database.allShotInfo();
                rows.marks = database.allMarks();
                if (!sqlOrdered)
                    read.base = library;
            }
        }
    } catch (const std::exception& error) {
        read.failure = kit::errorText(error);
        return read;
    }
    if (read.patched)
        read.readPatch(std::move(rows), uploadsByKey, folder);
    else
        read.readWhole(std::move(rows), uploadsByKey, folder);
    read.derive(cardCamera);
    return read;
}

void AppModel::LibraryRead::readWhole(Rows rows, const Uploads& uploads, const std::optional<QString>& folder)
{
    next.items.reserve(rows.shots.size());
    for (kit::CameraItem& shot : rows.shots) {
        if (isShown(shot, uploads))
            next.items.append(std::move(shot));
    }
    rows.shots = {};
    next.byID.reserve(next.items.size());
    next.synced.reserve(next.items.size());
    for (const kit::CameraItem& shot : std::as_const(next.items)) {
        next.byID.insert(shot.id, shot);
        Versions versions;
        for (const auto& [version, path] : shot.localPaths)
            versions.insert(version);
        if (auto upload = uploads.constFind(shot.key); upload != uploads.cend()) {
            next.waiting.insert(shot.id, *upload);
            for (const auto& [version, path] : *upload)
                versions.insert(version);
        }
        next.synced.insert(shot.id, std::move(versions));
        if (auto info = rows.infos.constFind(shot.key); info != rows.infos.cend())
            next.shotInfo.insert(shot.id, *info);
        if (auto mark = rows.marks.constFind(shot.key); mark != rows.marks.cend())
            next.marks.insert(shot.id, *mark);
    }
    if (folder) {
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
    itemsChanged = !(next.items == before.items);
    byIDChanged = !(next.byID == before.byID);
    waitingChanged = !(next.waiting == before.waiting);
    syncedChanged = !(next.synced == before.synced);
    shotInfoChanged = !(next.shotInfo == before.shotInfo);
    marksChanged = !(next.marks == before.marks);
}

namespace {

// Whether the entries of `id` in two maps differ, an entry against none included.
template<class Map>
bool entryDiffers(const Map& a, const Map& b, uint64_t id)
{
    const auto x = a.constFind(id);
    const auto y = b.constFind(id);
    if ((x == a.cend()) != (y == b.cend()))
        return true;
    return x != a.cend() && !(*x == *y);
}

} // namespace

void AppModel::LibraryRead::readPatch(Rows rows, const Uploads& uploads, const std::optional<QString>& folder)
{
    QSet<uint64_t> ids;
    ids.reserve(keys.size());
    for (const QString& key : std::as_const(keys))
        ids.insert(kit::CameraItem::idFor(key));
    // The changed shots the model shows, in the read's order, merged into the others' order.
    QList<kit::CameraItem> shown;
    for (kit::CameraItem& shot : rows.shots) {
        if (isShown(shot, uploads))
            shown.append(std::move(shot));
    }
    rows.shots = {};
    next.items.reserve(before.items.size() + shown.size());
    auto incoming = shown.cbegin();
    for (const kit::CameraItem& shot : std::as_const(before.items)) {
        if (ids.contains(shot.id))
            continue;
        while (incoming != shown.cend() && kit::LibraryDatabase::readOrder(*incoming, shot))
            next.items.append(*incoming++);
        next.items.append(shot);
    }
    for (; incoming != shown.cend(); ++incoming)
        next.items.append(*incoming);

    next.byID = before.byID;
    next.synced = before.synced;
    next.shotInfo = before.shotInfo;
    next.marks = before.marks;
    QSet<QString> oldPaths;
    for (const uint64_t id : std::as_const(ids)) {
        if (const auto old = before.byID.constFind(id); old != before.byID.cend()) {
            for (const auto& [version, path] : old->localPaths)
                oldPaths.insert(path);
            next.byID.remove(id);
        }
        next.synced.remove(id);
        next.shotInfo.remove(id);
        next.marks.remove(id);
    }
    QSet<QString> newPaths;
    for (const kit::CameraItem& shot : std::as_const(shown)) {
        next.byID.insert(shot.id, shot);
        Versions versions;
        for (const auto& [version, path] : shot.localPaths) {
            versions.insert(version);
            newPaths.insert(path);
        }
        if (auto upload = uploads.constFind(shot.key); upload != uploads.cend())
            for (const auto& [version, path] : *upload)
                versions.insert(version);
        next.synced.insert(shot.id, std::move(versions));
        if (auto info = rows.infos.constFind(shot.key); info != rows.infos.cend())
            next.shotInfo.insert(shot.id, *info);
        if (auto mark = rows.marks.constFind(shot.key); mark != rows.marks.cend())
            next.marks.insert(shot.id, *mark);
    }
    // The waiting copies are few: made again from the uploads.
    for (auto upload = uploads.cbegin(); upload != uploads.cend(); ++upload) {
        const uint64_t id = kit::CameraItem::idFor(upload.key());
        if (next.byID.contains(id))
            next.waiting.insert(id, *upload);
    }

    if (folder) {
        // Only the paths of the changed shots and of the waiting copies are looked at again; a
        // linked path they no longer hold stays linked while another shot holds it.
        for (const std::map<kit::Version, QString>& upload : std::as_const(before.waiting))
            for (const auto& [version, path] : upload)
                oldPaths.insert(path);
        for (const std::map<kit::Version, QString>& upload : std::as_const(next.waiting))
            for (const auto& [version, path] : upload)
                newPaths.insert(path);
        next.linkedPaths = before.linkedPaths;
        QSet<QString> gone;
        for (const QString& path : std::as_const(oldPaths)) {
            if (next.linkedPaths.contains(path) && !newPaths.contains(path))
                gone.insert(path);
        }
        if (!gone.isEmpty()) {
            for (const kit::CameraItem& shot : std::as_const(next.items))
                for (const auto& [version, path] : shot.localPaths)
                    gone.remove(path);
            next.linkedPaths -= gone;
        }
        const QSet<QString> linked = kit::VaultFiles::linkedPaths(newPaths, *folder);
        for (const QString& path : std::as_const(newPaths)) {
            if (linked.contains(path))
                next.linkedPaths.insert(path);
            else
                next.linkedPaths.remove(path);
        }
    }

    for (const uint64_t id : std::as_const(ids)) {
        const bool shot = entryDiffers(before.byID, next.byID, id);
        itemsChanged = itemsChanged || shot;
        syncedChanged = syncedChanged || entryDiffers(before.synced, next.synced, id);
        shotInfoChanged = shotInfoChanged || entryDiffers(before.shotInfo, next.shotInfo, id);
        marksChanged = marksChanged || entryDiffers(before.marks, next.marks, id);
        if (before.byID.contains(id) && !next.byID.contains(id))
            dropped.append(id);
    }
    byIDChanged = itemsChanged;
    waitingChanged = !(next.waiting == before.waiting);
}

void AppModel::LibraryRead::derive(const QString& cardCamera)
{
    next.localTimes = app::localTimes(next.items);
    for (const kit::CameraItem& shot : std::as_const(next.items)) {
        if (shot.onCard && shot.camera == cardCamera) {
            for (const auto& [version, file] : shot.files) {
                next.cardBytes += file.size;
                ++next.cardFiles;
            }
        }
    }
    next.monthCounts = countMonths(next.localTimes);
    next.filter = before.filter;
    next.sortOrder = before.sortOrder;
    next.cameras = before.cameras;
    next.shotFields = ShotFields::of(next.items, next.shotInfo, next.cameras.names);
    next.everyShot = everyShotListing(next);
    next.everyShotOrder = next.sortOrder;
    // The table was made above for these very shots, so it fits.
    next.listings = listingsOf(next, &next.facets).value();
    next.shotStats = next.shotFields->stats();
    next.libraryModels = next.shotFields->models();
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
    before.linkedPaths = m_state.linkedPaths;
    // What the last read of this very library published may be patched.
    std::optional<QSet<QString>> owed;
    if (library && m_readBase.library.lock() == library)
        owed = m_readBase.owed;
    // Whatever fails off the main thread fails the read, which then keeps the library as it is.
    std::optional<QString> folder = m_vault ? m_vault->url() : std::nullopt;
    auto read = [library, appDatabase = m_appDatabase, before = std::move(before), folder = std::move(folder),
                 owed = std::move(owed), readEnded = m_services.libraryRead]() mutable {
        try {
            LibraryRead result = LibraryRead::of(library, appDatabase.get(), std::move(before), folder, owed);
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
    if (now != library || (raced && !evenIfRaced)) {
        // What the read took of the copy's record of changes is owed to the next read.
        if (result.patched)
            m_readBase.owed += result.keys;
        else
            m_readBase.library.reset();
        co_return ReadOutcome::dropped;
    }
    publish(std::move(result));
    co_return raced ? ReadOutcome::publishedRaced : ReadOutcome::published;
}

void AppModel::publish(LibraryRead read)
{
    if (read.failure) {
        kit::appLog(QStringLiteral("Cannot read the vault index:"), *read.failure);
        assign(m_state.libraryReadFailed, true, &AppModel::libraryReadFailedChanged);
        // The changes the read took are not in the state: the next read reads every shot.
        m_readBase.library.reset();
        settleOwedListings();
        return;
    }
    m_readBase.library = read.base;
    m_readBase.owed.clear();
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
    // When the state still holds the shots the read began with, a patch knows the ids it drops.
    const bool asRead = m_state.byID.isSharedWith(before.byID);
    swapIn(m_state.byID, next.byID, before.byID, read.byIDChanged, &AppModel::byIDChanged);
    // next.byID now holds the shots published before: the views' decoded thumbnails of those this
    // read no longer has go with them.
    if (m_services.evictThumbnails && read.patched && asRead) {
        for (const uint64_t id : std::as_const(read.dropped))
            m_services.evictThumbnails(id);
    } else if (m_services.evictThumbnails && (read.byIDChanged || !asRead)) {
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
