// Panning and zooming the map page over a library of 100,000 located shots beside the same map
// view with no pins, in the same window (1200 × 800) and backend, drawing the offline base (no
// tile server): every swapped frame pans the map by 8 points, for 600 frames after 30 to warm
// up; every 60 frames a move ends, the page reclusters its pins over the region shown, and every
// second move end zooms by half a step, in and out in turn. The shots lie scattered over 10° by
// 10° of Japan and its sea. Figures: the 95th percentile of the interval between swapped frames
// and, for the page, its ratio to the bare view's (interval_ratio) and the mean and largest time
// of a move end's reclustering (recluster_ms, recluster_max_ms: the pins made again and handed to
// their delegates), split into the clustering alone (cluster_ms, cluster_max_ms: the same regions
// clustered again after the pan) and what the list of pins and its delegates take beside it
// (delegates_ms, delegates_max_ms).
//
// A second benchmark makes the page as the window does, in steps behind an asynchronous loader
// while an animation keeps the frames coming, and gives the largest frame interval from the first
// frame after the start until the page is made (build_frame_max_ms) beside the time a synchronous
// build takes (build_sync_ms), which would hold the main thread that long.
//
// Run it offscreen (software scene graph) or on a virtual display:
//   QT_QPA_PLATFORM=offscreen bench_MapPan
//   dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bench_MapPan
#include "FrameFigures.h"
#include "ModelStubs.h"

#include "support/RunTask.h"

#include "Brimstow/Gallery/ThumbnailImageProvider.h"
#include "Brimstow/Map/MapPin.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace {

constexpr int shotCount = 100'000;
constexpr int warmUp = 30;
constexpr int frames = 600;
constexpr int moveFrames = 60;
constexpr double panStep = 8;
constexpr QSize windowSize(1200, 800);

using Clock = std::chrono::steady_clock;

// A library of 100,000 stills, 40 a day, each with a position, and a model over it.
struct World {
    QTemporaryDir dir;
    std::shared_ptr<kit::VaultLibrary> library;
    std::unique_ptr<app::AppModel> model;
    QQmlEngine engine;

