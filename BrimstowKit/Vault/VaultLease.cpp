#include "BrimstowKit/Vault/VaultLease.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QFile>
#include <QUuid>

namespace kit {

namespace {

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

VaultLease VaultLease::fresh(const ComputerName& computer)
{
    return {holderID(), computer.localizedName().value_or(QStringLiteral("Mac")), newToken(), now()};
}

QString VaultLease::holderID()
{
    static const QString id = readOrMakeHolderID(AppPaths::support());
    return id;
}

QString VaultLease::readOrMakeHolderID(const QString& folder)
{
    assertMayBlock();
    QFile stored(folder + QLatin1Char('/') + holderFile);
    if (stored.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromUtf8(stored.readAll());
        if (!id.isEmpty())
            return id;
    }
    const QString id = newToken();
    try {
        FolderLocation(folder).writeNow(id.toUtf8(), holderFile);
    } catch (const std::exception&) {
        // The id holds for this run; the next launch makes another one.
    }
    return id;
}

QCoro::Task<std::optional<VaultLease>> VaultLease::read(VaultLocation& location)
{
    const std::optional<QByteArray> bytes = co_await location.read(file);
    if (!bytes)
        co_return std::nullopt;
    try {
        co_return decode(*bytes);
    } catch (const ProtocolError&) {
        co_return std::nullopt;
    }
}

bool VaultLease::blocks(const VaultLease& lease, const QString& holder, const QDateTime& time)
{
    const qint64 age = millisecondsSince(lease.heartbeat, time);
    return lease.holder != holder && age < milliseconds(liveFor) && -age <= milliseconds(aheadLimit);
}

QCoro::Task<VaultLease::Claim> VaultLease::acquire(VaultLease candidate, VaultLocation& location,
                                                   CancellationToken token)
{
    const std::optional<VaultLease> current = co_await read(location);
    const QDateTime time = now();
    if (current && blocks(*current, candidate.holder, time))
        co_return Claim::other(*current);
    if (current && current->holder != candidate.holder
        && millisecondsSince(time, current->heartbeat) > milliseconds(aheadLimit))
        appLog(QStringLiteral("The vault's lease held by ") + current->name + QStringLiteral(" has its heartbeat at ")
               + current->heartbeat.toString(Qt::ISODate)
               + QStringLiteral(", more than a day ahead of this computer's clock; it counts as stale."));

    VaultLease lease = std::move(candidate);
    lease.heartbeat = time;
    co_await location.write(lease.encode(), file);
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
    const std::optional<VaultLease> current = co_await read(location);
    if (current && current->token == lease.token) {
        lease.heartbeat = now();
        co_await location.write(lease.encode(), file);
        co_return Claim::mine(std::move(lease));
    }
    const std::optional<VaultLease> again = co_await read(location);
    if (!again)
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
    } catch (const std::exception&) {
        // Release leaves whatever it cannot read or remove.
    }
}

} // namespace kit
