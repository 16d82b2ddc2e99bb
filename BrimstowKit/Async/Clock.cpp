#include "BrimstowKit/Async/Clock.h"

#include "BrimstowKit/Async/MainThread.h"

#include <QSocketNotifier>

#include <atomic>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace kit {

namespace {

// The system's boot-time clock, waking the event loop through a timerfd on the same clock, so a
// timer that falls due while the computer sleeps fires as soon as it wakes, not later.
class SystemClock final : public Clock {
public:
    BootTime::time_point now() const override
    {
        timespec value {};
        ::clock_gettime(CLOCK_BOOTTIME, &value);
        return BootTime::time_point(std::chrono::seconds(value.tv_sec) + std::chrono::nanoseconds(value.tv_nsec));
    }

protected:
    void earliestChanged() override
    {
        if (m_descriptor < 0) {
            m_descriptor = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
            Q_ASSERT(m_descriptor >= 0);
            // Never released, like the clock itself, so it outlives every timer.
            m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read);
            QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { woken(); });
        }
        itimerspec setting {};
        if (const auto next = nextDeadline()) {
            // An absolute time of zero would disarm the timerfd, so the earliest wake is 1 ns.
            const auto nanoseconds = std::max<std::int64_t>(next->time_since_epoch().count(), 1);
            setting.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
            setting.it_value.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
        }
        ::timerfd_settime(m_descriptor, TFD_TIMER_ABSTIME, &setting, nullptr);
    }

private:
    void woken()
    {
        std::uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_descriptor, &expirations, sizeof expirations);
        fireDue();
        earliestChanged();
    }

    int m_descriptor = -1;
    QSocketNotifier* m_notifier = nullptr;
};

Clock* systemClock()
{
    static Clock* const clock = new SystemClock;
    return clock;
}

std::atomic<Clock*> clockInUse = nullptr;

} // namespace

BootTime::time_point BootTime::now()
{
    return Clock::current().now();
}

Clock::~Clock()
{
    Clock* self = this;
    clockInUse.compare_exchange_strong(self, nullptr);
}

Clock& Clock::current()
{
    Clock* const clock = clockInUse.load();
    return clock ? *clock : system();
}

Clock& Clock::system()
{
    return *systemClock();
}

void Clock::use(Clock* clock)
{
    clockInUse = clock;
}

Clock::TimerID Clock::arm(BootTime::time_point deadline, std::function<void()> fire)
{
    Q_ASSERT(isMainThread());
    const TimerID id = m_nextID++;
    const bool earliest = m_timers.empty() || deadline < m_timers.begin()->first.first;
    m_timers.emplace(std::pair(deadline, id), std::move(fire));
    m_deadlines.emplace(id, deadline);
    if (earliest) {
        earliestChanged();
    }
    return id;
}

void Clock::disarm(TimerID id)
{
    Q_ASSERT(isMainThread());
    const auto found = m_deadlines.find(id);
    if (found == m_deadlines.end()) {
        return;
    }
    m_timers.erase(std::pair(found->second, id));
    m_deadlines.erase(found);
    // A wake for a timer that is gone finds nothing due and sets the next one, so the earliest
    // deadline need not be told here.
}

void Clock::fireDue()
{
    // One at a time: a timer's callback may arm or disarm others.
    while (!m_timers.empty() && m_timers.begin()->first.first <= now()) {
        auto node = m_timers.extract(m_timers.begin());
        m_deadlines.erase(node.key().second);
        node.mapped()();
    }
}

std::optional<BootTime::time_point> Clock::nextDeadline() const
{
    if (m_timers.empty()) {
        return std::nullopt;
    }
    return m_timers.begin()->first.first;
}

} // namespace kit
