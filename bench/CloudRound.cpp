// An upload round of 100 downloads of 25 MB from this computer's cache to a loopback smbd
// (port 445), side by side in one run with Samba's own client putting the same files:
// - round: the upload engine's round (each file placed, copied under a temporary name and moved
//   into place through the synchronisation library's SMB back end, recorded in the library and
//   its uploads row removed), from the restart of the cloud run until it rests;
// - smbclient: one smbclient process with "mput" of the same 100 files into a folder of its own.
// Each iteration writes into a new vault folder, and the share's copies are checked by size and
// removed after it. At the end the round's rate is given as a ratio of smbclient's. One file
// at a time goes through the synchronisation library, whose packet signing bounds each transfer
// (bench/share.cpp measures a single one).
// Needs root (a throw-away Samba account), samba and smbclient.
#include "tests/Brimstow/VaultSession/ShareArchive.h"
#include "tests/BrimstowKit/Remote/SambaShare.h"
#include "tests/support/RunTask.h"

#include "RateRatios.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <unistd.h>

using namespace testsupport;
using Words = machine::CloudWords;

namespace {

constexpr int fileCount = 100;
constexpr qint64 fileSize = 25'000'000;

struct Setup {
    QTemporaryDir local;
    SambaShare samba;
    QString files = local.filePath(QStringLiteral("files"));
    std::shared_ptr<kit::AppDatabase> appDatabase;
    int vaults = 0;

    Setup()
    {
        if (!samba.ready())
            return;
        QDir().mkpath(files);
        QByteArray bytes(fileSize, '\0');
        QRandomGenerator(28).fillRange(reinterpret_cast<quint32*>(bytes.data()), fileSize / 4);
        for (int n = 0; n < fileCount; ++n) {
            // Each file its own: its number at its start and its end.
            const QByteArray mark = QByteArray::number(n).rightJustified(8, '0');
            bytes.replace(0, mark.size(), mark);
            bytes.replace(fileSize - mark.size(), mark.size(), mark);
            QFile out(files + QStringLiteral("/") + name(n));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
        appDatabase = kit::openAppDatabase(local.filePath(QStringLiteral("app.sqlite")));
    }

    static QString name(int n) { return QStringLiteral("C%1.MP4").arg(n, 4, 10, QLatin1Char('0')); }

    // A new vault folder on the share, writable by the share's user.
    QString newFolder()
    {
        const QString path = QStringLiteral("Bench-%1").arg(++vaults);
        QDir().mkpath(samba.folder() + QStringLiteral("/") + path);
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("brimtest:"), samba.folder()});
        return path;
    }

    // Whether the folder holds every file whole; the folder is removed.
    bool arrived(const QString& folder, const QString& below) const
    {
        const QString root = samba.folder() + QStringLiteral("/") + folder;
        bool whole = true;
        for (int n = 0; n < fileCount; ++n)
            whole = whole && QFileInfo(root + below + name(n)).size() == fileSize;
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

bool runUntil(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 600'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// One round over a new vault: the cache linked from the files, a row per file, then the run
// restarted and awaited.
bool uploadRound(Setup& running, const QString& folder, double& seconds)
{
    const kit::RemoteConfig config {QStringLiteral("smb"), QStringLiteral("127.0.0.1"), QStringLiteral("share"), folder,
                                    QStringLiteral("brimtest")};
    cloudtest::ShareArchive archive;
    archive.where = kit::AppDatabase::Cloud {config, 1ull << 40};
    archive.copy =
        kit::VaultLibrary::open(kit::cloudCopyName(config), running.local.filePath(QStringLiteral("copies")));
    archive.copy->setReadOnly(false);
    const QString cache = app::CloudEngine::cacheFolder(config);
    QDir().mkpath(cache + QStringLiteral("/CAM"));
    QList<kit::AppDatabase::Upload> rows;
    for (int n = 0; n < fileCount; ++n) {
        const QString path = QStringLiteral("CAM/") + Setup::name(n);
        if (::link(QFile::encodeName(running.files + QStringLiteral("/") + Setup::name(n)).constData(),
                   QFile::encodeName(cache + QStringLiteral("/") + path).constData())
            != 0)
            return false;
        const QString key = folder + QStringLiteral("-") + QString::number(n);
        kit::CameraItem item(key, true, QStringLiteral("cam"));
        kit::ContentFile file;
        file.path = QStringLiteral("PRIVATE/M4ROOT/CLIP/") + Setup::name(n);
        file.size = uint64_t(fileSize);
        file.slot = 1;
        file.contentID = uint32_t(n + 1);
        item.files[kit::Version::video] = file;
        archive.copy->database().recordCardShot(key, QStringLiteral("cam"), item);
        rows.append({path, uint64_t(fileSize), key, kit::Version::video});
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

void round(benchmark::State& state)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    for (auto _ : state) {
        const QString folder = running.newFolder();
        double seconds = 0;
        if (!uploadRound(running, folder, seconds)) {
            state.SkipWithError("the round did not upload every file");
            return;
        }
        state.SetIterationTime(seconds);
        if (!running.arrived(folder, QStringLiteral("/CAM/"))) {
            state.SkipWithError("the share does not hold every file whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

void smbclient(benchmark::State& state)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    for (auto _ : state) {
        const QString folder = running.newFolder();
        QProcess client;
        const auto begin = std::chrono::steady_clock::now();
        client.start(QStringLiteral("smbclient"),
                     {QStringLiteral("//127.0.0.1/share"), QStringLiteral("-U"),
                      QStringLiteral("brimtest%") + QString::fromLatin1(SambaShare::password), QStringLiteral("-c"),
                      QStringLiteral("prompt OFF; lcd \"%1\"; cd \"%2\"; mput *").arg(running.files, folder)});
        if (!client.waitForFinished(600'000) || client.exitCode() != 0) {
            state.SkipWithError("smbclient failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (!running.arrived(folder, QStringLiteral("/"))) {
            state.SkipWithError("the share does not hold every file whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

} // namespace

BENCHMARK(round)->Name("cloud/round")->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(smbclient)->Name("cloud/smbclient")->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    RateRatios reporter("cloud/round", 1e6, "MB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
