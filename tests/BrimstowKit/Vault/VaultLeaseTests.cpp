#include "BrimstowKit/Async/TestClock.h"
#include "SlowLocation.h"
#include "TempFolder.h"
#include "support/ChildProcess.h"
#include "support/RunTask.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Platform/FakeComputerName.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kit;
using namespace std::chrono_literals;
using Claim = VaultLease::Claim;

namespace {

QDateTime wholeSecondsNow()
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

VaultLease leaseOf(const QString& holder, const QString& token, QDateTime heartbeat = wholeSecondsNow())
{
    return {holder, holder + " computer", token, std::move(heartbeat)};
}

// The folder location with hooks that run once after its next read and before its next write,
// so that a test can act between a lease's read and its write.
class HookedLocation : public VaultLocation {
public:
    explicit HookedLocation(QString root) : m_folder(std::move(root)) {}

    QCoro::Task<std::optional<QByteArray>> read(QString path) override
    {
        std::optional<QByteArray> bytes = co_await m_folder.read(std::move(path));
        runOnce(afterRead);
        co_return bytes;
    }
    QCoro::Task<> write(QByteArray bytes, QString path) override
    {
        runOnce(beforeWrite);
        return m_folder.write(std::move(bytes), std::move(path));
    }
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override
    {
        runOnce(beforeWrite);
        return m_folder.writeNew(std::move(bytes), std::move(path));
    }
    QCoro::Task<> put(QString localFile, QString path) override
    {
        return m_folder.put(std::move(localFile), std::move(path));
    }
    QCoro::Task<> fetch(QString path, QString localFile) override
    {
        return m_folder.fetch(std::move(path), std::move(localFile));
    }
    QCoro::Task<> remove(QString path) override { return m_folder.remove(std::move(path)); }
    QCoro::Task<QStringList> list(QString folder) override { return m_folder.list(std::move(folder)); }
    std::optional<QString> url(const QString& path) const override { return m_folder.url(path); }

    // Runs once, after the next read.
    std::function<void()> afterRead;
    // Runs once, before the next write.
    std::function<void()> beforeWrite;

protected:
    static void runOnce(std::function<void()>& hook)
    {
        if (const auto once = std::exchange(hook, nullptr))
            once();
    }

    FolderLocation m_folder;
};

// The same for a forked child, which has none of the parent's worker threads: reads and writes
// work on the calling thread, so a lease operation ends without an event loop (runInline).
class InlineLocation : public HookedLocation {
public:
    using HookedLocation::HookedLocation;

