#include "BrimstowKit/Vault/VaultLease.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kit {

namespace {

std::atomic<std::int64_t> liveSeconds {VaultLease::defaultLiveFor.count()};

QString newToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Now, to the whole second the file keeps, so that a lease value equals what it reads back as.
QDateTime now()
{
    const QDateTime time = QDateTime::currentDateTimeUtc();
    return time.addMSecs(-time.time().msec());
}

// The holder file's text, or none when it cannot be read or is longer than any id.
std::optional<QByteArray> readHolderFile(int descriptor)
{
    constexpr qsizetype limit = 64 * 1024;
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::pread(descriptor, buffer, sizeof buffer, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + got > limit)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// Takes the holder file's lock, trying again in small steps for up to `patience` while another
// process holds it. Blocking.
bool lockHolderFile(int descriptor, std::chrono::milliseconds patience)
{
    constexpr std::chrono::milliseconds step {50};
    for (std::chrono::milliseconds waited {0};; waited += step) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK || waited >= patience)
            return false;
        std::this_thread::sleep_for(step);
    }
}

// This process's holder id, read once.
const VaultLease::HolderFile& processHolder()
{
    static const VaultLease::HolderFile held = VaultLease::readOrMakeHolderID(AppPaths::support());
    return held;
}

// The tokens of this process's lease writes that returned too late, each with the end of the time
// in which a lease that carries it is not taken again: another computer may have taken the lease
// before the late write landed over its own, and holds it until its next renewal reads the file,
// at the latest until its hold ends.
class LostWrites {
public:
    void note(const QString& token)
    {
        const BootTime::time_point until = Clock::current().now() + VaultLease::holdFor();
        std::lock_guard guard(m_lock);
        m_until[token] = until;
    }
    // How long a lease with the token is still not taken; none once that time is over.
    std::optional<BootTime::duration> barredFor(const QString& token)
    {
        const BootTime::time_point now = Clock::current().now();
        std::lock_guard guard(m_lock);
        const auto found = m_until.find(token);
        if (found == m_until.end())
            return std::nullopt;
        if (now >= found->second) {
            m_until.erase(found);
            return std::nullopt;
        }
        return found->second - now;
    }

private:
    std::mutex m_lock;
    std::map<QString, BootTime::time_point> m_until;
};

LostWrites& lostWrites()
{
    static LostWrites lost;
    return lost;
}

// A write of the lease that returned later than `margin` after the read that allowed it may have
// landed after another computer read the lease and took it: it counts as lost, whatever the file
// shows later, and its token is not taken again for a while.
void checkInTime(BootTime::time_point decided, std::chrono::seconds margin, const QString& token)
{
    if (Clock::current().now() - decided <= margin)
        return;
    lostWrites().note(token);
    throw ProtocolError(QStringLiteral("The lease took longer than %1 s to write; this computer does not hold it.")
                            .arg(margin.count()));
}

qint64 millisecondsSince(const QDateTime& earlier, const QDateTime& later)
{
    return later.toMSecsSinceEpoch() - earlier.toMSecsSinceEpoch();
}

constexpr qint64 milliseconds(std::chrono::milliseconds duration)
{
    return duration.count();
}

} // namespace

QByteArray VaultLease::encode() const
{
    const VaultEncoder& coder = Vault::encoder();
    return coder.encode({{"holder", holder.toStdString()},
                         {"name", name.toStdString()},
                         {"token", token.toStdString()},
                         {"heartbeat", coder.date(heartbeat)}});
}

VaultLease VaultLease::decode(const QByteArray& bytes)
{
    const VaultDecoder& coder = Vault::decoder();
    const nlohmann::json object = coder.object(bytes);
    return {coder.text(object, "holder"), coder.text(object, "name"), coder.text(object, "token"),
            coder.date(object, "heartbeat")};
}

VaultLease::Holder VaultLease::thisComputer(const ComputerName& computer)
{
    assertMayBlock();
    return {holderID(), computer.localizedName().value_or(QStringLiteral("computer"))};
}

VaultLease VaultLease::fresh(const Holder& holder)
{
    return {holder.id, holder.name, newToken(), now()};
}

QString VaultLease::holderID()
{
    assertMayBlock();
    return processHolder().id;
}

QString VaultLease::computerID()
{
    assertMayBlock();
    const HolderFile& held = processHolder();
    return held.stored.isEmpty() ? held.id : held.stored;
}

VaultLease::HolderFile VaultLease::readOrMakeHolderID(const QString& folder, std::chrono::milliseconds patience)
{
    assertMayBlock();
    QDir().mkpath(folder); // a failure shows when the file is made
    const FileDescriptor place(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = QFile::encodeName(holderFile);
    const auto store = [&](bool replace) {
        const QByteArray temporary = name + '.' + newToken().toUtf8() + ".tmp";
        const DurableWrite::Outcome outcome =
            DurableWrite::write(place.get(), name, temporary, newToken().toUtf8(), replace, 0644);
        // Without replacing, a file another process made meanwhile is as good as one's own.
        return outcome.ok() || (!replace && outcome.step == DurableWrite::Step::rename && outcome.error == EEXIST);
    };
    // A few rounds, as another process may make or replace the file meanwhile; the lock is taken
    // on the file that holds the id, so it is read after the lock.
    for (int round = 0; place.isOpen() && round < 3; ++round) {
        FileDescriptor file(::openat(place.get(), name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!file.isOpen()) {
            if (!store(errno != ENOENT))
                break;
            continue;
        }
        const bool locked = lockHolderFile(file.get(), patience);
        const std::optional<QByteArray> text = readHolderFile(file.get());
        if (!locked)
            return {newToken(), text ? QString::fromUtf8(*text) : QString(), FileDescriptor()};
        if (text && !text->isEmpty()) {
            const QString id = QString::fromUtf8(*text);
            return {id, id, std::move(file)};
        }
        if (!store(true))
            break;
    }
    // The id holds for this run; the next launch makes another one.
    return {newToken(), QString(), FileDescriptor()};
}

QCoro::Task<std::optional<VaultLease>> VaultLease::read(VaultLocation& location)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await location.read(file);
    } catch (const VaultLocation::NotAVaultFile&) {
        // A link, a folder, a FIFO or a huge file is no lease; taking replaces the entry itself.
        co_return std::nullopt;
    }
    if (!bytes)
        co_return std::nullopt;
    try {
        co_return decode(*bytes);
    } catch (const ProtocolError&) {
        co_return std::nullopt;
    }
}

