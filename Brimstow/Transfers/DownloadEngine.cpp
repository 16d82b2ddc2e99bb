#include "Brimstow/Transfers/DownloadEngine.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DownloadOrder.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Transfers/FailureText.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadPriority.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Transfer/VaultSpace.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>

#include <exception>

namespace app {

namespace {

const QString writing = QStringLiteral("写入");

bool writingStopped(const AppModel& model)
{
    const std::optional<QString> node = model.runner().globalNode(writing);
    return node && (*node == QStringLiteral("空间不足") || *node == QStringLiteral("写不进去"));
}

// How often a stop for lack of room looks at the vault's free space again.
constexpr std::chrono::seconds roomPoll(5);

bool writingFull(const AppModel& model)
{
    const std::optional<QString> node = model.runner().globalNode(writing);
    return node && *node == QStringLiteral("空间不足");
}

// Waits while the downloads of the vault installed as `generation` are held for lack of room,
// and resumes them once `size` bytes and the margin fit in `root` again. It ends without a word
// when the hold ends otherwise (the user resumed, the notice was withdrawn, another vault).
QCoro::Task<> waitForRoom(QPointer<AppModel> model, uint64_t generation, QString root, uint64_t size,
                          kit::CancellationToken token)
{
    const auto stillHeld = [&model, generation] {
        return model && model->vaultSession() == generation && writingFull(*model);
    };
    while (true) {
        try {
            co_await kit::sleepFor(roomPoll, token);
        } catch (const kit::CancellationError&) {
            co_return;
        }
        if (!stillHeld())
            co_return;
        auto measure = [root] { return kit::VaultSpace::available(root); };
        const std::optional<int64_t> free = co_await kit::offMain(std::move(measure));
        if (!stillHeld())
            co_return;
        // A user's pause outlasts the stop: their resume lifts both.
        if (!model->state().paused && kit::VaultSpace::isEnough(free, size)) {
            kit::appLog(QStringLiteral("The vault has room again; downloads go on."));
            model->runner().postGlobal(QStringLiteral("继续"));
            co_return;
        }
    }
}

// The run's vault (by its generation) is still the open one and may be written.
bool stillWritable(const AppModel& model, uint64_t generation)
{
    return model.vaultSession() == generation && model.vault() && model.vault()->isWritable();
}

// Asked between two chunks: the vault stopped being writable, or more urgent work waits.
QCoro::Task<bool> shouldStop(QPointer<AppModel> model, uint64_t generation, QUuid camera, int rank)
{
    if (!model || !stillWritable(*model, generation))
        co_return true;
    co_return model->moreUrgentWork(camera, rank);
}

void postProgress(QPointer<AppModel> model, uint64_t id, uint64_t bytes)
{
    kit::postToMain([model, id, bytes] {
        if (model)
            model->updateTransferSpeed(id, bytes);
    });
}

QCoro::Task<std::optional<QString>> recordInIndex(std::shared_ptr<kit::VaultLibrary> library, QString key,
                                                  kit::Version version, QString path, uint64_t size)
{
    auto record = [library, key, version, path, size]() -> std::optional<QString> {
        try {
            library->database().recordBackup(key, version, path, size);
            return std::nullopt;
        } catch (const std::exception& error) {
            return errorText(error);
        }
    };
    const std::optional<QString> failure = co_await kit::offMain(std::move(record));
    co_return failure;
}

} // namespace

void DownloadEngine::stopForSpace(const QString& root, uint64_t size)
{
    m_model.runner().postGlobal(QStringLiteral("空间不足"));
    // A watch of the vault open before a switch looks no more at this one: it goes, and this
    // vault gets a watch of its own.
    const uint64_t vault = m_model.vaultSession();
    if (!m_roomWatch || m_roomWatchVault != vault) {
        m_roomWatch.emplace();
        m_roomWatchVault = vault;
    }
    if (m_roomWatch->running() + m_roomWatch->waiting() == 0)
        m_roomWatch->add(waitForRoom, QPointer<AppModel>(&m_model), vault, root, size);
}

void DownloadEngine::resetBase()
{
    if (m_model.state().currentBase != 0)
        m_model.setCurrentBase(0);
}

void DownloadEngine::setFailure(uint64_t id, const QString& failure)
{
    QHash<uint64_t, QString> failures = m_model.state().failures;
    failures.insert(id, failure);
    m_model.setFailures(std::move(failures));
}

void DownloadEngine::clearCurrent()
{
    const ModelState& state = m_model.state();
    if (state.current && state.queue.contains(state.current->id)) {
        const uint64_t kept =
            state.current->received > state.currentBase ? state.current->received - state.currentBase : 0;
        const uint64_t id = state.current->id;
        m_model.editDownloads(&ModelState::partial, &AppModel::partialChanged,
                              [id, kept](QHash<uint64_t, uint64_t>& partial) {
                                  const auto found = partial.constFind(id);
                                  if (found != partial.cend() && *found == kept)
                                      return false;
                                  partial.insert(id, kept);
                                  return true;
                              });
    }
    m_model.setCurrent(std::nullopt);
}

QCoro::Task<> DownloadEngine::finish(kit::CameraItem shot, Archive* vault)
{
    QPointer<AppModel> model(&m_model);
    const uint64_t id = shot.id;
    m_model.editDownloads(&ModelState::queue, &AppModel::queueChanged,
                          [id](QHash<uint64_t, Versions>& queue) { return queue.remove(id) > 0; });
    QHash<uint64_t, kit::QueueSource> sources = m_model.state().queueSource;
    sources.remove(id);
    m_model.setQueueSource(std::move(sources));
    m_model.editDownloads(&ModelState::queueOrder, &AppModel::queueOrderChanged,
                          [id](QList<uint64_t>& order) { return order.removeAll(id) > 0; });
    m_model.queueStore().dequeue({shot.key});
    m_model.editDownloads(&ModelState::partial, &AppModel::partialChanged,
                          [id](QHash<uint64_t, uint64_t>& partial) { return partial.remove(id) > 0; });
    m_model.setCurrent(std::nullopt);
    // A downloaded clip gets its thumbnail from its vault file at once, not at the maker's turn.
    if (shot.isVideo() && m_model.state().synced.value(id).contains(kit::Version::video)) {
        co_await m_model.makeDownloadedVideoThumbnail(shot, vault);
        if (!model)
            co_return;
    }
    // The new vault files get their photo summaries, which the gallery's filters read.
    m_model.refreshIndex();
    resetBase();
    // The camera's runner looks again at what is left for it: with nothing left its items are
    // done and its session may end, which over the camera's access point ends the hotspot.
    if (const std::optional<kit::CameraRecord> camera = m_model.state().cameraList.record(shot.camera))
        m_model.runner().queueChanged(camera->identifier);
}

void DownloadEngine::updateTransferSpeed(uint64_t id, uint64_t bytes)
{
    const ModelState& state = m_model.state();
    if (!state.current || state.current->id != id)
        return;
    if (state.current->received < bytes)
        m_model.runner().postGlobal(QStringLiteral("写进去了"));
    m_model.editCurrent([bytes](ActiveDownload& current) { current.received = bytes; });
    // The program's clock, read as milliseconds: only the samples' distances matter.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(kit::Clock::current().now().time_since_epoch()).count(),
        QTimeZone::utc());
    QList<ProgressSample> samples = state.samples;
    samples.append({now, bytes});
    samples.removeIf([&now](const ProgressSample& sample) { return sample.time.msecsTo(now) > 5000; });
    const ProgressSample first = samples.first();
    const ProgressSample last = samples.last();
    m_model.setSamples(std::move(samples));
    if (last.time > first.time) {
        const double seconds = double(first.time.msecsTo(last.time)) / 1000.0;
        m_model.setBytesPerSecond((double(last.bytes) - double(first.bytes)) / seconds);
    }
}

