// Downloading 1 GiB of camera files over PTP/IP on loopback, side by side in one run:
// - download: the shipped download path, CameraDownload::download in 8 MiB chunks through
//   PartialFile (side file and marks, a durable checkpoint every 64 MiB, the flush of file and
//   folder at completion, the link to the final name);
// - session_reads: the session's content reads alone, streamed into plain files, no flush;
// - gphoto2 fetching the same files from the same camera emulator;
// - raw_copy: the same bytes over one loopback TCP connection into plain files, the physical
//   limit of this machine, and raw_copy_flushed, the same with each file and its folder flushed
//   as a download's completion does.
// At the end the download path's rate is given as a ratio of each of the others.
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "tests/support/RunTask.h"

#include "EmulatorCard.h"
#include "RateRatios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

using namespace kit;

namespace {

using namespace benchcard;

void writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written <= 0)
            throw std::runtime_error("write failed");
        done += written;
    }
}

QCoro::Task<bool> never()
{
    co_return false;
}

// Copies one camera file into the folder given and returns the bytes written.
using FileCopy = std::function<QCoro::Task<uint64_t>(PTPSession& session, ContentFile file, QString into)>;

// Connects to the emulator, copies every file of its card with `copy` and returns the bytes.
QCoro::Task<uint64_t> copyCard(uint16_t port, QString into, FileCopy copy)
{
    PTPSession session("127.0.0.1", port, "00112233445566778899aabbccddeeff");
    PTPSession::Log log = [](const QString&) {};
    co_await session.connect(std::move(log));
    std::function<void(int)> noProgress;
    const QList<ContentFile> files = co_await session.listContents(1, 100, std::nullopt, std::move(noProgress));
    uint64_t total = 0;
    for (const ContentFile& file : files)
        total += co_await copy(session, file, into);
    co_await session.close();
    co_return total;
}

// The download path into the vault folder `vault`: the bytes that reached the final name.
QCoro::Task<uint64_t> downloadFile(PTPSession& session, ContentFile file, QString vault)
{
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    PTPSession::Log quiet = [](const QString&) {};
    CameraDownload::Progress noProgress;
    const QString written =
        co_await CameraDownload::download(session, std::move(file), std::move(vault), std::nullopt, chunk, std::nullopt,
                                          std::move(noProgress), std::move(shouldYield), std::move(quiet));
    co_return uint64_t(QFileInfo(written).size());
}

// The session's content reads into a plain file in `into`.
QCoro::Task<uint64_t> readFile(PTPSession& session, ContentFile file, QString into)
{
    const QByteArray path = QFile::encodeName(into + "/" + file.path.section('/', -1));
    auto opening = [name = path.constData()] { return ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); };
    const int fd = co_await offMain(std::move(opening));
    PTPSession::DataSink sink = [fd](QByteArrayView bytes) { writeAll(fd, bytes); };
    uint64_t total = 0;
    for (uint64_t offset = 0; offset < file.size; offset += chunk) {
        const uint32_t count = uint32_t(std::min<uint64_t>(chunk, file.size - offset));
        total += co_await session.readRange(file, offset, count, std::nullopt, sink);
    }
    auto closing = [fd] { ::close(fd); };
    co_await offMain(std::move(closing));
    co_return total;
}

void clear(const QString& folder)
{
    QDir dir(folder);
    dir.removeRecursively();
    dir.mkpath(".");
}

// One of the two session benchmarks: every file of the card copied with `copy`.
void sessionCopy(benchmark::State& state, FileCopy copy)
{
    Emulator emulator;
    QTemporaryDir out;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const uint64_t bytes =
            runTask([&] { return copyCard(emulator.port(), out.path(), copy); }, std::chrono::minutes(5));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (bytes != uint64_t(fileCount * fileSize))
            state.SkipWithError("short download");
        clear(out.path());
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

void download(benchmark::State& state)
{
    sessionCopy(state, downloadFile);
}

void sessionReads(benchmark::State& state)
{
    sessionCopy(state, readFile);
}

void gphoto2(benchmark::State& state)
{
    Emulator emulator;
    QTemporaryDir home;
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(out.path());
        const auto begin = std::chrono::steady_clock::now();
        process.start("gphoto2",
                      {"--port", QString("ptpip:127.0.0.1:%1:%1").arg(emulator.port()), "--get-all-files", "--quiet"});
        process.waitForFinished(300'000);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (process.exitCode() != 0 || QDir(out.path()).entryList(QDir::Files).size() != fileCount)
            state.SkipWithError("gphoto2 failed");
        clear(out.path());
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

// The same files sent with sendfile over one loopback connection and written to files; with
// the argument 1 each file and then its folder are flushed before the next one begins.
void rawTCP(benchmark::State& state)
{
    const bool flushed = state.range(0) != 0;
    QTemporaryDir out;
    const int folder = ::open(QFile::encodeName(out.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        ::listen(listener, 1);
        std::thread sender([listener] {
            const int peer = ::accept(listener, nullptr, nullptr);
            for (const QString& path : card().paths) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
                off_t offset = 0;
                while (offset<fileSize&& ::sendfile(peer, fd, &offset, size_t(fileSize - offset))> 0) {}
                ::close(fd);
            }
            ::close(peer);
        });
        const auto begin = std::chrono::steady_clock::now();
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        QByteArray buffer(1 << 20, Qt::Uninitialized); // its fastest size here
        for (int i = 0; i < fileCount; ++i) {
            const int fd = ::open(QFile::encodeName(out.filePath(QString::number(i))).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
            for (qint64 left = fileSize; left > 0;) {
                const ssize_t got = ::recv(socket, buffer.data(), size_t(std::min<qint64>(left, buffer.size())), 0);
                if (got <= 0)
                    break;
                writeAll(fd, QByteArrayView(buffer.constData(), got));
                left -= got;
            }
            if (flushed && (::fsync(fd) != 0 || ::fsync(folder) != 0))
                state.SkipWithError("flush failed");
            ::close(fd);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        ::close(socket);
        sender.join();
        ::close(listener);
        for (const QString& name : QDir(out.path()).entryList(QDir::Files))
            QFile::remove(out.filePath(name));
    }
    ::close(folder);
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

} // namespace

BENCHMARK(download)->Name("transfer/download")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sessionReads)->Name("transfer/session_reads")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(gphoto2)->Name("transfer/gphoto2")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawTCP)->Name("transfer/raw_copy")->Arg(0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawTCP)
    ->Name("transfer/raw_copy_flushed")
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    card();
    // The card's gigabyte reaches the disk first, so that its write-back does not weigh on the
    // first download measured.
    ::sync();
    RateRatios reporter("transfer/download", 1 << 20, "MiB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
