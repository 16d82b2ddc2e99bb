#pragma once

#include "BrimstowKit/Async/AsyncMutex.h"

namespace kit {

// The lock that serialises the adoption and the publication of a vault's index: the same
// first-come-first-served lock as the command channel's, held across suspensions.
using AsyncLock = AsyncMutex;

} // namespace kit
