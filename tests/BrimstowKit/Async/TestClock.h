#pragma once

#include "BrimstowKit/Async/VirtualClock.h"

#include <gtest/gtest.h>

// A test whose timers run on a virtual clock.
struct VirtualTime : testing::Test {
    kit::VirtualClock clock;

    VirtualTime() { kit::Clock::use(&clock); }
};