std::chrono::seconds VaultLease::liveFor()
{
    return std::chrono::seconds(liveSeconds.load(std::memory_order_relaxed));
}

void VaultLease::setLiveFor(std::chrono::seconds live)
{
    if (live <= renewMargin)
        throw Error(QStringLiteral("A lease live for %1 s leaves no time to renew it.").arg(live.count()));
    liveSeconds.store(live.count(), std::memory_order_relaxed);
}

bool VaultLease::isLive(const VaultLease& lease, const QDateTime& time)
{
    const qint64 age = millisecondsSince(lease.heartbeat, time);
    return age < milliseconds(liveFor()) && -age <= milliseconds(aheadLimit);
}

bool VaultLease::mayRenew(const VaultLease& lease, const QDateTime& time)
{
    return isLive(lease, time) && millisecondsSince(lease.heartbeat, time) < milliseconds(liveFor() - renewMargin);
}

bool VaultLease::blocks(const VaultLease& lease, const QString& holder, const QDateTime& time)
{
    return lease.holder != holder && isLive(lease, time);
}

QCoro::Task<VaultLease::Claim> VaultLease::acquire(VaultLease candidate, VaultLocation& location,
                                                   CancellationToken token)
{
    // The write's lateness is timed from before the read: a reply that comes back slowly may show
    // the file as it was long ago, and another taker's write may have landed since.
    const BootTime::time_point decided = Clock::current().now();
    const std::optional<VaultLease> current = co_await read(location);
    const QDateTime time = now();
    if (current) {
        if (const std::optional<BootTime::duration> barred = lostWrites().barredFor(current->token)) {
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(*barred).count();
            throw ProtocolError(QStringLiteral("This computer's last write of the lease came too late; it takes the "
                                               "lease again in %1 s.")
                                    .arg(seconds));
        }
    }
    if (current && blocks(*current, candidate.holder, time))
        co_return Claim::other(*current);
    if (current && current->holder != candidate.holder
        && millisecondsSince(time, current->heartbeat) > milliseconds(aheadLimit))
        appLog(QStringLiteral("The vault's lease held by ") + current->name + QStringLiteral(" has its heartbeat at ")
               + current->heartbeat.toString(Qt::ISODate)
               + QStringLiteral(", more than a day ahead of this computer's clock; it counts as stale."));

    VaultLease lease = std::move(candidate);
    lease.heartbeat = time;
    // Where nothing is at the lease's path, the new lease never replaces one that another
    // computer writes at the same moment; the read-back below then finds that one. A stale lease,
    // or something there that is no lease, is replaced.
    bool nothingThere = false;
    if (!current) {
        try {
            nothingThere = !(co_await location.read(file));
        } catch (const VaultLocation::NotAVaultFile&) {
            // Something there that is no lease: it is replaced.
        }
    }
    if (nothingThere)
        co_await location.writeNew(lease.encode(), file);
    else
        co_await location.write(lease.encode(), file);
    // Another taker's write that lands after this one is read back only if this one landed
    // within the wait of the read that allowed it.
    checkInTime(decided, readBackWait, lease.token);
    co_await sleepFor(readBackWait, token);

    const std::optional<VaultLease> back = co_await read(location);
    if (!back)
        throw ProtocolError(QStringLiteral("The lease vanished while it was taken."));
    if (back->token == lease.token)
        co_return Claim::mine(std::move(lease));
    co_return Claim::other(*back);
}

QCoro::Task<VaultLease::Claim> VaultLease::renew(VaultLease lease, VaultLocation& location)
{
    // Timed from before the read, as a take is.
    const BootTime::time_point decided = Clock::current().now();
    const std::optional<VaultLease> current = co_await read(location);
    // A lease near its stale time is gone even while the file still holds it: another computer
    // may be taking it right now, and this write could land after its read. Only acquire, with its
    // wait and read-back, may take it again. Judged on the exact time, not the whole second.
    if (current && current->token == lease.token && mayRenew(*current, QDateTime::currentDateTimeUtc())) {
        lease.heartbeat = now();
        co_await location.write(lease.encode(), file);
        checkInTime(decided, renewMargin, lease.token);
        co_return Claim::mine(std::move(lease));
    }
    const std::optional<VaultLease> again = co_await read(location);
    if (!again || again->token == lease.token)
        throw ProtocolError(QStringLiteral("The lease is gone."));
    co_return Claim::other(*again);
}

QCoro::Task<bool> VaultLease::isCurrent(VaultLease lease, VaultLocation& location)
{
    try {
        const std::optional<VaultLease> current = co_await read(location);
        co_return current && current->token == lease.token;
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<> VaultLease::release(VaultLease lease, VaultLocation& location)
{
    try {
        const std::optional<VaultLease> current = co_await read(location);
        if (!current || current->token != lease.token)
            co_return;
        co_await location.remove(file);
    } catch (const CancellationError&) {
        throw;
    } catch (const std::exception&) {
        // Release leaves whatever it cannot read or remove.
    }
}

} // namespace kit
