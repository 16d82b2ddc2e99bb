// The camera tunnel's throughput, camera → computer, side by side in one run: 500,000,000 bytes
// from a loopback peer (the camera's PTP/IP port) through
// - tunnel: SSHTunnel (one pump thread) to a private sshd on loopback, with aes128-ctr and
//   hmac-sha2-256;
// - ssh_L: OpenSSH's `ssh -L` to the same sshd with the same cipher and MAC;
// - tunnel_default and ssh_L_default: each with the algorithms it chooses itself (AES-GCM for
//   the tunnel, chacha20-poly1305 for ssh);
// - direct: the same bytes over plain loopback TCP, the machine's limit.
// Every byte is compared. At the end the tunnel's rate is given as a ratio of each of the others,
// with the cipher and MAC sshd logged for each session. Needs root (a throw-away account for
// sshd), openssh-server and sshpass.
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "tests/BrimstowKit/Transfer/LoopbackPeer.h"
#include "tests/BrimstowKit/Transfer/SSHServer.h"
#include "tests/support/RunTask.h"

#include "RateRatios.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

using namespace kit;
using namespace testsupport;

namespace {

constexpr qsizetype transferSize = 500'000'000;

const QByteArray& payload()
{
    static const QByteArray bytes = [] {
        QByteArray made(transferSize, Qt::Uninitialized);
        for (qsizetype i = 0; i < made.size(); ++i)
            made[i] = char((i * 131 + 7) >> 3);
        return made;
    }();
    return bytes;
}

struct Peers {
    SSHServer server;
    LoopbackPeer camera {LoopbackPeer::Kind::greetAndClose, 0, payload()};
};

Peers& peers()
{
    static Peers made;
    return made;
}

// Reads the whole payload from `port`, comparing as it goes; the seconds it took, or a negative
// number when the bytes differ or end early.
double receiveAll(uint16_t port)
{
    const auto begin = std::chrono::steady_clock::now();
    const int client = connectTo(port);
    if (client < 0)
        return -1;
    std::vector<char> chunk(1 << 20);
    qsizetype received = 0;
    bool same = true;
    for (;;) {
        const ssize_t got = ::recv(client, chunk.data(), chunk.size(), 0);
        if (got <= 0)
            break;
        same = same && received + got <= transferSize
            && std::memcmp(chunk.data(), payload().constData() + received, size_t(got)) == 0;
        received += got;
    }
    ::close(client);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return same && received == transferSize ? seconds : -1;
}

void measure(benchmark::State& state, uint16_t port)
{
    for (auto _ : state) {
        const double seconds = receiveAll(port);
        if (seconds < 0) {
            state.SkipWithError("bytes differ or end early");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * transferSize);
}

void tunnel(benchmark::State& state, QString ciphers, QString macs)
{
    Peers& running = peers();
    if (!running.server.running) {
        state.SkipWithError(running.server.why().c_str());
        return;
    }
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"),
                     {running.server.user(), running.server.password(), running.server.fingerprint},
                     {running.server.port, QStringLiteral("127.0.0.1"), running.camera.port(), ciphers, macs});
    const uint16_t port = runTask([&] { return tunnel.start(10); });
    measure(state, port);
}

void sshL(benchmark::State& state, QStringList algorithms)
{
    Peers& running = peers();
    if (!running.server.running) {
        state.SkipWithError(running.server.why().c_str());
        return;
    }
    QTemporaryDir folder;
    const uint16_t local = freePort();
    QProcess ssh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSHPASS"), running.server.password());
    ssh.setProcessEnvironment(environment);
    QStringList arguments {QStringLiteral("-e"), QStringLiteral("/usr/bin/ssh"), QStringLiteral("-N"),
                           QStringLiteral("-p"), QString::number(running.server.port)};
    arguments << algorithms << QStringLiteral("-o") << QStringLiteral("StrictHostKeyChecking=no")
              << QStringLiteral("-o")
              << QStringLiteral("UserKnownHostsFile=") + folder.filePath(QStringLiteral("known_hosts"))
              << QStringLiteral("-o") << QStringLiteral("PreferredAuthentications=keyboard-interactive")
              << QStringLiteral("-L")
              << QStringLiteral("127.0.0.1:%1:127.0.0.1:%2").arg(local).arg(running.camera.port())
              << running.server.user() + QStringLiteral("@127.0.0.1");
    ssh.start(QStringLiteral("/usr/bin/sshpass"), arguments);
    bool listening = false;
    for (int attempt = 0; attempt < 200 && !listening; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A bare connection would take the peer's one answer; only look whether ssh listens.
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/ss"), {QStringLiteral("-Hltn"), QStringLiteral("sport = :%1").arg(local)});
        probe.waitForFinished(5'000);
        listening = !probe.readAllStandardOutput().trimmed().isEmpty();
    }
    if (!listening) {
        state.SkipWithError("ssh -L does not listen");
        return;
    }
    measure(state, local);
    ssh.kill();
    ssh.waitForFinished(5'000);
}

void direct(benchmark::State& state)
{
    measure(state, peers().camera.port());
}

// The rate ratios, then the algorithms sshd negotiated.
class TunnelReport : public RateRatios {
public:
    TunnelReport() : RateRatios("tunnel/tunnel", 1e6, "MB/s") {}

    void Finalize() override
    {
        RateRatios::Finalize();
        const QRegularExpression negotiated(QStringLiteral("kex: server->client cipher: [^\\n]*"));
        auto found = negotiated.globalMatch(peers().server.log());
        while (found.hasNext())
            std::printf("sshd: %s\n", found.next().captured().toUtf8().constData());
    }
};

} // namespace

BENCHMARK_CAPTURE(tunnel, ctr, QStringLiteral("aes128-ctr"), QStringLiteral("hmac-sha2-256"))
    ->Name("tunnel/tunnel")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sshL, ctr, QStringList {"-c", "aes128-ctr", "-m", "hmac-sha2-256"})
    ->Name("tunnel/ssh_L")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tunnel, default, QString(), QString())
    ->Name("tunnel/tunnel_default")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sshL, default, QStringList())
    ->Name("tunnel/ssh_L_default")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(direct)->Name("tunnel/direct")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    payload();
    TunnelReport reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
