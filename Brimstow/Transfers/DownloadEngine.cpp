#include "Brimstow/Transfers/DownloadEngine.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DownloadOrder.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Transfers/FailureText.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/GlobalWords.h"
#include "CameraMachine/Models/VaultWords.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadPriority.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/OutOfSpace.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Transfer/VaultSpace.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDateTime>
#include <QTimeZone>

#include <atomic>
#include <chrono>

#include <exception>

namespace app {

namespace {

const QString writing = QString::fromUtf8(machine::GlobalWords::Domains::vaultWrite);

bool writingStopped(const AppModel& model)
{
    const std::optional<QString> node = model.runner().globalNode(writing);
    return node
        && (*node == QString::fromUtf8(machine::GlobalWords::VaultWrite::full)
            || *node == QString::fromUtf8(machine::GlobalWords::VaultWrite::failed));
}

// How often a stop for lack of room looks at the vault's free space again.
constexpr std::chrono::seconds roomPoll(5);

// How long a measure of the vault's free space stands in for the next ones, and the room beyond
// the margin it must leave: another program writing the same volume meanwhile is caught by the
// next measure, and a volume that fills up faster stops the download with its write error.
constexpr std::chrono::seconds roomTrusted(10);
constexpr uint64_t roomSlack = kit::VaultSpace::margin;

bool writingFull(const AppModel& model)
{
    const std::optional<QString> node = model.runner().globalNode(writing);
    return node && *node == QString::fromUtf8(machine::GlobalWords::VaultWrite::full);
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
            // The watch goes with its vault or the model: it ends without a word.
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
            model->runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::resume));
            co_return;
        }
    }
}

// The run's vault (by its generation) is still the open one and may be written.
bool stillWritable(const AppModel& model, uint64_t generation)
{
    return model.vaultSession() == generation && model.vault() && model.vault()->isWritable();
}

// The shot whose thumbnail the chooser gives next once the shot `id` is done, at the same rank as
// its download; none when the next piece is anything else.
std::optional<kit::CameraItem> nextThumbnail(const AppModel& model, const QUuid& camera, uint64_t id, int rank)
{
    std::optional<kit::WorkSnapshot> snapshot = model.workSnapshot(camera);
    if (!snapshot)
        return std::nullopt;
    snapshot->queued.removeIf([id](const kit::WorkSnapshot::Queued& queued) { return queued.id == id; });
    const std::optional<kit::DownloadPriority::Pick> pick = kit::DownloadPriority::next(*snapshot);
    if (!pick || pick->rank != rank || pick->work.kind != kit::CameraWork::Kind::thumbnail)
        return std::nullopt;
    const auto shot = model.state().byID.constFind(pick->work.item);
    return shot == model.state().byID.cend() ? std::nullopt : std::optional<kit::CameraItem>(*shot);
}

// When the piece the chooser gives after the shot `id` is a thumbnail of the same rank (the next
// queued shot's, which the chooser offers before its files), it is fetched now: the camera's
// answer then comes inside this download instead of between it and the next shot's, whose files
// the chooser can give at once. Whether it was fetched.
QCoro::Task<bool> fetchNextThumbnail(QPointer<AppModel> model, QUuid camera, int rank, uint64_t id,
                                     std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    std::optional<kit::CameraItem> next = model ? nextThumbnail(*model, camera, id, rank) : std::nullopt;
    if (!next)
        co_return false;
    co_await model->fetchThumbnail(std::move(*next), std::move(session), std::move(lane));
    co_return true;
}

// Asked between two chunks: whether to stop, because the vault stopped being writable, its
// writing stopped (also by a failed write of the shot before) or more urgent work waits. Otherwise the next shot's thumbnail may come here.
QCoro::Task<bool> betweenChunks(QPointer<AppModel> model, uint64_t generation, QUuid camera, int rank, uint64_t id,
                                std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    if (!model || !stillWritable(*model, generation) || writingStopped(*model))
        co_return true;
    if (model->moreUrgentWork(camera, rank))
        co_return true;
    const bool fetched = co_await fetchNextThumbnail(model, camera, rank, id, std::move(session), std::move(lane));
    co_return fetched && (!model || !stillWritable(*model, generation) || writingStopped(*model));
}

