// Two processes of the lease contender on one vault folder race for its lease with writes that
// land late: each holding ends in a renewal whose write is held back, and takes are held back as
// long at random, some also with their read's reply held back. From their journals: at no moment do both run a file job.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The contenders' lease lives 7 s (a hold of 6 s), so that the rounds fit in the run.
constexpr int liveSeconds = 7;
constexpr qint64 runLimitMs = 8 * 60 * 1000;

struct Job {
    qint64 start = 0;
    qint64 end = 0;
    int side = 0;
};

struct Journal {
    std::vector<Job> jobs;
    int races = 0;
    int takes = 0;
};

Journal read(const QString& file, int side)
{
    Journal journal;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return journal;
    for (const QByteArray& line : in.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "job")
            journal.jobs.push_back({parts[1].toLongLong(), parts[2].toLongLong(), side});
        else if (parts[0] == "race")
            ++journal.races;
        else if (parts[0] == "took")
            ++journal.takes;
    }
    return journal;
}

class Contender {
public:
    Contender(const QTemporaryDir& dir, const QString& vault, int side, int delayMs, int readDelayMs)
        : m_journal(dir.filePath(QStringLiteral("contender-%1.journal").arg(side)))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(LEASE_CONTENDER),
                        {vault, QStringLiteral("HOLDER-%1").arg(side), m_journal, QString::number(liveSeconds),
                         QString::number(delayMs), QString::number(readDelayMs),
                         QString::number(1000 * delayMs + readDelayMs + side)});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    ~Contender() { stop(); }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }
    // Without an event loop the process's state is learnt only by waiting for it.
    bool running() { return !m_process.waitForFinished(0) && m_process.state() == QProcess::Running; }
    const QString& journal() const { return m_journal; }

private:
    QString m_journal;
    QProcess m_process;
};

// Runs the race until the two have made `rounds` held-back renewals between them and checks
// that no file job of one overlaps one of the other's.
void race(int delayMs, int readDelayMs = 0, int rounds = 15)
{
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    ASSERT_TRUE(QDir().mkpath(vault));
    std::array<std::unique_ptr<Contender>, 2> sides {std::make_unique<Contender>(dir, vault, 0, delayMs, readDelayMs),
                                                     std::make_unique<Contender>(dir, vault, 1, delayMs, readDelayMs)};
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + runLimitMs;
    int races = 0;
    while (QDateTime::currentMSecsSinceEpoch() < end) {
        races = read(sides[0]->journal(), 0).races + read(sides[1]->journal(), 1).races;
        // One more after the last counted, so that the last race has played out.
        if (races > rounds)
            break;
        ASSERT_TRUE(sides[0]->running() && sides[1]->running());
        QThread::msleep(200);
    }
    for (const auto& side : sides)
        side->stop();
    EXPECT_GT(races, rounds);

    std::vector<Job> jobs;
    for (int side = 0; side < 2; ++side) {
        const Journal journal = read(sides[side]->journal(), side);
        EXPECT_GT(journal.takes, 0) << "side " << side << " never held the lease";
        jobs.insert(jobs.end(), journal.jobs.begin(), journal.jobs.end());
    }
    // In order of their starts, a job overlaps the other side's only if one of the other's that
    // began earlier ended after it began.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.start < b.start; });
    std::array<qint64, 2> lastEnd {0, 0};
    int overlaps = 0;
    for (const Job& job : jobs) {
        if (lastEnd[1 - job.side] > job.start)
            ++overlaps;
        lastEnd[job.side] = std::max(lastEnd[job.side], job.end);
    }
    EXPECT_FALSE(jobs.empty());
    EXPECT_EQ(overlaps, 0) << "file jobs of both sides at once";
}

TEST(LeaseRace, WritesLanding2500msLateNeverGiveTwoHolders)
{
    race(2500);
}

TEST(LeaseRace, WritesLanding5sLateNeverGiveTwoHolders)
{
    race(5000);
}

// A take whose read's reply comes 4.5 s late tells of the lease as it was then; the other side
// may have taken it meanwhile. Fewer rounds: each holding ends sooner.
TEST(LeaseRace, TakesWhoseReadsReturn4500msLateNeverGiveTwoHolders)
{
    race(2500, 4500, 8);
}

} // namespace
