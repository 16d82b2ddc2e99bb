// The application's start with a large folder vault: this build's `brimstow`, offscreen, on a
// computer of its own whose working copy holds 10,000 and then 100,000 shots, two files each, with
// a sparse file at every vault path (the link check looks at each). Per round, the start without a
// snapshot (the index read before the window, as a first start or after a crash) beside the start
// from the snapshot the run before left. Figures, from the process's start: the first frame the
// render loop reports (Qt's qt.scenegraph.time.renderloop log, stamped with the monotonic clock,
// which the bench reads as it starts the process: Qt's own process time begins only at the first
// message, after the libraries are loaded and the application object made), and on the
// snapshot's start when its publication was logged. Each run quits as the user does,
// once its snapshot is written, so that the next start may use it.
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int rounds = 3;
constexpr qint64 fileSize = 25'000'000;

// One computer's folders, as the application finds them through the XDG variables.
struct Computer {
    QString root;

    QString data() const { return root + QStringLiteral("/data"); }
    QString cache() const { return root + QStringLiteral("/cache"); }
    QString support() const { return data() + QStringLiteral("/Brimstow"); }
    QString snapshots() const { return cache() + QStringLiteral("/Brimstow/Snapshots"); }
    QString vault() const { return root + QStringLiteral("/vault"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), root + QStringLiteral("/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                           QStringLiteral("[%{time boot}] %{category}: %{message}"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return environment;
    }
};

QString shotKey(int n)
{
    return QString::number(1'700'000'000'000 + int64_t(n) * 1000) + QStringLiteral("-DSC")
        + QString::number(n % 100000).rightJustified(5, u'0');
}

QString vaultPath(int n, const char* extension)
{
    return QStringLiteral("1234567/DCIM/%1MSDCF/DSC").arg(100 + n / 9999)
        + QString::number(n % 100000).rightJustified(5, u'0') + QLatin1Char('.') + QLatin1String(extension);
}

// The working copy with `count` shots, each a raw and a still in the vault, photo information on
// every shot and a mark on one in five; a sparse file at every path.
bool makeComputer(const Computer& computer, int count)
{
    for (const QString& folder : {computer.root + QStringLiteral("/home"), computer.root + QStringLiteral("/config"),
                                  computer.cache(), computer.root + QStringLiteral("/state"),
                                  computer.root + QStringLiteral("/runtime"), computer.support(), computer.vault()})
        QDir().mkpath(folder);
    QFile::setPermissions(computer.root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString vault = kit::Vault::open(computer.vault()).url();
    kit::openAppDatabase(computer.support() + QStringLiteral("/app.sqlite"))
        ->saveVault(kit::AppDatabase::Folder {vault, {}, {}});
    QString directory = vault;
    if (!directory.endsWith(u'/'))
        directory += u'/';
    auto library =
        kit::VaultLibrary::open(kit::folderCopyName(directory), computer.support() + QStringLiteral("/Copies"));
    kit::LibraryDatabase& db = library->database();
    db.transaction([&] {
        kit::SQLite& sql = db.sql();
        for (int n = 0; n < count; ++n) {
            const int64_t time = 1'700'000'000'000 + int64_t(n) * 1000;
            const QString key = shotKey(n);
            sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, '1234567', ?, ?)",
                    {key, time, time + 3'600'000});
            for (const char* extension : {"ARW", "JPG"}) {
                const QString path = vaultPath(n, extension);
                const QString version = extension[0] == 'A' ? QStringLiteral("raw") : QStringLiteral("still");
                const QString file = path.mid(8);
                sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                        "VALUES (?, ?, ?, ?, ?, 45313, ?, 1, ?)",
                        {key, version, file, kit::LibraryDatabase::upperName(file), fileSize, (int64_t(1) << 56) + n,
                         int64_t(n + 1)});
                sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)",
                        {key, version, path, fileSize, time * 1000});
            }
            sql.run("INSERT INTO exif VALUES (?, 'ILCE-7M4', ?, ?, 0.004, 400, 35.0, 35, ?, 2.35, 'ST', 2)",
                    {key, n % 3 ? QStringLiteral("FE 24-70mm F2.8 GM II") : QStringLiteral("FE 85mm F1.4 GM"),
                     n % 2 ? 2.8 : 4.0, 48.0 + (n % 700) / 100.0});
            if (n % 5 == 0)
                sql.run("INSERT INTO marks VALUES (?, ?, ?)", {key, int64_t(n % 2), int64_t(n % 6)});
        }
    });
    db.sql().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    library->close();
    for (int n = 0; n < count; ++n) {
        for (const char* extension : {"ARW", "JPG"}) {
            const QString path = computer.vault() + u'/' + vaultPath(n, extension);
            QDir().mkpath(QFileInfo(path).path());
            const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (file < 0 || ::ftruncate(file, fileSize) != 0)
                return false;
            ::close(file);
        }
    }
    return true;
}