    QCoro::Task<std::optional<QByteArray>> read(QString path) override
    {
        std::optional<QByteArray> bytes = m_folder.readNow(path);
        runOnce(afterRead);
        co_return bytes;
    }
    QCoro::Task<> write(QByteArray bytes, QString path) override
    {
        runOnce(beforeWrite);
        m_folder.writeNow(bytes, path);
        co_return;
    }
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override
    {
        runOnce(beforeWrite);
        co_return m_folder.writeNewNow(bytes, path);
    }
};

// The value of a task that runs to its end inline, or its error.
template<typename T>
T runInline(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<testsupport::TaskOutcome<T>>();
    testsupport::runToEnd(std::move(task), outcome);
    if (!outcome->ended)
        throw std::runtime_error("the task waited");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

// A vault folder whose lease operations run on a virtual clock. The virtual clock waits for the
// file work on the worker pool before it moves on.
struct Lease : VirtualTime {
    TempFolder temp;
    HookedLocation location {temp.path("V")};

    void store(const VaultLease& lease) { temp.make("V/.brimstow/lease.json", lease.encode()); }
    std::optional<QByteArray> file() const { return temp.read("V/.brimstow/lease.json"); }
    std::optional<VaultLease> stored()
    {
        return runTask([&] { return VaultLease::read(location); });
    }

    // Starts an acquire and lets it write; it then waits on the virtual clock until the test
    // moves it on.
    std::shared_ptr<testsupport::TaskOutcome<Claim>> startAcquire(const VaultLease& candidate,
                                                                  CancellationToken token = {})
    {
        auto outcome = std::make_shared<testsupport::TaskOutcome<Claim>>();
        testsupport::runToEnd(VaultLease::acquire(candidate, location, token), outcome);
        clock.settle();
        return outcome;
    }

    Claim acquire(const VaultLease& candidate)
    {
        auto outcome = startAcquire(candidate);
        clock.advance(VaultLease::readBackWait);
        if (!outcome->ended)
            throw std::runtime_error("the lease was not taken within the read-back wait");
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        return *outcome->value;
    }
};

} // namespace

TEST_F(Lease, TheFileHoldsTheSortedKeysAndAWholeSecondInUTC)
{
    const VaultLease lease {"H", "Anna's \"PC\"", "T", QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC)};
    EXPECT_EQ(lease.encode(),
              "{\n  \"heartbeat\": \"2026-03-01T08:15:00Z\",\n  \"holder\": \"H\",\n"
              "  \"name\": \"Anna's \\\"PC\\\"\",\n  \"token\": \"T\"\n}");
    EXPECT_EQ(VaultLease::decode(lease.encode()), lease);
    // Other keys are ignored.
    EXPECT_EQ(VaultLease::decode(
                  R"({"holder":"H","name":"Anna's \"PC\"","token":"T","heartbeat":"2026-03-01T08:15:00Z","v":2})"),
              lease);
}

TEST_F(Lease, TakeRenewExpireAndGiveBackBetweenTwoHolders)
{
    const VaultLease a = leaseOf("HOLDER-A", "A1");
    const VaultLease b = leaseOf("HOLDER-B", "B1");

    // A takes the empty vault, but only after waiting for the read-back.
    auto taking = startAcquire(a);
    clock.advance(1999ms);
    EXPECT_FALSE(taking->ended);
    clock.advance(1ms);
    ASSERT_TRUE(taking->ended);
    const VaultLease held = taking->value->lease;
    EXPECT_EQ(*taking->value, Claim::mine(held));
    EXPECT_EQ(held.token, "A1");
    EXPECT_EQ(stored(), held);

    // B is kept out, and writes nothing.
    const QByteArray before = *file();
    EXPECT_EQ(acquire(b), Claim::other(held));
    EXPECT_EQ(file(), before);

    // A renews; B is still out.
    const Claim renewed = runTask([&] { return VaultLease::renew(held, location); });
    EXPECT_EQ(renewed.kind, Claim::Kind::mine);
    EXPECT_EQ(renewed.lease.token, "A1");
    EXPECT_TRUE(runTask([&] { return VaultLease::isCurrent(held, location); }));
    EXPECT_FALSE(runTask([&] { return VaultLease::isCurrent(b, location); }));

    // A stops renewing: after 300 seconds without a heartbeat B takes the lease.
    store(leaseOf("HOLDER-A", "A1", wholeSecondsNow().addSecs(-300)));
    const Claim taken = acquire(b);
    EXPECT_EQ(taken.kind, Claim::Kind::mine);
    EXPECT_EQ(taken.lease.holder, "HOLDER-B");
    EXPECT_EQ(runTask([&] { return VaultLease::renew(held, location); }), Claim::other(taken.lease));
    EXPECT_FALSE(runTask([&] { return VaultLease::isCurrent(held, location); }));

    // A read-back conflict: while A waits, a write of B's that started earlier lands last.
    store(leaseOf("HOLDER-B", "B1", wholeSecondsNow().addSecs(-400)));
    auto racing = startAcquire(leaseOf("HOLDER-A", "A2"));
    const VaultLease late = leaseOf("HOLDER-B", "B2");
    store(late);
    clock.advance(VaultLease::readBackWait);
    ASSERT_TRUE(racing->ended);
    EXPECT_EQ(*racing->value, Claim::other(late));

    // Giving back: only the holder of the token in the file removes it.
    const QByteArray current = *file();
    runTask([&] { return VaultLease::release(held, location); });
    EXPECT_EQ(file(), current);
    runTask([&] { return VaultLease::release(late, location); });
    EXPECT_EQ(file(), std::nullopt);
    try {
        runTask([&] { return VaultLease::renew(late, location); });
        ADD_FAILURE() << "renewed a lease that is gone";
    } catch (const ProtocolError& error) {
        EXPECT_EQ(error.message(), "The lease is gone.");
    }
    runTask([&] { return VaultLease::release(late, location); }); // nothing to give back: no failure
}

TEST_F(Lease, AForeignHeartbeatKeepsOthersOutForFiveMinutes)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC);
    const std::pair<QDateTime, bool> cases[] = {
        {t.addSecs(-299), true},
        {t.addMSecs(-299999), true},
        {t.addSecs(-300), false},
        {t.addSecs(-86400), false},
        {t, true},
        {t.addSecs(3600), true},
        {t.addSecs(86400), true},
        {t.addSecs(86401), false},
        {t.addYears(30), false},
    };
    for (const auto& [heartbeat, blocks] : cases) {
        EXPECT_EQ(VaultLease::blocks(leaseOf("OTHER", "T", heartbeat), "ME", t), blocks)
            << heartbeat.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_FALSE(VaultLease::blocks(leaseOf("ME", "T", heartbeat), "ME", t));
    }
}

