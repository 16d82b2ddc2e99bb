// The gallery's listing work over 10,000, 50,000 and 100,000 synthetic shots with a filter that
// names one of two cameras' models, a custom range of days and favourites only: the filter over
// the whole library, the sort of the shots that pass (oldest first), their day sections, and the
// month counts of the whole library. Beside it, SQLite doing what it can of the same work over an
// index of the same shots: the camera, day-range and favourite conditions in WHERE, ORDER BY
// local, the days by GROUP BY local / 86400000 and the months by GROUP BY of the month's text.
// The shots are held newest first and made in that order, as a library reload leaves them; the
// shots that pass are sorted again all the same. The shots' local times are taken once per library
// read, not per listing: "ours" leaves that out and "oursWithTimes" takes them first, as a reload
// does. Figures per run are in the "Time" column; "kept" is how many shots pass; divide by the shot
// count to see how the cost grows. Last, "modelFilterChange": the application model's own filter
// change over 100,000 and 300,000 shots taken 40 a day, with favourites and the day range of the
// first half as the filter: the main thread's processor milliseconds of the change to it and of the
// change back to the default filter, and whether the table of filter fields was made again.
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/GmtCalendar.h"
#include "Brimstow/Model/LocalTimes.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Storage/SQLite.h"

#include "ModelStubs.h"

#include "support/RunTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace app;
using namespace kit;

namespace {

const QString cameras[] = {QStringLiteral("4032198765"), QStringLiteral("5120004411")};
const QString models[] = {QStringLiteral("ILCE-7M4"), QStringLiteral("ZV-E1")};
constexpr int64_t start = 1'672'531'200'000; // 1 January 2023, on the camera's clock
constexpr int64_t span = 2 * 365 * GmtCalendar::dayMilliseconds;

struct Library {
    QList<CameraItem> items;
    QList<int64_t> times; // taken once when the library is read, as the model does
    QHash<uint64_t, PhotoMark> marks;
    QHash<uint64_t, ShotInfo> shotInfo;
    QHash<uint64_t, std::set<Version>> synced;
    QHash<QString, QString> cameraNames;
    QTemporaryDir folder;
    std::unique_ptr<LibraryDatabase> index;

    explicit Library(int count)
    {
        std::mt19937_64 random(count);
        std::uniform_int_distribution<int64_t> time(0, span);
        std::vector<int64_t> stamps(size_t(count), 0);
        for (int64_t& value : stamps)
            value = start + time(random);
        std::sort(stamps.begin(), stamps.end(), std::greater<>());
        index = std::make_unique<LibraryDatabase>(folder.filePath("library.sqlite"));
        index->transaction([&] {
            SQLite& sql = index->sql();
            for (int n = 0; n < count; ++n) {
                const int camera = int(random() % 2);
                const int64_t local = stamps[size_t(n)];
                const QString key = QStringLiteral("%1-DSC%2").arg(local).arg(n, 6, 10, QLatin1Char('0'));
                CameraItem shot(key, true, cameras[camera]);
                for (Version version : {Version::raw, Version::still}) {
                    ContentFile file;
                    file.path = QStringLiteral("DCIM/100MSDCF/DSC%1.%2")
                                    .arg(n, 6, 10, QLatin1Char('0'))
                                    .arg(version == Version::raw ? "ARW" : "JPG");
                    file.size = version == Version::raw ? 25'000'000 : 8'000'000;
                    file.local = uint64_t(local);
                    file.created = uint64_t(local);
                    shot.files.emplace(version, file);
                }
                ShotInfo info;
                info.model = models[camera];
                info.iso = 100 << (n % 5);
                shotInfo.insert(shot.id, info);
                const bool favorite = n % 3 == 0;
                if (favorite || n % 7 == 0)
                    marks.insert(shot.id, PhotoMark {favorite, n % 6});
                if (n % 4 != 0)
                    synced.insert(shot.id, {Version::raw, Version::still});
                items.append(shot);

                sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, ?, ?, ?)",
                        {key, cameras[camera], local, local});
                if (favorite || n % 7 == 0)
                    sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(favorite), int64_t(n % 6)});
            }
        });
        times = localTimes(items);
    }
};

Library& library(int count)
{
    static std::map<int, std::unique_ptr<Library>> built;
    auto& slot = built[count];
    if (!slot)
        slot = std::make_unique<Library>(count);
    return *slot;
}

