#pragma once

#include "BrimstowKit/Async/VirtualClock.h"

#include <chrono>

namespace testsupport {

// The virtual clock in place while it lives; what still waits on it when it goes runs out first.
struct VirtualTime {
    VirtualTime() { kit::Clock::use(&clock); }
    ~VirtualTime()
    {
        clock.advance(std::chrono::seconds(60));
        kit::Clock::use(nullptr);
    }
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    kit::VirtualClock clock;
};

} // namespace testsupport