// Once the file's last chunk is on disk: the next shot's thumbnail comes while the file is flushed
// and named, so a file read in one chunk has the camera busy there too.
QCoro::Task<> thumbnailBesideFlush(QPointer<AppModel> model, QUuid camera, int rank, uint64_t id,
                                   std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    try {
        co_await fetchNextThumbnail(model, camera, rank, id, std::move(session), std::move(lane));
    } catch (const kit::ChannelStopped&) {
        // The file is complete whatever the channel does: its download ends as it ends, and the
        // channel's next piece hears of the stop.
    }
}

void postProgress(QPointer<AppModel> model, uint64_t id, uint64_t bytes)
{
    kit::postToMain([model, id, bytes] {
        if (model)
            model->updateTransferSpeed(id, bytes);
    });
}

// Writes the row of a version whose file is at its final name: its failure text when it fails.
std::optional<QString> recordNow(kit::VaultLibrary& library, const kit::AppDatabase::Upload& row)
{
    try {
        library.database().recordBackup(row.key, row.version, row.path, row.size);
        return std::nullopt;
    } catch (const std::exception& error) {
        return errorText(error);
    }
}

QCoro::Task<std::optional<QString>> recordInIndex(std::shared_ptr<kit::VaultLibrary> library,
                                                  kit::AppDatabase::Upload row)
{
    auto record = [library, row] { return recordNow(*library, row); };
    const std::optional<QString> failure = co_await kit::offMain(std::move(record));
    co_return failure;
}

// A flush of a file's final name: failed, it is a failed write of the file (a DownloadWriteFailed).
struct FlushedName {
    std::exception_ptr writeFailed;
};

// Makes the final name of the file at `path` in the vault `root` durable.
FlushedName flushNameNow(const QString& root, const QString& path)
{
    try {
        kit::PartialFile::flushName(path, root);
        return {};
    } catch (const std::exception& error) {
        const bool outOfSpace = kit::isOutOfSpace(std::current_exception());
        return {std::make_exception_ptr(kit::DownloadWriteFailed(outOfSpace, errorText(error)))};
    }
}

// The shot's last version, whose download left its folder's flush to the index's writer: its
// final name is made durable before its row is written, so the index never names a file a crash
// could take away.
QCoro::Task<FlushedName> flushFinalName(QString root, QString path)
{
    auto flush = [root, path] { return flushNameNow(root, path); };
    const FlushedName flushed = co_await kit::offMain(std::move(flush));
    co_return flushed;
}

// The reason of a failed write.
QString reasonOf(std::exception_ptr writeFailed)
{
    try {
        std::rethrow_exception(writeFailed);
    } catch (const kit::DownloadWriteFailed& error) {
        return error.reason();
    }
}

// How a failed transfer of one version ends the run.
enum class VersionFailure {
    // Gave way to more urgent work, or the vault stopped being writable: the shot stays queued.
    yielded,
    // The channel stopped the work: passed on as ChannelStopped.
    channelStopped,
    // The vault side failed: the downloads are held for room or writing stops.
    writeFailed,
    // The file is left alone with its failure text: the shot ends without this version.
    skipped,
    // Any other error: passed on once the vault is known to be still there.
    failed,
    // Not a standard exception: passed on at once.
    unknown,
};

VersionFailure classify(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const kit::DownloadYielded&) {
        return VersionFailure::yielded;
    } catch (const kit::ChannelStopped&) {
        return VersionFailure::channelStopped;
    } catch (const kit::DownloadWriteFailed&) {
        return VersionFailure::writeFailed;
    } catch (const kit::DownloadSkip&) {
        return VersionFailure::skipped;
    } catch (const std::exception&) {
        return VersionFailure::failed;
    } catch (...) {
        return VersionFailure::unknown;
    }
}

// After a wait: the model is gone, or the run's vault is no longer the open one.
bool replaced(const QPointer<AppModel>& model, uint64_t generation)
{
    return !model || model->vaultSession() != generation;
}

QString notRecordedLine(const QString& name, kit::Version version, const QString& reason)
{
    return QStringLiteral("Cannot record ") + name + QLatin1Char(' ') + kit::rawValue(version) + QStringLiteral(": ")
        + reason;
}

