#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QPointer>

#include <chrono>

namespace app {

// What a publication left in the state, shared with it, for the snapshot's writer to take apart
// off the main thread.
struct AppModel::SnapshotSource {
    QString folder;
    LibrarySnapshot::Key key;
    QList<kit::CameraItem> items;
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    QHash<uint64_t, kit::PhotoMark> marks;
    QHash<uint64_t, std::map<kit::Version, QString>> waiting;
    QSet<QString> linkedPaths;

    // Blocking: the rows that read again give this state, keyed by shot as the index keys them.
    LibrarySnapshot snapshot() const
    {
        LibrarySnapshot made;
        made.key = key;
        made.linkedPaths = linkedPaths;
        LibraryRows& rows = made.rows;
        rows.shots = items;
        rows.infos.reserve(shotInfo.size());
        rows.marks.reserve(marks.size());
        for (const kit::CameraItem& shot : items) {
            if (auto info = shotInfo.constFind(shot.id); info != shotInfo.cend())
                rows.infos.insert(shot.key, *info);
            if (auto mark = marks.constFind(shot.id); mark != marks.cend())
                rows.marks.insert(shot.key, *mark);
            if (auto upload = waiting.constFind(shot.id); upload != waiting.cend()) {
                for (const auto& [version, path] : *upload)
                    rows.uploads.append(kit::AppDatabase::Upload {path, 0, shot.key, version});
            }
        }
        return made;
    }
};

namespace {

// The key of what the copy holds now, without its file identity.
LibrarySnapshot::Key markOf(const kit::VaultLibrary& library, const QUuid& session, int64_t appWrites)
{
    LibrarySnapshot::Key key;
    key.copy = library.directory();
    key.session = session;
    key.shotWrites = library.shotChanges();
    key.adoptions = library.adoptions();
    key.appWrites = appWrites;
    return key;
}

} // namespace

LibrarySnapshot::Key AppModel::snapshotMark() const
{
    const std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    return library ? markOf(*library, m_snapshotSession, m_appWrites->load()) : LibrarySnapshot::Key {};
}

void AppModel::saveSnapshotSoon(const LibrarySnapshot::Key& mark)
{
    if (m_services.snapshotFolder.isEmpty() || mark.copy.isEmpty() || !m_vault || m_vault->leaseIsOther()
        || !(snapshotMark() == mark) || m_snapshotSaved == mark)
        return;
    auto source = std::make_shared<SnapshotSource>();
    source->folder = m_services.snapshotFolder;
    source->key = mark;
    source->items = m_state.items;
    source->shotInfo = m_state.shotInfo;
    source->marks = m_state.marks;
    source->waiting = m_state.waiting;
    source->linkedPaths = m_state.linkedPaths;
    m_snapshotSaved = mark;
    if (m_savingSnapshot) {
        m_snapshotOwed = std::move(source);
        return;
    }
    m_savingSnapshot = true;
    kit::spawn(saveSnapshots, QPointer<AppModel>(this), std::move(source));
}

QCoro::Task<> AppModel::saveSnapshots(QPointer<AppModel> model, std::shared_ptr<const SnapshotSource> source)
{
    while (source) {
        auto write = [source] {
            try {
                LibrarySnapshot snapshot = source->snapshot();
                const std::optional<std::pair<uint64_t, uint64_t>> identity =
                    LibrarySnapshot::identityOf(source->key.copy);
                if (!identity)
                    return;
                snapshot.key.device = identity->first;
                snapshot.key.inode = identity->second;
                LibrarySnapshot::save(source->folder, snapshot);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot write the start snapshot: ") + kit::errorText(error));
            }
        };
        co_await kit::offMain(std::move(write));
        if (!model)
            co_return;
        source = std::exchange(model->m_snapshotOwed, nullptr);
    }
    model->m_savingSnapshot = false;
}

QCoro::Task<bool> AppModel::startFromSnapshot()
{
    QPointer self(this);
    const QString folder = m_services.snapshotFolder;
    const std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    if (folder.isEmpty())
        co_return false;
    if (!library) {
        auto forget = [folder] { LibrarySnapshot::clearAtStart(folder); };
        co_await kit::offMain(std::move(forget));
        co_return false;
    }
    // The copy's record of changes begins before the seal is compared with the copy's files: a
    // write before the comparison fails it, a write after it is in the record, and what the
    // record cannot tell (another connection's commit, a restore) makes the next read whole.
    auto take = [folder, library]() -> std::pair<std::optional<LibrarySnapshot>, bool> {
        bool recorded = true;
        try {
            library->database().takeChangedShots();
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot begin the working copy's record of changes: ") + kit::errorText(error));
            recorded = false;
        }
        return {LibrarySnapshot::take(folder, library->directory()), recorded};
    };
    std::optional<LibrarySnapshot> snapshot;
    bool recorded = false;
    {
        // Held so that no reload takes the record between the take here and its own rows; one
        // asked for already reads the index itself.
        std::shared_ptr<kit::AsyncMutex> reloading = m_reloading;
        auto guard = co_await reloading->scopedLock();
        if (!self || m_reloadsRequested > 0)
            co_return false;
        std::tie(snapshot, recorded) = co_await kit::offMain(std::move(take));
    }
    if (!self || !snapshot || !m_vault || m_vault->leaseIsOther())
        co_return false;
    const qsizetype shots = snapshot->rows.shots.size();
    bool published = false;
    try {
        published = co_await publishRows(std::move(snapshot->rows), std::move(snapshot->linkedPaths), recorded);
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot publish the start snapshot: ") + kit::errorText(error));
    }
    if (published)
        kit::appLog(QStringLiteral("The library is shown from this computer's snapshot (") + QString::number(shots)
                    + QStringLiteral(" shots) until the index is read."));
    co_return published;
}

void AppModel::sealSnapshot()
{
    const std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    if (m_services.snapshotFolder.isEmpty() || !library)
        return;
    // The main thread waits without its event loop as the application quits.
    constexpr std::chrono::seconds sealWait(2);
    auto seal = [folder = m_services.snapshotFolder, library, session = m_snapshotSession, appWrites = m_appWrites,
                 sealing = m_services.sealing] {
        try {
            // Read-only under the connection's lock, and so for the rest of the run: a writer of
            // this process on another thread commits before the counters and the files are read
            // or never. A commit after the seal may leave the files' sizes and times as they were.
            library->database().sql().whileLocked([&] {
                library->setReadOnly(true);
                if (sealing)
                    sealing();
                LibrarySnapshot::Key key = markOf(*library, session, appWrites->load());
                if (key.copy.isEmpty())
                    return;
                const std::optional<std::pair<uint64_t, uint64_t>> identity = LibrarySnapshot::identityOf(key.copy);
                const std::optional<LibrarySnapshot::Files> files = LibrarySnapshot::filesOf(key.copy);
                if (!identity || !files)
                    return;
                key.device = identity->first;
                key.inode = identity->second;
                LibrarySnapshot::seal(folder, {key, *files});
            });
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot seal the start snapshot: ") + kit::errorText(error));
        }
    };
    if (!kit::finishInline(std::move(seal), sealWait))
        kit::appLog(QStringLiteral("Sealing the start snapshot took too long; quitting without it."));
}

} // namespace app
