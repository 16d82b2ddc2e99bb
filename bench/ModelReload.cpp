// The application model's reload of a 100,000-shot library, in interleaved rounds beside the
// floor: reload_floor, the same three statements through SQLite's C interface into plain structs
// converted as the model converts them, with and without the ORDER BY. Per round: (a) the reads of
// a reload (the index's three reads, without freeing what they read, which is timed apart), (b) a
// filter change alone from the default filter to one lens (both listings and the facets, one pass
// over the shots), the same change right after new photo information (which makes the table of
// filter fields again on the main thread), and the statistics of the whole library, which a change
// of the photo information recomputes, (c) the main thread's share of a reload (its processor
// time during the reload: the snapshot, the check and the publication), (d) the whole reload.
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Transfers/Transfers.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Platform/FakeFileManager.h"
#include "BrimstowKit/Platform/FakeSystemEvents.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int shotCount = 100'000;
constexpr int rounds = 3;

struct Vault : app::Archive {
    std::shared_ptr<kit::VaultLibrary> copy;
    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return false; }
    bool isWritable() const override { return true; }
    bool isOnShare() const override { return false; }
    kit::AppDatabase::Place at = kit::AppDatabase::Folder {};
    const kit::AppDatabase::Place& place() const override { return at; }
    std::shared_ptr<kit::RemoteStore> remoteStore() const override { return nullptr; }
    bool reachable() const override { return true; }
    bool finding() const override { return false; }
    bool missed() const override { return false; }
    bool needsPassword() const override { return false; }
    QString locationText() const override { return {}; }
    std::optional<QString> url() const override { return std::nullopt; }
    std::optional<QString> cacheFolder() const override { return std::nullopt; }
    bool post(const QString&) override { return true; }
    void install(Hooks) override {}
    Health health() const override { return Health::consistent; }
    void wake() override {}
    void setWaitOnLeave(bool) override {}
};

struct Cloud : app::CloudSync {
    void install(Hooks) override {}
    bool post(const QString&) override { return true; }
    void clearSkipped() override {}
    QStringList downloading() const override { return {}; }
    QHash<QString, double> progress() const override { return {}; }
    std::optional<Transfer> transfer() const override { return std::nullopt; }
    void setOnProgress(std::function<void()>) override {}
};

struct Permissions : app::Permissions {
    void install(std::function<void()>, std::function<void()>) override {}
    void refresh(bool) override {}
    bool post(const QString&) override { return true; }
    void recheck() override {}
    Status bluetooth() const override { return Status::notAsked; }
    Status localNetwork() const override { return Status::notAsked; }
    Status notifications() const override { return Status::notAsked; }
};

struct Notifier : app::Notifier {
    void add(app::NotificationRequest) override {}
    void withdraw(const QString&) override {}
    void install(app::NotificationAnswerHandler) override {}
};

struct Runtime : app::CameraRuntime {
    void setModel(app::AppModel*) override {}
    void start() override {}
    void watcherReport(const QUuid&, const kit::AdvertisementState&) override {}
    void createGlobal() override {}
    bool postGlobal(const QString&) override { return true; }
    void broadcast(const QString&) override {}
    std::optional<QString> globalNode(const QString&) const override { return std::nullopt; }
    void stopCurrentWork() override {}
    void queueChanged(const QUuid&) override {}
    QList<QUuid> trackedCameras() const override { return {}; }
    std::optional<QString> nodeID(const QUuid&, const QString&) const override { return std::nullopt; }
    std::optional<QString> failure(const QUuid&) const override { return std::nullopt; }
    void post(const QUuid&, const QString&) override {}
    void track(const QUuid&) override {}
    void remove(const QUuid&) override {}
    bool inSession() const override { return false; }
    void setOnStatesChanged(std::function<void()>) override {}
};

// The file work, which a reload does not reach.
struct Transfers : app::Transfers {
    int enqueue(const QSet<uint64_t>&, kit::SyncFormat, kit::QueueSource) override { return 0; }
    void dequeue(const QSet<uint64_t>&, bool, bool) override {}
    QCoro::Task<> removeLocalFiles(QList<kit::CameraItem>, bool, bool) override { co_return; }
    QCoro::Task<> deleteFromLibrary(QList<kit::CameraItem>) override { co_return; }
    QCoro::Task<> deletePermanentlyAfterIdle(QList<kit::FileJob>) override { co_return; }
    QCoro::Task<std::optional<QString>> fetch(kit::CameraItem, kit::Version) override { co_return std::nullopt; }
    void vaultWritable() override {}
    void vaultChecked() override {}
};

