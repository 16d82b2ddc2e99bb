#include "TempFolder.h"
#include "support/RunTask.h"
#include "BrimstowKit/Async/TestClock.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Platform/FakeComputerName.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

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

// A vault folder whose lease operations run on a virtual clock. The virtual clock waits for the
// file work on the worker pool before it moves on.
struct Lease : VirtualTime {
    TempFolder temp;
    FolderLocation location{temp.path("V")};

    void store(const VaultLease& lease) { temp.make("V/.brimstow/lease.json", lease.encode()); }
    std::optional<QByteArray> file() const { return temp.read("V/.brimstow/lease.json"); }
    std::optional<VaultLease> stored() { return runTask(VaultLease::read(location)); }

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
    const VaultLease lease{"H", "Anna's \"PC\"", "T", QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC)};
    EXPECT_EQ(lease.encode(), "{\n  \"heartbeat\": \"2026-03-01T08:15:00Z\",\n  \"holder\": \"H\",\n"
                              "  \"name\": \"Anna's \\\"PC\\\"\",\n  \"token\": \"T\"\n}");
    EXPECT_EQ(VaultLease::decode(lease.encode()), lease);
    // Other keys are ignored.
    EXPECT_EQ(VaultLease::decode(R"({"holder":"H","name":"Anna's \"PC\"","token":"T","heartbeat":"2026-03-01T08:15:00Z","v":2})"),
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
    const Claim renewed = runTask(VaultLease::renew(held, location));
    EXPECT_EQ(renewed.kind, Claim::Kind::mine);
    EXPECT_EQ(renewed.lease.token, "A1");
    EXPECT_TRUE(runTask(VaultLease::isCurrent(held, location)));
    EXPECT_FALSE(runTask(VaultLease::isCurrent(b, location)));

    // A stops renewing: after 300 seconds without a heartbeat B takes the lease.
    store(leaseOf("HOLDER-A", "A1", wholeSecondsNow().addSecs(-300)));
    const Claim taken = acquire(b);
    EXPECT_EQ(taken.kind, Claim::Kind::mine);
    EXPECT_EQ(taken.lease.holder, "HOLDER-B");
    EXPECT_EQ(runTask(VaultLease::renew(held, location)), Claim::other(taken.lease));
    EXPECT_FALSE(runTask(VaultLease::isCurrent(held, location)));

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
    runTask(VaultLease::release(held, location));
    EXPECT_EQ(file(), current);
    runTask(VaultLease::release(late, location));
    EXPECT_EQ(file(), std::nullopt);
    try {
        runTask(VaultLease::renew(late, location));
        ADD_FAILURE() << "renewed a lease that is gone";
    } catch (const ProtocolError& error) {
        EXPECT_EQ(error.message(), "The lease is gone.");
    }
    runTask(VaultLease::release(late, location)); // nothing to give back: no failure
}

TEST_F(Lease, AForeignHeartbeatKeepsOthersOutForFiveMinutes)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC);
    const std::pair<QDateTime, bool> cases[] = {
        {t.addSecs(-299), true},  {t.addMSecs(-299999), true}, {t.addSecs(-300), false}, {t.addSecs(-86400), false},
        {t, true},                {t.addSecs(3600), true},     {t.addSecs(86400), true}, {t.addSecs(86401), false},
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
        {leaseOf("OTHER", "O", now.addSecs(3600)), Claim::Kind::other},        // a clock that runs ahead
        {leaseOf("OTHER", "O", now.addDays(2)), Claim::Kind::mine},            // far ahead: stale
        {leaseOf("OTHER", "O", QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC)), Claim::Kind::mine},
        {leaseOf("ME", "OLD", now), Claim::Kind::mine},                        // this computer's earlier run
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

