// One process of the late-write race: it takes the vault folder's lease, and while it holds it
// runs a file job every 20 ms that begins only while its grant is valid, as the vault session's
// file jobs do. It renews every renewal period, as the session does, but every second renewal
// comes late in the lease's life with its write held back; one take in four has its write held
// back as long, and its read's reply held back by the read delay. It reacts to the lease as the session
// does: a failed or refused take is tried again, a renewal that fails or finds another lease ends
// the hold at once. It appends to its journal, one line each, times in nanoseconds on the
// system's boot-time clock, which both processes share:
//   "job <start> <end>"   a file job
//   "race"                a renewal with its write held back begins
//   "took <token>"        the lease is held
// Usage: LeaseContender <vault folder> <holder id> <journal file> <lease live seconds>
//        <write delay ms> <read delay ms> <random seed>
#include "SlowLocation.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Vault/LeaseGrant.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <random>

namespace {

using namespace std::chrono_literals;
using Claim = kit::VaultLease::Claim;

struct Contender {
    QString holder;
    QString journal;
    std::chrono::milliseconds delay {0};
    std::chrono::milliseconds readDelay {0};
    std::mt19937 random;
    std::unique_ptr<SlowLocation> location;
    std::optional<kit::VaultLease> held;
    std::shared_ptr<kit::LeaseGrant> grant;
    // Renewals on the session's schedule (every renewal period) before the next late one.
    static constexpr int renewalsBeforeRace = 1;
    int onSchedule = 0;

    // One take in four has its write held back.
    bool heldBackTake() { return std::uniform_int_distribution<int>(0, 3)(random) == 0; }
    // A renewal's age: late enough that its held-back write lands after the lease went stale,
    // and still early enough to be allowed.
    std::chrono::milliseconds renewalAge()
    {
        const auto live = std::chrono::duration_cast<std::chrono::milliseconds>(kit::VaultLease::liveFor());
        const auto latest = live - std::chrono::duration_cast<std::chrono::milliseconds>(kit::VaultLease::renewMargin);
        const auto earliest = std::max(live - delay, std::chrono::milliseconds(500));
        return std::chrono::milliseconds(
            std::uniform_int_distribution<qint64>(earliest.count(), latest.count() - 1)(random));
    }
};

qint64 nanoseconds()
{
    return kit::BootTime::now().time_since_epoch().count();
}

void note(const Contender& contender, const QString& line)
{
    QFile file(contender.journal);
    if (file.open(QIODevice::Append))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

void drop(Contender* contender)
{
    if (contender->grant)
        contender->grant->revoke();
    contender->grant.reset();
    contender->held.reset();
}

QCoro::Task<> work(Contender* contender)
{
    for (;;) {
        co_await kit::sleepFor(20ms);
        const std::shared_ptr<kit::LeaseGrant> grant = contender->grant;
        if (!grant || !grant->isValid())
            continue;
        const qint64 start = nanoseconds();
        co_await kit::sleepFor(10ms);
        note(*contender, QStringLiteral("job %1 %2").arg(start).arg(nanoseconds()));
    }
}

QCoro::Task<> contend(Contender* contender)
{
    for (;;) {
        if (!contender->held) {
            const bool heldBack = contender->heldBackTake();
            contender->location->delayNextWrite(heldBack ? contender->delay : 0ms);
            contender->location->delayNextRead(heldBack ? contender->readDelay : 0ms);
            const kit::VaultLease::Holder holder {contender->holder, contender->holder};
            const kit::VaultLease candidate = kit::VaultLease::fresh(holder);
            std::optional<Claim> claim;
            try {
                claim = co_await kit::VaultLease::acquire(candidate, *contender->location);
            } catch (const std::exception&) {
            }
            if (claim && claim->kind == Claim::Kind::mine) {
                contender->held = claim->lease;
                contender->grant = std::make_shared<kit::LeaseGrant>(claim->lease);
                contender->onSchedule = Contender::renewalsBeforeRace;
                note(*contender, QStringLiteral("took ") + claim->lease.token);
            } else {
                co_await kit::sleepFor(250ms);
            }
            continue;
        }
        // A few renewals on the session's schedule, then one late with its write held back.
        const bool racing = contender->onSchedule == 0;
        if (racing) {
            const QDateTime renewal = contender->held->heartbeat.addMSecs(contender->renewalAge().count());
            const std::chrono::milliseconds untilRenewal(
                std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(renewal)));
            co_await kit::sleepFor(untilRenewal);
            contender->location->delayNextWrite(contender->delay);
            contender->onSchedule = Contender::renewalsBeforeRace;
            note(*contender, QStringLiteral("race"));
        } else {
            co_await kit::sleepFor(kit::VaultLease::renewalPeriod());
            contender->location->delayNextWrite(0ms);
            --contender->onSchedule;
        }
        std::optional<Claim> claim;
        try {
            claim = co_await kit::VaultLease::renew(*contender->held, *contender->location);
        } catch (const std::exception&) {
        }
        if (!claim || claim->kind == Claim::Kind::other) {
            drop(contender);
            continue;
        }
        contender->held = claim->lease;
        contender->grant->renewed(claim->lease);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 8)
        return 2;
    bool live = false;
    bool delay = false;
    bool readDelay = false;
    bool seed = false;
    const int liveSeconds = arguments[4].toInt(&live);
    const int delayMs = arguments[5].toInt(&delay);
    const int readDelayMs = arguments[6].toInt(&readDelay);
    const uint seedValue = arguments[7].toUInt(&seed);
    if (!live || !delay || !readDelay || !seed)
        return 2;
    try {
        kit::VaultLease::setLiveFor(std::chrono::seconds(liveSeconds));
    } catch (const std::exception&) {
        return 2;
    }
    Contender contender;
    contender.holder = arguments[2];
    contender.journal = arguments[3];
    contender.delay = std::chrono::milliseconds(delayMs);
    contender.readDelay = std::chrono::milliseconds(readDelayMs);
    contender.random.seed(seedValue);
    contender.location = std::make_unique<SlowLocation>(arguments[1]);
    kit::spawn(contend, &contender);
    kit::spawn(work, &contender);
    return kit::endProgram(application.exec(), std::chrono::seconds(10));
}