// The second camera's shots of the first year, favourites only.
GalleryFilter benchFilter()
{
    GalleryFilter filter;
    filter.models = {models[1]};
    filter.days = GalleryFilter::Days::custom(QDateTime::fromMSecsSinceEpoch(start, Qt::UTC),
                                              QDateTime::fromMSecsSinceEpoch(start + span / 2, Qt::UTC));
    filter.favorite = GalleryFilter::Favorite::favorites;
    return filter;
}

qsizetype listingWork(const Library& lib, const QList<int64_t>& times, const GalleryFilter& filter)
{
    const FilterCheck check(filter);
    const ShotRecords records {lib.synced, lib.shotInfo, lib.marks, lib.cameraNames};
    ShownShots shown = passingShots(lib.items, times, check, records);
    sortNewestFirst(shown);
    arrange(shown, GallerySort::oldestFirst);
    const Listing listing = buildDaySections(shown);
    const MonthCounts months = countMonths(times);
    benchmark::DoNotOptimize(listing);
    benchmark::DoNotOptimize(months);
    return listing.shown.size();
}

void ours(benchmark::State& state)
{
    const Library& lib = library(int(state.range(0)));
    const GalleryFilter filter = benchFilter();
    qsizetype kept = 0;
    for (auto _ : state)
        kept = listingWork(lib, lib.times, filter);
    state.counters["kept"] = double(kept);
}

void oursWithTimes(benchmark::State& state)
{
    const Library& lib = library(int(state.range(0)));
    const GalleryFilter filter = benchFilter();
    qsizetype kept = 0;
    for (auto _ : state)
        kept = listingWork(lib, localTimes(lib.items), filter);
    state.counters["kept"] = double(kept);
}

// The stages of ours one by one: 0 the filter, 1 the sort of the shots that pass, 2 their day
// sections, 3 the month counts of the whole library; and 4 taking the shots' local times, which
// the model does once per library read, not per listing.
void stage(benchmark::State& state)
{
    const Library& lib = library(int(state.range(0)));
    const FilterCheck check(benchFilter());
    const ShotRecords records {lib.synced, lib.shotInfo, lib.marks, lib.cameraNames};
    const ShownShots passing = passingShots(lib.items, lib.times, check, records);
    for (auto _ : state) {
        switch (state.range(1)) {
        case 0:
            benchmark::DoNotOptimize(passingShots(lib.items, lib.times, check, records));
            break;
        case 1: {
            ShownShots shown = passing;
            sortNewestFirst(shown);
            arrange(shown, GallerySort::oldestFirst);
            benchmark::DoNotOptimize(shown);
            break;
        }
        case 2:
            benchmark::DoNotOptimize(buildDaySections(passing));
            break;
        case 3:
            benchmark::DoNotOptimize(countMonths(lib.times));
            break;
        case 4:
            benchmark::DoNotOptimize(localTimes(lib.items));
            break;
        }
    }
}

void sqlite(benchmark::State& state)
{
    Library& lib = library(int(state.range(0)));
    SQLite& sql = lib.index->sql();
    const int64_t first = start;
    const int64_t last = start + span / 2 + GmtCalendar::dayMilliseconds;
    const QString where = QStringLiteral("FROM items i JOIN marks m ON m.item_key = i.key "
                                         "WHERE i.camera = ? AND i.local >= ? AND i.local < ? AND m.favorite = 1");
    const QString shotsQuery = QStringLiteral("SELECT i.key, i.local ") + where + QStringLiteral(" ORDER BY i.local");
    const QString daysQuery = QStringLiteral("SELECT i.local / 86400000 AS day, COUNT(*) ") + where
        + QStringLiteral(" GROUP BY day ORDER BY day");
    const QString monthsQuery = QStringLiteral("SELECT strftime('%Y-%m', local / 1000, 'unixepoch') AS month, "
                                               "COUNT(*) FROM items GROUP BY month ORDER BY month");
    const SQLite::Values values {cameras[1], first - first % GmtCalendar::dayMilliseconds, last};
    qsizetype kept = 0;
    for (auto _ : state) {
        std::vector<std::pair<QString, int64_t>> shots;
        sql.query(shotsQuery, values,
                  [&](const SQLite::Row& row) { shots.emplace_back(row.text(0).value_or(QString()), row.int64(1)); });
        std::vector<std::pair<int64_t, int64_t>> days;
        sql.query(daysQuery, values, [&](const SQLite::Row& row) { days.emplace_back(row.int64(0), row.int64(1)); });
        std::vector<std::pair<QString, int64_t>> months;
        sql.query(monthsQuery, {},
                  [&](const SQLite::Row& row) { months.emplace_back(row.text(0).value_or(QString()), row.int64(1)); });
        kept = qsizetype(shots.size());
        benchmark::DoNotOptimize(days);
        benchmark::DoNotOptimize(months);
    }
    state.counters["kept"] = double(kept);
}

