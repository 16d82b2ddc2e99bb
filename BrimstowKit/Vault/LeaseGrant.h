#pragma once

#include <mutex>

namespace kit {

// The permission to write the vault that the vault session hands to running file jobs while it
// holds the lease. Revoked once, for good, when the session stops holding it; a job checks it
// before every file. Shared between threads.
class LeaseGrant {
public:
    bool isValid() const
    {
        std::lock_guard guard(m_lock);
        return !m_revoked;
    }

    void revoke()
    {
        std::lock_guard guard(m_lock);
        m_revoked = true;
    }

private:
    mutable std::mutex m_lock;
    bool m_revoked = false;
};

} // namespace kit
