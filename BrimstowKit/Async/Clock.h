#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace kit {

// Time on the clock that keeps counting while the system is suspended (CLOCK_BOOTTIME), read
// through Clock::current(), so tests can put a virtual clock in its place. Use it for every
// timer, sleep and elapsed-time measure.
struct BootTime {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<BootTime>;
    static constexpr bool is_steady = true;

    static time_point now();
};

// The clock every timer of the program runs on, and the timers armed on it. now() may be read
// from any thread; timers are armed, disarmed and fired on the main thread.
class Clock {
public:
    using TimerID = std::uint64_t;

    virtual ~Clock();

    virtual BootTime::time_point now() const = 0;

    // Runs `fire` on the main thread once the clock has reached the deadline, from the event loop
    // (never inside arm); timers with one deadline fire in the order they were armed.
    TimerID arm(BootTime::time_point deadline, std::function<void()> fire);
    // Forgets a timer; nothing happens for one that fired or was disarmed already.
    void disarm(TimerID id);

    // The clock in use: the system's, unless a test put another in its place.
    static Clock& current();
    // The system's clock, whatever a test put in its place: for a measure of work really done,
    // which a virtual clock that stands still must not hold off.
    static Clock& system();
    // Puts `clock` in place of the system's for everything armed or read from now on; nullptr
    // restores the system's.
    static void use(Clock* clock);

protected:
    // Fires, in order, every timer whose deadline is at or before now().
    void fireDue();
    std::optional<BootTime::time_point> nextDeadline() const;
    // Told whenever the earliest deadline may have changed, so the clock can wake up for it.
    virtual void earliestChanged() = 0;

private:
    std::map<std::pair<BootTime::time_point, TimerID>, std::function<void()>> m_timers;
    std::unordered_map<TimerID, BootTime::time_point> m_deadlines;
    TimerID m_nextID = 1;
};

} // namespace kit
