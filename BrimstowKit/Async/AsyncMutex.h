#pragma once

#include "BrimstowKit/Async/Cancellation.h"

#include <coroutine>
#include <list>

namespace kit {

// A first-come-first-served lock for tasks on the main thread, held across suspensions. A waiter
// costs no thread; unlock hands the lock straight to the oldest waiter (it stays locked, so no
// other task can take it in between) and resumes that waiter on a later turn of the event loop.
// Not re-entrant. A waiter whose token is cancelled leaves the queue and ends with
// CancellationError; a token already cancelled fails lock() at once, even on a free lock. Waiters
// still queued when the mutex is destroyed end with CancellationError too.
class AsyncMutex {
public:
    class Guard;

    class LockAwaiter {
    public:
        LockAwaiter(AsyncMutex& mutex, CancellationToken token);
        // Movable only before it is awaited (g++ moves the awaiter that co_await is given).
        LockAwaiter(LockAwaiter&&) = default;
        LockAwaiter& operator=(LockAwaiter&&) = delete;

        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume();

    private:
        friend class AsyncMutex;

        AsyncMutex& m_mutex;
        CancellationToken m_token;
        std::coroutine_handle<> m_waiter;
        std::list<LockAwaiter*>::iterator m_place;
        CancellationToken::Registration m_registration;
        bool m_cancelled = false;
    };

    // lock() that yields a Guard, which unlocks when it goes, on every path out of a scope.
    class GuardAwaiter : public LockAwaiter {
    public:
        using LockAwaiter::LockAwaiter;
        Guard await_resume();
    };

    class Guard {
    public:
        Guard(Guard&& other) noexcept;
        Guard& operator=(Guard&&) = delete;
        ~Guard();

    private:
        friend class GuardAwaiter;
        explicit Guard(AsyncMutex& mutex);

        AsyncMutex* m_mutex;
    };

    AsyncMutex() = default;
    AsyncMutex(const AsyncMutex&) = delete;
    AsyncMutex& operator=(const AsyncMutex&) = delete;
    ~AsyncMutex();

    // Completes when the caller holds the lock: co_await mutex.lock();
    [[nodiscard]] LockAwaiter lock(CancellationToken token = {}) { return LockAwaiter(*this, std::move(token)); }
    // auto guard = co_await mutex.scopedLock();
    [[nodiscard]] GuardAwaiter scopedLock(CancellationToken token = {})
    {
        return GuardAwaiter(*this, std::move(token));
    }

    // Releases the lock, or hands it to the oldest waiter. On a free lock it does nothing.
    void unlock();

    bool isLocked() const { return m_locked; }
    // Tasks waiting for the lock; never more than zero while it is free.
    std::size_t waiting() const { return m_waiters.size(); }

private:
    bool m_locked = false;
    std::list<LockAwaiter*> m_waiters;
};

} // namespace kit
