// Downloading 1 GiB of camera files from the camera emulator on loopback, in rounds within one
// run, the two paths alternating (each round's first path is the other one of the round before):
// - bare: CameraDownload::download through PartialFile, each file after the other, no runner;
// - lanes: the same downloads picked and run by a session's channel runner, every transaction
//   asking the work lane for the channel and handing it back through the channel machine.
// Each round reports throughput and this process's CPU time per GiB; at the end each path's mean
// and spread over its rounds, and the lanes' means as ratios of the bare path's.
#include "Brimstow/CameraRuntime/SessionChannelRunner.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "tests/support/RunTask.h"

#include "EmulatorCard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

using namespace kit;
using app::SessionChannelRunner;
using namespace benchcard;

namespace {

constexpr double gib = double(1ll << 30);
const QString guid = QStringLiteral("00112233445566778899aabbccddeeff");

double processSeconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QCoro::Task<bool> never()
{
    co_return false;
}

QCoro::Task<uint64_t> downloadFile(std::shared_ptr<PTPSession> session, ContentFile file, QString vault,
                                   std::optional<Lane> lane)
{
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    PTPSession::Log quiet = [](const QString&) {};
    CameraDownload::Progress noProgress;
    const QString written = co_await CameraDownload::download(*session, std::move(file), std::move(vault), std::nullopt,
                                                              chunk, std::move(lane), std::move(noProgress),
                                                              std::move(shouldYield), std::move(quiet));
    co_return uint64_t(QFileInfo(written).size());
}

QCoro::Task<std::shared_ptr<PTPSession>> connected(uint16_t port, QList<ContentFile>* files)
{
    auto session = std::make_shared<PTPSession>("127.0.0.1", port, guid);
    PTPSession::Log log = [](const QString&) {};
    co_await session->connect(std::move(log));
    std::function<void(int)> noProgress;
    *files = co_await session->listContents(1, 100, std::nullopt, std::move(noProgress));
    co_return session;
}

// Every file, one after the other, without a runner.
QCoro::Task<uint64_t> bareCard(std::shared_ptr<PTPSession> session, QList<ContentFile> files, QString into)
{
    uint64_t total = 0;
    for (const ContentFile& file : files)
        total += co_await downloadFile(session, file, into, std::nullopt);
    co_return total;
}

struct LaneRun {
    std::deque<ContentFile> left;
    uint64_t total = 0;
    int done = 0;
    kit::OneShot<> finished;
    kit::Completion<> finish = finished.completion();
};

QCoro::Task<> countedDownload(std::shared_ptr<PTPSession> session, ContentFile file, QString into, Lane lane,
                              LaneRun* run)
{
    run->total += co_await downloadFile(std::move(session), std::move(file), std::move(into), std::move(lane));
    if (++run->done == fileCount)
        run->finish.complete();
}

// Every file as one piece of work of a channel runner, each picked through the work lane.
QCoro::Task<uint64_t> laneCard(std::shared_ptr<PTPSession> session, QList<ContentFile> files, QString into)
{
    LaneRun run;
    run.left.assign(files.begin(), files.end());
    SessionChannelRunner::Work work;
    work.next = [&run, session, into](Lane lane) -> std::optional<SessionChannelRunner::Job> {
        if (run.left.empty())
            return std::nullopt;
        ContentFile file = run.left.front();
        run.left.pop_front();
        return SessionChannelRunner::Job(
            [&run, session, into, file, lane] { return countedDownload(session, file, into, lane, &run); });
    };
    work.list = [](bool, Lane) -> QCoro::Task<SessionChannelRunner::Listed> {
        co_return SessionChannelRunner::Listed {};
    };
    work.tell = [](std::string_view) {};
    work.activity = [] {};
    work.ended = [] {};
    const std::shared_ptr<SessionChannelRunner> runner =
        SessionChannelRunner::make(QUuid::createUuid(), session, false, std::move(work));
    runner->run().post(machine::ChannelWords::Inputs::startWork);
    co_await run.finished.wait();
    runner->end();
    co_return run.total;
}

using CardCopy = QCoro::Task<uint64_t> (*)(std::shared_ptr<PTPSession>, QList<ContentFile>, QString);

void clear(const QString& folder)
{
    QDir dir(folder);
    dir.removeRecursively();
    dir.mkpath(".");
}

// One emulator for every round, so that the rounds differ only in their path; main makes it.
Emulator* theEmulator = nullptr;

void copy(benchmark::State& state, CardCopy copyCard)
{
    QTemporaryDir out;
    double cpu = 0;
    for (auto _ : state) {
        QList<ContentFile> files;
        const std::shared_ptr<PTPSession> session =
            runTask([&] { return connected(theEmulator->port(), &files); }, std::chrono::minutes(1));
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = processSeconds();
        const uint64_t bytes = runTask([&] { return copyCard(session, files, out.path()); }, std::chrono::minutes(5));
        cpu += processSeconds() - cpuBegin;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (bytes != uint64_t(fileCount * fileSize))
            state.SkipWithError("short download");
        runTask([&] { return session->close(); });
        clear(out.path());
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
    state.counters["cpu_s_per_GiB"] = cpu / (double(state.iterations()) * double(fileCount * fileSize) / gib);
}

constexpr int rounds = 3;

// Each round's figures under its path's name ("channel/bare/2" is the bare path's second round),
// then per path the mean with the lowest and highest round, and the lanes' means as ratios of
// the bare path's.
class Ratios : public benchmark::ConsoleReporter {
public:
    Ratios() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("bytes_per_second");
            const auto cpu = run.counters.find("cpu_s_per_GiB");
            if (run.error_occurred || rate == run.counters.end() || cpu == run.counters.end())
                continue;
            const std::string& name = run.run_name.function_name;
            Rounds& path = m_paths[name.substr(0, name.rfind('/'))];
            path.rate.push_back(rate->second.value / double(1 << 20));
            path.cpu.push_back(cpu->second.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto bare = m_paths.find("channel/bare");
        if (bare == m_paths.end())
            return;
        std::printf("\nOver the rounds: mean (lowest .. highest)\n");
        for (const auto& [name, path] : m_paths) {
            std::printf("  %s, %zu rounds: %.0f MiB/s (%.0f .. %.0f), CPU %.3f s per GiB (%.3f .. %.3f)\n",
                        name.c_str(), path.rate.size(), mean(path.rate), low(path.rate), high(path.rate),
                        mean(path.cpu), low(path.cpu), high(path.cpu));
        }
        for (const auto& [name, path] : m_paths) {
            if (name == bare->first)
                continue;
            std::printf("%s: throughput %.3f x channel/bare, CPU time per GiB %.3f x channel/bare\n", name.c_str(),
                        mean(path.rate) / mean(bare->second.rate), mean(path.cpu) / mean(bare->second.cpu));
        }
    }

private:
    struct Rounds {
        std::vector<double> rate; // MiB/s
        std::vector<double> cpu;  // s per GiB
    };
    static double mean(const std::vector<double>& values)
    {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return values.empty() ? 0 : sum / double(values.size());
    }
    static double low(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
    static double high(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

    std::map<std::string, Rounds> m_paths;
};

// Registers the rounds in the order they run: bare and lanes alternate, and each round starts
// with the path the round before ended with.
void registerRounds()
{
    const auto add = [](const char* path, CardCopy copyCard, int round) {
        benchmark::RegisterBenchmark((std::string("channel/") + path + "/" + std::to_string(round)).c_str(),
                                     [copyCard](benchmark::State& state) { copy(state, copyCard); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (int round = 1; round <= rounds; ++round) {
        if (round % 2 == 1) {
            add("bare", bareCard, round);
            add("lanes", laneCard, round);
        } else {
            add("lanes", laneCard, round);
            add("bare", bareCard, round);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    card();
    ::sync();
    Emulator emulator;
    theEmulator = &emulator;
    registerRounds();
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
