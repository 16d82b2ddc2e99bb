/*
 * Carries out the actions of the cloud state machine and publishes the resulting state to the
 * hooks and the progress callback. Actions arrive through react; work that takes time runs in
 * spawned coroutines, and a finished trim, a release or a retry goes back to the machine as an
 * input word. The fields belong to the main thread, so blocking work goes to kit::offMain with its
 * own copies of what it needs. Coroutines hold the engine by QPointer and look at it again after a
 * wait, because it may be gone by then. The session and database come from the hooks given to
 * install, and a missing one is tolerated.
 */
#include "Brimstow/VaultSession/CloudEngine.h"

#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudCache.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Remote/Rclone.h"

#include "CameraMachine/Models/CloudModel.h"
#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/VaultWords.h"

namespace app {

namespace {

using machine::CloudAction;
using Words = machine::CloudWords;

// The keys of the shots with a recorded failure.
QSet<QString> failedKeys(const kit::UploadFailures& failed)
{
    QSet<QString> keys;
    for (const QString& key : failed.paths())
        keys.insert(key);
    return keys;
}

} // namespace

CloudEngine::CloudEngine() : m_readProgress(&CloudEngine::readTransferProgress)
{
    Q_ASSERT(kit::isMainThread());
    m_run = std::make_unique<MachineRun<CloudAction>>(machine::CloudModel::machine(), QStringLiteral("Cloud sync"));
    m_run->unlogged.insert(Words::Domains::upload);
    m_run->unlogged.insert(Words::Domains::trim);
    QPointer<CloudEngine> self(this);
    m_run->react = [self](const std::vector<CloudAction>& actions, machine::MachineState, machine::MachineState) {
        // The pointer is tested before each action, not once for the list, because carrying out
        // one action may end the engine.
        for (const CloudAction action : actions)
            if (self)
                self->react(action);
    };
}

CloudEngine::~CloudEngine()
{
    // Spawned coroutines can outlive the engine, so their waits, the round and the trim are told
    // to stop here. A trim already off the main thread works on its own copies and shares the
    // database, so it can finish its current file without the engine.
    m_alive.cancel();
    m_run->stop();
    if (m_roundCancel)
        m_roundCancel->cancel();
    if (m_trimming)
        m_trimming->cancel();
}

QString CloudEngine::cacheFolder(const kit::RemoteConfig& config)
{
    return kit::AppPaths::caches() + QStringLiteral("/Cloud/") + kit::cloudCopyName(config);
}

void CloudEngine::install(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

bool CloudEngine::post(const QString& word)
{
    return m_run->post(word.toStdString());
}

void CloudEngine::postInput(const char* word)
{
    m_run->post(word);
}

void CloudEngine::react(CloudAction action)
{
    switch (action) {
    case CloudAction::restart:
        restart();
        break;
    case CloudAction::round:
        startRound();
        break;
    case CloudAction::trim:
        startTrim();
        break;
    case CloudAction::stopTrim:
        // This only asks the trim to stop. m_trimming stays set until trimTask has wound down, and
        // it is trimTask that posts trimDone.
        if (m_trimming)
            m_trimming->cancel();
        break;
    case CloudAction::lost:
        lost();
        break;
    }
}

void CloudEngine::restart()
{
    // The generation rises before the cancel, so a round that wakes because of it already finds
    // its own number outdated. What belonged to the earlier run is then dropped: the transfer
    // shown, the skipped keys and the recorded failures.
    ++m_generation;
    if (m_roundCancel)
        m_roundCancel->cancel();
    setTransfer(std::nullopt);
    m_skipped.clear();
    setFailed(kit::UploadFailures());
}

void CloudEngine::startRound()
{
    // An earlier round is replaced, not cancelled: the machine starts a round only after the last
    // one posted its end, and a cancelled one sees the new generation.
    m_roundCancel = std::make_unique<kit::CancellationSource>();
    kit::spawn(&CloudEngine::round, QPointer<CloudEngine>(this), m_generation, m_roundCancel->token());
}

void CloudEngine::lost()
{
    if (Archive* session = m_hooks.vault ? m_hooks.vault() : nullptr)
        session->post(QString::fromUtf8(machine::VaultWords::Inputs::lost));
}

void CloudEngine::changed() const
{
    if (m_onProgress)
        m_onProgress();
}

void CloudEngine::setTransfer(std::optional<Transfer> value)
{
    // The comparison has to come before the move. The new value is stored before changed() so that
    // a listener calling transfer() reads it, and the watcher is considered even when nothing
    // differs.
    const bool differs = value != m_transfer;
    m_transfer = std::move(value);
    if (differs)
        changed();
    ensureWatching();
}

void CloudEngine::setDownloading(QStringList value)
{
    const bool differs = value != m_downloading;
    m_downloading = std::move(value);
    if (differs)
        changed();
    ensureWatching();
}

void CloudEngine::setPendingUploads(int64_t value)
{
    if (value == m_pendingUploads)
        return;
    m_pendingUploads = value;
    changed();
}

void CloudEngine::setFailed(kit::UploadFailures value)
{
    // Failures are reported through their own hook rather than the progress callback, and only on
    // a real change, so setting an equal value is silent.
    if (value == m_failed)
        return;
    m_failed = std::move(value);
    if (m_hooks.onFailures)
        m_hooks.onFailures(failedKeys(m_failed));
}

void CloudEngine::retry(const QSet<QString>& keys)
{
    // Works on a copy because setFailed compares the new value with m_failed: clearing the keys in
    // place would make the two equal, and onFailures would not be called.
    kit::UploadFailures copy = m_failed;
    if (!copy.clear(keys))
        return;
    setFailed(std::move(copy));
    // The engine is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures live in the lambda object, which may be gone after the first wait. The
    // recount comes before the poke, so the published count already includes the retried uploads
    // when the machine reacts.
    auto recounting = [](QPointer<CloudEngine> self) -> QCoro::Task<> {
        co_await recount(self);
        if (self)
            self->postInput(Words::Inputs::poke);
    };
    kit::spawn(std::move(recounting), QPointer<CloudEngine>(this));
}

QCoro::Task<std::optional<QList<kit::AppDatabase::Upload>>> CloudEngine::recount(QPointer<CloudEngine> self)
{
    std::shared_ptr<kit::AppDatabase> database = self ? self->m_hooks.appDatabase : nullptr;
    // No database means nothing can be waiting: the count becomes 0 and the answer is an empty
    // list. That differs from none, which stands for a failed read or an engine that has gone.
    if (!database) {
        if (self)
            self->setPendingUploads(0);
        co_return QList<kit::AppDatabase::Upload>();
    }
    // Holds the database by shared pointer, so it stays alive during the read even if the hooks
    // are replaced meanwhile.
    auto reading = [database]() -> std::optional<QList<kit::AppDatabase::Upload>> {
        try {
            return database->pendingUploads();
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot read the uploads waiting on this computer: ") + kit::errorText(error));
            return std::nullopt;
        }
    };
    std::optional<QList<kit::AppDatabase::Upload>> rows = co_await kit::offMain(std::move(reading));
    if (!self || !rows)
        co_return std::nullopt;
    QList<kit::AppDatabase::Upload> remaining = self->m_failed.remaining(*rows);
    self->setPendingUploads(remaining.size());
    co_return remaining;
}

QCoro::Task<CloudSync::Hold> CloudEngine::waitUntilIdle(QSet<QString> paths)
{
    Hold hold;
    // Keys are upper-cased to match m_active, so paths that differ only in case count as one:
    // "a.jpg" and "A.JPG" give a single key and raise its count once.
    for (const QString& path : paths)
        hold.keys.insert(path.toUpper());
    // The holds are counted before the first wait, so they cover the waiting time as well. Each
    // returned Hold must go to release once, or its keys stay held.
    for (const QString& key : hold.keys)
        ++m_holds[key];
    QPointer<CloudEngine> self(this);
    const kit::CancellationToken ending = m_alive.token();
    for (;;) {
        if (!self)
            co_return hold;
        bool busy = false;
        for (const QString& uploading : std::as_const(m_active))
            busy = busy || hold.keys.contains(uploading);
        if (!busy)
            co_return hold;
        try {
            co_await kit::sleepFor(idlePoll, ending);
        } catch (const kit::CancellationError&) {
            // The engine ends: the loop finds it gone and hands the hold back.
        }
    }
}

void CloudEngine::release(const Hold& hold)
{
    for (const QString& key : hold.keys) {
        const auto found = m_holds.find(key);
        if (found == m_holds.end())
            continue;
        // Holds on the same path add up: after two waits for "A.JPG" the count is 2, the first
        // release leaves 1 and the second removes the entry. m_holds therefore lists only paths
        // that are still held.
        if (--found.value() <= 0)
            m_holds.erase(found);
    }
    postInput(Words::Inputs::poke);
}

void CloudEngine::startTrim()
{
    Archive* session = m_hooks.vault ? m_hooks.vault() : nullptr;
    const auto* cloud = session ? std::get_if<kit::AppDatabase::Cloud>(&session->place()) : nullptr;
    if (!m_hooks.appDatabase || !cloud) {
        // With no database or no vault on a share there is nothing to trim, yet the end is still
        // posted, so the machine gets its trimDone on this path too.
        postInput(Words::Inputs::trimDone);
        return;
    }
    m_trimming = std::make_shared<kit::CancellationSource>();
    kit::spawn(&CloudEngine::trimTask, QPointer<CloudEngine>(this), m_trimming);
}

QCoro::Task<> CloudEngine::trimTask(QPointer<CloudEngine> self, std::shared_ptr<kit::CancellationSource> stop)
{
    if (!self)
        co_return;
    // The session is looked up again, since it may have changed since startTrim. `cloud` points
    // into it, so the limit and the folder are copied out before the first co_await, after which
    // the pointer may no longer be valid.
    Archive* session = self->m_hooks.vault ? self->m_hooks.vault() : nullptr;
    const auto* cloud = session ? std::get_if<kit::AppDatabase::Cloud>(&session->place()) : nullptr;
    if (cloud) {
        const uint64_t limit = cloud->cacheLimit;
        const QString cache = cacheFolder(cloud->config);
        std::shared_ptr<kit::AppDatabase> database = self->m_hooks.appDatabase;
        QSet<QString> keep;
        if (self->m_hooks.keep)
            keep = co_await self->m_hooks.keep();
        // Collecting the paths to keep is a wait, so both the engine and the cancellation are
        // checked again before any file is touched.
        if (self && !stop->isCancelled()) {
            auto trimming = [cache, limit, keep, database, token = stop->token()] {
                return CloudCache::trim(cache, limit, keep, *database, token);
            };
            const QStringList deleted = co_await kit::offMain(std::move(trimming));
            if (self && !deleted.isEmpty() && self->m_hooks.onTrimmed)
                self->m_hooks.onTrimmed(deleted);
        }
    }
    if (!self)
        co_return;
    // Clears the field only if it still refers to this trim, so that a newer trim's cancellation
    // source is not dropped.
    if (self->m_trimming == stop)
        self->m_trimming.reset();
    self->postInput(Words::Inputs::trimDone);
}

void CloudEngine::ensureWatching()
{
    // At most one watcher runs: the flag is set before the coroutine is spawned, so a further
    // setTransfer or setDownloading finds it set and starts no second one.
    if (m_watching || (!m_transfer && m_downloading.isEmpty()))
        return;
    m_watching = true;
    kit::spawn(&CloudEngine::watch, QPointer<CloudEngine>(this));
}

QCoro::Task<> CloudEngine::watch(QPointer<CloudEngine> self)
{
    if (!self)
        co_return;
    const kit::CancellationToken ending = self->m_alive.token();
    while (self && (self->m_transfer || !self->m_downloading.isEmpty())) {
        // The reader is copied to a local because its coroutine may still be running when the
        // engine, and with it m_readProgress, is gone.
        ProgressReader read = self->m_readProgress;
        const std::optional<QHash<QString, double>> fractions = co_await read();
        if (!self)
            co_return;
        // A failed read gives none and keeps the last fractions, while an empty hash is a real
        // answer and replaces them. Listeners hear only of a difference, not of each poll.
        if (fractions && *fractions != self->m_progress) {
            self->m_progress = *fractions;
            self->changed();
        }
        try {
            co_await kit::sleepFor(progressPoll, ending);
        } catch (const kit::CancellationError&) {
            // The engine ends: the loop finds it gone.
        }
    }
    if (!self)
        co_return;
    // Once nothing moves any more, the last fractions would be stale, so they are cleared and
    // listeners are told.
    if (!self->m_progress.isEmpty()) {
        self->m_progress.clear();
        self->changed();
    }
    self->m_watching = false;
}

QCoro::Task<std::optional<QHash<QString, double>>> CloudEngine::readTransferProgress()
{
    try {
        // The call gets an empty JSON object as its parameters, since a default-constructed JSON
        // value would be null.
        nlohmann::json none = nlohmann::json::object();
        const nlohmann::json stats = co_await kit::Rclone::call(QStringLiteral("core/stats"), std::move(none));
        co_return CloudCache::transferFractions(stats);
    } catch (const std::exception&) {
        // Read every poll while files move: a failed read leaves the progress as it was, and the
        // transfer's own end reports its failure.
        co_return std::nullopt;
    }
}

} // namespace app