bool DownloadEngine::moreUrgentWork(const QUuid& camera, int rank) const
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::WorkSnapshot> snapshot = m_model.workSnapshot(camera);
    return snapshot && kit::DownloadPriority::hasMoreUrgentWork(*snapshot, rank);
}

QCoro::Task<> DownloadEngine::downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                               kit::Lane lane)
{
    Q_ASSERT(kit::isMainThread());
    QPointer<AppModel> model(&m_model);
    // A shot taken off the queue and queued again starts only once its old partial files are empty.
    co_await m_model.partialResetsDone();
    if (!model)
        co_return;
    Archive* const vault = m_model.vault();
    const std::optional<QString> folder = m_model.vaultFolderURL();
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> camera =
        state.sessionCamera ? state.cameraList.record(*state.sessionCamera) : std::nullopt;
    if (!vault || !vault->isWritable() || !folder || !camera || camera->cameraKey() != shot.camera || !camera->folder)
        co_return;
    // The vault is touched after a wait only while it is still the open one.
    const uint64_t generation = m_model.vaultSession();
    const auto replaced = [&model, generation] { return !model || model->vaultSession() != generation; };
    const auto stopQuietly = [this, &model] {
        if (!model)
            return;
        clearCurrent();
        resetBase();
    };
    const bool onShare = vault->isOnShare();
    const std::shared_ptr<kit::VaultLibrary> library = vault->library();
    const QString name = shot.name();
    const uint64_t id = shot.id;

    QList<std::pair<kit::Version, kit::ContentFile>> work = downloadOrder(shot, state.queue, state.synced);
    const uint64_t total = orderTotal(work);
    std::map<kit::Version, QString> paths;
    if (!work.isEmpty()) {
        const PathChoice choice = co_await m_model.choosePaths(shot, *camera, vault, *folder);
        if (replaced())
            co_return;
        switch (choice.kind) {
        case PathChoice::Kind::paths:
            paths = choice.paths;
            break;
        case PathChoice::Kind::skip:
            work.clear();
            break;
        case PathChoice::Kind::cannotChoose:
            m_model.runner().postGlobal(QStringLiteral("写不进去"));
            co_return;
        case PathChoice::Kind::replaced:
            co_return;
        case PathChoice::Kind::unreachable:
            m_model.vault()->post(QStringLiteral("丢了"));
            kit::appLog(QStringLiteral("The vault is not reachable; downloads paused."));
            co_return;
        case PathChoice::Kind::wait: {
            ItemIDs waiting = m_model.state().waitingForTime;
            waiting.insert(id);
            m_model.setWaitingForTime(std::move(waiting));
            co_return;
        }
        }
    }

    if (onShare && !work.isEmpty()) {
        // The cache folder is this computer's own and may have been cleared since the share was
        // chosen: it is made again before a download lands in it, as a fetch into it does. A
        // failure here shows as the write's own.
        auto makeCache = [root = *folder] { kit::VaultFiles::makeFolders(root); };
        co_await kit::offMain(std::move(makeCache));
        if (replaced())
            co_return;
    }

    m_model.setCurrent(ActiveDownload {id, name, m_model.state().partial.value(id, 0), total});
    m_model.editDownloads(&ModelState::partial, &AppModel::partialChanged,
                          [id](QHash<uint64_t, uint64_t>& partial) { return partial.remove(id) > 0; });
    resetBase();
    m_model.setSamples({});

    for (qsizetype index = 0; index < work.size(); ++index) {
        const kit::Version version = work[index].first;
        const kit::ContentFile file = work[index].second;
        if (m_model.state().paused || !m_model.state().queue.contains(id) || !stillWritable(m_model, generation)
            || writingStopped(m_model)) {
            clearCurrent();
            resetBase();
            co_return;
        }
        auto measure = [root = *folder] { return kit::VaultSpace::available(root); };
        const std::optional<int64_t> free = co_await kit::offMain(std::move(measure));
        if (replaced()) {
            stopQuietly();
            co_return;
        }
        if (!kit::VaultSpace::isEnough(free, file.size)) {
            kit::appLog(QStringLiteral("Not enough space in the vault for ") + name + QStringLiteral(": ")
                        + QString::number(file.size) + QStringLiteral(" bytes and the margin, ")
                        + QString::number(*free) + QStringLiteral(" free."));
            clearCurrent();
            stopForSpace(*folder, file.size);
            resetBase();
            co_return;
        }
        const auto chosen = paths.find(version);
        if (chosen == paths.end()) {
            setFailure(id, text(FailureText::badData));
            kit::appLog(QStringLiteral("Skipped ") + name + QStringLiteral(": the camera gave no valid path for it."));
            co_await finish(shot, vault);
            co_return;
        }
        const QString path = chosen->second;

        const uint64_t base = m_model.state().currentBase;
        kit::CameraDownload::Progress progress = [model, id, base](uint64_t bytes) {
            postProgress(model, id, base + bytes);
        };
        kit::CameraDownload::ShouldYield shouldYield = [model, generation, cameraID = camera->identifier, rank] {
            return shouldStop(model, generation, cameraID, rank);
        };
        kit::CameraDownload::Log log = [](const QString& line) { kit::appLog(line); };
        std::optional<QString> target = path;
        std::optional<kit::Lane> line = lane;
        std::exception_ptr failure;
        try {
            co_await kit::CameraDownload::download(*session, file, *folder, std::move(target), chunkSize,
                                                   std::move(line), std::move(progress), std::move(shouldYield),
                                                   std::move(log));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!model)
            co_return;
        if (failure) {
            bool stopped = false;
            try {
                std::rethrow_exception(failure);
            } catch (const kit::DownloadYielded&) {
                if (stillWritable(m_model, generation))
                    kit::appLog(name + QStringLiteral(" waits for more urgent work."));
                else
                    kit::appLog(name + QStringLiteral(" stops: the vault can no longer be written."));
                clearCurrent();
                resetBase();
                co_return;
            } catch (const kit::ChannelStopped&) {
                stopped = true;
            } catch (const std::exception&) {
            }
            if (stopped) {
                // Taken off the queue: its partial file is emptied before the current one ends.
                if (!m_model.state().queue.contains(id)) {
                    auto reset = [path, root = *folder] { kit::PartialFile::reset(path, root); };
                    co_await kit::offMain(std::move(reset));
                }
                if (model) {
                    clearCurrent();
                    resetBase();
                }
                throw kit::ChannelStopped();
            }
            if (replaced()) {
                stopQuietly();
                co_return;
            }
            if (!onShare) {
                auto isVault = [root = *folder] { return kit::Vault::isVault(root); };
                const bool stillVault = co_await kit::offMain(std::move(isVault));
                if (replaced()) {
                    stopQuietly();
                    co_return;
                }
                if (!stillVault) {
                    m_model.vault()->post(QStringLiteral("丢了"));
                    kit::appLog(QStringLiteral("The vault is not reachable; downloads paused."));
                    clearCurrent();
                    resetBase();
                    co_return;
                }
            }
            try {
                std::rethrow_exception(failure);
            } catch (const kit::DownloadWriteFailed& error) {
                kit::appLog(QStringLiteral("Cannot write ") + name + QStringLiteral(" to the vault: ")
                            + error.reason());
                clearCurrent();
                if (error.outOfSpace)
                    stopForSpace(*folder, file.size);
                else
                    m_model.runner().postGlobal(QStringLiteral("写不进去"));
                resetBase();
                co_return;
            } catch (const kit::DownloadSkip& error) {
                setFailure(id, text(failureOf(error)));
                kit::appLog(QStringLiteral("Skipped ") + name + QStringLiteral(": ") + error.message());
            } catch (...) {
                resetBase();
                throw;
            }
            // Only a skip comes here: the shot ends without this version.
            co_await finish(shot, vault);
            co_return;
        }

        if (replaced()) {
            stopQuietly();
            co_return;
        }
        m_model.runner().postGlobal(QStringLiteral("写进去了"));
        std::optional<QString> notRecorded;
        if (onShare) {
            // A download that only the cache holds counts once its upload row is written: a
            // failed insert is tried once more, and failing again the shot stays queued, so the
            // next try finds the file complete and records it then.
            const QList<kit::AppDatabase::Upload> rows {{path, file.size, shot.key, version}};
            for (int attempt = 0; attempt < 2; ++attempt) {
                notRecorded.reset();
                try {
                    co_await m_model.queueStore().addUploads(rows);
                } catch (const std::exception& error) {
                    notRecorded = errorText(error);
                }
                if (replaced()) {
                    stopQuietly();
                    co_return;
                }
                if (!notRecorded)
                    break;
            }
            if (notRecorded) {
                kit::appLog(QStringLiteral("Cannot record ") + name + QLatin1Char(' ') + kit::rawValue(version)
                            + QStringLiteral(": ") + *notRecorded);
                clearCurrent();
                m_model.runner().postGlobal(QStringLiteral("写不进去"));
                resetBase();
                co_return;
            }
        } else {
            notRecorded = co_await recordInIndex(library, shot.key, version, path, file.size);
            if (replaced()) {
                stopQuietly();
                co_return;
            }
            if (notRecorded) {
                setFailure(id, text(FailureText::notRecorded));
                kit::appLog(QStringLiteral("Cannot record ") + name + QLatin1Char(' ') + kit::rawValue(version)
                            + QStringLiteral(": ") + *notRecorded);
                co_await finish(shot, vault);
                co_return;
            }
        }
        m_model.cloudSync().post(QStringLiteral("戳"));
        m_model.setBatchDone(m_model.state().batchDone + file.size);
        m_model.setCurrentBase(m_model.state().currentBase + file.size);
        m_model.editDownloads(&ModelState::synced, &AppModel::syncedChanged,
                              [id, version](QHash<uint64_t, Versions>& synced) {
                                  synced[id].insert(version);
                                  return true;
                              });
        if (onShare) {
            m_model.editDownloads(&ModelState::waiting, &AppModel::waitingChanged,
                                  [id, version, path](QHash<uint64_t, std::map<kit::Version, QString>>& waiting) {
                                      waiting[id].insert_or_assign(version, path);
                                      return true;
                                  });
        }
        if (m_model.state().filter.sync != GalleryFilter::Sync::all)
            m_model.rebuildListings();
    }
    co_await finish(shot, vault);
}

} // namespace app