TEST_F(Lease, ALeaseFileThatDoesNotDecodeCountsAsNone)
{
    const QByteArray cases[] = {
        "", "garbage", "[]", "null",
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
        EXPECT_FALSE(runTask(VaultLease::isCurrent(leaseOf("H", "T"), location)));
        runTask(VaultLease::release(leaseOf("H", "T"), location));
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
    temp.folder("V/.brimstow/lease.json"); // a folder cannot be read as the lease
    const VaultLease lease = leaseOf("ME", "T");
    EXPECT_THROW(runTask(VaultLease::read(location)), VaultFiles::Failure);
    EXPECT_THROW(runTask(VaultLease::acquire(lease, location)), VaultFiles::Failure);
    EXPECT_THROW(runTask(VaultLease::renew(lease, location)), VaultFiles::Failure);
    EXPECT_FALSE(runTask(VaultLease::isCurrent(lease, location)));
    EXPECT_NO_THROW(runTask(VaultLease::release(lease, location)));
    EXPECT_TRUE(QFileInfo(temp.path("V/.brimstow/lease.json")).isDir());
}

TEST(VaultLeaseHolder, TheHolderIDIsKeptExactlyAsStored)
{
    TempFolder temp;
    static const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");

    temp.make("kept/vault-lease-holder", "an id\n");
    EXPECT_EQ(VaultLease::readOrMakeHolderID(temp.path("kept")), "an id\n");

    temp.make("empty/vault-lease-holder", "");
    const QString replaced = VaultLease::readOrMakeHolderID(temp.path("empty"));
    EXPECT_TRUE(uuid.match(replaced).hasMatch()) << replaced.toStdString();
    EXPECT_EQ(temp.read("empty/vault-lease-holder"), replaced.toUtf8());

    const QString made = VaultLease::readOrMakeHolderID(temp.path("new/support"));
    EXPECT_TRUE(uuid.match(made).hasMatch());
    EXPECT_EQ(VaultLease::readOrMakeHolderID(temp.path("new/support")), made);
    EXPECT_NE(made, replaced);

    // This computer's id lives in the application's support folder, made once per process.
    const QString id = VaultLease::holderID();
    EXPECT_EQ(VaultLease::holderID(), id);
    QFile stored(AppPaths::support() + "/vault-lease-holder");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), id.toUtf8());
}

TEST(VaultLeaseHolder, AFreshLeaseNamesThisComputer)
{
    const VaultLease named = VaultLease::fresh(FakeComputerName(QStringLiteral("Studio")));
    const VaultLease unnamed = VaultLease::fresh(FakeComputerName(std::nullopt));
    EXPECT_EQ(named.holder, VaultLease::holderID());
    EXPECT_EQ(named.name, "Studio");
    EXPECT_EQ(unnamed.name, "Mac");
    EXPECT_NE(named.token, unnamed.token);
    EXPECT_EQ(named.token, named.token.toUpper());
    EXPECT_LE(std::abs(named.heartbeat.secsTo(QDateTime::currentDateTimeUtc())), 2);
    EXPECT_EQ(named.heartbeat.time().msec(), 0);
}

// The whole round on the folder location itself, its work on the pool and the real clock.
TEST(VaultLeaseOnAFolder, TakeRenewAndGiveBack)
{
    TempFolder temp;
    FolderLocation location(temp.path("V"));
    const VaultLease candidate = VaultLease::fresh(FakeComputerName(QStringLiteral("Studio")));

    const Claim taken = runTask(VaultLease::acquire(candidate, location));
    EXPECT_EQ(taken.kind, Claim::Kind::mine);
    EXPECT_EQ(runTask(VaultLease::renew(taken.lease, location)).kind, Claim::Kind::mine);
    EXPECT_TRUE(runTask(VaultLease::isCurrent(taken.lease, location)));
    runTask(VaultLease::release(taken.lease, location));
    EXPECT_EQ(runTask(VaultLease::read(location)), std::nullopt);
    EXPECT_FALSE(temp.exists("V/.brimstow/lease.json"));
}
