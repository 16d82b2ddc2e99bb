/*
 * Keeps the installed handlers and runs the matching one synchronously when a test calls for an
 * event.
 */
#pragma once

#include "BrimstowKit/Platform/SystemEvents.h"

#include <utility>

namespace kit {

// Lifecycle events for tests: the test fires them.
class FakeSystemEvents : public SystemEvents {
public:
    void install(Handlers handlers) override { m_handlers = std::move(handlers); }

    void wake() const { fire(m_handlers.woke); }
    void terminate() const { fire(m_handlers.willTerminate); }
    void activate() const { fire(m_handlers.becameActive); }

private:
    static void fire(const std::function<void()>& handler)
    {
        // An event fired before installation, or one whose handler was left empty, does nothing.
        if (handler)
            handler();
    }

    Handlers m_handlers;
};

} // namespace kit
