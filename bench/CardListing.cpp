// Recording a camera's card listing of 1,000, 5,000 and 20,000 files (a raw and a still per
// shot) into an index that already holds 100,000 shots of that camera: half of the listed shots
// are known, a fifth of the new ones match imported shots found in the vault, the rest are new.
// The index has either only the known listed shots on the card, as the camera's previous listing
// leaves it, or every shot on the card, as shots recorded without a listing are. Each run
// records into a fresh copy of the same index, as a camera session does once per connection.
// The time per listed file shows how the recording grows with the listing.
#include "BrimstowKit/Shots/CardListing.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace kit;

namespace {

constexpr int knownShots = 100'000;
const QString camera = QStringLiteral("4032198765");

QString name(int n)
{
    return QStringLiteral("DSC%1").arg(n % 100000, 5, 10, QLatin1Char('0'));
}
int64_t timeOf(int n)
{
    return 1'700'000'000'000 + int64_t(n) * 1000;
}
QString cardPath(int n, const char* extension)
{
    return QStringLiteral("DCIM/%1MSDCF/").arg(100 + n / 9999) + name(n) + QLatin1Char('.') + QLatin1String(extension);
}

struct Fixture {
    QTemporaryDir folder;
    QString path = folder.filePath("library.sqlite");
    QList<ContentFile> listing;

    Fixture(int listedFiles, bool allOnCard)
    {
        const int listedShots = listedFiles / 2;
        LibraryDatabase db(path);
        db.transaction([&] {
            SQLite& sql = db.sql();
            for (int n = 0; n < knownShots; ++n) {
                const QString key = QString::number(timeOf(n)) + QLatin1Char('-') + name(n);
                const bool onCard = allOnCard || n >= knownShots - listedShots / 2;
                sql.run("INSERT INTO items (key, camera, created, local, on_card) VALUES (?, ?, ?, ?, ?)",
                        {key, camera, timeOf(n), timeOf(n) + 3'600'000, int64_t(onCard)});
                for (const char* extension : {"ARW", "JPG"}) {
                    const QString file = cardPath(n, extension);
                    sql.run(
                        "INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                        "VALUES (?, ?, ?, ?, ?, 45313, ?, 1, ?)",
                        {key, QString(extension[0] == 'A' ? "raw" : "still"), file, LibraryDatabase::upperName(file),
                         int64_t(25'000'000 + n), int64_t(n), int64_t(n + 1)});
                    sql.run(
                        "INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, 1)",
                        {key, QString(extension[0] == 'A' ? "raw" : "still"), "CAM/" + file, int64_t(25'000'000 + n)});
                }
            }
        });
        // The listing: the newest half of it known shots, the other half new ones, of which a
        // fifth lie in the vault as imported shots with read capture times.
        for (int i = 0; i < listedShots; ++i) {
            const int n = knownShots - listedShots / 2 + i;
            for (const char* extension : {"ARW", "JPG"}) {
                ContentFile f;
                f.path = cardPath(n, extension);
                f.size = uint64_t(25'000'000 + n);
                f.format = 45313;
                f.uniqueID = uint64_t(n);
                f.slot = 1;
                f.contentID = uint32_t(n + 1);
                f.created = uint64_t(timeOf(n));
                f.local = uint64_t(timeOf(n) + 3'600'000);
                listing.append(f);
                if (n >= knownShots && n < knownShots + listedShots / 10) {
                    const QString key = QStringLiteral("~") + name(n) + QLatin1String(extension);
                    db.addImported(key, {}, f.created, f.local,
                                   {{extension[0] == 'A' ? Version::raw : Version::still, "CAM/" + f.path, f.size}});
                    db.recordBackup(key, extension[0] == 'A' ? Version::raw : Version::still, "CAM/" + f.path, f.size);
                    db.setShotTime(key, f.created, f.local);
                }
            }
        }
        db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
};

// One index per listing size and on-card state, built on first use.
Fixture& fixture(int listedFiles, bool allOnCard)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Fixture>> built;
    auto& slot = built[{listedFiles, allOnCard}];
    if (!slot)
        slot = std::make_unique<Fixture>(listedFiles, allOnCard);
    return *slot;
}

void recordListing(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)), state.range(1) != 0);
    const QString copy = f.folder.filePath("copy.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(copy + "-wal");
        QFile::remove(copy + "-shm");
        QFile::copy(f.path, copy);
        auto db = std::make_unique<LibraryDatabase>(copy);
        state.ResumeTiming();
        auto moved = CardListing(*db).recordListing(f.listing, camera, QStringLiteral("CAM"), {});
        benchmark::DoNotOptimize(moved);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * f.listing.size());
    // Time per listed file (shown with its SI prefix: u for microseconds).
    state.counters["time_per_file"] =
        benchmark::Counter(double(state.iterations() * f.listing.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(recordListing)
    ->ArgNames({"files", "allOnCard"})
    ->ArgsProduct({{1'000, 5'000, 20'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
