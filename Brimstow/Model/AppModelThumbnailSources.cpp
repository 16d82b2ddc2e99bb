#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ThumbnailFiles.h"
#include "Brimstow/Model/ThumbnailMaking.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Shots/Thumbnails.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QElapsedTimer>
#include <QPointer>

namespace app {

namespace {

using Source = ThumbnailMaking::Source;

// The JPEG quality of the thumbnail made right after a video was downloaded.
constexpr int downloadedVideoQuality = 85;

std::optional<QString> clean(const QString& path)
{
    if (!kit::VaultFiles::isCleanPath(path))
        return std::nullopt;
    return path;
}

bool isPresent(Source source)
{
    kit::assertMayBlock();
    return kit::VaultFiles::presence(source.path, source.root).kind == kit::VaultFiles::Presence::Kind::present;
}

QCoro::Task<> unpackTask(QPointer<AppModel> model, std::shared_ptr<kit::VaultLibrary> library,
                         std::shared_ptr<kit::VaultLocation> location, QString staging)
{
    // Each pack's keys reach the model on the main thread, as the only data of their hop.
    auto onPack = [model](const QStringList& keys) {
        kit::postToMain([model, keys] {
            if (model)
                model->loadThumbnailIDs(keys);
        });
    };
    try {
        co_await kit::ThumbnailPacks::unpack(library->database(), library->thumbsFolder(), *location,
                                             std::move(staging), std::move(onPack));
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot take thumbnails out of the vault:"), error);
    }
}

QCoro::Task<> checkClipThumbnail(QPointer<AppModel> model, uint64_t id, Source candidate)
{
    auto look = [candidate] { return isPresent(candidate); };
    const bool exists = co_await kit::offMain(std::move(look));
    if (model)
        model->noteVideoThumbnail(id, exists);
}

} // namespace

QCoro::Task<AppModel::MadeThumbnail> AppModel::makeThumbnail(kit::CameraItem shot, Archive* vault,
                                                             kit::CancellationToken token)
{
    QPointer self(this);
    const std::shared_ptr<kit::VaultLibrary> library = vault->library();
    const uint64_t session = m_vaultSession;
    const auto valid = [&] { return self && isVaultSession(session) && !token.isCancelled(); };
    const Versions synced = m_state.synced.value(shot.id);
    std::optional<kit::Version> version;
    for (kit::Version candidate : {kit::Version::still, kit::Version::raw, kit::Version::video})
        if (!version && synced.count(candidate))
            version = candidate;
    if (!version || !library)
        co_return MadeThumbnail {Made::later, std::nullopt};
    const QString target = kit::ThumbnailPacks::localFile(shot.key, library->thumbsFolder());
    const std::optional<QString> folder = vault->url();

    // The version's file on this computer: in the vault folder, or in the cache of a share.
    std::optional<Source> source;
    if (fileURL(shot, *version)) {
        const std::optional<QString> relative = localPath(shot, *version);
        const std::optional<QString> root = folder ? folder : vault->cacheFolder();
        if (relative && root)
            source = Source {*root, *relative};
    }
    if (source && !folder) {
        // A cached copy counts only while the cache holds it; a trimmed one is fetched again.
        auto look = [candidate = *source] { return isPresent(candidate); };
        const bool cached = co_await kit::offMain(std::move(look));
        if (!valid())
            co_return MadeThumbnail {Made::later, std::nullopt};
        if (!cached) {
            source.reset();
            forgetFetched(shot.id, *version);
        }
    }
    // The version decides what the file must be, whatever its name says; the card's JPEG of a
    // clip is a still.
    kit::Version kind = *version;
    const auto recorded = shot.localPaths.find(*version);
    const std::optional<QString> recordedPath =
        recorded != shot.localPaths.end() ? clean(recorded->second) : std::nullopt;
    const auto cameraFile = shot.files.find(*version);

    if (kind == kit::Version::video && recordedPath) {
        // The card keeps a small JPEG of each clip; the vault copies the card's layout.
        const QString clip = clipThumbnailPath(*recordedPath);
        bool fromShare = false;
        if (folder) {
            auto look = [candidate = Source {*folder, clip}] { return isPresent(candidate); };
            const bool exists = co_await kit::offMain(std::move(look));
            if (!valid())
                co_return MadeThumbnail {Made::later, std::nullopt};
            if (exists) {
                source = Source {*folder, clip};
                kind = kit::Version::still;
            }
        }
        if (!source) {
            const std::shared_ptr<kit::VaultStore> store = vault->shareStore();
            if (!store)
                co_return MadeThumbnail {Made::later, std::nullopt};
            const kit::VaultFiles::Presence presence = co_await store->presence(clip);
            if (!valid())
                co_return MadeThumbnail {Made::later, std::nullopt};
            if (presence.kind == kit::VaultFiles::Presence::Kind::present) {
                kit::CancellationToken uncancelled;
                const std::optional<QString> fetched =
                    co_await m_cloudSync->fetch(clip, 0, true, std::move(uncancelled));
                if (!valid())
                    co_return MadeThumbnail {Made::later, std::nullopt};
                if (fetched) {
                    source = Source::ofFile(*fetched);
                    kind = kit::Version::still;
                }
            }
            fromShare = !source;
        }
        if (fromShare) {
            // Nothing of the clip is on this computer: its first frame is read from the share.
            if (cameraFile == shot.files.end() || !m_services.remotePosterFrame)
                co_return MadeThumbnail {Made::later, std::nullopt};
            QElapsedTimer took;
            took.start();
            const RemoteFrame frame = co_await m_services.remotePosterFrame(
                *vault, *recordedPath, cameraFile->second.size, ThumbnailMaking::edge);
            if (!valid())
                co_return MadeThumbnail {Made::later, std::nullopt};
            if (frame.image.isNull())
                co_return MadeThumbnail {frame.readFailed ? Made::later : Made::damaged, std::nullopt};
            kit::appLog(QStringLiteral("Made the thumbnail of %1 from the cloud in %2s.")
                            .arg(shot.name(), QString::number(double(took.elapsed()) / 1000, 'f', 1)));
            auto write = [image = frame.image, target] { return ThumbnailMaking::writeJPEG(image, target); };
            if (!co_await kit::offMain(std::move(write)) || !valid())
                co_return MadeThumbnail {Made::later, std::nullopt};
            co_await recordThumbnailInIndex(shot, vault);
            co_return MadeThumbnail {Made::made, std::nullopt};
        }
    } else if (!source) {
        if (!recordedPath || cameraFile == shot.files.end())
            co_return MadeThumbnail {Made::later, std::nullopt};
        kit::CancellationToken uncancelled;
        const std::optional<QString> fetched =
            co_await m_cloudSync->fetch(*recordedPath, cameraFile->second.size, false, std::move(uncancelled));
        if (!valid() || !fetched)
            co_return MadeThumbnail {Made::later, std::nullopt};
        source = Source::ofFile(*fetched);
    }

    auto make = [source = *source, kind, target] { return ThumbnailMaking::fromFile(source, kind, target); };
    const ThumbnailMaking::Outcome made = co_await kit::offMain(std::move(make));
    if (!valid())
        co_return MadeThumbnail {Made::later, std::nullopt};
    if (made.made == Made::made)
        co_await recordThumbnailInIndex(shot, vault);
    if (!made.damaged)
        co_return MadeThumbnail {made.made, std::nullopt};
    co_return MadeThumbnail {made.made,
                             kit::AppDatabase::DamagedFile {shot.key, source->root, source->path, made.damaged->size,
                                                            made.damaged->modified}};
}

QCoro::Task<> AppModel::fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession> session,
                                       std::optional<kit::Lane> lane)
{
    QPointer self(this);
    if (!m_vault)
        co_return;
    const uint64_t opened = m_vaultSession;
    const kit::ContentFile* file = shot.primaryFile();
    if (!file) {
        addFailedThumbnail(shot.id);
        co_return;
    }
    try {
        QByteArray data = co_await session->thumbnail(*file, kit::ThumbnailKind::screennail, std::move(lane));
        if (!self || !isVaultSession(opened))
            co_return;
        // The camera's part ends with the bytes: writing and recording them runs beside the
        // channel's next piece, so that the next download does not wait for the disk. Meanwhile
        // the chooser counts the shot as having its thumbnail.
        m_keepingScreennails.insert(shot.id);
        m_screennailKeeping.add(keepScreennail, QPointer<AppModel>(this), std::move(data), std::move(shot), opened);
    } catch (const kit::ChannelStopped&) {
        throw;
    } catch (const std::exception&) {
        if (self && m_state.session)
            addFailedThumbnail(shot.id);
    }
}

