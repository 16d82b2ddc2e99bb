// The application model's reload of a 100,000-shot library, in interleaved rounds beside the
// floor: reload_floor, the same three statements through SQLite's C interface into plain structs
// converted as the model converts them, with and without the ORDER BY. Per round: (a) the reads of
// a reload (the index's three reads, without freeing what they read, which is timed apart), (b) a
// filter change alone from the default filter to one lens (both listings and the facets, one pass
// over the shots), the change back to the default filter (the day sections of every shot), the
// new photo information until it is published (elapsed, and the main thread's processor time
// while the statistics, the camera models and the table of filter fields are made off the main
// thread), the same lens filter after it, and the making of the table itself, (c) the main thread's
// share of a reload (its processor time during the reload: the snapshot, the check and the
// publication), (d) the whole reload, as after another computer's index (another connection's
// commit first, so that nothing tells the reload which shots changed), beside the unordered floor,
// (e) the reload after a download step that records new vault files of 100 shots in one
// transaction, which patches what was published by the rows of those shots, and the main thread's
// processor time during it. Main-thread steps are given in elapsed time and in the main
// thread's processor time (…_main_ms); what a step replaced is freed before the next figure. One
// shot in ten has its still written after every other file, so that its rows come apart in the
// read. Each figure is printed per round, then as its median and range.
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Shell/AllocatorUpkeep.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include "ModelStubs.h"

#include "support/RunTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int shotCount = 100'000;
constexpr int rounds = 5;

using namespace benchstubs;

int64_t shotTime(int n)
{
    return 1'700'000'000'000 + int64_t(n) * 1000;
}

QString shotName(int n)
{
    return QStringLiteral("DSC%1").arg(n % 100000, 5, 10, QLatin1Char('0'));
}

QString shotKey(int n)
{
    return QString::number(shotTime(n)) + QLatin1Char('-') + shotName(n);
}

// The shot's file of this extension, and its backup.
void addFile(kit::SQLite& sql, int n, const char* extension)
{
    const QString version = extension[0] == 'A' ? "raw" : "still";
    const QString file =
        QStringLiteral("DCIM/%1MSDCF/").arg(100 + n / 9999) + shotName(n) + QLatin1Char('.') + QLatin1String(extension);
    sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
            "VALUES (?, ?, ?, ?, ?, 45313, ?, 1, ?)",
            {shotKey(n), version, file, kit::LibraryDatabase::upperName(file), int64_t(25'000'000 + n),
             (int64_t(1) << 56) + n, int64_t(n + 1)});
    sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)",
            {shotKey(n), version, QStringLiteral("1234567/") + file, int64_t(25'000'000 + n), shotTime(n) * 1000});
}

void fill(kit::LibraryDatabase& db)
{
    db.transaction([&] {
        kit::SQLite& sql = db.sql();
        for (int n = 0; n < shotCount; ++n) {
            const int64_t time = shotTime(n);
            const QString key = shotKey(n);
            sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, '1234567', ?, ?)",
                    {key, time, time + 3'600'000});
            addFile(sql, n, "ARW");
            // One shot in ten gets its still later, as when stills are added afterwards: its rows
            // come apart in the read.
            if (n % 10)
                addFile(sql, n, "JPG");
            sql.run("INSERT INTO exif VALUES (?, 'ILCE-7M4', ?, ?, 0.004, 400, 35.0, 35, ?, 2.35, 'ST', 2)",
                    {key, n % 3 ? QStringLiteral("FE 24-70mm F2.8 GM II") : QStringLiteral("FE 85mm F1.4 GM"),
                     n % 2 ? 2.8 : 4.0, 48.0 + (n % 700) / 100.0});
            if (n % 5 == 0)
                sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(n % 2), int64_t(n % 6)});
        }
        for (int n = 0; n < shotCount; n += 10)
            addFile(sql, n, "JPG");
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

// Runs the task `make` makes to its end on the event loop, its error rethrown; the processor time
// the main thread spent meanwhile goes into `mainThread`. A reload of the largest library ends in
// seconds: the limit only turns a hang into a failure.
template<typename Make>
auto await(Make&& make, double* mainThread = nullptr)
{
    const double before = mainThreadSeconds();
    const auto spent = qScopeGuard([&] {
        if (mainThread)
            *mainThread = mainThreadSeconds() - before;
    });
    return runTask(std::forward<Make>(make), std::chrono::minutes(5));
}

// What a step replaces, kept until the workers freeing the step's leftovers have dropped their
// references, and then freed here, so that no freeing overlaps the next figure.
struct Replaced {
    QList<kit::CameraItem> items;
    QHash<uint64_t, kit::ShotInfo> shotInfo;

    static Replaced of(const app::ModelState& state) { return {state.items, state.shotInfo}; }
    void freeOnceAlone(const app::ModelState& now)
    {
        const auto alone = [&] {
            return (items.isDetached() || items.isSharedWith(now.items))
                && (shotInfo.isDetached() || shotInfo.isSharedWith(now.shotInfo));
        };
        while (!alone())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        items = {};
        shotInfo = {};
    }
};

// A commit by another connection to the index file.
void touchElsewhere(const QString& file, int round)
{
    kit::LibraryDatabase other(file);
    other.sql().run("INSERT OR REPLACE INTO meta (key, value) VALUES ('bench', ?)", {int64_t(round)});
    other.close();
}