TEST_F(Lease, AcquireJudgesTheLeaseItFinds)
{
    const VaultLease mine = leaseOf("ME", "NEW");
    const QDateTime now = wholeSecondsNow();
    const std::pair<VaultLease, Claim::Kind> cases[] = {
        {leaseOf("OTHER", "O", now.addSecs(-290)), Claim::Kind::other},
        {leaseOf("OTHER", "O", now.addSecs(-310)), Claim::Kind::mine},
        {leaseOf("OTHER", "O", now.addSecs(3600)), Claim::Kind::other}, // a clock that runs ahead
        {leaseOf("OTHER", "O", now.addDays(2)), Claim::Kind::mine},     // far ahead: stale
        {leaseOf("OTHER", "O", QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC)), Claim::Kind::mine},
        {leaseOf("ME", "OLD", now), Claim::Kind::mine}, // this computer's earlier run
        {leaseOf("ME", "OLD", now.addYears(-1)), Claim::Kind::mine},
    };
    for (const auto& [found, kind] : cases) {
        SCOPED_TRACE(found.encode().toStdString());
        store(found);
        const Claim claim = acquire(mine);
        EXPECT_EQ(claim.kind, kind);
        EXPECT_EQ(claim.lease.token, kind == Claim::Kind::mine ? "NEW" : "O");
        EXPECT_EQ(stored()->token, kind == Claim::Kind::mine ? "NEW" : "O");
    }
}

// A renewal's write must be in the file before another computer may read the lease as stale,
// so a renewal stops two seconds (the read-back wait) short of the stale time.
TEST_F(Lease, ARenewalStopsShortOfTheStaleTime)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC);
    const std::pair<QDateTime, bool> cases[] = {
        {t, true},
        {t.addMSecs(-297999), true},
        {t.addSecs(-298), false},
        {t.addMSecs(-299900), false},
        {t.addSecs(-300), false},
        {t.addSecs(3600), true},
        {t.addSecs(86401), false},
    };
    for (const auto& [heartbeat, renewable] : cases)
        EXPECT_EQ(VaultLease::mayRenew(leaseOf("ME", "T", heartbeat), t), renewable)
            << heartbeat.toString(Qt::ISODateWithMs).toStdString();
}