// The thumbnail of a clip just downloaded, made while the vault session it was downloaded into
// is the model's.
QCoro::Task<> makeClipThumbnail(QPointer<AppModel> model, uint64_t session, kit::CameraItem shot, Archive* vault)
{
    if (model && model->isVaultSession(session))
        co_await model->makeDownloadedVideoThumbnail(std::move(shot), vault);
}

} // namespace

struct DownloadEngine::Run {
    kit::CameraItem shot;
    int rank = 0;
    std::shared_ptr<kit::PTPSession> session;
    kit::Lane lane;
    kit::CameraRecord camera;
    Archive* vault = nullptr;
    // The vault's folder on this computer: a share vault's cache.
    QString folder;
    // The vault is touched after a wait only while it is still the open one.
    uint64_t generation = 0;
    bool onShare = false;
    std::shared_ptr<kit::VaultLibrary> library;
    QString name;
};

struct DownloadEngine::Plan {
    QList<std::pair<kit::Version, kit::ContentFile>> work;
    // The bytes of every version queued, also when the path choice skips the shot.
    uint64_t total = 0;
    std::map<kit::Version, QString> paths;
};

void DownloadEngine::stopForSpace(const QString& root, uint64_t size)
{
    m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::outOfSpace));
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
    m_model.editState(&ModelState::failures, &AppModel::failuresChanged,
                      [id, &failure](QHash<uint64_t, QString>& failures) {
                          const auto old = failures.constFind(id);
                          if (old != failures.cend() && *old == failure)
                              return false;
                          failures.insert(id, failure);
                          return true;
                      });
}