// A download step: new vault files of 100 shots spread over the library, in one transaction.
void downloadStep(kit::LibraryDatabase& db, int round)
{
    db.transaction([&] {
        for (int n = 0; n < 100; ++n) {
            const int shot = int((int64_t(round) * 100 + n) * 997 % shotCount);
            db.recordBackup(shotKey(shot), kit::Version::raw,
                            QStringLiteral("1234567/round%1/").arg(round) + shotName(shot) + QStringLiteral(".ARW"),
                            uint64_t(26'000'000 + shot));
        }
    });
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

    app::AppServices services =
        benchstubs::services(dir.filePath(QStringLiteral("prefs.conf")), appDatabase, [library] {
            auto vault = std::make_unique<Vault>();
            vault->copy = library;
            return vault;
        });
    std::unique_ptr<app::AppModel> model = await([&] { return app::AppModel::make(std::move(services)); });

    app::GalleryFilter lens;
    lens.lenses = {QStringLiteral("FE 85mm F1.4 GM")};
    // Each figure per round, by name, in the order first recorded.
    std::vector<std::pair<const char*, QList<double>>> figures;
    auto record = [&](const char* name, double value) {
        auto found = std::find_if(figures.begin(), figures.end(), [name](const auto& f) { return f.first == name; });
        if (found == figures.end())
            found = figures.insert(figures.end(), {name, {}});
        found->second.append(value);
        std::printf("  %s %.4g\n", name, value);
    };
    // A main-thread step, in elapsed milliseconds and the main thread's processor milliseconds.
    auto timed = [&](const char* elapsedName, const char* mainName, const std::function<void()>& step) {
        const double cpu = mainThreadSeconds();
        QElapsedTimer timer;
        timer.start();
        step();
        record(elapsedName, seconds(timer) * 1e3);
        record(mainName, (mainThreadSeconds() - cpu) * 1e3);
    };
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            std::printf("round %d\n", round + 1);
            const double floor = floorSeconds(file, true);
            record("floor_s", floor);
            const double unorderedFloor = floorSeconds(file, false);
            record("floor_unordered_s", unorderedFloor);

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
                const double reads = seconds(timer);
                record("a_reads_s", reads);
                record("a_reads_x_floor", reads / floor);
                record("a_reads_x_unordered_floor", reads / unorderedFloor);
                timer.restart();
            }
            record("a_freeing_s", seconds(timer));

            model->setFilter(app::GalleryFilter());
            timed("b_lens_filter_ms", "b_lens_filter_main_ms", [&] { model->setFilter(lens); });
            timed("b_default_filter_ms", "b_default_filter_main_ms", [&] { model->setFilter(app::GalleryFilter()); });
            model->setFilter(lens);
            timed("b_table_ms", "b_table_main_ms", [&] {
                const app::ModelState& now = model->state();
                auto made = app::ShotFields::of(now.items, now.shotInfo, now.cameras.names);
                benchmark::DoNotOptimize(made);
            });

            // New photo information for one shot, as indexing brings it, published with the table
            // of filter fields made for it off the main thread, which the filter change reads.
            model->setFilter(app::GalleryFilter());
            QHash<uint64_t, kit::ShotInfo> infos = model->state().shotInfo;
            infos.begin()->iso = 100 + round;
            Replaced replaced = Replaced::of(model->state());
            double infoMain = 0;
            timer.restart();
            await([&] { return model->setShotInfo(std::move(infos)); }, &infoMain);
            record("b_new_info_ms", seconds(timer) * 1e3);
            record("b_new_info_main_ms", infoMain * 1e3);
            replaced.freeOnceAlone(model->state());
            timed("b_lens_filter_after_info_ms", "b_lens_filter_after_info_main_ms", [&] { model->setFilter(lens); });

            double main = 0;
            touchElsewhere(file, round);
            replaced = Replaced::of(model->state());
            timer.restart();
            await([&] { return model->reloadLibrary(); }, &main);
            const double whole = seconds(timer);
            replaced.freeOnceAlone(model->state());
            record("c_main_ms", main * 1e3);
            record("d_reload_s", whole);
            record("d_reload_x_floor", whole / floor);
            record("d_reload_x_unordered_floor", whole / unorderedFloor);

            downloadStep(library->database(), round);
            double patchMain = 0;
            replaced = Replaced::of(model->state());
            timer.restart();
            await([&] { return model->reloadLibrary(); }, &patchMain);
            record("e_download_reload_ms", seconds(timer) * 1e3);
            record("e_download_reload_main_ms", patchMain * 1e3);
            replaced.freeOnceAlone(model->state());
        }
    }
    // Each figure as its median and range over the rounds.
    std::printf("figure: median [min, max] over %d rounds\n", rounds);
    for (const auto& [name, values] : figures) {
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        std::printf("  %s: %.4g [%.4g, %.4g]\n", name, median(values), *least, *most);
        state.counters[name] = median(values);
    }
    auto close = [library] { library->close(); };
    close();
}

} // namespace

BENCHMARK(modelReload)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    // As the program's main begins: the reload frees and allocates as it does in the program.
    app::AllocatorUpkeep::configure();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