// A process may shorten the live time at run time; the hold and the renewal follow it, and a
// live time no renewal fits in is refused.
TEST_F(Lease, TheLiveTimeIsSetAtRunTimeAndThePeriodsFollowIt)
{
    EXPECT_EQ(VaultLease::liveFor(), 300s);
    EXPECT_EQ(VaultLease::renewalPeriod(), 60s);
    EXPECT_EQ(VaultLease::holdFor(), 240s);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC);
    VaultLease::setLiveFor(6s);
    EXPECT_EQ(VaultLease::renewalPeriod(), 1s);
    EXPECT_EQ(VaultLease::holdFor(), 5s);
    EXPECT_TRUE(VaultLease::blocks(leaseOf("OTHER", "T", t.addMSecs(-5999)), "ME", t));
    EXPECT_FALSE(VaultLease::blocks(leaseOf("OTHER", "T", t.addSecs(-6)), "ME", t));
    EXPECT_TRUE(VaultLease::mayRenew(leaseOf("ME", "T", t.addMSecs(-3999)), t));
    EXPECT_FALSE(VaultLease::mayRenew(leaseOf("ME", "T", t.addSecs(-4)), t));
    EXPECT_THROW(VaultLease::setLiveFor(2s), Error);
    EXPECT_EQ(VaultLease::liveFor(), 6s);
    VaultLease::setLiveFor(VaultLease::defaultLiveFor);
    EXPECT_FALSE(VaultLease::blocks(leaseOf("OTHER", "T", t.addSecs(-300)), "ME", t));
    EXPECT_TRUE(VaultLease::blocks(leaseOf("OTHER", "T", t.addSecs(-6)), "ME", t));
}

TEST_F(Lease, RenewRefreshesOnlyALiveLease)
{
    const QDateTime now = wholeSecondsNow();
    const std::pair<QDateTime, bool> cases[] = {
        {now.addSecs(-296), true},  {now.addSecs(-298), false}, // within the renewal's margin of the stale time
        {now.addSecs(-299), false}, {now.addSecs(-300), false}, {now.addSecs(-86400), false},
        {now.addSecs(3600), true},  {now.addDays(2), false}, // far ahead: stale
    };
    for (const auto& [heartbeat, live] : cases) {
        SCOPED_TRACE(heartbeat.toString(Qt::ISODate).toStdString());
        const VaultLease held = leaseOf("ME", "T", heartbeat);
        store(held);
        if (live) {
            const Claim renewed = runTask([&] { return VaultLease::renew(held, location); });
            EXPECT_EQ(renewed.kind, Claim::Kind::mine);
            EXPECT_LE(std::abs(stored()->heartbeat.secsTo(QDateTime::currentDateTimeUtc())), 2);
            continue;
        }
        const QByteArray before = *file();
        try {
            runTask([&] { return VaultLease::renew(held, location); });
            ADD_FAILURE() << "renewed a stale lease";
        } catch (const ProtocolError& error) {
            EXPECT_EQ(error.message(), "The lease is gone.");
        }
        EXPECT_EQ(file(), before);
    }
}

// The holder of an old lease renews while another computer takes it, each in a process of its
// own: the renewal reads the lease, and its write is held back until the taker has read the lease
// as stale. Were the renewal made, the taker would write over it and both would hold the lease
// until the next renewal: at 300 seconds the lease is stale, at 299 the renewal's write could
// land after the taker's read.
TEST_F(Lease, ARenewalDelayedIntoAnotherTakeDoesNotKeepTheOldLease)
{
    for (const int age : {300, 299}) {
        SCOPED_TRACE(age);
        const VaultLease old = leaseOf("HOLDER-A", "A1", wholeSecondsNow().addSecs(-age));
        store(old);
        const QString vault = temp.path("V");
        ChildProcess holder([&](ChildProcess& self) {
            InlineLocation own(vault);
            own.beforeWrite = [&] {
                self.send("writing");
                self.receive(); // writes when told
            };
            QByteArray answer;
            try {
                answer = runInline(VaultLease::renew(old, own)).kind == Claim::Kind::mine ? "mine" : "other";
            } catch (const std::exception& error) {
                answer = error.what();
            }
            self.send(answer);
            return 0;
        });

        QByteArray renewal = holder.receive();
        const bool writing = renewal == "writing";
        // The taker comes once the lease is stale.
        while (QDateTime::currentDateTimeUtc() < old.heartbeat.addSecs(300))
            QThread::msleep(20);
        location.afterRead = [&] {
            if (writing) {
                holder.send("write");
                renewal = holder.receive();
            }
        };
        const Claim taken = acquire(leaseOf("HOLDER-B", "B1"));
        EXPECT_EQ(holder.wait(), 0);

        EXPECT_EQ(renewal, "The lease is gone.");
        EXPECT_EQ(taken.kind, Claim::Kind::mine);
        EXPECT_EQ(stored()->token, "B1");
    }
}

