// Loading a whole library the way the gallery does at every reload (every shot with its files
// and vault paths, every mark and every photo summary), side by side with the sqlite3 command
// reading the same rows of the same file.
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace kit;

namespace {

constexpr int shotCount = 100'000;

// Yields one row per file, so two per shot and 200,000 in all for the fixture. The LEFT JOIN keeps
// a file that has no backup, with a null vault path.
const char* itemsQuery =
    "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, f.slot, "
    "f.content_id, b.path, i.camera FROM items i JOIN files f ON f.item_key = i.key "
    "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version ORDER BY i.local DESC, i.key;\n"
    "SELECT item_key, favorite, rating FROM marks;\n"
    "SELECT item_key, model, lens, aperture, exposure, iso, focal, focal35, latitude, longitude, look FROM exif;\n";

// One index of 100,000 shots, each with a raw and a still file on the card and in the vault,
// a summary and a thumbnail position; every fifth shot has a mark.
struct Fixture {
    QTemporaryDir folder;
    // Must stay declared after folder: members are initialised in declaration order, and this path
    // is built from it.
    QString path = folder.filePath("library.sqlite");

    Fixture()
    {
        LibraryDatabase db(path);
        // One transaction around all the inserts, so that SQLite commits once and not after each
        // row.
        db.transaction([&] {
            SQLite& sql = db.sql();
            for (int n = 0; n < shotCount; ++n) {
                // Five digits are enough for the highest n, 99,999, so no name repeats at this
                // shot count.
                const QString name = QStringLiteral("DSC%1").arg(n % 100000, 5, 10, QLatin1Char('0'));
                // One second per shot keeps the keys unique and ordered by n: n = 1 gives
                // 1700000001000-DSC00001.
                const int64_t time = 1'700'000'000'000 + int64_t(n) * 1000;
                const QString key = QString::number(time) + QLatin1Char('-') + name;
                // The folder number rises every 9,999 shots: n = 9,998 is still in 100MSDCF, n =
                // 9,999 opens 101MSDCF and the last shot lands in 110MSDCF.
                const QString folderName = QStringLiteral("DCIM/%1MSDCF/").arg(100 + n / 9999);
                sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, '1234567', ?, ?)",
                        {key, time, time + 3'600'000});
                for (const char* extension : {"ARW", "JPG"}) {
                    const QString version = extension[0] == 'A' ? "raw" : "still";
                    const QString file = folderName + name + QLatin1Char('.') + QLatin1String(extension);
                    sql.run(
                        "INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                        "VALUES (?, ?, ?, ?, ?, 45313, ?, 1, ?)",
                        {key, version, file, LibraryDatabase::upperName(file), int64_t(25'000'000 + n),
                         (int64_t(1) << 56) + n, int64_t(n + 1)});
                    sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)",
                            {key, version, QStringLiteral("1234567/") + file, int64_t(25'000'000 + n), time * 1000});
                }
                sql.run("INSERT INTO exif VALUES (?, 'ILCE-7M4', 'FE 24-70mm F2.8 GM II', 2.8, 0.004, 400, 35.0, 35, "
                        "48.85, 2.35, 'ST', 2)",
                        {key});
                sql.run("INSERT INTO thumbs (item_key, pack, offset, length) VALUES (?, 'p.pack', ?, 9000)",
                        {key, int64_t(n) * 9000});
                // Gives 20,000 marks with mixed values: n = 5 stores 1 and 5, n = 10 stores 0 and
                // 4.
                if (n % 5 == 0)
                    sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(n % 2), int64_t(n % 6)});
            }
        });
        // Moves what the write-ahead log holds into the main file and empties the log, so that
        // neither reader has to go through it. It has to follow the commit, as a checkpoint cannot
        // run inside a write transaction.
        db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
};

Fixture& fixture()
{
    // Built at the first call and shared by both benchmarks, which call this before their timed
    // loops, so the building is not measured.
    static Fixture built;
    return built;
}

void libraryLoad(benchmark::State& state)
{
    // Opened once outside the loop: the times cover the three reads, not the opening.
    LibraryDatabase db(fixture().path);
    for (auto _ : state) {
        auto items = db.allItems();
        auto marks = db.allMarks();
        auto infos = db.allShotInfo();
        if (items.size() != shotCount)
            state.SkipWithError("not every shot came back");
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(marks);
        benchmark::DoNotOptimize(infos);
    }
    state.counters["shots"] = shotCount;
}

void sqlite3Command(benchmark::State& state)
{
    const QByteArray command = "sqlite3 -batch '" + fixture().path.toUtf8() + "' > /dev/null";
    for (auto _ : state) {
        // The start of the shell and of sqlite3, and its opening of the file, count in every
        // iteration.
        FILE* pipe = popen(command.constData(), "w");
        if (!pipe) {
            state.SkipWithError("cannot start sqlite3");
            break;
        }
        std::fputs(itemsQuery, pipe);
        // Closing the pipe ends the command's input, and pclose then waits for it to exit, so the
        // iteration lasts until the last row is written.
        if (pclose(pipe) != 0)
            state.SkipWithError("sqlite3 failed");
    }
    state.counters["shots"] = shotCount;
}

} // namespace

// Wall time, because sqlite3 works in a child process whose processor time this process's own
// figure would leave out.
BENCHMARK(libraryLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(sqlite3Command)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