void DownloadEngine::clearCurrent()
{
    const ModelState& state = m_model.state();
    if (state.current && state.queue.contains(state.current->id)) {
        const uint64_t kept =
            state.current->received > state.currentBase ? state.current->received - state.currentBase : 0;
        const uint64_t id = state.current->id;
        m_model.editState(&ModelState::partial, &AppModel::partialChanged,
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

void DownloadEngine::finish(const kit::CameraItem& shot, Archive* vault)
{
    m_model.setCurrent(std::nullopt);
    resetBase();
    leaveQueue(shot, vault);
}

void DownloadEngine::leaveQueue(const kit::CameraItem& shot, Archive* vault)
{
    QPointer<AppModel> model(&m_model);
    const uint64_t id = shot.id;
    m_model.editState(&ModelState::queue, &AppModel::queueChanged,
                      [id](QHash<uint64_t, Versions>& queue) { return queue.remove(id) > 0; });
    m_model.editState(&ModelState::queueSource, nullptr,
                      [id](QHash<uint64_t, kit::QueueSource>& sources) { return sources.remove(id) > 0; });
    m_model.editState(&ModelState::queueOrder, &AppModel::queueOrderChanged,
                      [id](QList<uint64_t>& order) { return order.removeAll(id) > 0; });
    m_model.queueStore().dequeue({shot.key});
    m_model.editState(&ModelState::partial, &AppModel::partialChanged,
                      [id](QHash<uint64_t, uint64_t>& partial) { return partial.remove(id) > 0; });
    // A downloaded clip gets its thumbnail from its vault file at once, not at the maker's turn,
    // beside the next download: reading and encoding the clip's frame takes longer than the
    // camera's next request, which would otherwise wait for it.
    if (shot.isVideo() && m_model.state().synced.value(id).contains(kit::Version::video))
        kit::spawn(&makeClipThumbnail, model, m_model.vaultSession(), shot, vault);
    // The new vault files get their photo summaries, which the gallery's filters read.
    m_model.refreshIndex();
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
        m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::written));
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

QList<kit::AppDatabase::Upload> DownloadEngine::rowsBeingWritten() const
{
    QList<kit::AppDatabase::Upload> rows;
    for (const PendingRow& pending : m_rowsBeingWritten)
        if (pending.vault == m_model.vaultSession())
            rows.append(pending.row);
    return rows;
}

void DownloadEngine::finishBeforeQuit(std::chrono::milliseconds limit)
{
    if (m_rowsBeingWritten.empty())
        return;
    // Set once the limit passed, when the vault goes on to write its index back and give it up: a
    // row written after that would be lost or refused. Looked at under the index's lock, so every
    // row lands before the write-back or not at all; a file left without its row is found by
    // Check and Repair, as after a crash.
    auto tooLate = std::make_shared<std::atomic<bool>>(false);
    auto writeAll = [rows = m_rowsBeingWritten, tooLate] {
        for (const PendingRow& pending : rows) {
            const kit::AppDatabase::Upload& row = pending.row;
            if (const std::exception_ptr writeFailed = flushNameNow(pending.root, row.path).writeFailed) {
                kit::appLog(notRecordedLine(pending.name, row.version, reasonOf(writeFailed)));
                continue;
            }
            std::optional<QString> notRecorded;
            pending.library->database().sql().whileLocked([&] {
                if (!*tooLate)
                    notRecorded = recordNow(*pending.library, row);
            });
            if (notRecorded)
                kit::appLog(notRecordedLine(pending.name, row.version, *notRecorded));
        }
    };
    if (!kit::finishInline(std::move(writeAll), limit)) {
        *tooLate = true;
        kit::appLog(QStringLiteral("Recording the downloaded files took too long; quitting without the rest."));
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
    const std::optional<Run> run = startRun(std::move(shot), rank, std::move(session), lane);
    if (!run)
        co_return;
    const std::optional<Plan> plan = co_await makePlan(*run);
    if (!plan)
        co_return;
    if (run->onShare && !plan->work.isEmpty()) {
        const bool made = co_await makeShareCache(*run);
        if (!made)
            co_return;
    }
    startCurrent(*run, plan->total);
    for (qsizetype step = 0; step < plan->work.size(); ++step) {
        const auto& [version, file] = plan->work.at(step);
        const auto chosen = plan->paths.find(version);
        const std::optional<QString> path =
            chosen == plan->paths.end() ? std::nullopt : std::optional<QString>(chosen->second);
        const bool last = step + 1 == plan->work.size();
        const bool goesOn = co_await downloadVersion(*run, version, file, path, last);
        if (!goesOn)
            co_return;
    }
    finish(run->shot, run->vault);
}

std::optional<DownloadEngine::Run>
DownloadEngine::startRun(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session, kit::Lane lane) const
{
    Archive* const vault = m_model.vault();
    const std::optional<QString> folder = m_model.vaultFolderURL();
    const ModelState& state = m_model.state();
    const std::optional<kit::CameraRecord> camera =
        state.sessionCamera ? state.cameraList.record(*state.sessionCamera) : std::nullopt;
    if (!vault || !vault->isWritable() || !folder || !camera || camera->cameraKey() != shot.camera || !camera->folder)
        return std::nullopt;
    const QString name = shot.name();
    return Run {std::move(shot),
                rank,
                std::move(session),
                lane,
                *camera,
                vault,
                *folder,
                m_model.vaultSession(),
                vault->isOnShare(),
                vault->library(),
                name};
}

QCoro::Task<std::optional<DownloadEngine::Plan>> DownloadEngine::makePlan(Run run)
{
    QPointer<AppModel> model(&m_model);
    const ModelState& state = m_model.state();
    Plan plan {downloadOrder(run.shot, state.queue, state.synced), 0, {}};
    plan.total = orderTotal(plan.work);
    if (plan.work.isEmpty())
        co_return plan;
    // The index's writer holds its next row until the choice has read the index; the choice sees
    // the rows not yet written among the names taken.
    try {
        co_await m_pathChoice.lock();
    } catch (const kit::CancellationError&) {
        // The engine went meanwhile.
        co_return std::nullopt;
    }
    std::optional<PathChoice> chosen;
    try {
        chosen = co_await m_model.choosePaths(run.shot, run.camera, run.vault, run.folder);
    } catch (...) {
        // A choice that throws still lets the rows and the later choices go on; the lock goes
        // with the engine when the model has gone.
        if (model)
            m_pathChoice.unlock();
        throw;
    }
    if (!model)
        co_return std::nullopt;
    m_pathChoice.unlock();
    const PathChoice choice = std::move(*chosen);
    if (replaced(model, run.generation))
        co_return std::nullopt;
    switch (choice.kind) {
    case PathChoice::Kind::paths:
        plan.paths = choice.paths;
        co_return plan;
    case PathChoice::Kind::skip:
        plan.work.clear();
        co_return plan;
    case PathChoice::Kind::cannotChoose:
        m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::cannotWrite));
        break;
    case PathChoice::Kind::replaced:
        break;
    case PathChoice::Kind::unreachable:
        postVaultLost();
        break;
    case PathChoice::Kind::wait: {
        const uint64_t id = run.shot.id;
        m_model.editState(&ModelState::waitingForTime, nullptr, [id](ItemIDs& waiting) {
            waiting.insert(id);
            return true;
        });
        break;
    }
    }
    co_return std::nullopt;
}

QCoro::Task<bool> DownloadEngine::makeShareCache(Run run)
{
    QPointer<AppModel> model(&m_model);
    // The cache folder is this computer's own and may have been cleared since the share was
    // chosen: it is made again before a download lands in it, as a fetch into it does. A failure
    // here shows as the write's own.
    auto makeCache = [root = run.folder] { kit::VaultFiles::makeFolders(root); };
    co_await kit::offMain(std::move(makeCache));
    co_return !replaced(model, run.generation);
}

void DownloadEngine::startCurrent(const Run& run, uint64_t total)
{
    const uint64_t id = run.shot.id;
    m_model.setCurrent(ActiveDownload {id, run.name, m_model.state().partial.value(id, 0), total});
    m_model.editState(&ModelState::partial, &AppModel::partialChanged,
                      [id](QHash<uint64_t, uint64_t>& partial) { return partial.remove(id) > 0; });
    resetBase();
    m_model.setSamples({});
}

QCoro::Task<bool> DownloadEngine::downloadVersion(Run run, kit::Version version, kit::ContentFile file,
                                                  std::optional<QString> path, bool last)
{
    QPointer<AppModel> model(&m_model);
    if (!mayDownload(run)) {
        clearCurrent();
        resetBase();
        co_return false;
    }
    const bool room = co_await hasRoomFor(run, file.size);
    if (!room)
        co_return false;
    if (!path) {
        setFailure(run.shot.id, text(FailureText::badData));
        kit::appLog(QStringLiteral("Skipped ") + run.name + QStringLiteral(": the camera gave no valid path for it."));
        finish(run.shot, run.vault);
        co_return false;
    }
    // The last version's folder is flushed by the index's writer, right before its row, while the
    // next shot downloads.
    const kit::CameraDownload::NameFlush flush =
        last && !run.onShare ? kit::CameraDownload::NameFlush::byCaller : kit::CameraDownload::NameFlush::now;
    std::exception_ptr failure;
    try {
        co_await transfer(run, file, *path, flush);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!model)
        co_return false;
    if (failure) {
        co_await endOnFailure(run, file, *path, failure);
        co_return false;
    }
    if (replaced(model, run.generation)) {
        stopQuietly();
        co_return false;
    }
    m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::written));
    if (last && !run.onShare) {
        // The shot's last row is written by the index's writer while the next shot downloads:
        // the shot stays queued, out of the chooser's reach, until its row is in the index.
        const uint64_t id = run.shot.id;
        m_model.editState(&ModelState::recording, nullptr, [id](ItemIDs& recording) {
            recording.insert(id);
            return true;
        });
        m_model.setCurrent(std::nullopt);
        resetBase();
        m_rowsBeingWritten.push_back({run.generation, run.library, run.folder, run.name,
                                      kit::AppDatabase::Upload {*path, file.size, run.shot.key, version}});
        m_indexWriter.add(&DownloadEngine::recordLast, this, model, run, version, file.size, *path);
        co_return false;
    }
    const bool recorded = run.onShare ? co_await recordUpload(run, version, file.size, *path)
                                      : co_await recordInFolder(run, version, file.size, *path);
    if (!recorded)
        co_return false;
    countBackedUp(run, version, file.size, *path);
    m_model.setCurrentBase(m_model.state().currentBase + file.size);
    co_return true;
}

