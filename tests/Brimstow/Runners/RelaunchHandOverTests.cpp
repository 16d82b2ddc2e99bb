// The relaunch hand-over with real processes of a stand-in program that uses the single-instance
// lock file: the new copy waits for the old one, which quits slowly, and runs; a copy of another
// home, with a lock of its own, is no new copy.
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The steps of the log as "A start", "B running", ... naming the processes in order of appearance.
std::vector<std::string> steps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<QByteArray> pids;
    std::vector<std::string> named;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        const QByteArray pid = line.left(blank);
        auto known = std::find(pids.begin(), pids.end(), pid);
        if (known == pids.end())
            known = pids.insert(pids.end(), pid);
        named.push_back(std::string(1, char('A' + (known - pids.begin()))) + ' ' + line.mid(blank + 1).toStdString());
    }
    return named;
}

// The stand-in's settings for a copy that logs its steps to `log` and holds the lock in `folder`.
QProcessEnvironment peerEnvironment(const QString& log, const QTemporaryDir& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRIMSTOW_PEER_LOG"), log);
    environment.insert(QStringLiteral("BRIMSTOW_PEER_LOCK"), folder.filePath(QStringLiteral("run/instance.lock")));
    return environment;
}

TEST(RelaunchHandOver, theNewCopyWaitsForTheEndingOldOneAndThenRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath(QStringLiteral("steps"));
    QProcessEnvironment environment = peerEnvironment(log, folder);
    // The old copy takes 3 s to quit, three times as long as a newcomer waits for a copy that goes
    // on running.
    environment.insert(QStringLiteral("BRIMSTOW_PEER_PATIENCE_MS"), QStringLiteral("1000"));
    environment.insert(QStringLiteral("BRIMSTOW_PEER_QUIT_MS"), QStringLiteral("3000"));
    QProcess old;
    old.setProcessEnvironment(environment);
    old.setProcessChannelMode(QProcess::ForwardedChannels);
    old.start(QStringLiteral(RELAUNCH_PEER), {QStringLiteral("--relaunch")});
    ASSERT_TRUE(old.waitForFinished(60000));
    EXPECT_EQ(old.exitCode(), 0);

    std::vector<std::string> seen;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        seen = steps(log);
        return seen.size() >= 6 && (seen.back() == "B running" || seen.back() == "B gave way");
    }));
    // The old copy quits once it sees the new one, which may not have said so yet; the new one runs
    // only after the old one ended, and does not give way.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 2), (std::vector<std::string> {"A start", "A running"}));
    std::vector<std::string> meanwhile(seen.begin() + 2, seen.begin() + 4);
    std::sort(meanwhile.begin(), meanwhile.end());
    EXPECT_EQ(meanwhile, (std::vector<std::string> {"A quitting", "B start"}));
    EXPECT_EQ(std::vector(seen.begin() + 4, seen.end()), (std::vector<std::string> {"A ended", "B running"}));
}

// Another copy of the program by the same user runs all along, with a home and a lock of its own;
// the relaunch opens a program that runs and ends without becoming a copy. That other copy is no
// new copy: the relaunching one does not quit, gives up after 10 s and stays.
TEST(RelaunchHandOver, aCopyOfAnotherHomeIsNoNewCopy)
{
    QTemporaryDir otherHome;
    QTemporaryDir folder;
    ASSERT_TRUE(otherHome.isValid() && folder.isValid());
    const QString otherLog = otherHome.filePath(QStringLiteral("steps"));
    QProcess other;
    other.setProcessEnvironment(peerEnvironment(otherLog, otherHome));
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(QStringLiteral(RELAUNCH_PEER), {QStringLiteral("--stay")});
    ASSERT_TRUE(testsupport::waitUntil([&] { return steps(otherLog).size() == 2; }));

    const QString log = folder.filePath(QStringLiteral("steps"));
    QProcessEnvironment environment = peerEnvironment(log, folder);
    environment.insert(QStringLiteral("BRIMSTOW_PEER_PROGRAM"), QStringLiteral("/bin/true"));
    QProcess relaunching;
    relaunching.setProcessEnvironment(environment);
    relaunching.start(QStringLiteral(RELAUNCH_PEER), {QStringLiteral("--relaunch")});
    QByteArray said;
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            said += relaunching.readAllStandardOutput();
            return said.contains("No new copy of Brimstow appeared within 10 seconds; this one stays open.");
        },
        std::chrono::seconds(20)))
        << said.toStdString();
    EXPECT_EQ(relaunching.state(), QProcess::Running);
    EXPECT_EQ(steps(log), (std::vector<std::string> {"A start", "A running"}));
    EXPECT_EQ(steps(otherLog), (std::vector<std::string> {"A start", "A running"}));
    relaunching.kill();
    other.kill();
    EXPECT_TRUE(relaunching.waitForFinished(10000));
    EXPECT_TRUE(other.waitForFinished(10000));
}

} // namespace
