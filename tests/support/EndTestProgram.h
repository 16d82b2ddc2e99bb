#pragma once

#include "BrimstowKit/Async/OffMain.h"

#include <chrono>
#include <functional>

namespace testsupport {

// How a test program ends its workers, with the application object still there: as the program
// ends (kit::endProgram), but a worker still running past the limit fails the run, after
// `removeHome` has removed the run's files.
inline int endTestProgram(int status, const std::function<void()>& removeHome = {})
{
    return kit::endProgram(status, std::chrono::seconds(10), [&removeHome](int) {
        if (removeHome)
            removeHome();
        return 1;
    });
}

} // namespace testsupport