// A take or a renewal whose write returns later than its margin after the read that allowed it
// began holds nothing, whatever the file shows: the late write may have landed over the lease of
// another computer that took it meanwhile, and a slow read's reply tells of the file as it was
// when the read began. For the hold time this process takes no lease that carries the lost token;
// after it, it takes that lease as its own.
TEST_F(Lease, AWriteThatReturnsLateCountsAsLost)
{
    SlowLocation slow(temp.path("V"));
    const struct {
        const char* what;
        std::chrono::milliseconds readDelay;
        std::chrono::milliseconds writeDelay;
        bool lost;
    } cases[] = {
        {"take", 0ms, 2000ms, false},   {"take", 0ms, 2001ms, true},       {"take", 1400ms, 600ms, false},
        {"take", 1401ms, 600ms, true},  {"take", 2001ms, 0ms, true},       {"renewal", 0ms, 2000ms, false},
        {"renewal", 0ms, 2001ms, true}, {"renewal", 1400ms, 600ms, false}, {"renewal", 1401ms, 600ms, true},
    };
    int round = 0;
    for (const auto& [what, readDelay, writeDelay, lost] : cases) {
        SCOPED_TRACE(std::string(what) + " read " + std::to_string(readDelay.count()) + " write "
                     + std::to_string(writeDelay.count()));
        QFile::remove(temp.path("V/.brimstow/lease.json"));
        const bool renewal = std::string(what) == "renewal";
        const VaultLease held = leaseOf("ME", QStringLiteral("LATE-%1").arg(++round));
        if (renewal)
            store(held);
        slow.delayNextRead(readDelay);
        slow.delayNextWrite(writeDelay);
        auto outcome = std::make_shared<testsupport::TaskOutcome<Claim>>();
        testsupport::runToEnd(renewal ? VaultLease::renew(held, slow) : VaultLease::acquire(held, slow), outcome);
        clock.settle();
        clock.advance(readDelay);
        clock.settle();
        clock.advance(writeDelay);
        if (!renewal && !lost) // a lost take ends before its read-back wait
            clock.advance(VaultLease::readBackWait);
        ASSERT_TRUE(outcome->ended);
        ASSERT_EQ(bool(outcome->error), lost);
        if (!lost) {
            EXPECT_EQ(outcome->value->kind, Claim::Kind::mine);
            continue;
        }
        try {
            std::rethrow_exception(outcome->error);
        } catch (const ProtocolError& error) {
            EXPECT_EQ(error.message(), "The lease took longer than 2 s to write; this computer does not hold it.");
        }
        EXPECT_EQ(stored()->token, held.token); // the late write is in the file
        const auto barred = [&](const char* seconds) {
            // Refused at once, before anything is written.
            const auto refused = startAcquire(leaseOf("ME", "NEXT"));
            ASSERT_TRUE(refused->ended && refused->error);
            try {
                std::rethrow_exception(refused->error);
            } catch (const ProtocolError& error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("This computer's last write of the lease came too late; it takes the lease "
                                         "again in %1 s.")
                              .arg(seconds));
            }
        };
        barred("240");
        clock.advance(VaultLease::holdFor() - 1ms);
        barred("1");
        EXPECT_EQ(stored()->token, held.token); // nothing written meanwhile
        clock.advance(1ms);
        EXPECT_EQ(acquire(leaseOf("ME", "NEXT")).kind, Claim::Kind::mine);
    }
}

