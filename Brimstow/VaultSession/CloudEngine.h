#pragma once

#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Remote/UploadFailures.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include "CameraMachine/Models/CloudAction.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {
class VaultLibrary;
}

namespace app {

// The upload engine of a vault on a share: it performs the cloud machine's actions (upload
// rounds from this computer's cache into the share, cache trims), fetches share files into the
// cache, and keeps the cache's files away from the rounds while the model's file work holds them.
// One per process; it outlives vault switches and works on whatever session the model has now.
// Main thread only.
class CloudEngine final : public QObject, public CloudSync {
    Q_OBJECT

public:
    // How often the progress watcher asks the synchronisation library, and how often a wait for
    // idle looks again.
    static constexpr std::chrono::milliseconds progressPoll {500};
    static constexpr std::chrono::milliseconds idlePoll {200};
    // How many uploads a round settles at once, as many copies as the synchronisation library's
    // own tool runs at once: one copy at a time leaves the share's connection idle between
    // requests.
    static constexpr int uploadsInFlight = 4;

    CloudEngine();
    ~CloudEngine() override;

    // The cache folder of a vault on a share: the caches folder, "Cloud/" and the name of the
    // vault's working copy.
    static QString cacheFolder(const kit::RemoteConfig& config);

    // CloudSync
    void install(Hooks hooks) override;
    bool post(const QString& word) override;
    void clearSkipped() override { m_skipped.clear(); }
    void retry(const QSet<QString>& keys) override;
    int64_t pendingUploads() const override { return m_pendingUploads; }
    QStringList downloading() const override { return m_downloading; }
    QHash<QString, double> progress() const override { return m_progress; }
    std::optional<Transfer> transfer() const override { return m_transfer; }
    void setOnProgress(std::function<void()> changed) override { m_onProgress = std::move(changed); }
    QCoro::Task<std::optional<QString>> fetch(QString path, uint64_t size, bool anySize,
                                              kit::CancellationToken token) override;
    QCoro::Task<Hold> waitUntilIdle(QSet<QString> paths) override;
    void release(const Hold& hold) override;

    MachineRun<machine::CloudAction>& run() { return *m_run; }
    int64_t generation() const { return m_generation; }
    const QSet<QString>& skipped() const { return m_skipped; }
    const kit::UploadFailures& failed() const { return m_failed; }
    const QHash<QString, int64_t>& holds() const { return m_holds; }
    // The upper-cased paths of the uploads being settled.
    QList<QString> active() const { return m_active.values(); }
    bool isTrimming() const { return m_trimming != nullptr; }
    bool isWatching() const { return m_watching; }

    // Reads the synchronisation library's "core/stats"; none on a failed call or a malformed
    // reply. Replaceable for tests.
    using ProgressReader = std::function<QCoro::Task<std::optional<QHash<QString, double>>>()>;
    void setProgressReader(ProgressReader reader) { m_readProgress = std::move(reader); }
    static QCoro::Task<std::optional<QHash<QString, double>>> readTransferProgress();

private:
    void react(machine::CloudAction action);
    void restart();
    void startRound();
    void startTrim();
    void lost();

    void setTransfer(std::optional<Transfer> value);
    void setDownloading(QStringList value);
    void setPendingUploads(int64_t value);
    void setFailed(kit::UploadFailures value);
    void changed() const;
    void ensureWatching();
    void postInput(const char* word);
    // Logs the line and ends the round as failed.
    void failRound(const QString& line);

    // What a round works with, gathered on the main thread when it starts.
    struct RoundPlace;
    static QCoro::Task<> round(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token);
    static QCoro::Task<> roundBody(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                   std::shared_ptr<RoundPlace> place);
    // Reads the rows and publishes the count of those without a recorded failure; none (the count
    // kept) when the table cannot be read.
    static QCoro::Task<std::optional<QList<kit::AppDatabase::Upload>>> recount(QPointer<CloudEngine> self);
    // One upload of a pass: its cached file checked, its decision, and what the decision asks.
    struct Pass;
    static QCoro::Task<> settle(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                std::shared_ptr<RoundPlace> place, std::shared_ptr<Pass> pass,
                                kit::AppDatabase::Upload row, qsizetype index, qsizetype total);
    // The same, its error kept for the pass, which it tells of its end.
    static QCoro::Task<> settleOne(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                   std::shared_ptr<RoundPlace> place, std::shared_ptr<Pass> pass,
                                   kit::AppDatabase::Upload row, qsizetype index, qsizetype total);
    static QCoro::Task<> recordUpload(QPointer<CloudEngine> self, std::shared_ptr<RoundPlace> place,
                                      kit::AppDatabase::Upload upload);

    struct Fetch;
    static QCoro::Task<std::optional<QString>> fetchWorker(std::shared_ptr<kit::RemoteStore> store, QString cache,
                                                           QString path, uint64_t size, bool anySize,
                                                           std::shared_ptr<kit::AppDatabase> appDatabase,
                                                           kit::CancellationToken token);
    // A fetch's transfer and copy into the cache end when the engine goes or its last waiter is
    // cancelled.
    static QCoro::Task<> runFetch(QPointer<CloudEngine> self, std::shared_ptr<Fetch> fetch, QString key,
                                  std::shared_ptr<kit::RemoteStore> store, QString cache, QString path, uint64_t size,
                                  bool anySize, kit::CancellationToken token);
    static QCoro::Task<> trimTask(QPointer<CloudEngine> self, std::shared_ptr<kit::CancellationSource> stop);
    static QCoro::Task<> watch(QPointer<CloudEngine> self);

    Hooks m_hooks;
    std::optional<Transfer> m_transfer;
    int64_t m_pendingUploads = 0;
    QStringList m_downloading;
    QHash<QString, double> m_progress;
    bool m_watching = false;
    std::function<void()> m_onProgress;
    ProgressReader m_readProgress;
    std::unique_ptr<MachineRun<machine::CloudAction>> m_run;
    int64_t m_generation = 0;
    std::unique_ptr<kit::CancellationSource> m_roundCancel;
    QSet<QString> m_skipped;
    kit::UploadFailures m_failed;
    // The working copy of the vault session whose share was last swept of stale temporaries.
    std::weak_ptr<kit::VaultLibrary> m_swept;
    // The fetches under way by cache folder and path; a fetch whose waiters were all cancelled
    // is no longer here, so that a new caller starts afresh.
    QHash<QString, std::shared_ptr<Fetch>> m_fetching;
    std::shared_ptr<kit::CancellationSource> m_trimming;
    QHash<QUuid, QString> m_active;
    QHash<QString, int64_t> m_holds;
    // Cancelled when the engine goes, so that its waits end with it.
    kit::CancellationSource m_alive;
};

} // namespace app
