// Scrolling the gallery grid of a 100,000-shot library at full speed beside a plain QML GridView
// of 100,000 coloured rectangles, in the same window (1200 × 800) and backend, at the tile sizes
// 80, 150 and 360: every swapped frame moves the view down by 150 points, for 600 frames after 30
// to warm up, with the pointer resting over the middle of the window, as a user's does over a
// grid scrolled with the wheel (each frame of a moving scene then delivers hover to what lies
// under it). Figures: the 95th percentile of the interval between swapped frames and the mean and
// 95th percentile of the render pass (beforeRendering to afterRendering, on the render thread),
// and for the grid their ratio to the plain grid's of the same tile size. With every shot's
// thumbnail made beforehand (one small JPEG, linked as each shot's loose thumbnail), the grid's
// run then ends with the time from the last scroll step until every tile in view shows its
// picture (image_ms; -1 when the tiles draw no picture). The plain grid leaves that out.
//
// A third grid shows what drawing a picture of its own in every cell costs by itself: a plain
// GridView, its cells reused, each showing a picture of its own at the gallery's drawn side (the
// cells a whole point apart, where the gallery's step by a fraction), made before the timed
// frames (no file, no decode, nothing to wait for), with the version tag over it as the gallery's
// tiles draw it, and nothing else. Having no day headers, it shows about 25, 10 and 6 % more
// pictures a screen than the gallery at the three sizes. The gallery's figures are also given as
// ratios to it (picture_interval_ratio, picture_render_ratio).
//
// Run it once offscreen (software scene graph) and once on a virtual display with the default
// OpenGL:
//   QT_QPA_PLATFORM=offscreen bench_GalleryScroll
//   dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bench_GalleryScroll
#include "FrameFigures.h"
#include "ModelStubs.h"

#include "support/RunTask.h"

#include "Brimstow/Gallery/MarkImageProvider.h"
#include "Brimstow/Gallery/ThumbnailImageProvider.h"
#include "Brimstow/Shell/AllocatorUpkeep.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int shotCount = 100'000;
constexpr int warmUp = 30;
constexpr int frames = 600;
constexpr double step = 150;
constexpr QSize windowSize(1200, 800);

using Clock = std::chrono::steady_clock;

// Pictures that cost nothing to get: the address "image://pool/<n>" names one of a pool of plain
// pictures of the size asked, all made at the first request of that size (when the grid is built,
// before any timed frame), so that each cell of a grid draws a texture of its own, as the gallery's
// tiles do, without a file read or a decode. The pool holds more than the processor's caches at
// every tile size, as the gallery's many thumbnails do: 1,000 pictures, or fewer down to 300 where
// 64 MB hold fewer. Asked on the main thread: the grid's images load synchronously.
class PicturePool : public QQuickImageProvider {
public:
    PicturePool() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // Asked once before the cell has its size.
        if (requestedSize.isEmpty()) {
            *size = QSize(1, 1);
            return QImage(1, 1, QImage::Format_RGB32);
        }
        if (requestedSize != m_side)
            fill(requestedSize);
        const QImage& picture = m_pictures.at(size_t(id.toInt()) % m_pictures.size());
        *size = picture.size();
        return picture;
    }

private:
    void fill(QSize side)
    {
        const qsizetype bytes = qsizetype(side.width()) * side.height() * 4;
        const size_t count = size_t(std::clamp<qsizetype>((qsizetype(64) << 20) / bytes, 300, 1000));
        m_side = side;
        m_pictures.clear();
        for (size_t n = 0; n < count; ++n) {
            QImage picture(side, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(int(n * 37 % 360), 120, 170));
            m_pictures.push_back(std::move(picture));
        }
    }

    QSize m_side;
    std::vector<QImage> m_pictures;
};

// A library of 100,000 stills, 40 a day, each with a loose thumbnail, and a model over it.
struct World {
    QTemporaryDir dir;
    std::shared_ptr<kit::VaultLibrary> library;
    std::unique_ptr<app::AppModel> model;
    QQmlEngine engine;

