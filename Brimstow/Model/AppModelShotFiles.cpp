/*
 * Answers where a shot's file is and how it can be opened, shown or played. Paths relative to the
 * vault are worked out first and then joined to a root, which is the vault's own folder or,
 * failing that, the cache. The const lookups use the model's state alone and can run on the main
 * thread, while openableFileURL looks at the disk on another thread and may fetch from the share.
 * What it finds or fetches is noted in the fetched state, and that is how later lookups come to
 * know of a cached file.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ThumbnailFiles.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/FileManager.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include <QFileInfo>
#include <QPointer>

namespace app {

namespace {

// Order of preference when one file has to stand for the shot: the first version that has a usable
// path wins.
constexpr kit::Version fileOrder[] = {kit::Version::still, kit::Version::raw, kit::Version::video};

// A path from the index or the app database, or none when it may not be used.
std::optional<QString> clean(const QString& path)
{
    if (!kit::VaultFiles::isCleanPath(path))
        return std::nullopt;
    return path;
}

} // namespace

// The edit returns whether the set really grew, so noting the same version twice reports no change
// the second time.
void AppModel::noteFetched(uint64_t id, kit::Version version)
{
    editState(&ModelState::fetched, &AppModel::fetchedChanged,
              [id, version](QHash<uint64_t, Versions>& all) { return all[id].insert(version).second; });
}

void AppModel::forgetFetched(uint64_t id, kit::Version version)
{
    editState(&ModelState::fetched, &AppModel::fetchedChanged, [id, version](QHash<uint64_t, Versions>& all) {
        const auto found = all.find(id);
        if (found == all.end() || found->erase(version) == 0)
            return false;
        // A shot with no fetched version left loses its entry, so the hash does not collect empty
        // sets.
        if (found->empty())
            all.erase(found);
        return true;
    });
}

// Finds the path relative to the vault by trying sources in a fixed order: the recorded path, the
// one waiting for upload, the one chosen for the shot, and last the one derived from the camera's
// own path. The result names a place and does not say that a file exists there.
std::optional<QString> AppModel::vaultPath(const kit::CameraItem& shot, kit::Version version) const
{
    // A refused path stands for the version: no other place is tried for it.
    if (const auto recorded = shot.localPaths.find(version); recorded != shot.localPaths.end())
        return clean(recorded->second);
    if (const auto waiting = m_state.waiting.constFind(shot.id); waiting != m_state.waiting.cend())
        if (const auto found = waiting->find(version); found != waiting->end())
            return clean(found->second);
    if (const auto chosen = m_state.chosenPaths.constFind(shot.id); chosen != m_state.chosenPaths.cend() && *chosen)
        if (std::optional<QString> path = (*chosen)->path(version, dynamic_cast<const QObject*>(m_vault.get())))
            return clean(*path);
    const auto file = shot.files.find(version);
    if (file == shot.files.end())
        return std::nullopt;
    QString card;
    try {
        card = kit::safePathComponents(file->second.path);
    } catch (const std::exception&) {
        // A refused camera path names no file here; its download said so when it skipped it.
        return std::nullopt;
    }
    // Without a record of the camera, the path from the card is used as it is.
    if (const std::optional<kit::CameraRecord> record = m_state.cameraList.record(shot.camera))
        card = record->vaultPath(card);
    // Checked after the mapping, because the record may have changed the path.
    return clean(card);
}

// Prefers the waiting path, where vaultPath prefers the recorded one. If a version is recorded as
// a/x and waits as b/x, this gives b/x and vaultPath gives a/x.
std::optional<QString> AppModel::localPath(const kit::CameraItem& shot, kit::Version version) const
{
    const auto waiting = m_state.waiting.constFind(shot.id);
    if (waiting != m_state.waiting.cend() && waiting->count(version))
        return clean(waiting->at(version));
    return vaultPath(shot, version);
}

// Decides from state only, without touching the disk. With a vault folder, a path is returned even
// if the file is missing; with only a cache, the version must be waiting for upload or noted as
// fetched.
std::optional<QString> AppModel::fileURL(const kit::CameraItem& shot, kit::Version version) const
{
    if (!m_vault)
        return std::nullopt;
    const std::optional<QString> folder = m_vault->url();
    // The vault's folder wins over the cache when both exist.
    const std::optional<QString> root = folder ? folder : m_vault->cacheFolder();
    if (!root)
        return std::nullopt;
    const auto waiting = m_state.waiting.constFind(shot.id);
    const bool isWaiting = waiting != m_state.waiting.cend() && waiting->count(version);
    const std::optional<QString> relative = localPath(shot, version);
    if (!relative)
        return std::nullopt;
    const QString url = *root + QLatin1Char('/') + *relative;
    // Whoever is handed the path opens it by name: one found to lead through a link is none.
    if (folder)
        return m_state.linkedPaths.contains(*relative) ? std::nullopt : std::optional(url);
    // The cache is looked at off the main thread only: here a file counts as there while it waits
    // for its upload or once it was found or fetched, until a trim of the cache or a vault switch
    // (openableFileURL and the maker look at the cache itself).
    const auto fetched = m_state.fetched.constFind(shot.id);
    if (isWaiting || (fetched != m_state.fetched.cend() && fetched->count(version)))
        return url;
    return std::nullopt;
}

// Goes on to the next version when a synced one has no file here: with raw and video synced but
// only the video in the cache, the video is returned.
std::optional<QString> AppModel::preferredFileURL(const kit::CameraItem& shot) const
{
    const auto synced = m_state.synced.constFind(shot.id);
    if (synced == m_state.synced.cend())
        return std::nullopt;
    for (kit::Version version : fileOrder)
        if (synced->count(version))
            if (std::optional<QString> url = fileURL(shot, version))
                return url;
    return std::nullopt;
}

// Lists raw before still, the reverse of fileOrder, and leaves video out. Being listed means
// synced, not that a file is on this computer.
QList<kit::Version> AppModel::syncedPhotoVersions(const kit::CameraItem& shot) const
{
    QList<kit::Version> versions;
    const auto synced = m_state.synced.constFind(shot.id);
    if (synced == m_state.synced.cend())
        return versions;
    for (kit::Version version : {kit::Version::raw, kit::Version::still})
        if (synced->count(version))
            versions.append(version);
    return versions;
}

// Relies on the set of known thumbnails and does not check that the file exists.
std::optional<QString> AppModel::packedThumbnailURL(const kit::CameraItem& shot) const
{
    if (!m_vault || !m_state.thumbnails.contains(shot.id))
        return std::nullopt;
    const std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    if (!library)
        return std::nullopt;
    return kit::ThumbnailPacks::localFile(shot.key, library->thumbsFolder());
}

// Takes the first synced version with a usable file and falls back to the packed thumbnail, which
// is reported as the camera kind so the caller can tell it from a full file.
std::optional<std::pair<QString, PreviewSourceKind>> AppModel::previewSource(const kit::CameraItem& shot) const
{
    if (const auto synced = m_state.synced.constFind(shot.id); synced != m_state.synced.cend())
        for (kit::Version version : fileOrder)
            if (synced->count(version))
                if (std::optional<QString> url = fileURL(shot, version))
                    return std::pair(*url,
                                     version == kit::Version::video ? PreviewSourceKind::localVideo
                                                                    : PreviewSourceKind::local);
    if (std::optional<QString> packed = packedThumbnailURL(shot))
        return std::pair(*packed, PreviewSourceKind::camera);
    return std::nullopt;
}

// Looks in the vault's folder or the cache first and, for a vault on a share, fetches the recorded
// file if the cache does not have it. Nullopt covers no vault, a refused path, a missing file and
// a failed or cancelled fetch alike; only the fetch failure is logged here.
QCoro::Task<std::optional<QString>> AppModel::openableFileURL(kit::CameraItem shot, kit::Version version,
                                                              kit::CancellationToken token)
{
    QPointer self(this);
    if (!m_vault)
        co_return std::nullopt;
    // Folder, cache and path are read before the first wait, so all three belong to the same
    // vault.
    const std::optional<QString> folder = m_vault->url();
    const std::optional<QString> cache = m_vault->cacheFolder();
    const std::optional<QString> relative = localPath(shot, version);
    const std::optional<QString> root = folder ? folder : cache;
    if (root && relative) {
        // The file other programs open: inside its folder and reached without a link; in the
        // cache only when it is there.
        auto reach = [path = *relative, root = *root, inCache = !folder]() -> std::optional<QString> {
            std::optional<QString> url = kit::VaultFiles::fileURL(path, root);
            // Presence is asked only in the cache, where a missing file is normal and leads to a
            // fetch.
            if (url && inCache
                && kit::VaultFiles::presence(path, root).kind != kit::VaultFiles::Presence::Kind::present)
                return std::nullopt;
            return url;
        };
        std::optional<QString> url = co_await kit::offMain(std::move(reach));
        if (!self)
            co_return std::nullopt;
        // With a vault folder its answer is final, even when it is none; the share is not tried.
        if (folder)
            co_return url;
        if (url) {
            noteFetched(shot.id, version);
            co_return url;
        }
    }
    // Checked again because the vault may have changed while the disk was looked at.
    if (!m_vault || !m_vault->isOnShare())
        co_return std::nullopt;
    const auto recorded = shot.localPaths.find(version);
    const auto file = shot.files.find(version);
    // A fetch needs the recorded path and the size from the camera's file entry. A version known
    // only as waiting or by a derived path is not fetched.
    if (recorded == shot.localPaths.end() || file == shot.files.end() || !clean(recorded->second))
        co_return std::nullopt;
    const std::chrono::seconds limit = shareFetchLimit(file->second.size);
    auto fetch = [sync = m_cloudSync.get(), path = recorded->second, size = file->second.size](
                     kit::CancellationToken fetching) { return sync->fetch(path, size, false, std::move(fetching)); };
    auto nothing = [] {};
    std::optional<QString> fetched;
    try {
        fetched = co_await kit::withTimeLimit(double(limit.count()),
                                              QStringLiteral("no answer within ") + QString::number(limit.count())
                                                  + QStringLiteral(" seconds"),
                                              std::move(fetch), std::move(nothing), std::move(token));
    } catch (const kit::Error& error) {
        // The time limit cancelled the fetch, or the share refused it: the caller goes on without.
        kit::appLog(QStringLiteral("Cannot fetch ") + QFileInfo(recorded->second).fileName()
                    + QStringLiteral(" from the share: ") + kit::errorText(error));
    }
    if (!self || !fetched)
        co_return std::nullopt;
    noteFetched(shot.id, version);
    co_return fetched;
}

// Does the slow part of opening ahead of time: the returned path is dropped, and what stays is the
// cached file and its note in the fetched state. Videos are skipped.
QCoro::Task<> AppModel::prefetchForPreview(kit::CameraItem shot, std::optional<kit::Version> version,
                                           kit::CancellationToken token)
{
    if (!m_vault || !m_vault->isOnShare() || shot.isVideo())
        co_return;
    if (!version)
        version = firstSyncedVersion(shot);
    // A version fileURL already resolves needs no fetch.
    if (!version || fileURL(shot, *version))
        co_return;
    co_await openableFileURL(std::move(shot), *version, std::move(token));
}

// Gives one minute plus one second per megabyte begun. A size of 0 gives 60 seconds; 25,000,001
// bytes count as 26 megabytes and give 86.
std::chrono::seconds AppModel::shareFetchLimit(uint64_t size)
{
    constexpr uint64_t megabyte = 1000 * 1000;
    // Adding megabyte - 1 before dividing rounds up, so a file under one megabyte still gets its
    // extra second.
    return std::chrono::seconds(60 + (size + megabyte - 1) / megabyte);
}

// Picks where a video without a local file can be streamed from. The share comes first and needs a
// recorded path; the camera is used only if the shot is still on the card and the connected camera
// is the one that took it.
std::optional<PlayerVideo> AppModel::cameraVideoSource(const kit::CameraItem& shot) const
{
    const auto video = shot.files.find(kit::Version::video);
    if (video == shot.files.end())
        return std::nullopt;
    const auto recorded = shot.localPaths.find(kit::Version::video);
    if (recorded != shot.localPaths.end() && clean(recorded->second) && m_vault && m_vault->shareStore()
        && !fileURL(shot, kit::Version::video))
        return PlayerVideo {PlayerVideo::Kind::share, recorded->second, video->second.size, {}, {}};
    if (!shot.onCard || !m_state.session || !m_state.sessionCamera)
        return std::nullopt;
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(*m_state.sessionCamera);
    // A video already synced is not streamed from the camera. A shot with no synced entry yields
    // an empty set here and passes.
    if (!record || record->cameraKey() != shot.camera || m_state.synced.value(shot.id).count(kit::Version::video))
        return std::nullopt;
    // Path and size stay empty for a camera source; the loader works from the file entry and the
    // camera instead.
    return PlayerVideo {PlayerVideo::Kind::camera, {}, 0, video->second, *m_state.sessionCamera};
}

std::unique_ptr<kit::VideoLoader> AppModel::cameraVideoLoader(const kit::CameraItem& shot)
{
    const std::optional<PlayerVideo> source = cameraVideoSource(shot);
    if (!source)
        return nullptr;
    // This kind is returned only when m_vault is set, and nothing suspends in between, so the
    // pointer is used without another check.
    if (source->kind == PlayerVideo::Kind::share) {
        std::shared_ptr<kit::RemoteStore> store = m_vault->remoteStore();
        if (!store)
            return nullptr;
        return kit::VideoLoader::forRemote(std::move(store), source->path, source->size);
    }
    return kit::VideoLoader::forCamera(m_state.session, source->file, m_runner->videoLane(source->camera));
}

QCoro::Task<> AppModel::showInFileManager(kit::CameraItem shot)
{
    QPointer self(this);
    // Determined before shot is moved into the call below.
    const std::optional<kit::Version> version = firstSyncedVersion(shot);
    if (!version)
        co_return;
    // The user's request runs without a way to cancel it; a fetch from the share is still bounded
    // by its time limit.
    kit::CancellationToken uncancelled;
    const std::optional<QString> url = co_await openableFileURL(std::move(shot), *version, std::move(uncancelled));
    if (!self || !url)
        co_return;
    const QStringList files(*url);
    co_await m_fileManager->reveal(files);
}

// The vault's folder comes before the cache; without an open vault the list is empty.
QStringList AppModel::vaultFolders() const
{
    QStringList folders;
    if (!m_vault)
        return folders;
    if (const std::optional<QString> folder = m_vault->url())
        folders.append(*folder);
    if (const std::optional<QString> cache = m_vault->cacheFolder())
        folders.append(*cache);
    return folders;
}

} // namespace app
