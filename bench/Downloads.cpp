// The download engine over the 1 GiB emulator card, side by side in one run (each round runs the
// three in turn, so that they share the disk's state):
// - engine: the whole road of the application model through the real channel runner: the chooser
//   picks each shot, placement chooses its paths, the engine downloads it in 8 MiB chunks with
//   its guards, the free-space read and the urgency check between chunks, records it in the
//   vault's index and takes it off the queue (written to the app database);
// - bare: CameraDownload::download of the same files through PartialFile, no engine;
// - flushed copy: the card's files copied on this disk, each file and its folder flushed, the
//   limit of a durable download here.
// Reported: wall time, this process's processor time per GB (the emulator is a process of its
// own), and the engine's ratios to the bare path. A second benchmark times placement and
// recording per file over a card of 5,000 shots.
#include "Brimstow/CameraRuntime/SessionChannelRunner.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/QueueStore.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Vault/Vault.h"

#include "CameraMachine/Models/ChannelWords.h"

#include "EmulatorCard.h"
#include "ModelStubs.h"

#include "support/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace benchcard;
using namespace benchstubs;

namespace {

const QUuid camera("{aaaaaaaa-0000-4000-8000-000000000001}");
const QString guid = QStringLiteral("00112233445566778899aabbccddeeff");

double processSeconds()
{
    timespec spent {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// Runs the event loop, asleep while it has nothing to do, until `done` holds; the model's queue
// and current download are the changes that can make it hold.
void runUntil(app::AppModel* model, const std::function<bool()>& done)
{
    QEventLoop loop;
    const auto check = [&loop, &done] {
        if (done())
            loop.quit();
    };
    if (model) {
        QObject::connect(model, &app::AppModel::queueChanged, &loop, check);
        QObject::connect(model, &app::AppModel::currentChanged, &loop, check);
    }
    QTimer::singleShot(0, &loop, check);
    loop.exec();
}

QCoro::Task<int> connected(std::shared_ptr<kit::PTPSession> session)
{
    kit::PTPSession::Log quiet = [](const QString&) {};
    co_await session->connect(std::move(quiet));
    co_return 0;
}

QCoro::Task<QList<kit::ContentFile>> listed(std::shared_ptr<kit::PTPSession> session)
{
    std::function<void(int)> noProgress;
    QList<kit::ContentFile> files = co_await session->listContents(1, 100, std::nullopt, std::move(noProgress));
    co_return files;
}

// A model over a working copy and an app database in `dir`, its vault the folder `vault`, with
// one paired camera under `key` whose shots go to the vault folder "A".
std::unique_ptr<app::AppModel> makeModel(const QTemporaryDir& dir, const QString& vault, const QString& key,
                                         std::shared_ptr<kit::VaultLibrary> library,
                                         std::shared_ptr<kit::AppDatabase> appDatabase)
{
    kit::Vault::open(vault);
    appDatabase->saveVault(kit::AppDatabase::Folder {vault, {}, {}});
    kit::CameraList cameras;
    kit::CameraRecord record = kit::CameraRecord::make("ILCE-7M4", camera, kit::CameraRecord::makePTPGUID(), "A");
    record.serial = key;
    cameras.cameras = {record};
    cameras.active = camera;
    app::AppServices services =
        benchstubs::services(dir.filePath(QStringLiteral("prefs.conf")), appDatabase, [library, vault] {
            auto made = std::make_unique<Vault>();
            made->copy = library;
            made->folder = vault;
            return made;
        });
    services.loadCameras = [cameras] { return cameras; };
    return runTask([&] { return app::AppModel::make(std::move(services)); });
}

struct Measured {
    double seconds = 0;
    double processor = 0;
};

// The whole road: the card's shots queued in a model and worked by a channel runner.
Measured engineRound(uint16_t port)
{
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vault);
    auto session = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), port, guid);
    runTask([&] { return connected(session); });
    const QList<kit::CameraItem> shots = kit::CameraItem::group(runTask([&] { return listed(session); }));
    const QString key = kit::serialKey(session->serialNumber());
    auto library = kit::VaultLibrary::open(QStringLiteral("folder-D"), dir.filePath(QStringLiteral("copies")));
    for (const kit::CameraItem& shot : shots)
        library->database().recordCardShot(shot.key, key, shot);
    auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    std::unique_ptr<app::AppModel> model = makeModel(dir, vault, key, library, appDatabase);
    model->sessionStarted(session, camera);
    app::ItemIDs ids;
    for (const kit::CameraItem& shot : model->state().items)
        ids.insert(shot.id);
    model->setThumbnails(ids);
    model->enqueue(ids, kit::SyncFormat::both, kit::QueueSource::manual);

