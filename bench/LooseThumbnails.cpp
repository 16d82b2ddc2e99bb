// Taking 10,000 thumbnails of 10 KB out of a folder vault's pack into a working copy's loose
// files, side by side in the same run with writing the same files through a temporary name and a
// rename without any flush. The unpacking makes its files durable with one flush of the file
// system per pack; the goal is at most 1.5 times the unflushed writes. BRIMSTOW_BENCH_DIR names
// the folder to work in (the system's temporary folder otherwise). Both start after a sync, so
// that neither flushes what the other or the set-up left.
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

#include <functional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace kit;

constexpr int thumbnailSize = 10 * 1024;
const QString pack = QStringLiteral("20260101-000000-0000beef.pack");

QString keyOf(int n)
{
    return QStringLiteral("1700000000%1-DSC%2").arg(n, 6, 10, QLatin1Char('0')).arg(n % 10000);
}

// The thumbnails' bytes, made before anything is timed.
QList<QByteArray> thumbnails(int count)
{
    QList<QByteArray> made;
    std::mt19937 random(7);
    for (int n = 0; n < count; ++n) {
        QByteArray bytes(thumbnailSize, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random());
        made.append(bytes);
    }
    return made;
}

void sync()
{
    QProcess process;
    process.start(QStringLiteral("sync"), {});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("sync failed");
}

// A working copy whose index names one thumbnail for each of `bytes`, all in one pack of the vault.
std::shared_ptr<VaultLibrary> makeCopy(const QString& copies, const QString& vault, const QList<QByteArray>& bytes)
{
    const auto library = VaultLibrary::open(QStringLiteral("folder-bench"), copies);
    QFile out(vault + QLatin1Char('/') + ThumbnailPacks::folder + QLatin1Char('/') + pack);
    QDir().mkpath(QFileInfo(out).path());
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write the pack");
    library->database().transaction([&] {
        for (int n = 0; n < bytes.size(); ++n) {
            const QString key = keyOf(n);
            library->database().addImported(key, {}, uint64_t(n) * 1000, uint64_t(n) * 1000,
                                            {{Version::still, key + QStringLiteral(".JPG"), 5'000'000}});
            library->database().sql().run(
                QStringLiteral("INSERT INTO thumbs (item_key, pack, offset, length) VALUES (?, ?, ?, ?)"),
                {key, pack, qint64(n) * thumbnailSize, thumbnailSize});
            out.write(bytes[n]);
        }
    });
    return library;
}

QCoro::Task<> unpackInto(VaultLibrary* library, VaultLocation* location, QString scratch, bool* done)
{
    std::function<void(const QStringList&)> noReport;
    co_await ThumbnailPacks::unpack(library->database(), library->thumbsFolder(), *location, std::move(scratch),
                                    std::move(noReport));
    *done = true;
}

// The same files written through a temporary name and a rename, nothing flushed.
void writeUnflushed(const QString& folder, const QList<QByteArray>& thumbnails)
{
    QDir().mkpath(folder);
    const int open = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int n = 0; n < thumbnails.size(); ++n) {
        const QByteArray name = QFile::encodeName(ThumbnailPacks::localName(keyOf(n)));
        const QByteArray temporary = name + ".tmp";
        const QByteArray& bytes = thumbnails[n];
        const int file = ::openat(open, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 || ::write(file, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(file) != 0
            || ::renameat(open, temporary.constData(), open, name.constData()) != 0)
            qFatal("cannot write a thumbnail");
    }
    ::close(open);
}

void unpackAgainstUnflushedWrites(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString base = qEnvironmentVariable("BRIMSTOW_BENCH_DIR", QDir::tempPath());
    const QList<QByteArray> bytes = thumbnails(count);
    for (auto _ : state) {
        QTemporaryDir folder(base + QStringLiteral("/brimstow-loose-XXXXXX"));
        const QString vault = folder.path() + QStringLiteral("/vault");
        Vault::open(vault);
        FolderLocation location(vault);
        const auto library = makeCopy(folder.path() + QStringLiteral("/copies"), vault, bytes);
        sync();

        QElapsedTimer timer;
        timer.start();
        bool done = false;
        unpackInto(library.get(), &location, folder.path() + QStringLiteral("/scratch"), &done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const double unpacking = double(timer.nsecsElapsed()) / 1e9;
        if (QDir(library->thumbsFolder()).entryList(QDir::Files).size() != count)
            state.SkipWithError("not every thumbnail was unpacked");
        sync();

        timer.restart();
        writeUnflushed(folder.path() + QStringLiteral("/plain"), bytes);
        const double writing = double(timer.nsecsElapsed()) / 1e9;

        state.SetIterationTime(unpacking);
        state.counters["unpack_s"] = unpacking;
        state.counters["unflushed_s"] = writing;
        state.counters["ratio"] = unpacking / writing;
        library->close();
        sync();
    }
}
BENCHMARK(unpackAgainstUnflushedWrites)->Arg(10'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
