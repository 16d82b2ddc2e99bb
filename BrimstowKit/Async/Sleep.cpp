/*
 * Suspends a task until a deadline or its token's cancellation. A timer and a cancel callback
 * compete to resume the waiter, and each withdraws the other first, so it is resumed once.
 */
#include "BrimstowKit/Async/Sleep.h"

#include "BrimstowKit/Async/MainThread.h"

#include <coroutine>

namespace kit {

namespace {

class SleepAwaiter {
public:
    SleepAwaiter(BootTime::time_point deadline, CancellationToken token)
        : m_deadline(deadline), m_token(std::move(token)), m_clock(Clock::current())
    {
    }

    bool await_ready() const { return m_token.isCancelled() || m_clock.now() >= m_deadline; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        Q_ASSERT(isMainThread());
        m_timer = m_clock.arm(m_deadline, [this, waiter] {
            m_registration.reset();
            // The resumed task may destroy this awaiter, so no member may be touched after this.
            waiter.resume();
        });
        m_registration = m_token.onCancel([this, waiter] {
            m_clock.disarm(m_timer);
            m_cancelled = true;
            detail::resumeOnMain(waiter);
        });
    }

    void await_resume() const
    {
        // A token cancelled before the wait skips await_suspend and leaves m_cancelled false,
        // hence the second test. Cancellation also wins over a deadline already reached.
        if (m_cancelled || m_token.isCancelled()) {
            throw CancellationError();
        }
    }

private:
    BootTime::time_point m_deadline;
    CancellationToken m_token;
    Clock& m_clock;
    Clock::TimerID m_timer = 0;
    CancellationToken::Registration m_registration;
    bool m_cancelled = false;
};

} // namespace

QCoro::Task<> sleepUntil(BootTime::time_point deadline, CancellationToken token)
{
    co_await SleepAwaiter(deadline, std::move(token));
}

QCoro::Task<> sleepFor(BootTime::duration duration, CancellationToken token)
{
    return sleepUntil(BootTime::now() + duration, std::move(token));
}

} // namespace kit
