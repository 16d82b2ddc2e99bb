#include "BrimstowKit/Async/VirtualClock.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace kit {

VirtualClock::VirtualClock(BootTime::time_point start) : m_now(start)
{
}

void VirtualClock::settle()
{
    while (detail::mainWorkInFlight.load(std::memory_order_acquire) > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void VirtualClock::advance(BootTime::duration step)
{
    // The woken tasks run from here, inside the test body, yet as they would from the event loop.
    const BlockingForbidden tasksRun;
    const BootTime::time_point target = now() + step;
    settle();
    for (auto next = nextDeadline(); next && *next <= target; next = nextDeadline()) {
        m_now = std::max(now(), *next);
        fireDue();
        settle();
    }
    m_now = target;
}

void VirtualClock::earliestChanged()
{
    // A timer armed for a time already reached fires from the event loop without a step.
    const auto next = nextDeadline();
    if (next && *next <= now() && !m_wakePosted) {
        m_wakePosted = true;
        postToMain([this, alive = std::weak_ptr(m_alive)] {
            if (alive.expired()) {
                return;
            }
            m_wakePosted = false;
            fireDue();
        });
    }
}

} // namespace kit