struct Start {
    double firstFrame = -1;  // seconds from the process's start
    double publication = -1; // of the snapshot, seconds from the process's start; -1 without
    bool snapshotLeft = false;
};

// One start of the application until its first frame, then its quit once it has written its
// snapshot; what it printed goes to stderr when it fails.
std::optional<Start> run(const Computer& computer)
{
    QProcess app;
    app.setProcessEnvironment(computer.environment());
    app.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // Qt stamps its messages with the monotonic clock's milliseconds, cut to 32 bits.
    const auto startedAt = uint32_t(QDeadlineTimer::current().deadline());
    app.start(QStringLiteral(BRIMSTOW_APP), {});
    if (!app.waitForStarted(10'000))
        return std::nullopt;
    const QRegularExpression frame(QStringLiteral(R"(\[\s*([0-9.]+)\] qt\.scenegraph\.time\.renderloop: .*[Ff]rame)"));
    const QByteArray shown("from this computer's snapshot");
    Start start;
    QByteArray output;
    const auto snapshotWritten = [&] {
        for (const QFileInfo& file : QDir(computer.snapshots()).entryInfoList({QStringLiteral("*.snapshot")}))
            if (file.lastModified().msecsTo(QDateTime::currentDateTime()) < clock.elapsed())
                return true;
        return false;
    };
    while (clock.elapsed() < 120'000 && (start.firstFrame < 0 || !snapshotWritten())) {
        app.waitForReadyRead(20);
        const QByteArray more = app.readAll();
        if (start.publication < 0 && more.contains(shown))
            start.publication = double(clock.nsecsElapsed()) / 1e9;
        output += more;
        if (start.firstFrame < 0) {
            const QRegularExpressionMatch found = frame.match(QString::fromUtf8(output));
            if (found.hasMatch()) {
                const auto at = uint32_t(std::llround(found.captured(1).toDouble() * 1000));
                start.firstFrame = double(at - startedAt) / 1000;
            }
        }
        if (app.state() != QProcess::Running)
            break;
    }
    // The writer's rename is done once the file has its name; its seal is written at the quit.
    QThread::msleep(500);
    app.terminate();
    if (!app.waitForFinished(30'000)) {
        app.kill();
        app.waitForFinished();
    }
    output += app.readAll();
    start.snapshotLeft = !QDir(computer.snapshots()).entryList({QStringLiteral("*.seal")}).isEmpty();
    if (start.firstFrame < 0) {
        std::fprintf(stderr, "no first frame:\n%s\n", output.constData());
        return std::nullopt;
    }
    return start;
}

void forgetSnapshots(const Computer& computer)
{
    QDir(computer.snapshots()).removeRecursively();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

void startup(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench_Startup-XXXXXX"));
    const Computer computer {dir.path()};
    if (!QFile::exists(QStringLiteral(BRIMSTOW_APP)) || !makeComputer(computer, count)) {
        state.SkipWithError("cannot make the computer or find the application binary");
        return;
    }
    QList<double> cold;
    QList<double> warm;
    QList<double> published;
    for (auto _ : state) {
        // A first start warms the file cache; it leaves a snapshot for the first round.
        if (!run(computer)) {
            state.SkipWithError("the application does not show its first frame");
            return;
        }
        for (int round = 1; round <= rounds; ++round) {
            forgetSnapshots(computer);
            const std::optional<Start> without = run(computer);
            const std::optional<Start> with = run(computer);
            if (!without || !with) {
                state.SkipWithError("the application does not show its first frame");
                return;
            }
            std::printf("%d shots, round %d: first frame %.3f s without a snapshot, %.3f s from the snapshot "
                        "(published at %.3f s)%s\n",
                        count, round, without->firstFrame, with->firstFrame, with->publication,
                        without->snapshotLeft ? "" : "; the run before left no seal");
            std::fflush(stdout);
            cold.append(without->firstFrame);
            warm.append(with->firstFrame);
            published.append(with->publication);
        }
    }
    state.counters["first_frame_s"] = median(cold);
    state.counters["first_frame_snapshot_s"] = median(warm);
    state.counters["snapshot_published_s"] = median(published);
}

} // namespace

BENCHMARK(startup)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);