bool DownloadEngine::mayDownload(const Run& run) const
{
    const ModelState& state = m_model.state();
    return !state.paused && state.queue.contains(run.shot.id) && stillWritable(m_model, run.generation)
        && !writingStopped(m_model);
}

std::optional<int64_t> DownloadEngine::roomFromLastMeasure(const Run& run, uint64_t size) const
{
    if (!m_roomSeen || m_roomSeen->vault != run.generation || m_roomSeen->root != run.folder
        || kit::Clock::current().now() - m_roomSeen->at >= roomTrusted)
        return std::nullopt;
    const int64_t left = m_roomSeen->free - int64_t(std::min<uint64_t>(size, uint64_t(m_roomSeen->free)));
    if (!kit::VaultSpace::isEnough(left, roomSlack))
        return std::nullopt;
    return left;
}

QCoro::Task<bool> DownloadEngine::hasRoomFor(Run run, uint64_t size)
{
    if (const std::optional<int64_t> left = roomFromLastMeasure(run, size)) {
        m_roomSeen->free = *left;
        co_return true;
    }
    m_roomSeen.reset();
    QPointer<AppModel> model(&m_model);
    auto measure = [root = run.folder] { return kit::VaultSpace::available(root); };
    const std::optional<int64_t> free = co_await kit::offMain(std::move(measure));
    if (replaced(model, run.generation)) {
        if (model)
            stopQuietly();
        co_return false;
    }
    if (kit::VaultSpace::isEnough(free, size)) {
        if (free)
            m_roomSeen = RoomSeen {run.generation, run.folder, *free - int64_t(size), kit::Clock::current().now()};
        co_return true;
    }
    kit::appLog(QStringLiteral("Not enough space in the vault for ") + run.name + QStringLiteral(": ")
                + QString::number(size) + QStringLiteral(" bytes and the margin, ") + QString::number(*free)
                + QStringLiteral(" free."));
    clearCurrent();
    stopForSpace(run.folder, size);
    resetBase();
    co_return false;
}

