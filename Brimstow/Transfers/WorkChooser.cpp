/*
 * Gathers the work open for the camera in session into one snapshot and lets kit::DownloadPriority
 * pick from it. nextCameraWork drives this: it takes workSnapshot, asks for a pick, and turns to
 * libraryThumbnailCandidate for a second try only when the first finds nothing. The snapshot holds
 * shot ids, so the picked shot is looked up again in the model before it is returned. State is
 * read from the model, and the one thing written back is the mark that library thumbnails are
 * complete.
 */
#include "Brimstow/Transfers/WorkChooser.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Transfer/DownloadPriority.h"

#include "CameraMachine/Models/GlobalWords.h"

namespace app {

bool WorkChooser::downloadsCanRun() const
{
    const ModelState& state = m_model.state();
    if (state.paused || !m_model.vault() || !m_model.vault()->isWritable())
        return false;
    // An absent value means that nothing has been reported about writing, and downloads may then
    // run.
    const std::optional<QString> writing =
        m_model.runner().globalNode(QString::fromUtf8(machine::GlobalWords::Domains::vaultWrite));
    return !writing
        || (*writing != QString::fromUtf8(machine::GlobalWords::VaultWrite::full)
            && *writing != QString::fromUtf8(machine::GlobalWords::VaultWrite::failed));
}

bool WorkChooser::needsThumbnail(const kit::CameraItem& shot) const
{
    // A thumbnail that failed before is not asked for again while its id stays in
    // failedThumbnails.
    return !m_model.state().thumbnails.contains(shot.id) && !m_model.state().failedThumbnails.contains(shot.id)
        && !m_model.keepsScreennail(shot.id);
}

bool WorkChooser::freshOrder(const kit::CameraItem& a, const kit::CameraItem& b)
{
    // Orders oldest first, with the key deciding between equal times: for times 100 and 200,
    // freshOrder(a, b) is true and b is the fresher.
    const uint64_t first = a.localTime();
    const uint64_t second = b.localTime();
    if (first != second)
        return first < second;
    return a.key < b.key;
}

bool WorkChooser::itemOnCardOf(const kit::CameraItem& shot, const QString& cameraKey)
{
    return shot.camera == cameraKey && shot.onCard;
}

std::optional<kit::WorkSnapshot> WorkChooser::workSnapshot(const QUuid& camera) const
{
    Q_ASSERT(kit::isMainThread());
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> record = state.cameraList.record(camera);
    // Work is offered for the session's camera alone; another camera gets no snapshot at all,
    // which differs from an empty one.
    if (!record || !state.sessionCamera || *state.sessionCamera != camera)
        return std::nullopt;
    const QString key = record->cameraKey();
    // The engine does nothing for a camera without a vault folder or a vault without a local
    // folder: its shots count as not downloadable, like shots while downloads cannot run.
    const bool canRun = downloadsCanRun() && record->folder && m_model.vaultFolderURL();
    // Gives null for an id the model no longer knows or whose shot is off this card. The pointer
    // leads into state.byID, so it must not outlive a change to that hash.
    const auto workable = [&](uint64_t id) -> const kit::CameraItem* {
        const auto shot = state.byID.constFind(id);
        return shot == state.byID.cend() || !itemOnCardOf(*shot, key) ? nullptr : &*shot;
    };
    kit::WorkSnapshot snapshot;
    snapshot.failed = state.failedWork;
    for (uint64_t id : state.queueOrder) {
        const kit::CameraItem* shot = workable(id);
        if (!shot)
            continue;
        const bool thumbnail = needsThumbnail(*shot);
        // A shot still waiting for its time or still recording is held back from download, yet may
        // stay queued for its thumbnail.
        const bool canDownload = canRun && !state.waitingForTime.contains(id) && !state.recording.contains(id);
        if (!canDownload && !thumbnail)
            continue;
        snapshot.queued.append({id, state.queueSource.value(id, kit::QueueSource::manual), thumbnail, canDownload});
    }
    if (state.previewID) {
        if (const kit::CameraItem* shot = workable(*state.previewID); shot && needsThumbnail(*shot))
            snapshot.previewed = shot->id;
    }
    for (uint64_t id : state.onScreen) {
        if (const kit::CameraItem* shot = workable(id); shot && needsThumbnail(*shot))
            snapshot.visible.append(id);
    }
    const kit::CameraItem* best = nullptr;
    // Keeps the latest shot in one pass. Queued shots are skipped because the queue loop has
    // already considered them.
    for (uint64_t id : state.newItems) {
        if (state.queue.contains(id))
            continue;
        const kit::CameraItem* shot = workable(id);
        if (shot && needsThumbnail(*shot) && (!best || freshOrder(*best, *shot)))
            best = shot;
    }
    if (best)
        snapshot.fresh = best->id;
    return snapshot;
}

std::optional<uint64_t> WorkChooser::libraryThumbnailCandidate(const QString& cameraKey)
{
    const ModelState& state = m_model.state();
    // The flag spares a walk through every item on each call once a full pass has found nothing.
    if (state.thumbnailsComplete)
        return std::nullopt;
    for (const kit::CameraItem& shot : state.items) {
        if (needsThumbnail(shot) && itemOnCardOf(shot, cameraKey))
            return shot.id;
    }
    m_model.setThumbnailsComplete(true);
    return std::nullopt;
}

std::optional<CameraWorkPick> WorkChooser::nextCameraWork(const QUuid& camera)
{
    std::optional<kit::WorkSnapshot> snapshot = workSnapshot(camera);
    if (!snapshot)
        return std::nullopt;
    std::optional<kit::DownloadPriority::Pick> pick = kit::DownloadPriority::next(*snapshot);
    if (!pick) {
        const std::optional<kit::CameraRecord> record = m_model.state().cameraList.record(camera);
        if (!record)
            return std::nullopt;
        // The library is searched only now, since the search can walk all items and its result
        // matters only when nothing else is left.
        snapshot->library = libraryThumbnailCandidate(record->cameraKey());
        pick = kit::DownloadPriority::next(*snapshot);
        if (!pick)
            return std::nullopt;
    }
    const auto shot = m_model.state().byID.constFind(pick->work.item);
    if (shot == m_model.state().byID.cend())
        return std::nullopt;
    return CameraWorkPick {*shot, pick->work.kind == kit::CameraWork::Kind::original, pick->rank};
}

} // namespace app