QCoro::Task<> AppModel::keepScreennail(QPointer<AppModel> model, QByteArray data, kit::CameraItem shot, uint64_t opened)
{
    if (!model)
        co_return;
    const uint64_t id = shot.id;
    // Bytes that are no picture would stay a grey tile even once the file is in the vault: they
    // are not kept, and the chooser does not ask the camera for them again in this session, so
    // the maker makes the thumbnail from the file once it is downloaded.
    if (model->isVaultSession(opened)) {
        const QString name = shot.name();
        try {
            const bool picture =
                co_await model->storeThumbnailFile(std::move(data), std::move(shot), model->m_vault.get());
            if (model && model->isVaultSession(opened)) {
                if (picture) {
                    model->storeThumbnail(id);
                } else {
                    kit::appLog(QStringLiteral("The camera's preview of %1 is no picture; its thumbnail is made "
                                               "from the file once it is in the vault.")
                                    .arg(name));
                    if (model->m_state.session)
                        model->addFailedThumbnail(id);
                }
            }
        } catch (const std::exception& error) {
            // A picture that could not be written or made small enough: the maker makes it.
            kit::appLog(kit::errorText(error));
            if (model && model->m_state.session)
                model->addFailedThumbnail(id);
        }
    }
    if (model)
        model->m_keepingScreennails.remove(id);
}

