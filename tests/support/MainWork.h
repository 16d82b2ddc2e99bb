#pragma once

// Whether the work the async layer promised the main thread has all run there: every posted call,
// and every waiter of blocking work resumed. A test waits for it where the outcome it checks, or
// the end of tasks that must finish before their world goes, leaves no other trace.

#include "BrimstowKit/Async/MainThread.h"

#include <atomic>

namespace testsupport {

inline bool mainWorkDone()
{
    return kit::detail::mainWorkInFlight.load(std::memory_order_acquire) == 0;
}

} // namespace testsupport