    app::SessionChannelRunner::Work work;
    QPointer<app::AppModel> weak(model.get());
    work.next = [weak, session](kit::Lane lane) -> std::optional<app::SessionChannelRunner::Job> {
        const std::optional<app::CameraWorkPick> pick = weak ? weak->nextCameraWork(camera) : std::nullopt;
        if (!pick || !pick->original)
            return std::nullopt;
        std::function<QCoro::Task<>()> download = [weak, pick, session, lane] {
            return weak->downloadOriginal(pick->shot, pick->rank, session, lane);
        };
        return app::SessionChannelRunner::Job(
            [weak, id = pick->shot.id, download] { return weak->runCameraWork(id, download); });
    };
    work.tell = [](std::string_view) {};
    const std::shared_ptr<app::SessionChannelRunner> channel =
        app::SessionChannelRunner::make(camera, session, false, std::move(work));

    QElapsedTimer timer;
    const double before = processSeconds();
    timer.start();
    channel->run().post(machine::ChannelWords::Inputs::startWork);
    runUntil(model.get(), [&] { return model->state().queue.isEmpty() && !model->state().current; });
    runTask([&] { return model->queueStore().written(); });
    const Measured measured {double(timer.nsecsElapsed()) / 1e9, processSeconds() - before};
    channel->end();
    session->cancel();
    QCoreApplication::processEvents();
    return measured;
}

QCoro::Task<bool> never()
{
    co_return false;
}

QCoro::Task<uint64_t> bareCopy(std::shared_ptr<kit::PTPSession> session, QList<kit::ContentFile> files, QString vault)
{
    uint64_t total = 0;
    for (const kit::ContentFile& file : files) {
        kit::CameraDownload::ShouldYield shouldYield = [] { return never(); };
        kit::PTPSession::Log quiet = [](const QString&) {};
        kit::CameraDownload::Progress noProgress;
        co_await kit::CameraDownload::download(*session, file, vault, std::nullopt, chunk, std::nullopt,
                                               std::move(noProgress), std::move(shouldYield), std::move(quiet));
        total += file.size;
    }
    co_return total;
}

// The download path alone: every card file through CameraDownload::download.
Measured bareRound(uint16_t port)
{
    QTemporaryDir dir;
    auto session = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), port, guid);
    runTask([&] { return connected(session); });
    const QList<kit::ContentFile> files = runTask([&] { return listed(session); });
    QElapsedTimer timer;
    const double before = processSeconds();
    timer.start();
    // A gigabyte through the loopback: a slow or busy machine takes its time.
    runTask([&] { return bareCopy(session, files, dir.path()); }, std::chrono::minutes(10));
    const Measured measured {double(timer.nsecsElapsed()) / 1e9, processSeconds() - before};
    session->cancel();
    return measured;
}

