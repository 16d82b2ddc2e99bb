// Two processes of the lease racer on one vault folder, each with a data folder of its own, race
// for the lease while the test kills the holder with SIGKILL round after round. From the lease
// file and the processes' journals: never two holders at once, a killed holder's lease is taken
// over only once it is stale, and the published index keeps every change once published.
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// The racers' lease lives 6 s (a hold of 5 s), so that takeovers of killed holders fit in the run.
constexpr int liveSeconds = 6;
constexpr qint64 liveMs = liveSeconds * 1000;

struct Write {
    qint64 at = 0;
    QString holder;
    QString token;
    QString key;
    bool carried = false;
};

struct Journal {
    std::vector<Write> writes;
    QSet<QString> published;
    qint64 lastPublished = 0; // when the last published line was written
};

Journal read(const QString& file)
{
    Journal journal;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return journal;
    for (const QByteArray& raw : in.readAll().split('\n')) {
        const QStringList parts = QString::fromUtf8(raw).split(QLatin1Char(' '));
        if (parts.size() == 6 && parts[1] == QStringLiteral("write"))
            journal.writes.push_back(
                {parts[0].toLongLong(), parts[2], parts[3], parts[4], parts[5] == QStringLiteral("1")});
        else if (parts.size() == 4 && parts[1] == QStringLiteral("published")) {
            journal.lastPublished = parts[0].toLongLong();
            for (const QString& key : parts[3].split(QLatin1Char(','), Qt::SkipEmptyParts))
                journal.published.insert(key);
        }
    }
    return journal;
}

class Racer {
public:
    Racer(QString name, const QTemporaryDir& dir, QString vault)
        : m_name(std::move(name)), m_data(dir.filePath(m_name)),
          m_journal(dir.filePath(m_name + QStringLiteral(".journal"))), m_vault(std::move(vault))
    {
        QDir().mkpath(m_data);
    }
    ~Racer() { kill(); }

    void start()
    {
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Its own application folders: its own computer id and log.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data + QStringLiteral("/share"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_data + QStringLiteral("/state"));
        m_process->setProcessEnvironment(environment);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_process->start(QStringLiteral(LEASE_RACER),
                         {m_vault, m_data, m_name, m_journal, QString::number(liveSeconds)});
        ASSERT_TRUE(m_process->waitForStarted());
    }
    void kill()
    {
        if (!m_process)
            return;
        m_process->kill(); // SIGKILL
        m_process->waitForFinished();
        m_process.reset();
    }
    bool running() const { return m_process != nullptr; }
    QString holderID() const
    {
        QFile file(m_data + QStringLiteral("/") + kit::VaultLease::holderFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    Journal journal() const { return read(m_journal); }
    bool publishedSince(qint64 time) const { return read(m_journal).lastPublished > time; }

private:
    QString m_name;
    QString m_data;
    QString m_journal;
    QString m_vault;
    std::unique_ptr<QProcess> m_process;
};

std::optional<kit::VaultLease> leaseIn(const QString& vault)
{
    QFile file(vault + QStringLiteral("/") + kit::VaultLease::file);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        return kit::VaultLease::decode(file.readAll());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

qint64 firstWriteAfter(const Racer& racer, qint64 time)
{
    for (const Write& write : racer.journal().writes)
        if (write.at > time)
            return write.at;
    return 0;
}

TEST(LeaseRace, NeverTwoHoldersAndAKilledHoldersLeaseOnlyOnceStale)
{
    QTemporaryDir dir;
    const QString vault = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(vault);
    kit::Vault::open(vault);
    Racer a(QStringLiteral("A"), dir, vault);
    Racer b(QStringLiteral("B"), dir, vault);
    a.start();
    b.start();

    constexpr int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // Someone holds and writes.
        Racer* holder = nullptr;
        const qint64 begun = QDateTime::currentMSecsSinceEpoch();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const std::optional<kit::VaultLease> lease = leaseIn(vault);
            for (Racer* racer : {&a, &b})
                if (lease && lease->holder == racer->holderID() && firstWriteAfter(*racer, begun) != 0)
                    holder = racer;
            return holder != nullptr;
        }));
        // It has published what it wrote this round.
        const qint64 wrote = firstWriteAfter(*holder, begun);
        ASSERT_TRUE(testsupport::waitUntil([&] { return holder->publishedSince(wrote); }));
        Racer* other = holder == &a ? &b : &a;
        holder->kill();
        const qint64 killed = QDateTime::currentMSecsSinceEpoch();
        const std::optional<kit::VaultLease> left = leaseIn(vault);
        ASSERT_TRUE(left);
        // The survivor takes over, but not before the killed holder's lease is stale: a take
        // writes its lease with the time it judged the old one stale as the heartbeat.
        std::optional<kit::VaultLease> taken;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            taken = leaseIn(vault);
            return taken && taken->token != left->token && taken->holder == other->holderID();
        }));
        EXPECT_GE(taken->heartbeat.toMSecsSinceEpoch() - left->heartbeat.toMSecsSinceEpoch(), liveMs);
        ASSERT_TRUE(testsupport::waitUntil([&] { return firstWriteAfter(*other, killed) != 0; }));
        holder->start();
    }
    a.kill();
    b.kill();

    std::vector<Write> writes;
    QSet<QString> published;
    for (const Racer* racer : {&a, &b}) {
        const Journal journal = racer->journal();
        writes.insert(writes.end(), journal.writes.begin(), journal.writes.end());
        published.unite(journal.published);
    }
    ASSERT_FALSE(writes.empty());
    // Every write happened while the lease file carried the writer's token ...
    for (const Write& write : writes)
        EXPECT_TRUE(write.carried) << write.key.toStdString();
    // ... and the writes of one take never interleave with another's.
    std::map<QString, std::pair<qint64, qint64>> spans;
    for (const Write& write : writes) {
        const auto found = spans.try_emplace(write.token, write.at, write.at).first;
        found->second.first = std::min(found->second.first, write.at);
        found->second.second = std::max(found->second.second, write.at);
    }
    // One take at the start and one after each kill.
    EXPECT_GE(spans.size(), size_t(rounds + 1));
    for (const auto& [token, span] : spans) {
        for (const auto& [otherToken, otherSpan] : spans) {
            if (token != otherToken) {
                EXPECT_TRUE(span.second < otherSpan.first || otherSpan.second < span.first)
                    << token.toStdString() << " and " << otherToken.toStdString();
            }
        }
    }

    // The published index holds every change once published.
    EXPECT_FALSE(published.isEmpty());
    const auto copy = kit::VaultLibrary::open(QStringLiteral("check"), dir.filePath(QStringLiteral("copies")));
    kit::FolderLocation location(vault);
    runTask([&] { return copy->take(location); });
    QSet<QString> keys;
    for (const kit::CameraItem& item : copy->database().allItems())
        keys.insert(item.key);
    for (const QString& key : published)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
    copy->close();
}

} // namespace
