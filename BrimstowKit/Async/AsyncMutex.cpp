/*
 * A coroutine takes a free lock without suspending, or else queues its awaiter. It leaves the
 * queue through unlock, cancellation or the mutex's end, each of which posts its resumption, and
 * await_resume then returns or throws by m_cancelled.
 */
#include "BrimstowKit/Async/AsyncMutex.h"

#include "BrimstowKit/Async/MainThread.h"

namespace kit {

AsyncMutex::LockAwaiter::LockAwaiter(AsyncMutex& mutex, CancellationToken token)
    : m_mutex(mutex), m_token(std::move(token))
{
}

bool AsyncMutex::LockAwaiter::await_ready()
{
    Q_ASSERT(isMainThread());
    if (m_token.isCancelled()) {
        m_cancelled = true;
        return true;
    }
    if (!m_mutex.m_locked) {
        m_mutex.m_locked = true;
        return true;
    }
    return false;
}

void AsyncMutex::LockAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    m_waiter = waiter;
    // A list iterator stays valid while other waiters come and go, so cancellation can take out
    // exactly this one.
    m_place = m_mutex.m_waiters.insert(m_mutex.m_waiters.end(), this);
    m_registration = m_token.onCancel([this] {
        m_mutex.m_waiters.erase(m_place);
        m_cancelled = true;
        detail::resumeOnMain(m_waiter);
    });
}

void AsyncMutex::LockAwaiter::await_resume()
{
    if (m_cancelled) {
        throw CancellationError();
    }
}

AsyncMutex::Guard AsyncMutex::GuardAwaiter::await_resume()
{
    LockAwaiter::await_resume();
    return Guard(m_mutex);
}

AsyncMutex::Guard::Guard(AsyncMutex& mutex) : m_mutex(&mutex)
{
}

// The moved-from guard is left with null, so the lock is released once.
AsyncMutex::Guard::Guard(Guard&& other) noexcept : m_mutex(std::exchange(other.m_mutex, nullptr))
{
}

AsyncMutex::Guard::~Guard()
{
    if (m_mutex) {
        m_mutex->unlock();
    }
}

AsyncMutex::~AsyncMutex()
{
    // Waiters of a lock that is gone would never be resumed: they end with CancellationError.
    for (LockAwaiter* waiter : m_waiters) {
        // Without this, a later cancellation would erase from a list that is gone and resume the
        // coroutine a second time.
        waiter->m_registration.reset();
        waiter->m_cancelled = true;
        detail::resumeOnMain(waiter->m_waiter);
    }
}

void AsyncMutex::unlock()
{
    Q_ASSERT(isMainThread());
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    // m_locked stays true throughout, so a task calling lock() before the waiter resumes has to
    // queue.
    LockAwaiter* next = m_waiters.front();
    m_waiters.pop_front();
    // The lock is the waiter's now: a later cancellation of its token no longer applies.
    next->m_registration.reset();
    detail::resumeOnMain(next->m_waiter);
}

} // namespace kit