bool AppModel::keepsScreennail(uint64_t id) const
{
    return m_keepingScreennails.contains(id);
}

QCoro::Task<> AppModel::screennailsKept()
{
    return m_screennailKeeping.join();
}

QCoro::Task<> AppModel::makeDownloadedVideoThumbnail(kit::CameraItem shot, Archive* vault)
{
    QPointer self(this);
    const uint64_t session = m_vaultSession;
    const std::optional<QString> root = vault->url() ? vault->url() : vault->cacheFolder();
    if (!fileURL(shot, kit::Version::video) || !root)
        co_return;
    const std::optional<QString> relative = localPath(shot, kit::Version::video);
    if (!relative)
        co_return;
    auto encode = [source = Source {*root, *relative}] {
        return ThumbnailMaking::videoJPEG(source, downloadedVideoQuality);
    };
    QByteArray data = co_await kit::offMain(std::move(encode));
    if (!self || data.isEmpty() || !isVaultSession(session))
        co_return;
    try {
        // The maker makes it later from the vault file when the frame is no picture.
        if (!co_await storeThumbnailFile(std::move(data), shot, vault))
            co_return;
    } catch (const std::exception& error) {
        // The maker makes it later from the vault file.
        kit::appLog(QStringLiteral("Cannot keep the thumbnail of ") + shot.name() + QStringLiteral(": ")
                    + kit::errorText(error));
        co_return;
    }
    if (self && isVaultSession(session))
        storeThumbnail(shot.id);
}

std::optional<QString> AppModel::thumbnailSourceURL(const kit::CameraItem& shot)
{
    // A damaged shot shows its mark on the placeholder, not what a decoder makes of its file.
    if (m_state.damaged.contains(shot.id) && !m_state.rereading.contains(shot.id))
        return std::nullopt;
    if (std::optional<QString> packed = packedThumbnailURL(shot))
        return packed;
    const std::optional<QString> preferred = preferredFileURL(shot);
    if (!shot.isVideo() || !preferred || !m_vault)
        return preferred;
    // The card's JPEG of the clip, beside the folder of the file the views would decode.
    const std::optional<QString> root = m_vault->url() ? m_vault->url() : m_vault->cacheFolder();
    if (!root || !preferred->startsWith(*root + QLatin1Char('/')))
        return preferred;
    const QString clip = clipThumbnailPath(preferred->mid(root->size() + 1));
    const auto known = m_state.videoThumbnails.constFind(shot.id);
    if (known != m_state.videoThumbnails.cend())
        return *known ? *root + QLatin1Char('/') + clip : *preferred;
    // Looked at once per shot, off the main thread; the tile hears of it through
    // videoThumbnailsChanged.
    noteVideoThumbnail(shot.id, false);
    kit::spawn(checkClipThumbnail, QPointer<AppModel>(this), shot.id, Source {*root, clip});
    return preferred;
}

void AppModel::unpackThumbnails(Archive* vault)
{
    std::shared_ptr<kit::VaultLocation> location = vault->location();
    std::shared_ptr<kit::VaultLibrary> library = vault->library();
    if (!location || !library)
        return;
    kit::spawn(unpackTask, QPointer<AppModel>(this), std::move(library), std::move(location),
               kit::AppPaths::caches() + QStringLiteral("/Packs"));
}

void AppModel::loadThumbnailIDs(const QStringList& keys)
{
    editState(&ModelState::thumbnails, &AppModel::thumbnailsChanged, [&keys](ItemIDs& ids) {
        const qsizetype before = ids.size();
        for (const QString& key : keys)
            ids.insert(kit::CameraItem::idFor(key));
        return ids.size() != before;
    });
}

} // namespace app