    World()
    {
        const kit::BlockingAllowed making;
        library = kit::VaultLibrary::open(QStringLiteral("folder-M"), dir.filePath(QStringLiteral("copies")));
        kit::LibraryDatabase& index = library->database();
        std::mt19937 random(60);
        std::uniform_real_distribution<double> latitude(30, 40);
        std::uniform_real_distribution<double> longitude(132, 142);
        index.transaction([&] {
            const uint64_t newest = 1'714'564'800'000; // 1 May 2024, noon on the camera's clock
            for (int n = 0; n < shotCount; ++n) {
                const QString key = QStringLiteral("M%1").arg(n, 6, 10, QLatin1Char('0'));
                const uint64_t local = newest - uint64_t(n / 40) * 86'400'000 - uint64_t(n % 40) * 60'000;
                const QString file = key + QStringLiteral(".JPG");
                index.addImported(key, QString(), local, local, {{kit::Version::still, file, 5}});
                index.recordBackup(key, kit::Version::still, file, 5);
                kit::ShotInfo info;
                info.latitude = latitude(random);
                info.longitude = longitude(random);
                index.saveShotInfo(info, key);
            }
        });
        auto appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
        appDatabase->saveVault(kit::AppDatabase::Folder {dir.filePath(QStringLiteral("vault")), {}, {}});
        std::shared_ptr<kit::VaultLibrary> copy = library;
        const QString folder = dir.filePath(QStringLiteral("vault"));
        app::AppServices services =
            benchstubs::services(dir.filePath(QStringLiteral("prefs.conf")), appDatabase, [copy, folder] {
                auto vault = std::make_unique<benchstubs::Vault>();
                vault->copy = copy;
                vault->folder = folder;
                return vault;
            });
        model = runTask([&] { return app::AppModel::make(std::move(services)); });
        runTask([&] { return model->loadThumbnailIndex(); });
        // The map pans a library at rest, not beside the model's pass over the vault's files.
        const QDeadlineTimer settling(std::chrono::minutes(2));
        QTimer wake;
        wake.start(std::chrono::milliseconds(100));
        while (model->indexing()) {
            if (settling.hasExpired())
                qFatal("The model's pass over the vault's files did not end.");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (model->mapShots().size() != shotCount)
            qFatal("The model holds %d located shots, not %d.", int(model->mapShots().size()), shotCount);
        engine.addImportPath(QStringLiteral("qrc:/"));
        app::ThumbnailImageProvider::install(engine,
                                             [model = QPointer<app::AppModel>(model.get())] { return model.data(); });
    }

    ~World()
    {
        const kit::BlockingAllowed closing;
        model.reset();
        library.reset();
    }

    // Released by main while the application still runs.
    static std::unique_ptr<World>& made()
    {
        static std::unique_ptr<World> world;
        return world;
    }
    static World& shared()
    {
        if (!made())
            made() = std::make_unique<World>();
        return *made();
    }
};

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Run {
    std::vector<double> intervals;
    std::vector<double> reclusters;
    std::vector<std::pair<double, double>> spans; // the latitude and longitude spans reclustered over
};

// Pans the map by `panStep` on every swapped frame; at every move's end, zooms every second time
// and reports the region to the page's pins (none for the bare view), timed.
Run pan(QQuickWindow& window, QQuickItem* map, QObject* pins)
{
    Run run;
    std::mutex lock;
    std::vector<Clock::time_point> swaps;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            std::lock_guard guard(lock);
            swaps.push_back(Clock::now());
        },
        Qt::DirectConnection);
    QEventLoop loop;
    int stepped = 0;
    int moves = 0;
    QMetaObject::Connection stepping = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (stepped == warmUp + frames) {
                loop.quit();
                return;
            }
            ++stepped;
            const double direction = (stepped / (moveFrames * 2)) % 2 == 0 ? 1 : -1;
            QMetaObject::invokeMethod(map, "panBy", Q_ARG(QPointF, QPointF(panStep * direction, panStep * 0.5)));
            if (stepped % moveFrames != 0)
                return;
            ++moves;
            if (moves % 2 == 0)
                QMetaObject::invokeMethod(map, "zoomAt", Q_ARG(double, moves % 4 == 0 ? 0.5 : -0.5),
                                          Q_ARG(QPointF, QPointF(map->width() / 2, map->height() / 2)));
            if (!pins)
                return;
            QVariantMap region;
            QMetaObject::invokeMethod(map, "visibleRegion", Q_RETURN_ARG(QVariantMap, region));
            const Clock::time_point start = Clock::now();
            QMetaObject::invokeMethod(pins, "moveEnded", Q_ARG(double, region.value("latitude").toDouble()),
                                      Q_ARG(double, region.value("longitude").toDouble()),
                                      Q_ARG(double, region.value("latitudeDelta").toDouble()),
                                      Q_ARG(double, region.value("longitudeDelta").toDouble()));
            if (stepped > warmUp) {
                run.reclusters.push_back(milliseconds(Clock::now() - start));
                run.spans.emplace_back(region.value("latitudeDelta").toDouble(),
                                       region.value("longitudeDelta").toDouble());
            }
        },
        Qt::QueuedConnection);
    window.requestUpdate();
    QTimer::singleShot(std::chrono::seconds(120), &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(stepping);
    QObject::disconnect(&window, nullptr, &window, nullptr);
    std::lock_guard guard(lock);
    for (size_t i = warmUp + 1; i < swaps.size(); ++i)
        run.intervals.push_back(milliseconds(swaps[i] - swaps[i - 1]));
    return run;
}

const char* bareScene = R"(
import QtQuick
import Brimstow.Map
Item {
    readonly property MapView map: view
    MapView { id: view; anchors.fill: parent }
}
)";

const char* pageScene = R"(
import QtQuick
import Brimstow.Map
GalleryMap {}
)";

const char* loaderScene = R"(
import QtQuick
import Brimstow.Map
import Brimstow.Model
Item {
    required property AppModel model
    readonly property Loader loader: loader
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        asynchronous: true
        sourceComponent: GalleryMap { model: loader.parent.model }
    }
    // Keeps the frames coming, as a window in use does.
    Rectangle {
        width: 40
        height: 40
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
)";

std::unique_ptr<QObject> make(World& world, QQuickWindow& window, const char* scene, bool withModel,
                              benchmark::State& state)
{
    QQmlComponent component(&world.engine);
    component.setData(scene, QUrl::fromLocalFile(world.dir.filePath(QStringLiteral("Scene.qml"))));
    QVariantMap properties;
    if (withModel)
        properties.insert(QStringLiteral("model"), QVariant::fromValue(world.model.get()));
    std::unique_ptr<QObject> made(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    auto* root = qobject_cast<QQuickItem*>(made.get());
    if (!root) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return nullptr;
    }
    root->setParentItem(window.contentItem());
    root->setSize(windowSize);
    return made;
}