    World()
    {
        const kit::BlockingAllowed making;
        library = kit::VaultLibrary::open(QStringLiteral("folder-G"), dir.filePath(QStringLiteral("copies")));
        const QString picture = dir.filePath(QStringLiteral("thumb.jpg"));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(90, 130, 170));
        image.save(picture, "JPEG", 80);
        QDir().mkpath(library->thumbsFolder());
        kit::LibraryDatabase& index = library->database();
        index.transaction([&] {
            const uint64_t newest = 1'714'564'800'000; // 1 May 2024, noon on the camera's clock
            for (int n = 0; n < shotCount; ++n) {
                const QString key = QStringLiteral("B%1").arg(n, 6, 10, QLatin1Char('0'));
                const uint64_t local = newest - uint64_t(n / 40) * 86'400'000 - uint64_t(n % 40) * 60'000;
                const QString file = key + QStringLiteral(".JPG");
                index.addImported(key, QString(), local, local, {{kit::Version::still, file, 5}});
                index.recordBackup(key, kit::Version::still, file, 5);
                index.markThumbnailLocal(key);
                const QString thumb = kit::ThumbnailPacks::localFile(key, library->thumbsFolder());
                if (::link(QFile::encodeName(picture).constData(), QFile::encodeName(thumb).constData()) != 0)
                    QFile::copy(picture, thumb);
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
        // The model reads the vault's files for their summaries once it has opened it: the grids
        // scroll a library at rest, so that the first grid's run does not share the main thread
        // with that pass.
        const QDeadlineTimer settling(std::chrono::minutes(2));
        QTimer wake; // so that the wait below looks at the deadline even while nothing happens
        wake.start(std::chrono::milliseconds(100));
        while (model->indexing()) {
            if (settling.hasExpired())
                qFatal("The model's pass over the vault's files did not end.");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        engine.addImportPath(QStringLiteral("qrc:/"));
        app::MarkImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("pool"), new PicturePool);
        app::ThumbnailImageProvider::install(engine,
                                             [model = QPointer<app::AppModel>(model.get())] { return model.data(); });
    }

    ~World()
    {
        const kit::BlockingAllowed closing;
        model.reset();
        library.reset();
    }

    // Made at its first use and released by main while the application still runs: Qt's own
    // teardown at exit expects the engine and the application gone by then.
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

// Whether every tile in view (an item under the grid's content that carries a shotId) shows its
// picture: a visible image drawn from the thumbnail provider that has loaded (the tile's marks,
// drawn from another provider, do not count). None when no tile in view has such an image, so the
// tiles draw no picture.
std::optional<bool> picturesShown(QQuickItem* content, const QRectF& view)
{
    bool anyPicture = false;
    bool all = true;
    for (QQuickItem* slot : content->childItems()) {
        if (!slot->isVisible() || !slot->property("shotId").isValid()
            || !QRectF(slot->x(), slot->y(), slot->width(), slot->height()).intersects(view))
            continue;
        bool shown = false;
        std::vector<QQuickItem*> open {slot};
        while (!open.empty() && !shown) {
            QQuickItem* item = open.back();
            open.pop_back();
            const QUrl source = item->inherits("QQuickImage") ? item->property("source").toUrl() : QUrl();
            if (source.scheme() == QLatin1String("image") && source.host() == QLatin1String("thumbnail")) {
                anyPicture = true;
                shown = item->isVisible() && item->property("status").toInt() == 1;
            }
            for (QQuickItem* child : item->childItems())
                open.push_back(child);
        }
        all = all && shown;
    }
    if (!anyPicture)
        return std::nullopt;
    return all;
}

struct Run {
    std::vector<double> intervals;
    std::vector<double> passes;
    double imageMilliseconds = -1;
};

// Scrolls the flickable of the scene by `step` on every swapped frame and times the frames.
Run scroll(QQuickWindow& window, QQuickItem* flickable, QQuickItem* content)
{
    Run run;
    std::mutex lock;
    std::vector<Clock::time_point> swaps;
    std::vector<double> passes;
    Clock::time_point passStart;
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window, [&] { passStart = Clock::now(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - passStart).count();
            std::lock_guard guard(lock);
            passes.push_back(ms);
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            std::lock_guard guard(lock);
            swaps.push_back(Clock::now());
        },
        Qt::DirectConnection);

    QEventLoop loop;
    int stepped = 0;
    QMetaObject::Connection stepping = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (stepped == warmUp + frames) {
                loop.quit();
                return;
            }
            ++stepped;
            flickable->setProperty("contentY", flickable->property("contentY").toDouble() + step);
        },
        Qt::QueuedConnection);
    window.requestUpdate();
    QTimer::singleShot(std::chrono::seconds(120), &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(stepping);
    const Clock::time_point lastStep = Clock::now();

    // The pictures of the tiles in view, once the last step is drawn.
    if (content) {
        const double top = flickable->property("contentY").toDouble();
        const QRectF view(0, top, flickable->width(), flickable->height());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000) {
            const std::optional<bool> shown = picturesShown(content, view);
            if (!shown)
                break;
            if (*shown) {
                run.imageMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - lastStep).count();
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    QObject::disconnect(&window, nullptr, &window, nullptr);
    std::lock_guard guard(lock);
    for (size_t i = warmUp + 1; i < swaps.size(); ++i)
        run.intervals.push_back(std::chrono::duration<double, std::milli>(swaps[i] - swaps[i - 1]).count());
    run.passes.assign(passes.begin() + std::min<ptrdiff_t>(warmUp, ptrdiff_t(passes.size())), passes.end());
    return run;
}

const char* plainScene = R"(
import QtQuick
GridView {
    property real tileSize
    readonly property int columns: Math.max(1, Math.floor((width + 2) / (tileSize + 2)))
    cellWidth: (width + 2) / columns
    cellHeight: cellWidth
    model: 100000
    boundsBehavior: Flickable.StopAtBounds
    delegate: Rectangle {
        width: GridView.view.cellWidth - 2
        height: width
        color: Qt.hsla((index % 37) / 37, 0.5, 0.55, 1)
    }
}
)";

const char* pictureScene = R"(
import QtQuick
GridView {
    property real tileSize
    readonly property int columns: Math.max(1, Math.floor((width + 2) / (tileSize + 2)))
    // The gallery's cell and the side its pictures are drawn at; the cells stand at whole points,
    // so that the pictures stand on the pixel grid as the gallery's do.
    readonly property real cell: (width + 2) / columns - 2
    cellWidth: Math.floor(cell + 2)
    cellHeight: cellWidth
    model: 100000
    // Cells are reused as the gallery's views are, not made and destroyed.
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    delegate: Item {
        width: Math.ceil(GridView.view.cell)
        height: width
        Image {
            anchors.fill: parent
            source: "image://pool/" + index
            sourceSize: Qt.size(width, width)
            cache: false
        }
        Image {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3
            source: "image://mark/tag/1/JPEG"
            smooth: false
        }
    }
}
)";

