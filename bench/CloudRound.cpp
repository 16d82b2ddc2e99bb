// Upload rounds from this computer's cache to a loopback smbd (port 445), side by side in one run
// with the synchronisation library's own copies and Samba's own client putting the same files,
// for two sets: "large", 200 files of 1 to 20 MB (1.1 GB in all, most of them small, as a card
// of stills and a few clips), and "small", 2,000 files of 50 KB.
// - round: the upload engine's round (each file placed, copied under a temporary name and moved
//   into place through the synchronisation library's SMB back end, recorded in the library and
//   its uploads row removed), from the restart of the cloud run until it rests;
// - copyfile: the library's operations/copyfile of each file straight to its name, four at a
//   time, as the library's own tool runs its transfers, through the same bridge;
// - smbclient: one smbclient process with "mput" of the same files into a folder of its own.
// Each iteration writes into a new vault folder, and the share's copies are checked by size and
// removed after it. At the end each set's round rate is given as a ratio of its peers'.
// Needs root (a throw-away Samba account), samba and smbclient.
#include "tests/Brimstow/VaultSession/ShareArchive.h"
#include "tests/BrimstowKit/Remote/SambaShare.h"
#include "tests/support/RunTask.h"

#include "RateRatios.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Vault/Vault.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace testsupport;
using Words = machine::CloudWords;

namespace {

// One set of files: its name and the size of each file.
struct FileSet {
    const char* name;
    std::vector<qint64> sizes;

