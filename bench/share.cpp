// Uploads to an SMB share, side by side in one run: 200 MB of random bytes from this computer's
// disk to a loopback smbd (port 445), through
// - upload: RemoteStore::upload (rclone's SMB back end, in-process through the bridge: a copy to
//   a temporary name and a move into place);
// - smbclient: Samba's own client putting the same file to the same share;
// and a ranged read of 64 KiB through the bridge (read64k), timed by the wall clock. Each
// upload's bytes are compared on the share's disk. At the end the bridge's upload rate is given
// as a ratio of smbclient's (the read is left out of the ratios: it moves another amount).
// The two uploads are not timed alike: each smbclient iteration pays for starting the process,
// connecting and signing in, while the bridge keeps its signed-in connection from one call to
// the next; and the bridge's time includes the watch on its copy job, which asks the job's state
// every 100 ms at most, so up to 100 ms after the last byte.
// Needs root (a throw-away Samba account), samba and smbclient.
#include "BrimstowKit/Remote/RemoteStore.h"
#include "tests/BrimstowKit/Remote/SambaShare.h"
#include "tests/support/RunTask.h"

#include "RateRatios.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace kit;
using namespace testsupport;

namespace {

constexpr qint64 uploadSize = 200'000'000;
constexpr qint64 rangeSize = 64 * 1024;

struct Setup {
    QTemporaryDir local;
    SambaShare samba;
    QString file = local.filePath(QStringLiteral("upload.bin"));
    QByteArray digest;
    std::optional<RemoteStore> store;

    Setup()
    {
        if (!samba.ready())
            return;
        QByteArray bytes(uploadSize, '\0');
        QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(bytes.data()), uploadSize / 4);
        digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        QDir().mkpath(samba.folder() + QStringLiteral("/Vault"));
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("brimtest:"), samba.folder()});
        const RemoteConfig config {QStringLiteral("smb"), QStringLiteral("127.0.0.1"), QStringLiteral("share"),
                                   QStringLiteral("Vault"), QStringLiteral("brimtest")};
        store = runTask([&] { return RemoteStore::open(config, QString::fromLatin1(SambaShare::password)); });
    }

    // Whether the share holds the uploaded bytes at the vault path, which is then removed.
    bool arrived(const QString& path) const
    {
        QFile in(samba.folder() + QStringLiteral("/Vault/") + path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&in);
        in.close();
        in.remove();
        return hash.result() == digest;
    }
};

// Made on first use and let go at the end of main, which stops the Samba server.
std::unique_ptr<Setup> shared;

Setup& setup()
{
    if (!shared)
        shared = std::make_unique<Setup>();
    return *shared;
}

template<typename Upload>
void measureUploads(benchmark::State& state, Upload upload)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    int n = 0;
    for (auto _ : state) {
        const QString path = QStringLiteral("bench-%1.bin").arg(++n);
        const auto begin = std::chrono::steady_clock::now();
        if (!upload(running, path)) {
            state.SkipWithError("the upload failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (!running.arrived(path)) {
            state.SkipWithError("the share holds other bytes");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * uploadSize);
}

void upload(benchmark::State& state)
{
    measureUploads(state, [](Setup& running, const QString& path) {
        return runTask([&] { return running.store->upload(running.file, uploadSize, path); }, std::chrono::minutes(5))
            == RemoteStore::Upload::stored();
    });
}

void smbclient(benchmark::State& state)
{
    measureUploads(state, [](Setup& running, const QString& path) {
        QProcess client;
        client.start(QStringLiteral("smbclient"),
                     {QStringLiteral("//127.0.0.1/share"), QStringLiteral("-U"),
                      QStringLiteral("brimtest%") + QString::fromLatin1(SambaShare::password), QStringLiteral("-c"),
                      QStringLiteral("put \"%1\" \"Vault/%2\"").arg(running.file, path)});
        return client.waitForFinished(300'000) && client.exitCode() == 0;
    });
}

void read64k(benchmark::State& state)
{
    Setup& running = setup();
    if (!running.samba.ready()) {
        state.SkipWithError(running.samba.why().c_str());
        return;
    }
    QFile::copy(running.file, running.samba.folder() + QStringLiteral("/Vault/read.bin"));
    uint64_t offset = 0;
    for (auto _ : state) {
        const QByteArray bytes =
            runTask([&] { return running.store->readRange(QStringLiteral("read.bin"), offset, rangeSize); });
        if (bytes.size() != rangeSize) {
            state.SkipWithError("a short read");
            return;
        }
        offset = (offset + 7 * rangeSize) % uint64_t(uploadSize - rangeSize);
    }
    // Not bytes_per_second, which the ratios compare.
    state.counters["read_MB"] =
        benchmark::Counter(double(state.iterations() * rangeSize) / 1e6, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(upload)->Name("share/upload")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(smbclient)->Name("share/smbclient")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(read64k)->Name("share/read64k")->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setup();
    RateRatios reporter("share/upload", 1e6, "MB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
