// The model's thumbnail maker over a folder vault of 24-megapixel JPEGs, from their embedded
// previews and by full decode, side by side in one run with vipsthumbnail making the same sizes
// from the same files in one invocation (VIPS_CONCURRENCY=1 and at its default); and the indexing of photo summaries
// against `exiv2 -pa` over the same files. Wall and CPU time of each, and the ratios.
//
// The files are hard links to a few distinct files, so that a thousand of them fit on any disk:
// the figures are decoding and encoding, with the files in the page cache. BRIMSTOW_BENCH_FILES
// sets the number of JPEGs (1,000), BRIMSTOW_BENCH_PHOTOS the number of photos indexed (10,000).
#include "ModelStubs.h"
#include "PhotoContent.h"

#include "support/RunTask.h"

#include "Brimstow/Model/IndexChunk.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/Version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoroTask>

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int distinctFiles = 4;

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void tag(const QString& path, const QImage* thumbnail)
{
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    Exiv2::ExifData& exif = file->exifData();
    exif["Exif.Image.Model"] = "ILCE-7M4";
    exif["Exif.Photo.LensModel"] = "FE 24-70mm F2.8 GM II";
    exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
    if (thumbnail) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        thumbnail->save(&buffer, "JPEG", 85);
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(bytes.constData()),
                                                long(bytes.size()));
    }
    file->writeMetadata();
}

// `count` files named DSC<n>.JPG in `folder`, hard links to `distinct` files made by `make`.
QStringList linkedFiles(const QString& folder, int count, const std::function<void(const QString&, int)>& make)
{
    QDir().mkpath(folder);
    QStringList originals;
    for (int i = 0; i < distinctFiles; ++i) {
        const QString path = folder + QStringLiteral("/original%1.JPG").arg(i);
        make(path, i);
        originals << path;
    }
    QStringList files;
    for (int n = 0; n < count; ++n) {
        const QString path = folder + QStringLiteral("/DSC%1.JPG").arg(n, 5, 10, QLatin1Char('0'));
        ::link(QFile::encodeName(originals[n % distinctFiles]).constData(), QFile::encodeName(path).constData());
        files << QStringLiteral("DSC%1.JPG").arg(n, 5, 10, QLatin1Char('0'));
    }
    return files;
}

struct Fixture {
    QTemporaryDir folder;
    QStringList withPreview; // 24-megapixel JPEGs carrying a 160 × 107 EXIF thumbnail
    QStringList plain;       // the same pictures without one

    Fixture()
    {
        const int count = fromEnvironment("BRIMSTOW_BENCH_FILES", 1000);
        auto make = [](bool preview) {
            return [preview](const QString& path, int seed) {
                const QImage image = benchphoto::photo(seed);
                image.save(path, "JPEG", 90);
                const QImage thumbnail = image.scaled(160, 107);
                tag(path, preview ? &thumbnail : nullptr);
            };
        };
        withPreview = linkedFiles(folder.filePath("preview"), count, make(true));
        plain = linkedFiles(folder.filePath("plain"), count, make(false));
    }
};

Fixture& fixture()
{
    static Fixture built;
    return built;
}

