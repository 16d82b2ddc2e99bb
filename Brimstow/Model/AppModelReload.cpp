#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QPointer>

namespace app {

namespace {

const QString conflictText =
    QStringLiteral("A different file with this name is already in the vault, so this photo was skipped.");

} // namespace

// One read of the library and everything derived from it, made off the main thread.
struct AppModel::LibraryRead {
    std::optional<QString> failure;
    QList<kit::CameraItem> items;
    QList<int64_t> localTimes;
    QHash<uint64_t, kit::CameraItem> byID;
    QHash<uint64_t, std::map<kit::Version, QString>> waiting;
    QHash<uint64_t, Versions> synced;
    MonthCounts monthCounts;
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    QHash<uint64_t, kit::PhotoMark> marks;
    uint64_t cardBytes = 0;
    int cardFiles = 0;

    // Blocking. Without a library (no vault, or another computer's lease) no shots; without an
    // app database no uploads.
    static LibraryRead of(kit::VaultLibrary* library, kit::AppDatabase* appDatabase, const QString& cardCamera);
};

AppModel::LibraryRead AppModel::LibraryRead::of(kit::VaultLibrary* library, kit::AppDatabase* appDatabase,
                                                const QString& cardCamera)
{
    kit::assertMayBlock();
    LibraryRead read;
    QList<kit::CameraItem> shots;
    QHash<QString, kit::ShotInfo> infos;
    QHash<QString, kit::PhotoMark> marks;
    QList<kit::AppDatabase::Upload> uploads;
    try {
        if (library) {
            const kit::LibraryDatabase& database = library->database();
            shots = database.allItems();
            infos = database.allShotInfo();
            marks = database.allMarks();
        }
        if (appDatabase)
            uploads = appDatabase->pendingUploads();
    } catch (const kit::Error& error) {
        read.failure = error.message();
        return read;
    }

    QHash<QString, std::map<kit::Version, QString>> uploadsByKey;
    for (const kit::AppDatabase::Upload& upload : uploads)
        uploadsByKey[upload.key][upload.version] = upload.path;

    read.items.reserve(shots.size());
    for (kit::CameraItem& shot : shots) {
        if (shot.onCard || !shot.localPaths.empty() || uploadsByKey.contains(shot.key))
            read.items.append(std::move(shot));
    }
    read.localTimes = app::localTimes(read.items);
    read.byID.reserve(read.items.size());
    read.synced.reserve(read.items.size());
    for (const kit::CameraItem& shot : read.items) {
        if (shot.onCard && shot.camera == cardCamera) {
            for (const auto& [version, file] : shot.files) {
                read.cardBytes += file.size;
                ++read.cardFiles;
            }
        }
        read.byID.insert(shot.id, shot);
        Versions versions;
        for (const auto& [version, path] : shot.localPaths)
            versions.insert(version);
        if (auto upload = uploadsByKey.constFind(shot.key); upload != uploadsByKey.cend()) {
            read.waiting.insert(shot.id, *upload);
            for (const auto& [version, path] : *upload)
                versions.insert(version);
        }
        read.synced.insert(shot.id, std::move(versions));
        if (auto info = infos.constFind(shot.key); info != infos.cend())
            read.shotInfo.insert(shot.id, *info);
        if (auto mark = marks.constFind(shot.key); mark != marks.cend())
            read.marks.insert(shot.id, *mark);
    }
    read.monthCounts = countMonths(read.localTimes);
    return read;
}

int64_t AppModel::libraryChanges() const
{
    if (!m_vault || !m_vault->library())
        return 0;
    kit::VaultLibrary::Changes& changes = m_vault->library()->changes();
    const std::lock_guard guard(changes.lock);
    return changes.count;
}

QCoro::Task<> AppModel::reloadLibrary()
{
    QPointer self(this);
    const uint64_t request = ++m_reloadsRequested;
    std::shared_ptr<kit::AsyncMutex> reloading = m_reloading;
    auto guard = co_await reloading->scopedLock();
    // The reload that held the lock began after this call: its read answers this one too.
    while (self && m_reloadsPublished < request) {
        const uint64_t covers = m_reloadsRequested;
        const bool published = co_await readAndPublish();
        if (self && published)
            m_reloadsPublished = covers;
    }
}

QCoro::Task<bool> AppModel::readAndPublish()
{
    QPointer self(this);
    assign(m_state.thumbnailsComplete, false, &AppModel::thumbnailsCompleteChanged);
    std::shared_ptr<kit::VaultLibrary> library;
    if (m_vault && !m_vault->leaseIsOther())
        library = m_vault->library();
    const int64_t libraryCount = libraryChanges();
    const int64_t appCount = m_appWrites->load();
    auto read = [library, appDatabase = m_appDatabase,
                 camera = m_state.cameras.activeKey.value_or(QStringLiteral("default"))] {
        return LibraryRead::of(library.get(), appDatabase.get(), camera);
    };
    LibraryRead result = co_await kit::offMain(std::move(read));
    if (!self)
        co_return false;
    // A write recorded meanwhile may already be applied in memory; the read would undo it.
    const std::shared_ptr<kit::VaultLibrary> now =
        m_vault && !m_vault->leaseIsOther() ? m_vault->library() : std::shared_ptr<kit::VaultLibrary>();
    if (now != library || libraryChanges() != libraryCount || m_appWrites->load() != appCount)
        co_return false;
    publish(std::move(result));
    co_return true;
}

void AppModel::publish(LibraryRead read)
{
    if (read.failure) {
        kit::appLog(QStringLiteral("Cannot read the vault index:"), *read.failure);
        assign(m_state.libraryReadFailed, true, &AppModel::libraryReadFailedChanged);
        return;
    }
    assign(m_state.libraryReadFailed, false, &AppModel::libraryReadFailedChanged);
    m_state.localTimes = std::move(read.localTimes);
    assign(m_state.items, std::move(read.items), &AppModel::itemsChanged);
    assign(m_state.cardBytes, read.cardBytes, &AppModel::cardBytesChanged);
    assign(m_state.cardFiles, read.cardFiles, &AppModel::cardFilesChanged);
    assign(m_state.byID, std::move(read.byID), &AppModel::byIDChanged);
    assign(m_state.waiting, std::move(read.waiting), &AppModel::waitingChanged);
    setSynced(std::move(read.synced));
    m_state.monthCounts = std::move(read.monthCounts);
    emit monthCountsChanged();
    setShotInfo(std::move(read.shotInfo));
    setMarks(std::move(read.marks));
    rebuildListings();
    m_state.makeCursor = 0;
    assign(m_state.damaged, knownShots(m_state.damaged, m_state.byID), &AppModel::damagedChanged);
}

QCoro::Task<> AppModel::loadThumbnailIndex()
{
    QPointer self(this);
    if (!m_vault) {
        assign(m_state.thumbnails, ItemIDs(), &AppModel::thumbnailsChanged);
        co_return;
    }
    std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    auto prune = [library]() -> std::variant<ItemIDs, QString> {
        try {
            ItemIDs ids;
            for (const QString& key : library->pruneThumbs())
                ids.insert(kit::CameraItem::idFor(key));
            return ids;
        } catch (const kit::Error& error) {
            return error.message();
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
    auto read = [library] {
        QSet<QString> paths;
        try {
            for (const kit::LibraryDatabase::KeyedPath& backup : library->database().backupsNeedingExif())
                paths.insert(backup.path);
        } catch (const kit::Error&) {
            paths.clear();
        }
        return paths;
    };
    co_return co_await kit::offMain(std::move(read));
}

} // namespace app
