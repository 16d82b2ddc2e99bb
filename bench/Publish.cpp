// Publishing a working copy of 100,000 shots with their thumbnails (about 10 KB each) into a
// folder vault, side by side in the same run with a plain copy of the same bytes: cp of the
// database file, cat of the loose thumbnails into one file, then sync. The goal is at most twice
// the plain copy. BRIMSTOW_BENCH_DIR names the folder to work in (the system's temporary folder
// otherwise); it needs about three times the thumbnails' size free.
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace kit;

QCoro::Task<bool> holds()
{
    co_return true;
}

QCoro::Task<> publishInto(VaultLibrary* library, VaultLocation* location, bool* published, bool* done)
{
    *published = co_await library->publish(*location, holds);
    *done = true;
}

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
}

// A working copy with `count` shots, each with a loose thumbnail of 8 to 12 KB.
std::shared_ptr<VaultLibrary> makeCopy(const QString& copies, int count)
{
    const auto library = VaultLibrary::open(QStringLiteral("folder-bench"), copies);
    QDir().mkpath(library->thumbsFolder());
    std::mt19937 random(7);
    QByteArray bytes(12 * 1024, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random());
    library->database().transaction([&] {
        for (int n = 0; n < count; ++n) {
            const QString key = QStringLiteral("1700000000%1-DSC%2").arg(n, 6, 10, QLatin1Char('0')).arg(n % 10000);
            const QString path =
                QStringLiteral("DCIM/%1MSDCF/DSC%2.JPG").arg(100 + n / 10000).arg(n % 10000, 5, 10, QLatin1Char('0'));
            library->database().addImported(key, {}, uint64_t(n) * 1000, uint64_t(n) * 1000,
                                            {{Version::still, path, uint64_t(5'000'000 + n)}});
            library->database().recordBackup(key, Version::still, path, uint64_t(5'000'000 + n));
            library->database().markThumbnailLocal(key);
            QFile file(ThumbnailPacks::localFile(key, library->thumbsFolder()));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write a thumbnail");
            bytes[n % bytes.size()] = char(n);
            file.write(bytes.constData(), 8 * 1024 + qsizetype(random() % (4 * 1024)));
        }
    });
    library->database().sql().execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return library;
}

void publishAgainstPlainCopy(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString base = qEnvironmentVariable("BRIMSTOW_BENCH_DIR", QDir::tempPath());
    for (auto _ : state) {
        QTemporaryDir folder(base + QStringLiteral("/brimstow-publish-XXXXXX"));
        const QString vault = folder.path() + QStringLiteral("/vault");
        Vault::open(vault);
        FolderLocation location(vault);
        const auto library = makeCopy(folder.path() + QStringLiteral("/copies"), count);
        run(QStringLiteral("sync"), {});

        // The plain copy of the same bytes.
        const QString plain = folder.path() + QStringLiteral("/plain");
        QDir().mkpath(plain);
        QElapsedTimer timer;
        timer.start();
        run(QStringLiteral("cp"), {library->database().sql().path(), plain + QStringLiteral("/library.sqlite")});
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && find . -type f -print0 | xargs -0 cat > \"$2\""),
             QStringLiteral("sh"), library->thumbsFolder(), plain + QStringLiteral("/thumbs")});
        run(QStringLiteral("sync"), {});
        const double copied = double(timer.nsecsElapsed()) / 1e9;
        QDir(plain).removeRecursively();
        run(QStringLiteral("sync"), {});

        timer.restart();
        bool published = false;
        bool done = false;
        publishInto(library.get(), &location, &published, &done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        run(QStringLiteral("sync"), {});
        const double publishing = double(timer.nsecsElapsed()) / 1e9;
        if (!published)
            state.SkipWithError("nothing was published");

        state.SetIterationTime(publishing);
        state.counters["publish_s"] = publishing;
        state.counters["plain_copy_s"] = copied;
        state.counters["ratio"] = publishing / copied;
        library->close();
    }
}
// Three runs, each with one publication and one plain copy: the median of each figure is reported.
BENCHMARK(publishAgainstPlainCopy)
    ->Arg(100'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