TEST_F(Lease, ALeaseFileThatDoesNotDecodeCountsAsNone)
{
    const QByteArray cases[] = {
        "",
        "garbage",
        "[]",
        "null",
        R"({"holder":"H","name":"N","token":"T"})",
        R"({"holder":"H","name":"N","token":7,"heartbeat":"2026-03-01T08:15:00Z"})",
        R"({"holder":null,"name":"N","token":"T","heartbeat":"2026-03-01T08:15:00Z"})",
        R"({"holder":"H","name":"N","token":"T","heartbeat":"2026-03-01 08:15"})",
        R"({"holder":"H","name":"N","token":"T","heartbeat":1772352900})",
        R"({"holder":"H","name":"N","token":"T","heartbeat":"99999-03-01T08:15:00Z"})",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        temp.make("V/.brimstow/lease.json", bytes);
        EXPECT_EQ(stored(), std::nullopt);
        EXPECT_FALSE(runTask([&] { return VaultLease::isCurrent(leaseOf("H", "T"), location); }));
        runTask([&] { return VaultLease::release(leaseOf("H", "T"), location); });
        EXPECT_EQ(file(), bytes) << "release removed a file it could not read";
        EXPECT_EQ(acquire(leaseOf("ME", "MINE")).kind, Claim::Kind::mine);
    }
}

TEST_F(Lease, TheFileGoneOrTheTaskCancelledDuringTheWait)
{
    auto vanishing = startAcquire(leaseOf("ME", "T1"));
    QFile::remove(temp.path("V/.brimstow/lease.json"));
    clock.advance(VaultLease::readBackWait);
    ASSERT_TRUE(vanishing->ended);
    try {
        std::rethrow_exception(vanishing->error);
    } catch (const ProtocolError& error) {
        EXPECT_EQ(error.message(), "The lease vanished while it was taken.");
    }

    CancellationSource source;
    auto cancelled = startAcquire(leaseOf("ME", "T2"), source.token());
    clock.advance(1s);
    source.cancel();
    clock.settle();
    ASSERT_TRUE(cancelled->ended);
    EXPECT_THROW(std::rethrow_exception(cancelled->error), CancellationError);
    EXPECT_EQ(stored()->token, "T2"); // the written file stays
}

TEST_F(Lease, ReadFailuresArePassedOnExceptByIsCurrentAndRelease)
{
    // The vault's own folder is a link: it is not followed, and the lease cannot be read.
    const QByteArray foreign = leaseOf("OTHER", "O").encode();
    temp.make("elsewhere/lease.json", foreign);
    temp.link(temp.path("elsewhere"), "V/.brimstow");
    const VaultLease lease = leaseOf("ME", "T");
    EXPECT_THROW(runTask([&] { return VaultLease::read(location); }), VaultFiles::FolderError);
    EXPECT_THROW(runTask([&] { return VaultLease::acquire(lease, location); }), VaultFiles::FolderError);
    EXPECT_THROW(runTask([&] { return VaultLease::renew(lease, location); }), VaultFiles::FolderError);
    EXPECT_FALSE(runTask([&] { return VaultLease::isCurrent(lease, location); }));
    EXPECT_NO_THROW(runTask([&] { return VaultLease::release(lease, location); }));
    EXPECT_EQ(temp.read("elsewhere/lease.json"), foreign);
    EXPECT_EQ(temp.entries("elsewhere"), QStringList {"lease.json"});
}