double cpuSeconds(int who)
{
    rusage usage {};
    ::getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Runs the event loop until the condition holds.
template<class Condition>
void runUntil(Condition done)
{
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(1), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// The model's thumbnail maker over a folder vault of the files, as the program runs it: the shots
// come from the vault index, each thumbnail is made off the main thread (its embedded preview or
// the decode bound to 1600), written and recorded in the index. The index's photo summaries are
// read first, untimed, so that the maker runs alone while it is timed.
Timing throughMaker(const QString& root, const QStringList& files, const QString& work)
{
    static int argc = 1;
    static char name[] = "bench_TransfersSpeed";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    auto library = kit::VaultLibrary::open(QStringLiteral("folder-bench"), work + QStringLiteral("/copies"));
    for (const QString& file : files) {
        library->database().addImported(file, QString(), 1, 1, {{kit::Version::still, file, 1}});
        library->database().recordBackup(file, kit::Version::still, file, 1);
    }
    auto appDatabase = kit::openAppDatabase(work + QStringLiteral("/app.sqlite"));
    appDatabase->saveVault(kit::AppDatabase::Folder {root, {}, {}});
    benchstubs::Vault* session = nullptr;
    app::AppServices services = benchstubs::services(work + QStringLiteral("/prefs.conf"), appDatabase, [&] {
        auto vault = std::make_unique<benchstubs::Vault>();
        vault->copy = library;
        vault->folder = root;
        // Nothing starts before the shots are in the model.
        vault->writable = false;
        session = vault.get();
        return vault;
    });
    std::unique_ptr<app::AppModel> model = runTask([&] { return app::AppModel::make(std::move(services)); });
    session->writable = true;
    model->refreshIndex();
    runUntil([&] { return !model->indexing(); });

    const double cpu = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    model->resetThumbnailWaits();
    runUntil([&] { return !model->makingThumbnails(); });
    const Timing timing {double(wall.nsecsElapsed()) / 1e9, cpuSeconds(RUSAGE_SELF) - cpu};
    if (model->state().thumbnails.size() != files.size())
        std::fprintf(stderr, "%lld thumbnails of %lld files\n", qlonglong(model->state().thumbnails.size()),
                     qlonglong(files.size()));
    model.reset();
    library->close();
    return timing;
}

// One vipsthumbnail invocation over all the files.
std::optional<Timing> throughVips(const QString& root, const QStringList& files, int size, const QString& out,
                                  std::optional<int> concurrency)
{
    QDir().mkpath(out);
    QStringList arguments;
    for (const QString& file : files)
        arguments << root + u'/' + file;
    arguments << "-s" << QString::number(size) << "-o" << out + QStringLiteral("/%s.jpg[Q=80]");
    QProcess vips;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (concurrency)
        environment.insert("VIPS_CONCURRENCY", QString::number(*concurrency));
    else
        environment.remove("VIPS_CONCURRENCY");
    vips.setProcessEnvironment(environment);
    const double cpu = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    vips.start("vipsthumbnail", arguments);
    if (!vips.waitForFinished(-1) || vips.exitCode() != 0)
        return std::nullopt;
    return Timing {double(wall.nsecsElapsed()) / 1e9, cpuSeconds(RUSAGE_CHILDREN) - cpu};
}

void report(benchmark::State& state, const Timing& ours, const std::optional<Timing>& serial,
            const std::optional<Timing>& parallel, int count)
{
    state.counters["files"] = count;
    state.counters["maker_wall_s"] = ours.wall;
    state.counters["maker_cpu_s"] = ours.cpu;
    if (serial) {
        state.counters["vips1_wall_s"] = serial->wall;
        state.counters["vips1_cpu_s"] = serial->cpu;
        state.counters["x_vips1_wall"] = serial->wall / ours.wall;
    }
    if (parallel) {
        state.counters["vips_wall_s"] = parallel->wall;
        state.counters["vips_cpu_s"] = parallel->cpu;
        state.counters["x_vips_wall"] = parallel->wall / ours.wall;
        state.counters["x_vips_cpu"] = parallel->cpu / ours.cpu;
    }
    if (!serial || !parallel)
        state.SkipWithError("vipsthumbnail failed (tools/packages/shots.list)");
}

// One kind of thumbnail for every file of `files`, made by the maker and by vips at `size`.
void sideBySide(benchmark::State& state, const QString& kind, const QStringList& files, int size)
{
    kit::BlockingAllowed blocking;
    Fixture& fixtureFiles = fixture();
    const QString root = fixtureFiles.folder.filePath(kind);
    for (auto _ : state) {
        const Timing ours = throughMaker(root, files, fixtureFiles.folder.filePath("maker-" + kind));
        const auto serial = throughVips(root, files, size, fixtureFiles.folder.filePath("out-vips1-" + kind), 1);
        const auto parallel =
            throughVips(root, files, size, fixtureFiles.folder.filePath("out-vips-" + kind), std::nullopt);
        report(state, ours, serial, parallel, int(files.size()));
    }
}

void embeddedPreviews(benchmark::State& state)
{
    sideBySide(state, "preview", fixture().withPreview, 160);
}
BENCHMARK(embeddedPreviews)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void fullDecodes(benchmark::State& state)
{
    sideBySide(state, "plain", fixture().plain, 1600);
}
BENCHMARK(fullDecodes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Indexing: the photo summaries of every file read in chunks, 8 at a time, and stored in the
// index, against one `exiv2 -pa` run printing every tag of the same files.
void indexing(benchmark::State& state)
{
    kit::BlockingAllowed blocking;
    const int count = fromEnvironment("BRIMSTOW_BENCH_PHOTOS", 10000);
    QTemporaryDir folder;
    const QString root = folder.filePath("vault");
    const QStringList files = linkedFiles(root, count, [](const QString& path, int seed) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(seed * 60, 200, 200));
        image.save(path, "JPEG", 90);
        tag(path, nullptr);
    });
    kit::LibraryDatabase index(folder.filePath("library.sqlite"));
    QList<app::IndexChunk::Row> rows;
    for (const QString& file : files) {
        index.addImported(file, QString(), 1, 1, {{kit::Version::still, file, 1}});
        index.recordBackup(file, kit::Version::still, file, 1);
    }
    for (auto _ : state) {
        const double cpu = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer wall;
        wall.start();
        const QList<app::IndexChunk::Row> toIndex = app::IndexChunk::rowsToIndex(index, root, false);
        qsizetype read = 0;
        for (qsizetype start = 0; start < toIndex.size(); start += app::IndexChunk::size) {
            // As the pass reads a chunk: a few files at a time, then one transaction.
            const QList<app::IndexChunk::Row> chunk = toIndex.mid(start, app::IndexChunk::size);
            QList<app::IndexChunk::Result> results;
            std::mutex lock;
            std::atomic<qsizetype> next {0};
            {
                std::vector<std::jthread> readers;
                for (int reader = 0; reader < app::IndexChunk::parallelReads; ++reader)
                    readers.emplace_back([&] {
                        for (qsizetype row = next++; row < chunk.size(); row = next++)
                            if (auto result = app::IndexChunk::read(chunk.at(row), root)) {
                                const std::lock_guard guard(lock);
                                results.append(std::move(*result));
                            }
                    });
            }
            app::IndexChunk::store(results, index);
            read += results.size();
        }
        const double ourWall = double(wall.nsecsElapsed()) / 1e9;
        const double ourCpu = cpuSeconds(RUSAGE_SELF) - cpu;

        QStringList arguments {"-pa"};
        for (const QString& file : files)
            arguments << root + u'/' + file;
        QProcess exiv2;
        exiv2.setStandardOutputFile(QProcess::nullDevice());
        const double childCpu = cpuSeconds(RUSAGE_CHILDREN);
        wall.restart();
        exiv2.start("exiv2", arguments);
        const bool ran = exiv2.waitForFinished(-1) && exiv2.exitStatus() == QProcess::NormalExit;
        const double theirWall = double(wall.nsecsElapsed()) / 1e9;
        const double theirCpu = cpuSeconds(RUSAGE_CHILDREN) - childCpu;

        state.counters["photos"] = double(read);
        state.counters["index_photos_per_s"] = double(read) / ourWall;
        state.counters["index_cpu_s"] = ourCpu;
        if (!ran) {
            state.SkipWithError("exiv2 failed (tools/packages/shots.list)");
            continue;
        }
        state.counters["exiv2_photos_per_s"] = double(count) / theirWall;
        state.counters["exiv2_cpu_s"] = theirCpu;
        state.counters["x_exiv2_wall"] = theirWall / ourWall;
    }
}
BENCHMARK(indexing)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
