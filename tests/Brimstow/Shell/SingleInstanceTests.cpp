// The single-instance rule with real processes of a stand-in that starts as the application does:
// a second copy brings the running one forward and quits, two copies started at once leave one
// running, and a copy started while the running one quits waits for it and then runs.
#include "support/WaitUntil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Line {
    QByteArray pid;
    std::string step;
};

std::vector<Line> lines(const QString& path)
{
    QFile file(path);
    std::vector<Line> read;
    if (!file.open(QIODevice::ReadOnly))
        return read;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            read.push_back({line.left(blank), line.mid(blank + 1).toStdString()});
    }
    return read;
}

class Copies {
public:
    Copies()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("BRIMSTOW_PEER_LOG", log());
        m_environment.insert("BRIMSTOW_PEER_LOCK", m_folder.filePath("run/Brimstow/instance"));
        m_environment.insert("XDG_STATE_HOME", m_folder.filePath("state"));
    }

    QString log() const { return m_folder.filePath("steps"); }
    void set(const QString& name, int value) { m_environment.insert(name, QString::number(value)); }

    QProcess& start()
    {
        auto& copy = m_copies.emplace_back(std::make_unique<QProcess>());
        copy->setProcessEnvironment(m_environment);
        copy->setProcessChannelMode(QProcess::MergedChannels);
        copy->start(QStringLiteral(INSTANCE_PEER), {});
        EXPECT_TRUE(copy->waitForStarted());
        return *copy;
    }

    // Waits until the log holds a line that `seen` accepts.
    ::testing::AssertionResult waitFor(const std::function<bool(const std::vector<Line>&)>& seen) const
    {
        return testsupport::waitUntil([&] { return seen(lines(log())); });
    }

    static int count(const std::vector<Line>& lines, const std::string& step)
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.step == step; }));
    }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};

TEST(SingleInstance, ASecondCopyBringsTheRunningOneForwardAndQuits)
{
    Copies copies;
    copies.set("BRIMSTOW_PEER_RUN_MS", 60000);
    QProcess& first = copies.start();
    ASSERT_TRUE(copies.waitFor([](const auto& seen) { return Copies::count(seen, "running") == 1; }));
    QProcess& second = copies.start();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(second.readAll())
            .contains(QStringLiteral("Brimstow is already running (pid %1); this copy quits.").arg(first.processId())));
    const std::vector<Line> seen = lines(copies.log());
    EXPECT_EQ(Copies::count(seen, "shown"), 1);
    EXPECT_EQ(Copies::count(seen, "gave way"), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

TEST(SingleInstance, OfTwoCopiesStartedAtOnceOneRuns)
{
    for (int round = 0; round < 5; ++round) {
        Copies copies;
        copies.set("BRIMSTOW_PEER_RUN_MS", 4000);
        QProcess& a = copies.start();
        QProcess& b = copies.start();
        ASSERT_TRUE(a.waitForFinished(60000));
        ASSERT_TRUE(b.waitForFinished(60000));
        EXPECT_EQ(a.exitCode(), 0);
        EXPECT_EQ(b.exitCode(), 0);
        const std::vector<Line> seen = lines(copies.log());
        EXPECT_EQ(Copies::count(seen, "running"), 1) << "round " << round;
        EXPECT_EQ(Copies::count(seen, "gave way"), 1) << "round " << round;
        EXPECT_EQ(Copies::count(seen, "shown"), 1) << "round " << round;
    }
}

TEST(SingleInstance, ACopyStartedWhileTheRunningOneQuitsWaitsAndThenRuns)
{
    Copies copies;
    // The running copy marks itself ending after 0.3 s and then takes 3 s to quit, three times
    // as long as a newcomer tries a copy that goes on running.
    copies.set("BRIMSTOW_PEER_RUN_MS", 60000);
    copies.set("BRIMSTOW_PEER_END_MS", 300);
    copies.set("BRIMSTOW_PEER_QUIT_MS", 3000);
    copies.set("BRIMSTOW_PEER_PATIENCE_MS", 1000);
    QProcess& first = copies.start();
    const QByteArray firstPid = QByteArray::number(first.processId());
    ASSERT_TRUE(copies.waitFor([](const auto& seen) { return Copies::count(seen, "ending") == 1; }));
    QProcess& second = copies.start();
    ASSERT_TRUE(copies.waitFor([](const auto& seen) { return Copies::count(seen, "running") == 2; }));
    ASSERT_TRUE(first.waitForFinished(30000));
    second.kill();
    second.waitForFinished();
    std::vector<std::string> steps;
    for (const Line& line : lines(copies.log()))
        steps.push_back((line.pid == firstPid ? "A " : "B ") + line.step);
    // B does not give way; it runs only once A has ended.
    const auto ended = std::find(steps.begin(), steps.end(), "A ended");
    const auto running = std::find(steps.begin(), steps.end(), "B running");
    std::string all;
    for (const std::string& step : steps)
        all += step + "; ";
    ASSERT_NE(ended, steps.end()) << all;
    ASSERT_NE(running, steps.end());
    EXPECT_LT(ended, running);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "B gave way"), 0);
}

} // namespace
