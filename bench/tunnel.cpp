// The camera tunnel's throughput, camera → computer, side by side in one run: 500,000,000 bytes
// from a loopback peer (the camera's PTP/IP port) through
// - tunnel: SSHTunnel (libssh2, one pump thread) to a private sshd on loopback;
// - ssh_L: OpenSSH's `ssh -L` to the same sshd with the cipher and MAC libssh2 negotiates
//   (aes128-ctr, hmac-sha2-256);
// - libssh_*: the same bytes read from one direct-tcpip channel of libssh 0.10 (a candidate SSH
//   library with the same non-blocking operations), pumped by a thread of its own into a local
//   socket as the tunnel does, with libssh2's cipher and MAC and with AES-GCM;
// - direct: the same bytes over plain loopback TCP, the machine's limit.
// Every byte is compared. At the end the tunnel's rate is given as a ratio of each of the others,
// with the cipher and MAC sshd logged for each session. Needs root (a throw-away account for
// sshd), openssh-server and sshpass.
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "tests/BrimstowKit/Transfer/LoopbackPeer.h"
#include "tests/BrimstowKit/Transfer/SSHServer.h"
#include "tests/support/RunTask.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <libssh/libssh.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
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

void tunnel(benchmark::State& state)
{
    Peers& running = peers();
    if (!running.server.running) {
        state.SkipWithError(running.server.why().c_str());
        return;
    }
    SSHTunnel tunnel(QStringLiteral("127.0.0.1"),
                     {running.server.user(), running.server.password(), running.server.fingerprint},
                     {running.server.port, QStringLiteral("127.0.0.1"), running.camera.port()});
    const uint16_t port = runTask([&] { return tunnel.start(10); });
    measure(state, port);
}

void sshL(benchmark::State& state)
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
    ssh.start(QStringLiteral("/usr/bin/sshpass"),
              {QStringLiteral("-e"), QStringLiteral("/usr/bin/ssh"), QStringLiteral("-N"), QStringLiteral("-p"),
               QString::number(running.server.port), QStringLiteral("-c"), QStringLiteral("aes128-ctr"),
               QStringLiteral("-m"), QStringLiteral("hmac-sha2-256"), QStringLiteral("-o"),
               QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
               QStringLiteral("UserKnownHostsFile=") + folder.filePath(QStringLiteral("known_hosts")),
               QStringLiteral("-o"), QStringLiteral("PreferredAuthentications=keyboard-interactive"),
               QStringLiteral("-L"), QStringLiteral("127.0.0.1:%1:127.0.0.1:%2").arg(local).arg(running.camera.port()),
               running.server.user() + QStringLiteral("@127.0.0.1")});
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

// One libssh session to the bench's sshd, logged in keyboard-interactively, with the given
// server-to-client cipher and MAC; none when it fails.
ssh_session libsshSession(const std::string& cipher, const std::string& mac)
{
    Peers& running = peers();
    ssh_session session = ssh_new();
    const std::string user = running.server.user().toStdString();
    const std::string password = running.server.password().toStdString();
    const unsigned port = running.server.port;
    ssh_options_set(session, SSH_OPTIONS_HOST, "127.0.0.1");
    ssh_options_set(session, SSH_OPTIONS_PORT, &port);
    ssh_options_set(session, SSH_OPTIONS_USER, user.c_str());
    ssh_options_set(session, SSH_OPTIONS_CIPHERS_S_C, cipher.c_str());
    ssh_options_set(session, SSH_OPTIONS_CIPHERS_C_S, cipher.c_str());
    if (!mac.empty()) {
        ssh_options_set(session, SSH_OPTIONS_HMAC_S_C, mac.c_str());
        ssh_options_set(session, SSH_OPTIONS_HMAC_C_S, mac.c_str());
    }
    if (ssh_connect(session) != SSH_OK) {
        ssh_free(session);
        return nullptr;
    }
    int result = ssh_userauth_kbdint(session, user.c_str(), nullptr);
    while (result == SSH_AUTH_INFO) {
        for (int i = 0; i < ssh_userauth_kbdint_getnprompts(session); ++i)
            ssh_userauth_kbdint_setanswer(session, unsigned(i), password.c_str());
        result = ssh_userauth_kbdint(session, user.c_str(), nullptr);
    }
    if (result != SSH_AUTH_SUCCESS) {
        ssh_disconnect(session);
        ssh_free(session);
        return nullptr;
    }
    return session;
}

