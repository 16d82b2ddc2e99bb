// Listing a vault folder of 100,000 media files and comparing the listing with an index of
// 100,000 shots, the blocking half of every vault check, side by side with
// `find VAULT -type f -printf '%s %T@ %p\n'` over the same tree. Both run warm: the tree is
// walked once before anything is timed. The vault check reports its ratio to find's best time;
// the listing alone and the reading of the index's rows show where its time goes.
#include "BrimstowKit/Library/Consistency.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

using namespace kit;

namespace {

constexpr int fileCount = 100'000;
constexpr int filesPerFolder = 1000;

// A vault of 100 camera folders of 1,000 stills each, every one recorded in the index with its
// size, so the comparison finds nothing to change.
struct Fixture {
    QTemporaryDir folder;
    QString vault = folder.filePath("Vault");
    QString index = folder.filePath("library.sqlite");
    QByteArray findCommand;

    Fixture()
    {
        Vault::open(vault);
        LibraryDatabase db(index);
        db.transaction([&] {
            for (int n = 0; n < fileCount; ++n) {
                const QString path = QStringLiteral("1234567/DCIM/%1MSDCF/DSC%2.JPG")
                                         .arg(100 + n / filesPerFolder)
                                         .arg(n, 5, 10, QLatin1Char('0'));
                const int64_t size = 1 + n % 1000;
                if (n % filesPerFolder == 0)
                    QDir().mkpath(vault + u'/' + path.section(u'/', 0, -2));
                QFile file(vault + u'/' + path);
                if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, 'x')) != size)
                    std::abort();
                const QString key = QStringLiteral("~") + path.toUpper().chopped(4);
                db.addImported(key, QString(), 1, 1, {{Version::still, path, uint64_t(size)}});
                db.recordBackup(key, Version::still, path, uint64_t(size));
            }
        });
        db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        findCommand = "find '" + QFile::encodeName(vault) + "' -type f -printf '%s %T@ %p\\n' > /dev/null";
        // Warm the cache for both.
        runFind();
        Consistency::listVaultFiles(vault, false);
    }

    void runFind() const
    {
        if (std::system(findCommand.constData()) != 0)
            std::abort();
    }

    // find's best time of a few runs, in milliseconds.
    double findMilliseconds() const
    {
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            runFind();
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        }
        return best;
    }
};

Fixture& fixture()
{
    static Fixture built;
    return built;
}

void findCommand(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state)
        f.runFind();
    state.counters["files"] = fileCount;
}

void listingOnly(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Consistency::listVaultFiles(f.vault, false));
}

void backupsOnly(benchmark::State& state)
{
    const Fixture& f = fixture();
    LibraryDatabase db(f.index);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.allBackups());
}

void vaultCheck(benchmark::State& state)
{
    const Fixture& f = fixture();
    LibraryDatabase db(f.index);
    double best = 1e9;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QList<Consistency::Listed> listed = Consistency::listVaultFiles(f.vault, false);
        const Consistency::Diff diff = Consistency::diff(listed, db.allBackups());
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        if (listed.size() != fileCount || !diff.isEmpty())
            state.SkipWithError("the listing does not agree with the index");
    }
    const double find = f.findMilliseconds();
    state.counters["files"] = fileCount;
    state.counters["best_ms"] = best;
    state.counters["find_best_ms"] = find;
    state.counters["ratio_to_find"] = best / find;
}

} // namespace

BENCHMARK(findCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(listingOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(backupsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(vaultCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
