// Opening the preview of a 24-megapixel JPEG and of a 61-megapixel raw file, from the click to the
// sharp picture, and stepping through 50 shots at the keyboard's repeat rate: the time to the
// first picture (the tile's, from the thumbnail cache, before any event runs), the time to the
// sharp picture, the file decodes started and the peak memory above the idle figure while
// stepping.
#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Preview/PreviewLoader.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/TiffFixture.h"
#include "PhotoContent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using app::PreviewLoader;
using app::ThumbnailCache;

namespace {

// Resident memory of the process in bytes, as the kernel counts it now.
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

kit::CameraItem shot(uint64_t id, kit::Version version)
{
    kit::CameraItem item(QStringLiteral("S%1").arg(id), true, QString());
    item.id = id;
    item.files[version] = kit::ContentFile {QStringLiteral("DSC%1.JPG").arg(id), 0};
    return item;
}

struct Files {
    QTemporaryDir folder;
    QString jpeg = folder.filePath(QStringLiteral("DSC00001.JPG"));
    QString raw = folder.filePath(QStringLiteral("DSC00002.ARW"));

    Files()
    {
        const kit::BlockingAllowed blocking;
        benchphoto::photo(1).save(jpeg, "JPEG", 90);
        // A 61-megapixel sensor (9,504 × 6,336), uncompressed as a DNG that LibRaw reads.
        fixture::RawContent content;
        content.model = "ILCE-7RM5";
        content.width = 9504;
        content.height = 6336;
        content.dng = true;
        QFile file(raw);
        if (file.open(QIODevice::WriteOnly))
            file.write(fixture::rawFile(content));
    }
};

Files& files()
{
    static Files* const made = new Files();
    return *made;
}

// The tile's picture, as the grid decoded it before the click: a 400-pixel picture in the cache.
QImage tilePicture(const kit::CameraItem&, const QString&, int px)
{
    return QImage(px, px * 2 / 3, QImage::Format_RGB32);
}

QCoro::Task<> decodeTile(ThumbnailCache* cache, kit::CameraItem item)
{
    co_await cache->image(std::move(item), QStringLiteral("tile"), 400);
}

void showTile(ThumbnailCache& cache, const kit::CameraItem& item)
{
    kit::spawn(decodeTile, &cache, item);
    while (cache.largestCached(item.id).isNull())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Runs the event loop until the loader shows a picture of the shot at `pixels`, or ten seconds.
bool waitFor(const PreviewLoader& loader, uint64_t id, int pixels)
{
    QElapsedTimer waited;
    waited.start();
    while (!(loader.picture().id == id && loader.picture().pixels == pixels) && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return loader.picture().pixels == pixels;
}

void open(benchmark::State& state, const QString& path, kit::Version version)
{
    double firstCached = 0;
    double sharpMs = 0;
    int decodes = 0;
    uint64_t id = 1;
    for (auto _ : state) {
        ThumbnailCache cache(tilePicture);
        PreviewLoader loader(cache);
        const kit::CameraItem item = shot(++id, version);
        showTile(cache, item);
        QElapsedTimer clock;
        clock.start();
        loader.load(PreviewLoader::Request {item, version, path, path});
        firstCached += loader.picture().image.isNull() ? 0 : 1;
        if (!waitFor(loader, item.id, PreviewLoader::sharpPixels)) {
            state.SkipWithError("the sharp picture did not arrive");
            return;
        }
        sharpMs += double(clock.nsecsElapsed()) / 1e6;
        decodes += loader.decodesStarted();
    }
    state.counters["first_picture_cached"] = benchmark::Counter(firstCached, benchmark::Counter::kAvgIterations);
    state.counters["sharp_ms"] = benchmark::Counter(sharpMs, benchmark::Counter::kAvgIterations);
    state.counters["decodes"] = benchmark::Counter(decodes, benchmark::Counter::kAvgIterations);
}

void OpenJpeg24MP(benchmark::State& state)
{
    open(state, files().jpeg, kit::Version::still);
}

void OpenRaw61MP(benchmark::State& state)
{
    open(state, files().raw, kit::Version::raw);
}

// 50 shots at 30 key repeats a second, each shot's file the 24-megapixel JPEG.
void Step50Shots(benchmark::State& state)
{
    constexpr int shots = 50;
    constexpr auto repeat = std::chrono::milliseconds(33);
    double peakAbove = 0;
    double settleMs = 0;
    double cached = 0;
    int decodes = 0;
    for (auto _ : state) {
        ThumbnailCache cache(tilePicture);
        PreviewLoader loader(cache);
        for (int n = 0; n < shots; ++n)
            showTile(cache, shot(1000 + n, kit::Version::still));
        const double idle = residentBytes();
        double peak = idle;
        QElapsedTimer clock;
        for (int n = 0; n < shots; ++n) {
            const kit::CameraItem item = shot(1000 + n, kit::Version::still);
            loader.load(PreviewLoader::Request {item, kit::Version::still, files().jpeg, files().jpeg});
            cached += loader.picture().id == item.id && !loader.picture().image.isNull() ? 1 : 0;
            clock.start();
            while (clock.elapsed() < repeat.count()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                peak = std::max(peak, residentBytes());
            }
        }
        clock.start();
        if (!waitFor(loader, 1000 + shots - 1, PreviewLoader::sharpPixels)) {
            state.SkipWithError("the last shot's sharp picture did not arrive");
            return;
        }
        settleMs += double(clock.nsecsElapsed()) / 1e6;
        while (loader.gate().active() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        peakAbove = std::max(peakAbove, peak - idle);
        decodes += loader.decodesStarted();
    }
    // One full-size 24-megapixel picture, as the decoder holds it: 6,000 × 4,000 × 4 bytes.
    state.counters["peak_MB_above_idle"] = peakAbove / 1e6;
    state.counters["full_picture_MB"] = 6000.0 * 4000 * 4 / 1e6;
    state.counters["steps_showing_a_picture_at_once"] = benchmark::Counter(cached, benchmark::Counter::kAvgIterations);
    state.counters["last_sharp_ms"] = benchmark::Counter(settleMs, benchmark::Counter::kAvgIterations);
    state.counters["decodes"] = benchmark::Counter(decodes, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(OpenJpeg24MP)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(OpenRaw61MP)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Step50Shots)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