void libssh(benchmark::State& state, std::string cipher, std::string mac)
{
    Peers& running = peers();
    if (!running.server.running) {
        state.SkipWithError(running.server.why().c_str());
        return;
    }
    for (auto _ : state) {
        ssh_session session = libsshSession(cipher, mac);
        if (!session) {
            state.SkipWithError("libssh login failed");
            return;
        }
        ssh_channel channel = ssh_channel_new(session);
        if (ssh_channel_open_forward(channel, "127.0.0.1", running.camera.port(), "127.0.0.1", 0) != SSH_OK) {
            state.SkipWithError("libssh forward failed");
            return;
        }
        // The pump: channel → a local socket, as the tunnel's thread does.
        int pair[2];
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair);
        std::thread pump([channel, out = pair[0]] {
            std::vector<char> buffer(256 * 1024);
            for (;;) {
                const int got = ssh_channel_read(channel, buffer.data(), uint32_t(buffer.size()), 0);
                if (got <= 0)
                    break;
                if (!sendAll(out, QByteArray::fromRawData(buffer.data(), got)))
                    break;
            }
            ::close(out);
        });
        const auto begin = std::chrono::steady_clock::now();
        std::vector<char> chunk(1 << 20);
        qsizetype received = 0;
        bool same = true;
        for (;;) {
            const ssize_t got = ::recv(pair[1], chunk.data(), chunk.size(), 0);
            if (got <= 0)
                break;
            same = same && received + got <= transferSize
                   && std::memcmp(chunk.data(), payload().constData() + received, size_t(got)) == 0;
            received += got;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        pump.join();
        ::close(pair[1]);
        ssh_channel_free(channel);
        ssh_disconnect(session);
        ssh_free(session);
        if (!same || received != transferSize) {
            state.SkipWithError("bytes differ or end early");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * transferSize);
}

void direct(benchmark::State& state)
{
    measure(state, peers().camera.port());
}

// The console report, then the tunnel's rate as a ratio of each other one's, and the
// algorithms sshd negotiated.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("bytes_per_second");
            if (!run.error_occurred && rate != run.counters.end())
                m_rates[run.run_name.function_name] = rate->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto tunnel = m_rates.find("tunnel/tunnel");
        if (tunnel != m_rates.end()) {
            std::printf("\ntunnel/tunnel at %.0f MB/s is\n", tunnel->second / 1e6);
            for (const auto& [name, rate] : m_rates) {
                if (name != tunnel->first)
                    std::printf("  %.2f x %s (%.0f MB/s)\n", tunnel->second / rate, name.c_str(), rate / 1e6);
            }
        }
        const QRegularExpression negotiated(QStringLiteral("kex: server->client cipher: [^\\n]*"));
        auto found = negotiated.globalMatch(peers().server.log());
        while (found.hasNext())
            std::printf("sshd: %s\n", found.next().captured().toUtf8().constData());
    }

private:
    std::map<std::string, double> m_rates;
};

} // namespace

BENCHMARK(tunnel)->Name("tunnel/tunnel")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sshL)->Name("tunnel/ssh_L")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libssh, ctr, "aes128-ctr", "hmac-sha2-256")
    ->Name("tunnel/libssh_aes128-ctr")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libssh, gcm, "aes128-gcm@openssh.com", "")
    ->Name("tunnel/libssh_aes128-gcm")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(direct)->Name("tunnel/direct")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    payload();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