void fill(kit::LibraryDatabase& db)
{
    db.transaction([&] {
        kit::SQLite& sql = db.sql();
        for (int n = 0; n < shotCount; ++n) {
            const QString name = QStringLiteral("DSC%1").arg(n % 100000, 5, 10, QLatin1Char('0'));
            const int64_t time = 1'700'000'000'000 + int64_t(n) * 1000;
            const QString key = QString::number(time) + QLatin1Char('-') + name;
            const QString folder = QStringLiteral("DCIM/%1MSDCF/").arg(100 + n / 9999);
            sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, '1234567', ?, ?)",
                    {key, time, time + 3'600'000});
            for (const char* extension : {"ARW", "JPG"}) {
                const QString version = extension[0] == 'A' ? "raw" : "still";
                const QString file = folder + name + QLatin1Char('.') + QLatin1String(extension);
                sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                        "VALUES (?, ?, ?, ?, ?, 45313, ?, 1, ?)",
                        {key, version, file, kit::LibraryDatabase::upperName(file), int64_t(25'000'000 + n),
                         (int64_t(1) << 56) + n, int64_t(n + 1)});
                sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)",
                        {key, version, QStringLiteral("1234567/") + file, int64_t(25'000'000 + n), time * 1000});
            }
            sql.run("INSERT INTO exif VALUES (?, 'ILCE-7M4', ?, ?, 0.004, 400, 35.0, 35, ?, 2.35, 'ST', 2)",
                    {key, n % 3 ? QStringLiteral("FE 24-70mm F2.8 GM II") : QStringLiteral("FE 85mm F1.4 GM"),
                     n % 2 ? 2.8 : 4.0, 48.0 + (n % 700) / 100.0});
            if (n % 5 == 0)
                sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(n % 2), int64_t(n % 6)});
        }
    });
    db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double mainThreadSeconds()
{
    timespec spent {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// Runs the task to its end on the event loop; the processor time the main thread spent meanwhile
// goes into `mainThread`.
template<typename T>
T await(QCoro::Task<T> task, double* mainThread = nullptr)
{
    const double before = mainThreadSeconds();
    T value = QCoro::waitFor(std::move(task));
    if (mainThread)
        *mainThread = mainThreadSeconds() - before;
    return value;
}

void await(QCoro::Task<> task, double* mainThread = nullptr)
{
    auto wrapped = [](QCoro::Task<> inner) -> QCoro::Task<int> {
        co_await std::move(inner);
        co_return 0;
    };
    await(wrapped(std::move(task)), mainThread);
}

double floorSeconds(const QString& path, bool ordered)
{
    QProcess floor;
    floor.start(QStringLiteral(RELOAD_FLOOR), {path, ordered ? QStringLiteral("1") : QStringLiteral("0")});
    floor.waitForFinished(-1);
    const QList<QByteArray> out = floor.readAllStandardOutput().split(' ');
    if (floor.exitCode() != 0 || out.size() != 2 || out[1].trimmed().toInt() != 2 * shotCount)
        return -1;
    return out[0].toDouble();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void modelReload(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_ModelReload";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    QTemporaryDir dir;
    auto library = kit::VaultLibrary::open(QStringLiteral("folder-B"), dir.filePath(QStringLiteral("copies")));
    fill(library->database());
    const QString file = library->directory() + QStringLiteral("/library.sqlite");
    auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    appDatabase->saveVault(kit::AppDatabase::Folder {dir.filePath(QStringLiteral("vault")), {}, {}});

    app::AppServices services;
    services.settingsFile = dir.filePath(QStringLiteral("prefs.conf"));
    services.loadCameras = [] { return kit::CameraList(); };
    services.openAppDatabase = [appDatabase] { return appDatabase; };
    services.makeArchive = [library](const kit::AppDatabase::Place&, std::shared_ptr<kit::AppDatabase>) {
        auto vault = std::make_unique<Vault>();
        vault->copy = library;
        return std::unique_ptr<app::Archive>(std::move(vault));
    };
    services.makePermissions = [] { return std::unique_ptr<app::Permissions>(std::make_unique<Permissions>()); };
    services.makeCloudSync = [] { return std::unique_ptr<app::CloudSync>(std::make_unique<Cloud>()); };
    services.makeRuntime = [] { return std::unique_ptr<app::CameraRuntime>(std::make_unique<Runtime>()); };
    services.makeNotifier = [] { return std::unique_ptr<app::Notifier>(std::make_unique<Notifier>()); };
    services.makeTransfers = [] { return std::unique_ptr<app::Transfers>(std::make_unique<Transfers>()); };
    services.makeSystemEvents = [] {
        return std::unique_ptr<kit::SystemEvents>(std::make_unique<kit::FakeSystemEvents>());
    };
    services.makeFileManager = [] {
        return std::unique_ptr<kit::FileManager>(std::make_unique<kit::FakeFileManager>());
    };
    std::unique_ptr<app::AppModel> model = await(app::AppModel::make(std::move(services)));

    app::GalleryFilter lens;
    lens.lenses = {QStringLiteral("FE 85mm F1.4 GM")};
    QList<double> ordered, unordered, reads, freeing, filter, filterAfterInfo, stats, mainShare, whole;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            ordered.append(floorSeconds(file, true));
            unordered.append(floorSeconds(file, false));

            QElapsedTimer timer;
            timer.start();
            {
                auto items = library->database().allItems();
                auto infos = library->database().allShotInfo();
                auto marks = library->database().allMarks();
                benchmark::DoNotOptimize(items);
                benchmark::DoNotOptimize(infos);
                benchmark::DoNotOptimize(marks);
                // The floor frees nothing, and a reload keeps what it read: freeing is timed apart.
                reads.append(seconds(timer));
                timer.restart();
            }
            freeing.append(seconds(timer));

            model->setFilter(app::GalleryFilter());
            timer.restart();
            model->setFilter(lens);
            filter.append(seconds(timer));
            timer.restart();
            model->updateShotStats();
            stats.append(seconds(timer));

            // New photo information for one shot, as indexing brings it; the change after it
            // makes the table of filter fields again.
            model->setFilter(app::GalleryFilter());
            QHash<uint64_t, kit::ShotInfo> infos = model->state().shotInfo;
            infos.begin()->iso = 100 + round;
            model->setShotInfo(std::move(infos));
            timer.restart();
            model->setFilter(lens);
            filterAfterInfo.append(seconds(timer));

            double main = 0;
            timer.restart();
            await(model->reloadLibrary(), &main);
            whole.append(seconds(timer));
            mainShare.append(main);
            std::printf("round %d: floor %.3f s (no ORDER BY %.3f s), (a) reads %.3f s (%.2fx the floor; freeing "
                        "them %.3f s), (b) lens filter %.1f ms, after new photo information %.1f ms, statistics "
                        "%.1f ms, filter + statistics %.1f ms, (c) main thread %.1f ms, (d) reload %.3f s\n",
                        round + 1, ordered.last(), unordered.last(), reads.last(), reads.last() / ordered.last(),
                        freeing.last(), filter.last() * 1e3, filterAfterInfo.last() * 1e3, stats.last() * 1e3,
                        (filter.last() + stats.last()) * 1e3, mainShare.last() * 1e3, whole.last());
        }
    }
    const double floor = median(ordered);
    state.counters["floor_s"] = floor;
    state.counters["floor_unordered_s"] = median(unordered);
    state.counters["a_reads_x_floor"] = median(reads) / floor;
    state.counters["a_freeing_s"] = median(freeing);
    state.counters["b_filter_ms"] = median(filter) * 1e3;
    state.counters["b_filter_after_info_ms"] = median(filterAfterInfo) * 1e3;
    state.counters["b_statistics_ms"] = median(stats) * 1e3;
    QList<double> filterAndStats;
    for (qsizetype n = 0; n < filter.size(); ++n)
        filterAndStats.append(filter.at(n) + stats.at(n));
    state.counters["b_filter_and_statistics_ms"] = median(filterAndStats) * 1e3;
    state.counters["c_main_ms"] = median(mainShare) * 1e3;
    state.counters["d_reload_s"] = median(whole);
    state.counters["d_reload_x_floor"] = median(whole) / floor;
    auto close = [library] { library->close(); };
    close();
}

} // namespace

BENCHMARK(modelReload)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