// Something other than a lease file at the lease's name (a link, a FIFO, a folder, a file too
// large for one) is no lease: release leaves it, and taking puts the lease in its place without
// following it. A folder cannot be renamed over; it is moved aside with what it holds.
TEST_F(Lease, AnEntryThatIsNoLeaseFileIsTakenOverWithoutFollowingIt)
{
    const QString entry = temp.path("V/.brimstow/lease.json");
    const QByteArray foreign = leaseOf("OTHER", "O").encode();
    const struct {
        const char* name;
        std::function<void()> arrange;
        QStringList aside; // what is left beside the lease in .brimstow, as patterns
    } cases[] = {
        {"a link to a live foreign lease",
         [&] { temp.link(temp.make("outside/lease.json", foreign), "V/.brimstow/lease.json"); },
         {}},
        {"a link to nowhere", [&] { temp.link(temp.path("outside/missing"), "V/.brimstow/lease.json"); }, {}},
        {"a FIFO",
         [&] {
             temp.folder("V/.brimstow");
             ASSERT_EQ(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
         },
         {}},
        {"a file too large to read",
         [&] { ASSERT_TRUE(QFile(temp.make("V/.brimstow/lease.json")).resize(VaultLocation::readLimit + 1)); },
         {}},
        {"an empty folder", [&] { temp.folder("V/.brimstow/lease.json"); }, {"lease.json.*.aside"}},
        // Last, so that what was moved aside is looked at below.
        {"a folder with a file", [&] { temp.make("V/.brimstow/lease.json/kept", "kept"); }, {"lease.json.*.aside"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(temp.path("V")).removeRecursively();
        c.arrange();

        EXPECT_EQ(stored(), std::nullopt);
        EXPECT_FALSE(runTask([&] { return VaultLease::isCurrent(leaseOf("OTHER", "O"), location); }));
        runTask([&] { return VaultLease::release(leaseOf("OTHER", "O"), location); });
        EXPECT_TRUE(temp.exists("V/.brimstow/lease.json")) << "release removed what is no lease";
        EXPECT_THROW(runTask([&] { return VaultLease::renew(leaseOf("ME", "T"), location); }), ProtocolError);

        EXPECT_EQ(acquire(leaseOf("ME", "MINE")).kind, Claim::Kind::mine);
        EXPECT_TRUE(QFileInfo(entry).isFile() && !QFileInfo(entry).isSymLink());
        EXPECT_EQ(stored()->token, "MINE");
        QStringList others = temp.entries("V/.brimstow");
        others.removeOne("lease.json");
        ASSERT_EQ(others.size(), c.aside.size()) << others.join(", ").toStdString();
        for (qsizetype i = 0; i < others.size(); ++i) {
            const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(c.aside[i]));
            EXPECT_TRUE(pattern.match(others[i]).hasMatch()) << others[i].toStdString();
        }
    }
    EXPECT_EQ(temp.read("outside/lease.json"), foreign);
    EXPECT_EQ(temp.read("V/.brimstow/" + temp.entries("V/.brimstow").filter(".aside").value(0) + "/kept"), "kept");
}

TEST(VaultLeaseHolder, TheHolderIDIsKeptExactlyAsStored)
{
    TempFolder temp;
    static const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");

    temp.make("kept/vault-lease-holder", "an id\n");
    EXPECT_EQ(VaultLease::readOrMakeHolderID(temp.path("kept")).id, "an id\n");

    temp.make("empty/vault-lease-holder", "");
    const QString replaced = VaultLease::readOrMakeHolderID(temp.path("empty")).id;
    EXPECT_TRUE(uuid.match(replaced).hasMatch()) << replaced.toStdString();
    EXPECT_EQ(temp.read("empty/vault-lease-holder"), replaced.toUtf8());

    const QString made = VaultLease::readOrMakeHolderID(temp.path("new/support")).id;
    EXPECT_TRUE(uuid.match(made).hasMatch());
    EXPECT_EQ(VaultLease::readOrMakeHolderID(temp.path("new/support")).id, made);
    EXPECT_NE(made, replaced);
    EXPECT_EQ(temp.entries("new/support"), QStringList {"vault-lease-holder"});

    // This computer's id lives in the application's support folder, made once per process.
    const QString id = VaultLease::holderID();
    EXPECT_EQ(VaultLease::holderID(), id);
    QFile stored(AppPaths::support() + "/vault-lease-holder");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), id.toUtf8());
}