QCoro::Task<> DownloadEngine::transfer(Run run, kit::ContentFile file, QString path,
                                       kit::CameraDownload::NameFlush flush)
{
    QPointer<AppModel> model(&m_model);
    const uint64_t id = run.shot.id;
    const uint64_t base = m_model.state().currentBase;
    // The camera's work beside the file's flush; it ends before the download does, so the next
    // piece finds the channel free.
    kit::TaskGroup beside;
    kit::CameraDownload::Progress progress = [model, id, base, size = file.size, group = &beside,
                                              cameraID = run.camera.identifier, rank = run.rank, session = run.session,
                                              lane = run.lane](uint64_t bytes) {
        postProgress(model, id, base + bytes);
        if (bytes == size)
            group->add(thumbnailBesideFlush, model, cameraID, rank, id, session, lane);
    };
    kit::CameraDownload::ShouldYield shouldYield = [model, generation = run.generation,
                                                    cameraID = run.camera.identifier, rank = run.rank, id,
                                                    session = run.session, lane = run.lane] {
        return betweenChunks(model, generation, cameraID, rank, id, session, lane);
    };
    kit::CameraDownload::Log log = [](const QString& line) { kit::appLog(line); };
    std::optional<QString> target = std::move(path);
    std::optional<kit::Lane> line = run.lane;
    kit::CancellationToken uncancelled;
    std::exception_ptr failure;
    try {
        co_await kit::CameraDownload::download(*run.session, file, run.folder, std::move(target), chunkSize,
                                               std::move(line), std::move(progress), std::move(shouldYield),
                                               std::move(log), std::move(uncancelled), flush);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await beside.join();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> DownloadEngine::endOnFailure(Run run, kit::ContentFile file, QString path, std::exception_ptr failure)
{
    QPointer<AppModel> model(&m_model);
    const VersionFailure kind = classify(failure);
    switch (kind) {
    case VersionFailure::yielded:
        if (stillWritable(m_model, run.generation) && !writingStopped(m_model))
            kit::appLog(run.name + QStringLiteral(" waits for more urgent work."));
        else
            kit::appLog(run.name + QStringLiteral(" stops: the vault can no longer be written."));
        clearCurrent();
        resetBase();
        co_return;
    case VersionFailure::channelStopped:
        // Taken off the queue: its partial file is emptied before the current one ends.
        if (!m_model.state().queue.contains(run.shot.id)) {
            auto reset = [path, root = run.folder] { kit::PartialFile::reset(path, root); };
            co_await kit::offMain(std::move(reset));
        }
        if (model) {
            clearCurrent();
            resetBase();
        }
        throw kit::ChannelStopped();
    case VersionFailure::unknown:
        std::rethrow_exception(failure);
    case VersionFailure::writeFailed:
    case VersionFailure::skipped:
    case VersionFailure::failed:
        break;
    }
    const bool there = co_await vaultStillThere(run, true);
    if (!there)
        co_return;
    switch (kind) {
    case VersionFailure::writeFailed:
        stopOnWriteFailure(run, file.size, failure);
        co_return;
    case VersionFailure::skipped:
        recordSkip(run, failure);
        // The shot ends without this version.
        finish(run.shot, run.vault);
        co_return;
    case VersionFailure::failed:
    // Ended by the switch above.
    case VersionFailure::yielded:
    case VersionFailure::channelStopped:
    case VersionFailure::unknown:
        resetBase();
        std::rethrow_exception(failure);
    }
}

QCoro::Task<bool> DownloadEngine::vaultStillThere(Run run, bool current)
{
    QPointer<AppModel> model(&m_model);
    const auto stopCurrent = [this, current] {
        if (current)
            stopQuietly();
    };
    if (replaced(model, run.generation)) {
        if (model)
            stopCurrent();
        co_return false;
    }
    if (run.onShare)
        co_return true;
    auto isVault = [root = run.folder] { return kit::Vault::isVault(root); };
    const bool stillVault = co_await kit::offMain(std::move(isVault));
    if (replaced(model, run.generation)) {
        if (model)
            stopCurrent();
        co_return false;
    }
    if (stillVault)
        co_return true;
    postVaultLost();
    stopCurrent();
    co_return false;
}

void DownloadEngine::stopOnWriteFailure(const Run& run, uint64_t size, std::exception_ptr failure)
{
    clearCurrent();
    stopWriting(run, size, failure);
    resetBase();
}

void DownloadEngine::stopWriting(const Run& run, uint64_t size, std::exception_ptr failure)
{
    // Only called for a write failure: the rethrow reads it back as its own type.
    try {
        std::rethrow_exception(failure);
    } catch (const kit::DownloadWriteFailed& error) {
        kit::appLog(QStringLiteral("Cannot write ") + run.name + QStringLiteral(" to the vault: ") + error.reason());
        // The volume is measured again before the next download.
        m_roomSeen.reset();
        if (error.outOfSpace)
            stopForSpace(run.folder, size);
        else
            m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::cannotWrite));
    }
}

