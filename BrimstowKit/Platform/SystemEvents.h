#pragma once

#include <functional>

namespace kit {

// The application's lifecycle as the desktop reports it: the computer woke from sleep, the
// application is about to quit (also when it was asked to end by SIGTERM), the application became
// the active one. Each handler runs on the main thread.
class SystemEvents {
public:
    struct Handlers {
        std::function<void()> woke;
        std::function<void()> willTerminate;
        std::function<void()> becameActive;
    };

    virtual ~SystemEvents() = default;

    // Replaces the handlers; an empty one ignores its event.
    virtual void install(Handlers handlers) = 0;
};

} // namespace kit