    qint64 bytes() const
    {
        qint64 total = 0;
        for (const qint64 size : sizes)
            total += size;
        return total;
    }
};

// 200 files from 1 to 20 MB, most near the small end: 1.1 GB.
FileSet largeSet()
{
    FileSet set {"large", {}};
    for (int n = 0; n < 200; ++n) {
        // Spread over the range and shuffled by a step prime to the count.
        const double at = ((n * 73) % 200 + 0.5) / 200;
        set.sizes.push_back(1'000'000 + qint64(19'000'000 * std::pow(at, 3.2)));
    }
    return set;
}

FileSet smallSet()
{
    return {"small", std::vector<qint64>(2000, 50'000)};
}

struct Setup {
    QTemporaryDir local;
    SambaShare samba;
    std::shared_ptr<kit::AppDatabase> appDatabase;
    FileSet sets[2] = {largeSet(), smallSet()};
    int vaults = 0;

    Setup()
    {
        if (!samba.ready())
            return;
        for (const FileSet& set : sets) {
            QDir().mkpath(files(set));
            QByteArray bytes(20'000'000, '\0');
            QRandomGenerator(28).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            for (size_t n = 0; n < set.sizes.size(); ++n) {
                // Each file its own: its number at its start and its end.
                const qint64 size = set.sizes[n];
                const QByteArray mark = QByteArray::number(qsizetype(n)).rightJustified(8, '0');
                QByteArray file = bytes.left(size);
                file.replace(0, mark.size(), mark);
                file.replace(size - mark.size(), mark.size(), mark);
                QFile out(files(set) + QStringLiteral("/") + name(n));
                out.open(QIODevice::WriteOnly);
                out.write(file);
            }
        }
        appDatabase = kit::openAppDatabase(local.filePath(QStringLiteral("app.sqlite")));
    }

    QString files(const FileSet& set) const { return local.filePath(QStringLiteral("files-") + set.name); }
    const FileSet& set(int index) const { return sets[index]; }

    static QString name(size_t n) { return QStringLiteral("C%1.MP4").arg(qulonglong(n), 4, 10, QLatin1Char('0')); }

    // A new vault folder on the share, with its manifest, writable by the share's user.
    QString newFolder()
    {
        const QString path = QStringLiteral("Bench-%1").arg(++vaults);
        QDir().mkpath(samba.folder() + QStringLiteral("/") + path);
        kit::Vault::open(samba.folder() + QStringLiteral("/") + path);
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("brimtest:"), samba.folder()});
        return path;
    }

    static kit::RemoteConfig config(const QString& folder)
    {
        return {QStringLiteral("smb"), QStringLiteral("127.0.0.1"), QStringLiteral("share"), folder,
                QStringLiteral("brimtest")};
    }

    // Whether the folder holds every file whole; the folder is removed.
    bool arrived(const FileSet& set, const QString& folder, const QString& below) const
    {
        const QString root = samba.folder() + QStringLiteral("/") + folder;
        bool whole = true;
        for (size_t n = 0; n < set.sizes.size(); ++n)
            whole = whole && QFileInfo(root + below + name(n)).size() == set.sizes[n];
        QDir(root).removeRecursively();
        return whole;
    }
};

std::unique_ptr<Setup> shared;

Setup& setup()
{
    if (!shared)
        shared = std::make_unique<Setup>();
    return *shared;
}

// Runs the event loop until the condition holds, asleep while nothing happens (a loop that only
// polls would take a core from the round it measures); a tick wakes it to look at the limit.
bool runUntil(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    QTimer tick;
    tick.start(20);
    while (!condition()) {
        if (waited.elapsed() > 900'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// One round over a new vault: the cache linked from the files, a row per file, then the run
// restarted and awaited.
bool uploadRound(Setup& running, const FileSet& set, const QString& folder, double& seconds)
{
    const kit::RemoteConfig config = Setup::config(folder);
    cloudtest::ShareArchive archive;
    archive.where = kit::AppDatabase::Cloud {config, 1ull << 40};
    archive.copy =
        kit::VaultLibrary::open(kit::cloudCopyName(config), running.local.filePath(QStringLiteral("copies")));
    archive.copy->setReadOnly(false);
    const QString cache = app::CloudEngine::cacheFolder(config);
    QDir().mkpath(cache + QStringLiteral("/CAM"));
    QList<kit::AppDatabase::Upload> rows;
    for (size_t n = 0; n < set.sizes.size(); ++n) {
        const QString path = QStringLiteral("CAM/") + Setup::name(n);
        if (::link(QFile::encodeName(running.files(set) + QStringLiteral("/") + Setup::name(n)).constData(),
                   QFile::encodeName(cache + QStringLiteral("/") + path).constData())
            != 0)
            return false;
        const QString key = folder + QStringLiteral("-") + QString::number(n);
        kit::CameraItem item(key, true, QStringLiteral("cam"));
        kit::ContentFile file;
        file.path = QStringLiteral("PRIVATE/M4ROOT/CLIP/") + Setup::name(n);
        file.size = uint64_t(set.sizes[n]);
        file.slot = 1;
        file.contentID = uint32_t(n + 1);
        item.files[kit::Version::video] = file;
        archive.copy->database().recordCardShot(key, QStringLiteral("cam"), item);
        rows.append({path, uint64_t(set.sizes[n]), key, kit::Version::video});
    }
    running.appDatabase->addUploads(rows);
    archive.store = std::make_shared<kit::RemoteStore>(
        runTask([&] { return kit::RemoteStore::open(config, QString::fromLatin1(SambaShare::password)); }));

    auto engine = std::make_unique<app::CloudEngine>();
    app::CloudSync::Hooks hooks;
    hooks.vault = [&archive]() -> app::Archive* { return &archive; };
    hooks.appDatabase = running.appDatabase;
    engine->install(std::move(hooks));
    const auto begin = std::chrono::steady_clock::now();
    engine->post(QString::fromUtf8(Words::Inputs::restart));
    const bool rested = [&] {
        const kit::BlockingForbidden inTheLoop;
        return runUntil([&] {
            const std::string node = engine->run().nodeName(Words::Domains::upload);
            return (node == Words::Upload::nap || node == Words::Upload::retry) && !engine->transfer();
        });
    }();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const bool uploaded = rested && engine->run().nodeName(Words::Domains::upload) == Words::Upload::nap
        && running.appDatabase->pendingUploads().isEmpty();
    engine.reset();
    archive.copy->close();
    QDir(cache).removeRecursively();
    return uploaded;
}

void round(benchmark::State& state, int setIndex)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    const FileSet& set = running.set(setIndex);
    for (auto _ : state) {
        const QString folder = running.newFolder();
        double seconds = 0;
        if (!uploadRound(running, set, folder, seconds)) {
            state.SkipWithError("the round did not upload every file");
            return;
        }
        state.SetIterationTime(seconds);
        if (!running.arrived(set, folder, QStringLiteral("/CAM/"))) {
            state.SkipWithError("the share does not hold every file whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * set.bytes());
}

// The library's copies of the files to their names, four at a time, each as the bridge makes it.
void copyfile(benchmark::State& state, int setIndex)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    const FileSet& set = running.set(setIndex);
    for (auto _ : state) {
        const QString folder = running.newFolder();
        const QString fs = runTask([&] {
            return kit::RemoteStore::connectionString(Setup::config(folder), QString::fromLatin1(SambaShare::password));
        });
        std::atomic<size_t> next = 0;
        std::atomic<bool> failed = false;
        const auto begin = std::chrono::steady_clock::now();
        std::vector<std::thread> copies;
        for (int lane = 0; lane < 4; ++lane)
            copies.emplace_back([&] {
                for (size_t n = next++; n < set.sizes.size() && !failed; n = next++) {
                    try {
                        kit::Rclone::callNow(QStringLiteral("operations/copyfile"),
                                             {{"srcFs", running.files(set).toStdString()},
                                              {"srcRemote", Setup::name(n).toStdString()},
                                              {"dstFs", fs.toStdString()},
                                              {"dstRemote", ("CAM/" + Setup::name(n)).toStdString()}});
                    } catch (const std::exception&) {
                        failed = true;
                    }
                }
            });
        for (std::thread& copy : copies)
            copy.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (failed) {
            state.SkipWithError("a copy failed");
            return;
        }
        if (!running.arrived(set, folder, QStringLiteral("/CAM/"))) {
            state.SkipWithError("the share does not hold every file whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * set.bytes());
}

void smbclient(benchmark::State& state, int setIndex)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    const FileSet& set = running.set(setIndex);
    for (auto _ : state) {
        const QString folder = running.newFolder();
        QProcess client;
        const auto begin = std::chrono::steady_clock::now();
        client.start(QStringLiteral("smbclient"),
                     {QStringLiteral("//127.0.0.1/share"), QStringLiteral("-U"),
                      QStringLiteral("brimtest%") + QString::fromLatin1(SambaShare::password), QStringLiteral("-c"),
                      QStringLiteral("prompt OFF; lcd \"%1\"; cd \"%2\"; mput *").arg(running.files(set), folder)});
        if (!client.waitForFinished(900'000) || client.exitCode() != 0) {
            state.SkipWithError("smbclient failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (!running.arrived(set, folder, QStringLiteral("/"))) {
            state.SkipWithError("the share does not hold every file whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * set.bytes());
}

} // namespace

BENCHMARK_CAPTURE(round, large, 0)
    ->Name("cloud/large/round")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyfile, large, 0)
    ->Name("cloud/large/copyfile")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(smbclient, large, 0)
    ->Name("cloud/large/smbclient")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(round, small, 1)
    ->Name("cloud/small/round")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyfile, small, 1)
    ->Name("cloud/small/copyfile")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(smbclient, small, 1)
    ->Name("cloud/small/smbclient")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The application's folders (the cache, the log) go to a throw-away home.
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const kit::BlockingAllowed benchBodies;
    setup();
    RateRatios reporter(std::vector<std::string> {"cloud/large/round", "cloud/small/round"}, 1e6, "MB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