void DownloadEngine::recordSkip(const Run& run, std::exception_ptr failure)
{
    // Only called for a skip: the rethrow reads it back as its own type.
    try {
        std::rethrow_exception(failure);
    } catch (const kit::DownloadSkip& error) {
        setFailure(run.shot.id, text(failureOf(error)));
        kit::appLog(QStringLiteral("Skipped ") + run.name + QStringLiteral(": ") + error.message());
    }
}

QCoro::Task<bool> DownloadEngine::recordUpload(Run run, kit::Version version, uint64_t size, QString path)
{
    QPointer<AppModel> model(&m_model);
    // A download that only the cache holds counts once its upload row is written: a failed insert
    // is tried once more, and failing again the shot stays queued, so the next try finds the file
    // complete and records it then.
    const QList<kit::AppDatabase::Upload> rows {{path, size, run.shot.key, version}};
    std::optional<QString> notRecorded;
    for (int attempt = 0; attempt < 2; ++attempt) {
        notRecorded.reset();
        try {
            co_await m_model.queueStore().addUploads(rows);
        } catch (const std::exception& error) {
            notRecorded = errorText(error);
        }
        if (replaced(model, run.generation)) {
            if (model)
                stopQuietly();
            co_return false;
        }
        if (!notRecorded)
            co_return true;
    }
    kit::appLog(notRecordedLine(run.name, version, *notRecorded));
    clearCurrent();
    m_model.runner().postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::cannotWrite));
    resetBase();
    co_return false;
}

