#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <mutex>

namespace kit {

// The permission to write the vault that the vault session hands to running file jobs while it
// holds the lease. It runs out by itself at the end of the lease's hold time (VaultLease::holdFor
// after the heartbeat of the lease it was made or last renewed for), so that jobs stop before the
// lease can go stale even when the session has not yet noticed; and it is revoked once, for good,
// when the session stops holding the lease. A job checks it before every file. Shared between
// threads.
class LeaseGrant {
public:
    // For the lease just taken.
    explicit LeaseGrant(const VaultLease& held) : m_until(holdEnd(held)) {}

    bool isValid() const
    {
        std::lock_guard guard(m_lock);
        return !m_revoked && Clock::current().now() < m_until;
    }

    // After a renewal: the hold time runs from the renewed lease's heartbeat.
    void renewed(const VaultLease& held)
    {
        const BootTime::time_point until = holdEnd(held);
        std::lock_guard guard(m_lock);
        m_until = until;
    }

    void revoke()
    {
        std::lock_guard guard(m_lock);
        m_revoked = true;
    }

private:
    // The end of the lease's hold time on the program's clock, which keeps counting through
    // suspend and is not moved by changes to the wall clock.
    static BootTime::time_point holdEnd(const VaultLease& held)
    {
        const QDateTime end = held.heartbeat.addSecs(VaultLease::holdFor().count());
        const std::chrono::milliseconds left(QDateTime::currentDateTimeUtc().msecsTo(end));
        return Clock::current().now() + left;
    }

    mutable std::mutex m_lock;
    BootTime::time_point m_until;
    bool m_revoked = false;
};

} // namespace kit