const char* galleryScene = R"(
import QtQuick
import Brimstow.Gallery
GalleryView {}
)";

enum class Grid { plain, gallery, pictures };

std::map<int, Run> plainRuns;
std::map<int, Run> pictureRuns;

void ratios(benchmark::State& state, const char* prefix, const std::map<int, Run>& runs, int tileSize, double interval,
            double pass)
{
    const auto found = runs.find(tileSize);
    if (found == runs.end())
        return;
    state.counters[std::string(prefix) + "interval_ratio"] =
        interval / std::max(1e-9, percentile(found->second.intervals, 0.95));
    state.counters[std::string(prefix) + "render_ratio"] = pass / std::max(1e-9, mean(found->second.passes));
}

void gridScroll(benchmark::State& state)
{
    World& world = World::shared();
    const int tileSize = int(state.range(0));
    const auto grid = Grid(state.range(1));
    const bool gallery = grid == Grid::gallery;
    world.model->setTileSize(tileSize);

    QQuickWindow window;
    window.resize(windowSize);
    QQmlComponent component(&world.engine);
    component.setData(grid == Grid::gallery        ? galleryScene
                          : grid == Grid::pictures ? pictureScene
                                                   : plainScene,
                      QUrl::fromLocalFile(world.dir.filePath(QStringLiteral("Grid.qml"))));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QVariantMap properties;
    if (gallery)
        properties.insert(QStringLiteral("model"), QVariant::fromValue(world.model.get()));
    else
        properties.insert(QStringLiteral("tileSize"), tileSize);
    std::unique_ptr<QObject> made(component.createWithInitialProperties(properties));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    if (!root) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    root->setParentItem(window.contentItem());
    root->setSize(windowSize);
    window.show();
    const QPointF middle(windowSize.width() / 2.0, windowSize.height() / 2.0);
    QMouseEvent rest(QEvent::MouseMove, middle, middle, window.mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &rest);
    QQuickItem* flickable = gallery ? root->findChild<QQuickItem*>(QStringLiteral("gridScroll")) : root;
    QQuickItem* content = gallery ? root->findChild<QQuickItem*>(QStringLiteral("gridContent")) : nullptr;

    Run run;
    for (auto _ : state)
        run = scroll(window, flickable, content);

    const double interval = percentile(run.intervals, 0.95);
    const double pass = mean(run.passes);
    const double pass95 = percentile(run.passes, 0.95);
    state.counters["p95_interval_ms"] = interval;
    state.counters["render_ms"] = pass;
    state.counters["p95_render_ms"] = pass95;
    if (grid == Grid::plain) {
        plainRuns[tileSize] = run;
        return;
    }
    if (grid == Grid::pictures) {
        pictureRuns[tileSize] = run;
        return;
    }
    state.counters["image_ms"] = run.imageMilliseconds;
    ratios(state, "", plainRuns, tileSize, interval, pass);
    ratios(state, "picture_", pictureRuns, tileSize, interval, pass);
}

} // namespace

// Each tile size: the plain grid (grid 0), the picture grid (2), then the gallery grid (1), whose
// ratios compare with them.
BENCHMARK(gridScroll)
    ->ArgNames({"tile", "grid"})
    ->Args({80, 0})
    ->Args({80, 2})
    ->Args({80, 1})
    ->Args({150, 0})
    ->Args({150, 2})
    ->Args({150, 1})
    ->Args({360, 0})
    ->Args({360, 2})
    ->Args({360, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // As the program's main begins.
    app::AllocatorUpkeep::configure();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    World::made().reset();
    return 0;
}