// One id per computer, but never one for two processes at once: the second takes its own for
// its run and stores nothing; once the first has ended, the stored id is free again.
TEST(VaultLeaseHolder, TwoProcessesOfOneComputerHoldDifferentIDs)
{
    TempFolder temp;
    const QString folder = temp.path("support");
    ChildProcess first([&](ChildProcess& self) {
        const VaultLease::HolderFile held = VaultLease::readOrMakeHolderID(folder);
        self.send(held.id.toUtf8());
        self.receive(); // holds the id until told to end
        return 0;
    });
    const QByteArray firstID = first.receive();
    ASSERT_EQ(temp.read("support/vault-lease-holder"), firstID);

    {
        const VaultLease::HolderFile second = VaultLease::readOrMakeHolderID(folder, 200ms);
        EXPECT_NE(second.id.toUtf8(), firstID);
        EXPECT_EQ(second.stored.toUtf8(), firstID);
        EXPECT_FALSE(second.lock.isOpen());
        EXPECT_EQ(temp.read("support/vault-lease-holder"), firstID);
    }

    first.send("end");
    EXPECT_EQ(first.wait(), 0);
    const VaultLease::HolderFile again = VaultLease::readOrMakeHolderID(folder);
    EXPECT_EQ(again.id.toUtf8(), firstID);
    EXPECT_TRUE(again.lock.isOpen());
    // The lock goes with the open file, so a second reader in the same process is kept out too.
    EXPECT_NE(VaultLease::readOrMakeHolderID(folder, 0ms).id, again.id);
}

// A restarted application may start while its old process is still ending: it waits a moment for
// the old one to let go of the id, rather than take a new one and be kept out of its own lease.
TEST(VaultLeaseHolder, ARelaunchWaitsForTheEndingProcessToLetGoOfTheID)
{
    TempFolder temp;
    const QString folder = temp.path("support");
    ChildProcess ending([&](ChildProcess& self) {
        const VaultLease::HolderFile held = VaultLease::readOrMakeHolderID(folder);
        self.send(held.id.toUtf8());
        self.receive();
        QThread::msleep(500); // still ending
        return 0;
    });
    const QByteArray stored = ending.receive();
    ending.send("end");

    const VaultLease::HolderFile relaunched = VaultLease::readOrMakeHolderID(folder);
    EXPECT_EQ(relaunched.id.toUtf8(), stored);
    EXPECT_TRUE(relaunched.lock.isOpen());
    EXPECT_EQ(ending.wait(), 0);
}

TEST(VaultLeaseHolder, AFreshLeaseNamesItsHolderAndThisComputerIsReadOnce)
{
    // fresh only makes the value: the holder comes in, read once beforehand.
    const VaultLease lease = VaultLease::fresh({"HOLDER", "Studio"});
    EXPECT_EQ(lease.holder, "HOLDER");
    EXPECT_EQ(lease.name, "Studio");
    EXPECT_EQ(lease.token, lease.token.toUpper());
    EXPECT_NE(VaultLease::fresh({"HOLDER", "Studio"}).token, lease.token);
    EXPECT_LE(std::abs(lease.heartbeat.secsTo(QDateTime::currentDateTimeUtc())), 2);
    EXPECT_EQ(lease.heartbeat.time().msec(), 0);

    EXPECT_EQ(VaultLease::thisComputer(FakeComputerName(QStringLiteral("Studio"))),
              (VaultLease::Holder {VaultLease::holderID(), "Studio"}));
    EXPECT_EQ(VaultLease::thisComputer(FakeComputerName(std::nullopt)).name, "computer");
}

// The whole round on the folder location itself, its work on the pool and the real clock.
TEST(VaultLeaseOnAFolder, TakeRenewAndGiveBack)
{
    TempFolder temp;
    FolderLocation location(temp.path("V"));
    const VaultLease candidate =
        VaultLease::fresh(VaultLease::thisComputer(FakeComputerName(QStringLiteral("Studio"))));

    const Claim taken = runTask([&] { return VaultLease::acquire(candidate, location); });
    EXPECT_EQ(taken.kind, Claim::Kind::mine);
    EXPECT_EQ(runTask([&] { return VaultLease::renew(taken.lease, location); }).kind, Claim::Kind::mine);
    EXPECT_TRUE(runTask([&] { return VaultLease::isCurrent(taken.lease, location); }));
    runTask([&] { return VaultLease::release(taken.lease, location); });
    EXPECT_EQ(runTask([&] { return VaultLease::read(location); }), std::nullopt);
    EXPECT_FALSE(temp.exists("V/.brimstow/lease.json"));
}