double mainThreadMilliseconds()
{
    timespec spent {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

void modelFilterChange(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_GalleryListing";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const int count = int(state.range(0));
    constexpr int perDay = 40;
    QTemporaryDir dir;
    auto library = kit::VaultLibrary::open(QStringLiteral("folder-G"), dir.filePath(QStringLiteral("copies")));
    library->database().transaction([&] {
        SQLite& sql = library->database().sql();
        for (int n = 0; n < count; ++n) {
            // Newest first, 40 a day, in the day's working hours.
            const int64_t local = start + int64_t(n / perDay) * GmtCalendar::dayMilliseconds
                + int64_t(n % perDay) * 600'000 + 8 * 3'600'000;
            const QString key = QStringLiteral("%1-DSC%2").arg(local).arg(n % 100000, 5, 10, QLatin1Char('0'));
            sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, ?, ?, ?)",
                    {key, cameras[n % 2], local, local});
            // The shot's card file, which the library read joins.
            const QString file =
                QStringLiteral("DCIM/%1MSDCF/DSC%2.JPG").arg(100 + n / 9999).arg(n % 100000, 5, 10, QLatin1Char('0'));
            sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                    "VALUES (?, 'still', ?, ?, 8000000, 14337, ?, 1, ?)",
                    {key, file, kit::LibraryDatabase::upperName(file), (int64_t(1) << 56) + n, int64_t(n + 1)});
            if (n % 3 == 0 || n % 7 == 0)
                sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(n % 3 == 0), int64_t(n % 6)});
        }
    });
    auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    appDatabase->saveVault(kit::AppDatabase::Folder {dir.filePath(QStringLiteral("vault")), {}, {}});
    app::AppServices services =
        benchstubs::services(dir.filePath(QStringLiteral("prefs.conf")), appDatabase, [library] {
            auto vault = std::make_unique<benchstubs::Vault>();
            vault->copy = library;
            vault->writable = false;
            return vault;
        });
    std::unique_ptr<app::AppModel> model =
        runTask([&] { return app::AppModel::make(std::move(services)); }, std::chrono::minutes(5));
    GalleryFilter filter;
    filter.days = GalleryFilter::Days::custom(
        QDateTime::fromMSecsSinceEpoch(start, Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(start + int64_t(count / perDay / 2) * GmtCalendar::dayMilliseconds, Qt::UTC));
    filter.favorite = GalleryFilter::Favorite::favorites;
    const app::ShotFields* table = model->state().shotFields.get();
    double toFilter = 0;
    double back = 0;
    qsizetype kept = 0;
    for (auto _ : state) {
        double before = mainThreadMilliseconds();
        model->setFilter(filter);
        toFilter = mainThreadMilliseconds() - before;
        kept = model->listing(app::Scope::vault).shown.size();
        before = mainThreadMilliseconds();
        model->setFilter(GalleryFilter());
        back = mainThreadMilliseconds() - before;
    }
    state.counters["filter_main_ms"] = toFilter;
    state.counters["default_main_ms"] = back;
    state.counters["kept"] = double(kept);
    state.counters["table_made_again"] = model->state().shotFields.get() != table ? 1 : 0;
}

} // namespace

BENCHMARK(ours)->Unit(benchmark::kMillisecond)->Arg(10'000)->Arg(50'000)->Arg(100'000);
BENCHMARK(oursWithTimes)->Unit(benchmark::kMillisecond)->Arg(10'000)->Arg(50'000)->Arg(100'000);
BENCHMARK(stage)->Unit(benchmark::kMillisecond)->ArgsProduct({{10'000, 50'000, 100'000}, {0, 1, 2, 3, 4}});
BENCHMARK(sqlite)->Unit(benchmark::kMillisecond)->Arg(10'000)->Arg(50'000)->Arg(100'000);
BENCHMARK(modelFilterChange)->Unit(benchmark::kMillisecond)->Arg(100'000)->Arg(300'000)->Iterations(5);