// The card's files copied on this disk, each file and then its folder flushed.
Measured flushedRound()
{
    QTemporaryDir dir;
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    QElapsedTimer timer;
    const double before = processSeconds();
    timer.start();
    for (const QString& path : card().paths) {
        const int in = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(QFile::encodeName(dir.filePath(QFileInfo(path).fileName())).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (ssize_t got; (got = ::read(in, buffer.data(), size_t(buffer.size()))) > 0;) {
            for (ssize_t done = 0; done < got;) {
                const ssize_t written = ::write(out, buffer.constData() + done, size_t(got - done));
                if (written <= 0)
                    break;
                done += written;
            }
        }
        ::fsync(out);
        ::fsync(folder);
        ::close(out);
        ::close(in);
    }
    const Measured measured {double(timer.nsecsElapsed()) / 1e9, processSeconds() - before};
    ::close(folder);
    return measured;
}

void sideBySide(benchmark::State& state)
{
    Emulator emulator;
    Measured engine, bare, flushed;
    for (auto _ : state) {
        // Each starts with the disk's write-back of the one before it done, so that none pays
        // for another's files.
        ::sync();
        const Measured e = engineRound(emulator.port());
        ::sync();
        const Measured b = bareRound(emulator.port());
        ::sync();
        const Measured f = flushedRound();
        engine.seconds += e.seconds;
        engine.processor += e.processor;
        bare.seconds += b.seconds;
        bare.processor += b.processor;
        flushed.seconds += f.seconds;
        flushed.processor += f.processor;
        state.SetIterationTime(e.seconds);
    }
    const double gigabytes = double(state.iterations()) * double(fileCount * fileSize) / 1e9;
    state.counters["engine_MBps"] = gigabytes * 1000 / engine.seconds;
    state.counters["bare_MBps"] = gigabytes * 1000 / bare.seconds;
    state.counters["flushed_copy_MBps"] = gigabytes * 1000 / flushed.seconds;
    state.counters["engine_cpu_s_per_GB"] = engine.processor / gigabytes;
    state.counters["bare_cpu_s_per_GB"] = bare.processor / gigabytes;
    state.counters["flushed_copy_cpu_s_per_GB"] = flushed.processor / gigabytes;
    state.counters["engine_over_bare_cpu"] = engine.processor / bare.processor;
    state.counters["engine_over_bare_throughput"] = bare.seconds / engine.seconds;
}

// Placement and recording of each shot of a card of 5,000: the paths chosen against the index
// and the vault folder, then the version recorded in the index, as the engine does them.
void placementPerFile(benchmark::State& state)
{
    constexpr int shotCount = 5000;
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vault);
    auto library = kit::VaultLibrary::open(QStringLiteral("folder-P"), dir.filePath(QStringLiteral("copies")));
    library->database().transaction([&] {
        for (int n = 0; n < shotCount; ++n) {
            kit::CameraItem shot(QStringLiteral("k%1").arg(n), true, QStringLiteral("KEY"));
            kit::ContentFile file;
            file.path = QStringLiteral("DCIM/%1MSDCF/DSC%2.JPG").arg(100 + n / 1000).arg(n % 10000, 5, 10, QChar('0'));
            file.size = 4'000'000;
            file.contentID = uint32_t(n + 1);
            file.slot = 1;
            file.created = file.local = 1'700'000'000'000ull + uint64_t(n) * 1000;
            shot.files.emplace(kit::Version::still, file);
            library->database().recordCardShot(shot.key, QStringLiteral("KEY"), shot);
        }
    });
    auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    std::unique_ptr<app::AppModel> model = makeModel(dir, vault, QStringLiteral("KEY"), library, appDatabase);
    const kit::CameraRecord record = *model->state().cameraList.record(camera);
    const QList<kit::CameraItem> shots = model->state().items;
    double perFile = 0;
    double placing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 placed = 0;
        for (const kit::CameraItem& shot : shots) {
            QElapsedTimer step;
            step.start();
            const app::PathChoice choice =
                runTask([&] { return model->choosePaths(shot, record, model->vault(), vault); });
            placed += step.nsecsElapsed();
            const QString path = choice.paths.at(kit::Version::still);
            auto recording = [library, key = shot.key, path] {
                library->database().recordBackup(key, kit::Version::still, path, 4'000'000);
                return 0;
            };
            runTask([&] { return kit::offMain(std::move(recording)); });
        }
        perFile = double(timer.nsecsElapsed()) / 1e6 / double(shots.size());
        placing = double(placed) / 1e6 / double(shots.size());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        library->database().sql().execute("DELETE FROM backups");
    }
    state.counters["ms_per_file"] = perFile;
    state.counters["placement_ms_per_file"] = placing;
    state.counters["recording_ms_per_file"] = perFile - placing;
}

} // namespace

BENCHMARK(sideBySide)->Name("downloads/engine_bare_flushed")->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(placementPerFile)->Name("downloads/placement_5000")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    card();
    ::sync();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