std::vector<double> bareIntervals;

void mapPan(benchmark::State& state)
{
    World& world = World::shared();
    const bool page = state.range(0) == 1;
    QQuickWindow window;
    window.resize(windowSize);
    std::unique_ptr<QObject> root = make(world, window, page ? pageScene : bareScene, page, state);
    if (!root)
        return;
    window.show();
    auto* map = root->property("map").value<QQuickItem*>();
    QObject* pins = page ? root->property("pins").value<QObject*>() : nullptr;
    // The page frames its shots once; the bare view is shown the same region.
    const QDeadlineTimer framing(std::chrono::seconds(10));
    while (page && !pins->property("framed").toBool() && !framing.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!page)
        QMetaObject::invokeMethod(map, "showRegion", Q_ARG(double, 35), Q_ARG(double, 137), Q_ARG(double, 10),
                                  Q_ARG(double, 10));

    Run run;
    for (auto _ : state)
        run = pan(window, map, pins);

    const double interval = percentile(run.intervals, 0.95);
    state.counters["p95_interval_ms"] = interval;
    if (!page) {
        bareIntervals = run.intervals;
        return;
    }
    state.counters["pins"] = pins->property("pinCount").toDouble();
    state.counters["recluster_ms"] = mean(run.reclusters);
    state.counters["recluster_max_ms"] =
        run.reclusters.empty() ? 0 : *std::max_element(run.reclusters.begin(), run.reclusters.end());
    // The clustering of the same spans alone, and what the rest of each move's end took.
    const QList<app::MapShot> shots = world.model->mapShots();
    std::vector<double> clusters;
    std::vector<double> delegates;
    for (size_t n = 0; n < run.spans.size(); ++n) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(app::MapPin::cluster(shots, run.spans[n].first, run.spans[n].second));
        clusters.push_back(milliseconds(Clock::now() - start));
        delegates.push_back(std::max(0.0, run.reclusters[n] - clusters.back()));
    }
    state.counters["cluster_ms"] = mean(clusters);
    state.counters["cluster_max_ms"] = clusters.empty() ? 0 : *std::max_element(clusters.begin(), clusters.end());
    state.counters["delegates_ms"] = mean(delegates);
    state.counters["delegates_max_ms"] = delegates.empty() ? 0 : *std::max_element(delegates.begin(), delegates.end());
    if (!bareIntervals.empty())
        state.counters["interval_ratio"] = interval / std::max(1e-9, percentile(bareIntervals, 0.95));
}

void mapBuild(benchmark::State& state)
{
    World& world = World::shared();
    QQuickWindow window;
    window.resize(windowSize);
    std::unique_ptr<QObject> scene = make(world, window, loaderScene, true, state);
    if (!scene)
        return;
    QObject* loader = scene->property("loader").value<QObject*>();
    window.show();
    double largest = 0;
    double synchronous = 0;
    for (auto _ : state) {
        std::vector<Clock::time_point> swaps;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { swaps.push_back(Clock::now()); },
            Qt::QueuedConnection);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const size_t before = swaps.size();
        loader->setProperty("active", true);
        const QDeadlineTimer building(std::chrono::seconds(30));
        while (loader->property("status").toInt() != 1 && !building.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The frame that follows the last step counts too.
        settle.restart();
        while (settle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(&window, nullptr, &window, nullptr);
        for (size_t i = before + 1; i < swaps.size(); ++i)
            largest = std::max(largest, milliseconds(swaps[i] - swaps[i - 1]));
        loader->setProperty("active", false);
        QCoreApplication::processEvents();

        // The same page made at once, as a synchronous build would hold the main thread.
        QQmlComponent component(&world.engine);
        component.setData(pageScene, QUrl::fromLocalFile(world.dir.filePath(QStringLiteral("Page.qml"))));
        const Clock::time_point start = Clock::now();
        std::unique_ptr<QObject> page(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(world.model.get())}}));
        synchronous = milliseconds(Clock::now() - start);
    }
    state.counters["build_frame_max_ms"] = largest;
    state.counters["build_sync_ms"] = synchronous;
}

} // namespace

// The bare view first (0), then the page (1), whose ratio compares with it.
BENCHMARK(mapPan)->ArgName("page")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    World::made().reset();
    return 0;
}
