// The thumbnail maker's pass over a folder vault of 10,000 and of 100,000 shots in one run, every
// file undecodable (empty), so that every shot is marked damaged: the process's processor seconds
// from the start of the pass (the library read, the vault then made writable) until the maker has
// ended, and the ratio of the large pass to the small one (linear bookkeeping gives about 10).
// Beside each, the same vault started again on the same app database: the damaged marks kept, no
// file is decoded again, so the second pass costs only reading the marks and looking at each file.
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/QueueStore.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include "ModelStubs.h"

#include "support/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

double processSeconds()
{
    timespec spent {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

struct Pass {
    double cpu = 0;
    double elapsed = 0;
    qsizetype damaged = 0;
};

// One start of the model on the vault: the processor seconds of its pass.
Pass startAndPass(QTemporaryDir& dir, const std::shared_ptr<kit::VaultLibrary>& library,
                  const std::shared_ptr<kit::AppDatabase>& appDatabase)
{
    benchstubs::Vault* session = nullptr;
    app::AppServices services =
        benchstubs::services(dir.filePath(QStringLiteral("prefs.conf")), appDatabase, [&dir, library, &session] {
            auto vault = std::make_unique<benchstubs::Vault>();
            vault->copy = library;
            vault->folder = dir.filePath(QStringLiteral("vault"));
            vault->writable = false;
            session = vault.get();
            return vault;
        });
    std::unique_ptr<app::AppModel> model =
        runTask([&] { return app::AppModel::make(std::move(services)); }, std::chrono::minutes(5));
    Pass pass;
    const double before = processSeconds();
    QElapsedTimer timer;
    timer.start();
    session->writable = true;
    model->startThumbnailMaker();
    while (model->makingThumbnails())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    pass.cpu = processSeconds() - before;
    pass.elapsed = double(timer.nsecsElapsed()) / 1e9;
    pass.damaged = model->state().damaged.size();
    runTask([&] { return model->queueStore().written(); }, std::chrono::minutes(5));
    return pass;
}

std::pair<Pass, Pass> passes(int count)
{
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vault + QStringLiteral("/DCIM"));
    auto library = kit::VaultLibrary::open(QStringLiteral("folder-T"), dir.filePath(QStringLiteral("copies")));
    library->database().transaction([&] {
        for (int n = 0; n < count; ++n) {
            const QString key = QStringLiteral("%1-DSC%2").arg(1'700'000'000'000 + int64_t(n) * 1000).arg(n);
            const QString path = QStringLiteral("DCIM/DSC%1.JPG").arg(n, 6, 10, QLatin1Char('0'));
            QFile(vault + QLatin1Char('/') + path).open(QIODevice::WriteOnly);
            library->database().addImported(key, QString(), uint64_t(n), uint64_t(n), {{kit::Version::still, path, 0}});
            library->database().recordBackup(key, kit::Version::still, path, 0);
        }
    });
    auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    appDatabase->saveVault(kit::AppDatabase::Folder {vault, {}, {}});
    const Pass first = startAndPass(dir, library, appDatabase);
    const Pass again = startAndPass(dir, library, appDatabase);
    return {first, again};
}

void thumbnailPass(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_ThumbnailPass";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    for (auto _ : state) {
        std::map<int, std::pair<Pass, Pass>> byCount;
        for (int count : {10'000, 100'000}) {
            byCount[count] = passes(count);
            const auto& [first, again] = byCount[count];
            std::printf("  %d shots: pass %.2f s cpu (%.2f s elapsed, %lld damaged); again %.2f s cpu (%lld damaged)\n",
                        count, first.cpu, first.elapsed, (long long)first.damaged, again.cpu, (long long)again.damaged);
            state.counters[QStringLiteral("cpu_%1").arg(count).toStdString()] = first.cpu;
            state.counters[QStringLiteral("again_cpu_%1").arg(count).toStdString()] = again.cpu;
        }
        state.counters["ratio"] = byCount[100'000].first.cpu / byCount[10'000].first.cpu;
        std::printf("  ratio %.2f\n", byCount[100'000].first.cpu / byCount[10'000].first.cpu);
    }
}
BENCHMARK(thumbnailPass)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
