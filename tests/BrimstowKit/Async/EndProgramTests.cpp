// A program's end with its workers still at work, in a child process that quits as the
// application does: the event loop returns, then endProgram. Told to stop, the workers end and
// post to the main thread while the application object is still there, and the program ends with
// its loop's status; a worker that does not stop holds the quit up only as long as the limit,
// and is named in the log.
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Quit {
    const char* name;
    QStringList arguments;
    qint64 limitMs;
    std::vector<const char*> said;    // lines the output must hold
    std::vector<const char*> notSaid; // lines it must not
};

void PrintTo(const Quit& quit, std::ostream* out)
{
    *out << quit.name;
}

class EndProgram : public ::testing::TestWithParam<Quit> {};

TEST_P(EndProgram, EndsWithTheLoopsStatusWithinTheLimit)
{
    const Quit& quit = GetParam();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(QUIT_WITH_WORK), QStringList {QString::number(quit.limitMs)} + quit.arguments);
    ASSERT_TRUE(program.waitForFinished(60'000));
    const qint64 took = clock.elapsed();
    const QString output = QString::fromUtf8(program.readAll());

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program.exitCode(), 7) << output.toStdString();
    // The workers wind down for 0.3 s; the start, the sanitizers' end and a loaded machine take more.
    EXPECT_LT(took, quit.limitMs + 20'000);
    for (const char* line : quit.said)
        EXPECT_TRUE(output.contains(QString::fromUtf8(line))) << line << "\n" << output.toStdString();
    for (const char* line : quit.notSaid)
        EXPECT_FALSE(output.contains(QString::fromUtf8(line))) << line << "\n" << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Quits, EndProgram,
                         ::testing::Values(
                             // Every worker ends when told; what they post once the loop has ended never runs.
                             Quit {"WorkersToldToStop",
                                   {},
                                   30'000,
                                   {"the shared pool's work ended", "Qt's pool's work ended",
                                    "the own thread's work ended", "the workers ended"},
                                   {"Work still running", "a posted call ran after the quit"}},
                             // Two workers never stop: past the limit the program ends at once with its status,
                             // having logged what still runs, and the workers that stopped ended before.
                             Quit {"AWorkerThatDoesNotStop",
                                   {QStringLiteral("stuck")},
                                   2'000,
                                   {"the shared pool's work ended", "Qt's pool's work ended",
                                    "Work still running after 2000 ms", "a read that never ends",
                                    "1 job on the stuck listings", "Ending at once"},
                                   {"the workers ended", "a posted call ran after the quit"}}),
                         [](const ::testing::TestParamInfo<Quit>& info) { return info.param.name; });

} // namespace
