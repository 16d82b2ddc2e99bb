#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Platform/ComputerName.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace kit {

// The right to write a vault, held by one computer at a time: the file ".brimstow/lease.json"
// names the holder and carries the heartbeat it refreshes. Another computer takes the lease only
// when it is missing, its own, or stale. Taking writes, waits and reads back: whoever's token is in
// the file after the wait holds the lease. Works on any VaultLocation, which must outlive the call.
struct VaultLease {
    QString holder;      // persistent id of the holding computer
    QString name;        // its name for people when the value was made; "computer" when it has none
    QString token;       // new with each lease value; tells one take from another
    QDateTime heartbeat; // when the holder last wrote the lease (UTC, whole seconds)

    bool operator==(const VaultLease&) const = default;

    static inline const QString file = QStringLiteral(".brimstow/lease.json");
    static inline const QString holderFile = QStringLiteral("vault-lease-holder");
    // How long a lease stays live after its heartbeat: defaultLiveFor, unless this process set
    // another before its first lease work (a test program whose killed holders must be taken over
    // within its run). The lease's other periods derive from it.
    static constexpr std::chrono::seconds defaultLiveFor {300};
    static std::chrono::seconds liveFor();
    // Throws Error for a live time no renewal fits in (not longer than renewMargin).
    static void setLiveFor(std::chrono::seconds live);
    static constexpr std::chrono::seconds readBackWait {2};
    static std::chrono::seconds renewalPeriod() { return liveFor() / 5; }
    // A renewal writes only while the lease is younger than liveFor - renewMargin: its write must
    // be in the file before any other computer can read the lease as stale. Taking trusts a write
    // to land within the read-back wait, so a renewal's write after its check is given as long.
    static constexpr std::chrono::seconds renewMargin = readBackWait;
    // This computer writes under a lease only this long after its heartbeat: one renewal period
    // before another computer may take it, so that a missed renewal stops the writing in time.
    static std::chrono::seconds holdFor() { return liveFor() - renewalPeriod(); }
    // A heartbeat further ahead than this (a clock years off, a hand-edited file) counts as stale.
    static constexpr std::chrono::hours aheadLimit {24};

    // The outcome of taking or renewing: this computer holds the lease, or someone else does.
    struct Claim;
    // Who takes the lease: a holder id and the computer's name for people.
    struct Holder {
        QString id;
        QString name;

        bool operator==(const Holder&) const = default;
    };

    QByteArray encode() const;
    // Throws ProtocolError when the bytes are not a lease.
    static VaultLease decode(const QByteArray& bytes);

    // This computer as a taker: its holder id (read or made once per process) and its name ("computer"
    // when the system gives none). Blocking: the caller reads it off the main thread once and
    // hands it to fresh.
    static Holder thisComputer(const ComputerName& computer = ComputerName::standard());
    // A new lease value for the holder: a new token, now. No file work.
    static VaultLease fresh(const Holder& holder);
    // This computer's holder id, read or made once per process. Blocking on first use (for up to
    // holderLockWait while another process holds the id), so it is called off the main thread.
    static QString holderID();
    // The id stored for this computer: holderID, unless another process of this computer holds
    // it, and then still the stored one. It names this computer's temporary files in vaults.
    // Blocking on first use, so it is called off the main thread.
    static QString computerID();

    // A process's holder id as read from a folder's holder file. One id serves a computer, so that
    // a restarted application takes its own lease at once; but two processes of one computer must
    // not share it: the file stays locked (flock) as long as this value lives, and a process that
    // finds it locked for longer than holderLockWait takes a new id for its run, not stored.
    struct HolderFile {
        QString id;          // the id this process takes leases with
        QString stored;      // the id stored in the file; empty when none could be read or made
        FileDescriptor lock; // the holder file, locked; closed when another process holds it
    };
    // How long a process waits for another to let go of the holder file before it takes a new id:
    // a restarted application may start while its old process is still ending.
    static constexpr std::chrono::seconds holderLockWait {3};
    // The rule behind holderID: the id stored in the folder's holder file, or a new one stored there
    // where the file is missing, empty or unreadable. Waits up to `patience` for the lock.
    static HolderFile readOrMakeHolderID(const QString& folder, std::chrono::milliseconds patience = holderLockWait);

    // The lease in the vault, or none (no file, one that does not decode, or an entry that is no
    // vault file: a link, a folder, a FIFO). Other read failures throw.
    static QCoro::Task<std::optional<VaultLease>> read(VaultLocation& location);
    // Cancelling the token during the read-back wait throws CancellationError; the file stays.
    // A write that returns more than readBackWait after the read that allowed it counts as lost
    // (ProtocolError), and so does a renewal's write that returns more than renewMargin after its
    // read: such a write may have landed over the lease of another computer that took it
    // meanwhile, which then holds it until its next renewal reads the file. This process then
    // takes no lease that carries the lost write's token for holdFor (ProtocolError, "… takes the
    // lease again in <n> s."); after that, acquire takes it as its own.
    static QCoro::Task<Claim> acquire(VaultLease candidate, VaultLocation& location, CancellationToken token = {});
    // Refreshes the heartbeat of the lease in the file while it carries this lease's token and
    // mayRenew holds; a lease as old as that is gone ("The lease is gone."), to be taken again
    // through acquire. A write that returns late counts as lost, as acquire says.
    static QCoro::Task<Claim> renew(VaultLease lease, VaultLocation& location);
    // Whether the vault's lease carries this lease's token; false when it cannot be read.
    static QCoro::Task<bool> isCurrent(VaultLease lease, VaultLocation& location);
    // Removes the lease file when it carries this lease's token; never fails.
    static QCoro::Task<> release(VaultLease lease, VaultLocation& location);
    // Whether the lease is live at the time: its heartbeat less than liveFor before it, and not
    // more than aheadLimit after it.
    static bool isLive(const VaultLease& lease, const QDateTime& time);
    // Whether renew may refresh the lease at the time: live, and younger than liveFor by more
    // than renewMargin.
    static bool mayRenew(const VaultLease& lease, const QDateTime& time);
    // Whether the lease keeps the holder out at the time: another holder's live lease.
    static bool blocks(const VaultLease& lease, const QString& holder, const QDateTime& time);
};

struct VaultLease::Claim {
    enum class Kind { mine, other };
    Kind kind;
    VaultLease lease;

    static Claim mine(VaultLease lease) { return {Kind::mine, std::move(lease)}; }
    static Claim other(VaultLease lease) { return {Kind::other, std::move(lease)}; }
    bool operator==(const Claim&) const = default;
};

} // namespace kit