QCoro::Task<bool> DownloadEngine::recordInFolder(Run run, kit::Version version, uint64_t size, QString path)
{
    QPointer<AppModel> model(&m_model);
    // The rows reach the index in the order their files were written: after the last rows of the
    // shots before.
    if (m_indexWriter.running() + m_indexWriter.waiting() > 0) {
        co_await m_indexWriter.join();
        if (replaced(model, run.generation)) {
            if (model)
                stopQuietly();
            co_return false;
        }
    }
    // A named row: GCC 12 destroys a braced temporary passed to a coroutine twice.
    const kit::AppDatabase::Upload row {path, size, run.shot.key, version};
    const std::optional<QString> notRecorded = co_await recordInIndex(run.library, row);
    if (replaced(model, run.generation)) {
        if (model)
            stopQuietly();
        co_return false;
    }
    if (!notRecorded)
        co_return true;
    setFailure(run.shot.id, text(FailureText::notRecorded));
    kit::appLog(notRecordedLine(run.name, version, *notRecorded));
    finish(run.shot, run.vault);
    co_return false;
}

QCoro::Task<> DownloadEngine::recordLast(QPointer<AppModel> model, Run run, kit::Version version, uint64_t size,
                                         QString path)
{
    const kit::AppDatabase::Upload written {path, size, run.shot.key, version};
    const std::exception_ptr writeFailed = (co_await flushFinalName(run.folder, path)).writeFailed;
    if (!model)
        co_return;
    std::optional<QString> notRecorded;
    if (!writeFailed) {
        // A path choice reading the index goes first; it counts this row among the names taken.
        if (m_pathChoice.isLocked()) {
            try {
                co_await m_pathChoice.lock();
            } catch (const kit::CancellationError&) {
                // The engine went meanwhile.
                co_return;
            }
            if (!model)
                co_return;
            m_pathChoice.unlock();
        }
        notRecorded = co_await recordInIndex(run.library, written);
        if (!model)
            co_return;
    }
    std::erase_if(m_rowsBeingWritten, [&written, generation = run.generation](const PendingRow& pending) {
        return pending.vault == generation && pending.row == written;
    });
    const uint64_t id = run.shot.id;
    m_model.editState(&ModelState::recording, nullptr, [id](ItemIDs& recording) { return recording.remove(id); });
    // A vault switched meanwhile leaves the shot queued, as an end during its download would.
    if (replaced(model, run.generation))
        co_return;
    if (writeFailed) {
        // The file's name may not survive a crash: the shot stays queued, as after any failed write.
        // The download running now is the next shot's: it stops at its next chunk, once it sees
        // the writing stopped, with its partial bytes kept.
        const bool there = co_await vaultStillThere(run, false);
        if (there)
            stopWriting(run, size, writeFailed);
        co_return;
    }
    if (notRecorded) {
        setFailure(id, text(FailureText::notRecorded));
        kit::appLog(notRecordedLine(run.name, version, *notRecorded));
    } else {
        countBackedUp(run, version, size, path);
    }
    leaveQueue(run.shot, run.vault);
}

void DownloadEngine::countBackedUp(const Run& run, kit::Version version, uint64_t size, const QString& path)
{
    const uint64_t id = run.shot.id;
    m_model.cloudSync().post(QString::fromUtf8(machine::CloudWords::Inputs::poke));
    m_model.setBatchDone(m_model.state().batchDone + size);
    m_model.editState(&ModelState::synced, &AppModel::syncedChanged,
                      [id, version](QHash<uint64_t, Versions>& synced) { return synced[id].insert(version).second; });
    if (run.onShare) {
        m_model.editState(&ModelState::waiting, &AppModel::waitingChanged,
                          [id, version, path](QHash<uint64_t, std::map<kit::Version, QString>>& waiting) {
                              waiting[id].insert_or_assign(version, path);
                              return true;
                          });
    }
    if (m_model.state().filter.sync != GalleryFilter::Sync::all)
        m_model.rebuildListings();
}

void DownloadEngine::postVaultLost()
{
    m_model.vault()->post(QString::fromUtf8(machine::VaultWords::Inputs::lost));
    kit::appLog(QStringLiteral("The vault is not reachable; downloads paused."));
}

void DownloadEngine::stopQuietly()
{
    clearCurrent();
    resetBase();
}

} // namespace app
