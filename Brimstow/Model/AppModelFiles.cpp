/*
 * Carries out the file commands on selected shots: syncing, removing local files, deleting,
 * revealing and opening. The commands that remove or delete check that the vault is writable, and
 * leave out a shot being downloaded where they pick the shots themselves. They park a request that
 * needs the user's consent as pending state, and otherwise spawn a helper that waits for the
 * model's after-idle work. The questions about the selection are answered from the model's state
 * alone.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/FileManager.h"

#include "CameraMachine/Models/CameraWords.h"

#include <QFileInfo>
#include <QHashFunctions>
#include <QPointer>

namespace app {

namespace {

QCoro::Task<> removeFiles(QPointer<AppModel> model, QList<kit::CameraItem> shots)
{
    if (model)
        co_await model->jobsAfterIdle(std::move(shots), AppModel::RemovalFlow::removeLocalFiles);
}

// Shares jobsAfterIdle with removeFiles; only the flow value tells deleting from the library apart
// from removing local files.
QCoro::Task<> deleteShots(QPointer<AppModel> model, QList<kit::CameraItem> shots)
{
    if (model)
        co_await model->jobsAfterIdle(std::move(shots), AppModel::RemovalFlow::deleteFromLibrary);
}

QCoro::Task<> deleteFiles(QPointer<AppModel> model, QList<kit::FileJob> jobs)
{
    if (model)
        co_await model->deletePermanentlyAfterIdle(std::move(jobs));
}

} // namespace

// Queues the shots, then tells each camera concerned once: five shots from two cameras give two
// posts. Shots that are unknown, or whose camera is no longer paired, lead to no post.
void AppModel::syncSelection(const ItemIDs& ids, kit::SyncFormat format)
{
    if (enqueue(ids, format, kit::QueueSource::manual) <= 0)
        return;
    QList<QUuid> cameras;
    for (uint64_t id : ids) {
        const auto shot = m_state.byID.constFind(id);
        if (shot == m_state.byID.cend())
            continue;
        const std::optional<kit::CameraRecord> record = m_state.cameraList.record(shot->camera);
        if (record && !cameras.contains(record->identifier))
            cameras.append(record->identifier);
    }
    for (const QUuid& camera : cameras)
        m_runner->post(camera, QString::fromUtf8(machine::CameraWords::Inputs::userQueued));
}

// One shot that could be synced is enough. Shots already queued are skipped, so a selection that
// is wholly queued gives false.
bool AppModel::canSyncSelection(kit::SyncFormat format) const
{
    if (!m_vault || !m_vault->isWritable())
        return false;
    for (uint64_t id : m_state.selection) {
        const auto shot = m_state.byID.constFind(id);
        if (shot == m_state.byID.cend() || m_state.queue.contains(id))
            continue;
        if (!unsyncedVersions(*shot, format).empty())
            return true;
        // Syncing again retries an upload that met another file of the same name.
        if (m_state.uploadFailedKeys.contains(shot->key))
            return true;
    }
    return false;
}

bool AppModel::selectionIsQueued() const
{
    return std::any_of(m_state.selection.cbegin(), m_state.selection.cend(),
                       [this](uint64_t id) { return m_state.queue.contains(id); });
}

bool AppModel::selectionHasLocalFiles() const
{
    return std::any_of(m_state.selection.cbegin(), m_state.selection.cend(),
                       [this](uint64_t id) { return isSynced(id); });
}

// An entry with an empty set of versions counts as not synced, just like no entry.
bool AppModel::isSynced(uint64_t id) const
{
    const auto versions = m_state.synced.constFind(id);
    return versions != m_state.synced.cend() && !versions->empty();
}

std::optional<kit::Version> AppModel::firstSyncedVersion(const kit::CameraItem& shot) const
{
    const auto versions = m_state.synced.constFind(shot.id);
    if (versions == m_state.synced.cend())
        return std::nullopt;
    // The order is the preference: a shot with raw and video synced gives raw.
    for (kit::Version version : {kit::Version::still, kit::Version::raw, kit::Version::video}) {
        if (versions->contains(version))
            return version;
    }
    return std::nullopt;
}

bool AppModel::canRemoveLocalFiles(const ItemIDs& ids) const
{
    if (!m_vault || !m_vault->isWritable())
        return false;
    const std::optional<uint64_t> current = m_state.current ? std::optional(m_state.current->id) : std::nullopt;
    // With no download under way, current is empty and compares unequal to every id, so only
    // isSynced decides.
    return std::any_of(ids.cbegin(), ids.cend(), [&](uint64_t id) { return isSynced(id) && id != current; });
}

// The shots are filtered on the confirmed call too, so one that began downloading while the user
// was asked is left out.
void AppModel::removeLocalFiles(ItemIDs ids, bool confirmed)
{
    if (!m_vault || !m_vault->isWritable())
        return;
    // A shot being downloaded is never removed.
    QList<kit::CameraItem> kept;
    for (uint64_t id : ids) {
        const auto shot = m_state.byID.constFind(id);
        if (shot != m_state.byID.cend() && isSynced(id) && !(m_state.current && m_state.current->id == id))
            kept.append(*shot);
    }
    if (!confirmed) {
        // A shot no longer on the card would lose its only copy: the user confirms first.
        const bool onlyCopy =
            std::any_of(kept.cbegin(), kept.cend(), [](const kit::CameraItem& s) { return !s.onCard; });
        // One such shot parks the whole request: of three kept shots with one off the card, all
        // three wait for the answer and none is removed yet.
        if (onlyCopy) {
            ItemIDs parked;
            for (const kit::CameraItem& shot : kept)
                parked.insert(shot.id);
            setPendingRemoval(std::move(parked));
            return;
        }
    }
    if (m_state.pendingRemoval)
        setPendingRemoval(std::nullopt);
    kit::spawn(removeFiles, QPointer<AppModel>(this), std::move(kept));
}

// Unlike removeLocalFiles, this asks first whether or not the shots are still on the card.
void AppModel::deleteFromLibrary(ItemIDs ids, bool confirmed)
{
    if (ids.isEmpty() || !m_vault || !m_vault->isWritable())
        return;
    if (!confirmed) {
        setPendingItemDeletion(std::move(ids));
        return;
    }
    if (m_state.pendingItemDeletion)
        setPendingItemDeletion(std::nullopt);
    QList<kit::CameraItem> shots;
    ItemIDs taken;
    for (uint64_t id : ids) {
        const auto shot = m_state.byID.constFind(id);
        if (shot == m_state.byID.cend() || (m_state.current && m_state.current->id == id))
            continue;
        shots.append(*shot);
        taken.insert(id);
    }
    // The shots leave the queue before the deletion is started, so no queued download is left for
    // them. The shot being downloaded is in neither list and goes on.
    dequeue(taken, true, true);
    kit::spawn(deleteShots, QPointer<AppModel>(this), std::move(shots));
}

void AppModel::deletePermanently()
{
    if (!m_state.pendingPermanentDeletion)
        return;
    // The jobs are moved out before the pending state is cleared, which would otherwise destroy
    // them.
    QList<kit::FileJob> jobs = std::move(*m_state.pendingPermanentDeletion);
    setPendingPermanentDeletion(std::nullopt);
    // While this computer may not write the vault, the request is dropped.
    if (m_vault && m_vault->isWritable())
        kit::spawn(deleteFiles, QPointer<AppModel>(this), std::move(jobs));
}

QCoro::Task<QStringList> AppModel::selectionFileURLs()
{
    QPointer self(this);
    // Shots are copied before the first wait, since the selection and byID may change during one
    // and leave iterators dangling.
    QList<std::pair<kit::CameraItem, kit::Version>> files;
    for (uint64_t id : m_state.selection) {
        const auto shot = m_state.byID.constFind(id);
        if (shot == m_state.byID.cend())
            continue;
        if (const std::optional<kit::Version> version = firstSyncedVersion(*shot))
            files.append({*shot, *version});
    }
    QStringList urls;
    for (auto& [shot, version] : files) {
        // Tested before each file, because the model may go during the wait for the previous one.
        // The URLs found so far are returned.
        if (!self)
            co_return urls;
        kit::CancellationToken uncancelled;
        if (const std::optional<QString> url =
                co_await openableFileURL(std::move(shot), version, std::move(uncancelled)))
            urls.append(*url);
    }
    co_return urls;
}

QCoro::Task<> AppModel::revealSelectionTask()
{
    QPointer self(this);
    const QStringList urls = co_await selectionFileURLs();
    if (self && !urls.isEmpty())
        co_await m_fileManager->reveal(urls);
}

// Files are opened one at a time, and one that fails is logged without stopping the rest.
QCoro::Task<> AppModel::openSelectionTask()
{
    QPointer self(this);
    const QStringList urls = co_await selectionFileURLs();
    if (!self)
        co_return;
    for (const QString& url : urls) {
        if (!m_fileManager->open(url))
            kit::appLog(QStringLiteral("Cannot open ") + url);
    }
}

// Sums up what the selection's state depends on in one number, so a change can be noticed by
// comparing tokens. Two shots, one with still and raw synced and the other queued, give 2 synced
// versions and 1 queued. The seed belongs to the process, so a token means nothing in another run.
size_t AppModel::selectionToken() const
{
    size_t syncedVersions = 0;
    size_t queued = 0;
    for (uint64_t id : m_state.selection) {
        syncedVersions += m_state.synced.value(id).size();
        queued += m_state.queue.contains(id) ? 1 : 0;
    }
    const size_t seed = QHashSeed::globalSeed();
    // The flag goes into the hash as well, so that no download and a download of id 0 stay
    // distinct inputs.
    const bool downloading = m_state.current.has_value();
    const uint64_t current = downloading ? m_state.current->id : 0;
    return qHashMulti(seed, m_state.selection, syncedVersions, queued, downloading, current);
}

} // namespace app
