#pragma once

#include "BrimstowKit/Async/MainThread.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kit {

namespace detail {

// Logs an error that escaped a task nobody awaits, which would otherwise vanish.
void logEscapedError(std::exception_ptr error);

template<typename Function, typename... Args>
QCoro::Task<> runSpawned(Function function, Args... args)
{
    try {
        co_await std::invoke(function, std::move(args)...);
    } catch (...) {
        logEscapedError(std::current_exception());
    }
}

} // namespace detail

// Starts the task `function(args...)` on the main thread on the next turn of the event loop,
// never inside the caller (callable from any thread). The function and copies of the arguments
// live in the task's frame until it ends, so the task may hold references to them. An exception
// that escapes the task is logged. Nothing can await a spawned task; a caller that needs its end
// uses a TaskGroup.
template<typename Function, typename... Args>
    requires std::is_invocable_v<std::decay_t<Function>&, std::decay_t<Args>...>
void spawn(Function&& function, Args&&... args)
{
    postToMain([function = std::decay_t<Function>(std::forward<Function>(function)),
                ... args = std::decay_t<Args>(std::forward<Args>(args))]() mutable {
        detail::runSpawned(std::move(function), std::move(args)...);
    });
}

} // namespace kit
