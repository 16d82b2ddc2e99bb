#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Clock.h"

#include <QCoroTask>

namespace kit {

// Suspends the task until the clock in use reaches the deadline, exactly (no tolerance). Ends with
// CancellationError when the token is cancelled first, or was already. A deadline already reached
// returns without suspending.
QCoro::Task<> sleepUntil(BootTime::time_point deadline, CancellationToken token = {});

// sleepUntil(now + duration): the timer of this program, on the boot-time clock.
QCoro::Task<> sleepFor(BootTime::duration duration, CancellationToken token = {});

} // namespace kit
