#pragma once

#include "BrimstowKit/Async/Clock.h"

#include <atomic>
#include <memory>

namespace kit {

// A clock that stands still until told to move, for tests: a 600-second time limit runs in
// milliseconds. Put it in place with Clock::use(&clock); its destruction puts the system's back.
// Time moves on only when the main thread has nothing left to run: posted calls and blocking work
// handed off by this layer are finished first, so virtual time never overtakes the program.
// Socket, D-Bus and process events are not counted: a test that races those against virtual
// timers advances in small steps.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(BootTime::time_point start = BootTime::time_point(std::chrono::hours(1)));

    BootTime::time_point now() const override { return m_now.load(); }

    // Moves time forward by `step`, stopping at each deadline on the way to fire its timers and
    // let the woken tasks run. Call it from a test body, not from inside a task.
    void advance(BootTime::duration step);

    // Runs what the main thread has left to do without moving time.
    void settle();

protected:
    void earliestChanged() override;

private:
    std::atomic<BootTime::time_point> m_now;
    bool m_wakePosted = false;
    // Tells a posted wake whether the clock still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kit
