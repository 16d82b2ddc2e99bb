// What the application holds in memory, in two runs of the whole application (this build's
// BrimstowApp, offscreen, each run a process of its own with a home and data folders of its own):
//  - large: a folder vault of 100,000 shots (its index as this computer's working copy, a sparse
//    file at every vault path, so the vault check finds nothing to change), RSS 30 s after the
//    window's first frame;
//  - photos: the first run of a vault folder holding 654 photos (6000 × 4000 JPEGs, no index: the
//    check imports them and the thumbnails are made), once every photo has its thumbnail the grid is
//    scrolled from top to bottom a viewport every 400 ms (the tiles in view load their pictures
//    meanwhile), then RSS after 60 s idle.
// Each is run three times. Beside VmRSS: what the allocator holds in use and free (mallinfo2), and
// the decoded thumbnails' count and bytes, and RSS once the allocator has given back its free
// pages (rss_trimmed), so that a figure tells what holds the memory.
//
//   bench_Memory [large|photos] [--benchmark_filter=REGEX]   (REGEX against Memory/large, Memory/photos)
#include "PhotoContent.h"

#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Shell/AllocatorUpkeep.h"
#include "Brimstow/Shell/BrimstowApp.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr int largeShots = 100'000;
constexpr int photoCount = 654;
// Distinct pictures among the photos: each photo is a copy of one of them under its own name.
constexpr int distinctPhotos = 6;
constexpr int runs = 3;
constexpr int largeWait = 30'000;
constexpr int idleWait = 60'000;

// The folders of one run's computer, all below its root.
QProcessEnvironment computer(const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"home", "data", "config", "cache", "state", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// The vault chosen in the computer's app database.
void chooseVault(const QString& root, const QString& vault)
{
    auto database = kit::openAppDatabase(root + QStringLiteral("/data/Brimstow/app.sqlite"));
    database->saveVault(kit::AppDatabase::Folder {kit::Vault::open(vault).url(), {}, {}});
}

QString shotPath(int n)
{
    return QStringLiteral("1234567/%1/DSC%2.JPG").arg(100 + n / 1000).arg(n % 100000, 5, 10, QLatin1Char('0'));
}

// A vault of the large library: the index as the computer's working copy and a sparse file of the
// recorded size at every path.
void makeLarge(const QString& root, const QString& vault)
{
    QDir().mkpath(vault);
    chooseVault(root, vault);
    const QString copies = root + QStringLiteral("/data/Brimstow/Copies");
    auto library = kit::VaultLibrary::open(app::copyNameOf(kit::AppDatabase::Folder {vault, {}, {}}), copies);
    kit::LibraryDatabase& db = library->database();
    db.transaction([&] {
        kit::SQLite& sql = db.sql();
        for (int n = 0; n < largeShots; ++n) {
            const int64_t time = 1'700'000'000'000 + int64_t(n) * 60'000;
            const QString name = QStringLiteral("DSC%1.JPG").arg(n % 100000, 5, 10, QLatin1Char('0'));
            const QString key = QString::number(time) + QLatin1Char('-') + name;
            const int64_t size = 5'000'000 + n;
            sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, '1234567', ?, ?)",
                    {key, time, time + 3'600'000});
            sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                    "VALUES (?, 'still', ?, ?, ?, 14337, ?, 1, ?)",
                    {key, QStringLiteral("DCIM/100MSDCF/") + name, name, size, (int64_t(1) << 56) + n, int64_t(n + 1)});
            sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, 'still', ?, ?, ?)",
                    {key, shotPath(n), size, time * 1000});
            sql.run("INSERT INTO exif VALUES (?, 'ILCE-7M4', ?, 2.8, 0.004, 400, 35.0, 35, 48.0, 2.35, 'ST', 2)",
                    {key, QStringLiteral("FE 24-70mm F2.8 GM II")});
        }
    });
    db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    library->close();
    for (int n = 0; n < largeShots; ++n) {
        const QString path = vault + QLatin1Char('/') + shotPath(n);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(5'000'000 + n))
            qFatal("Cannot write %s", qPrintable(path));
    }
}

// The photos, written once and kept for every run.
void makePhotos(const QString& photos)
{
    QList<QByteArray> encoded;
    for (int seed = 0; seed < distinctPhotos; ++seed) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        if (!writer.write(benchphoto::photo(seed)))
            qFatal("Cannot encode a photo");
        encoded.append(buffer.data());
    }
    for (int n = 0; n < photoCount; ++n) {
        const QString path =
            photos + QStringLiteral("/DCIM/%1MSDCF/DSC%2.JPG").arg(100 + n / 200).arg(n, 5, 10, QLatin1Char('0'));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encoded.at(n % distinctPhotos)) < 0)
            qFatal("Cannot write %s", qPrintable(path));
    }
}

// A fresh first run's vault of the photos: each photo linked in (a hard link: the run only reads
// them, and 654 copies would take 3 GB of disk per run), nothing else.
void makeFirstRun(const QString& root, const QString& vault, const QString& photos)
{
    QDir().mkpath(vault);
    QDirIterator walk(photos, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString from = walk.next();
        const QString to = vault + QLatin1Char('/') + QDir(photos).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).path());
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            qFatal("Cannot link %s", qPrintable(from));
    }
    chooseVault(root, vault);
}

double rssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// One line of figures for the run, which the parent collects.
void report(const QElapsedTimer& sinceFirstFrame)
{
    const struct mallinfo2 heap = mallinfo2();
    app::MemoryCache& cache = app::ThumbnailCache::shared().memory();
    std::printf("figures rss_mib=%.1f heap_in_use_mib=%.1f heap_free_mib=%.1f heap_mapped_mib=%.1f "
                "thumbnails=%lld thumbnail_mib=%.1f after_first_frame_s=%.1f",
                rssMiB(), double(heap.uordblks) / 1048576, double(heap.fordblks) / 1048576,
                double(heap.hblkhd) / 1048576, static_cast<long long>(cache.count()),
                double(cache.totalCost()) / 1048576, double(sinceFirstFrame.elapsed()) / 1000);
    // What the allocator still had to give back.
    malloc_trim(0);
    std::printf(" rss_trimmed_mib=%.1f\n", rssMiB());
    std::fflush(stdout);
}

// Scrolls the grid down a viewport every 400 ms, then calls done.
void scrollThrough(QQuickWindow* window, std::function<void()> done)
{
    auto* grid = window->findChild<QQuickItem*>(QStringLiteral("gridScroll"));
    if (!grid)
        qFatal("No grid in the window");
    auto* timer = new QTimer(window);
    timer->setInterval(400);
    QObject::connect(timer, &QTimer::timeout, window, [grid, timer, done] {
        const double height = grid->height();
        const double end = grid->property("contentHeight").toDouble() - height;
        const double y = grid->property("contentY").toDouble();
        if (y >= end - 1) {
            timer->stop();
            done();
            return;
        }
        grid->setProperty("contentY", std::min(end, y + height));
    });
    timer->start();
}

int child(int argc, char** argv, const QByteArray& scenario)
{
    // As the program's main begins.
    app::AllocatorUpkeep::configure();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimstow"));
    QApplication::setDesktopFileName(QStringLiteral("app.brimstow"));
    kit::AppPaths::setDesktopFileName(QStringLiteral("app.brimstow"));
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    app::BrimstowApp brimstow;
    kit::spawn(app::BrimstowApp::start, QPointer<app::BrimstowApp>(&brimstow));

    QElapsedTimer sinceFirstFrame;
    QTimer find;
    find.setInterval(5);
    QObject::connect(&find, &QTimer::timeout, [&] {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (!quick)
                continue;
            find.stop();
            QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [&, quick] {
                if (sinceFirstFrame.isValid())
                    return;
                sinceFirstFrame.start();
                if (scenario == "large") {
                    QTimer::singleShot(largeWait, [&] {
                        report(sinceFirstFrame);
                        QCoreApplication::exit(0);
                    });
                    return;
                }
                auto* model = quick->property("model").value<app::AppModel*>();
                auto scroll = [&, quick] {
                    scrollThrough(quick, [&] {
                        QTimer::singleShot(idleWait, [&] {
                            report(sinceFirstFrame);
                            QCoreApplication::exit(0);
                        });
                    });
                };
                auto* wait = new QTimer(quick);
                wait->setInterval(500);
                QObject::connect(wait, &QTimer::timeout, quick, [model, wait, scroll] {
                    const app::ModelState& now = model->state();
                    if (now.items.size() < photoCount || now.thumbnails.size() + now.damaged.size() < photoCount)
                        return;
                    wait->stop();
                    scroll();
                });
                wait->start();
            });
            return;
        }
    });
    find.start();
    return QApplication::exec();
}

// One run of the scenario in a fresh process: its figures line.
QByteArray run(const QByteArray& scenario, const QString& root, const QString& vault, const QString& photos)
{
    QDir(root).removeRecursively();
    QDir(vault).removeRecursively();
    QProcessEnvironment environment = computer(root);
    if (scenario == "large")
        makeLarge(root, vault);
    else
        makeFirstRun(root, vault, photos);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(scenario)});
    process.waitForFinished(-1);
    const QByteArray out = process.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("figures "))
            return line.mid(8);
    return "failed: " + process.readAllStandardError().right(2000);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2]);

    QCoreApplication application(argc, argv);
    // A scenario by name, or those whose name "Memory/<scenario>" a benchmark filter matches (as
    // tools/dev bench passes its arguments to every benchmark); other benchmark flags are not ours.
    QList<QByteArray> scenarios {"large", "photos"};
    for (int n = 1; n < argc; ++n) {
        const QByteArray argument = argv[n];
        if (argument == "large" || argument == "photos") {
            scenarios = {argument};
        } else if (argument.startsWith("--benchmark_filter=")) {
            const QRegularExpression filter(QString::fromUtf8(argument.mid(19)));
            scenarios.removeIf([&](const QByteArray& scenario) {
                return !filter.match(QStringLiteral("Memory/") + QString::fromLatin1(scenario)).hasMatch();
            });
        } else if (!argument.startsWith("--benchmark_")) {
            std::fprintf(stderr, "usage: bench_Memory [large|photos] [--benchmark_filter=REGEX]\n");
            return 2;
        }
    }
    QTemporaryDir dir;
    const QString photos = dir.filePath(QStringLiteral("photos"));
    for (const QByteArray& scenario : scenarios) {
        if (scenario == "photos" && !QFile::exists(photos))
            makePhotos(photos);
        const QString vault = dir.filePath(QStringLiteral("vault-") + QString::fromLatin1(scenario));
        for (int n = 1; n <= runs; ++n) {
            const QByteArray figures = run(scenario, dir.filePath(QStringLiteral("computer")), vault, photos);
            std::printf("%s run %d: %s\n", scenario.constData(), n, figures.constData());
            std::fflush(stdout);
        }
    }
    return 0;
}
