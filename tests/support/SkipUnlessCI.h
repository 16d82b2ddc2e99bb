#pragma once

// Ends a test whose peer, package or privilege this machine lacks: skipped on a developer's
// machine, failed in CI (the CI variable set), where tools/dev must have provided it.

#include <QtGlobal>

#include <gtest/gtest.h>

#define SKIP_UNLESS_CI(reason)                                                                                         \
    do {                                                                                                               \
        if (qEnvironmentVariableIsSet("CI"))                                                                           \
            FAIL() << reason;                                                                                          \
        GTEST_SKIP() << reason;                                                                                        \
    } while (false)
