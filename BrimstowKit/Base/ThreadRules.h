#pragma once

#include <QCoreApplication>
#include <QThread>

#include <source_location>
#include <utility>

namespace kit {

#if defined(__cpp_lib_source_location)
using CallSite = std::source_location;
#else
// Where std::source_location is missing (clang 14 with libstdc++ 12, the fuzz build), the name of
// the calling function, which is all the thread rules report.
class CallSite {
public:
    static constexpr CallSite current(const char* function = __builtin_FUNCTION()) noexcept
    {
        return CallSite(function);
    }
    constexpr const char* function_name() const noexcept { return m_function; }

private:
    constexpr explicit CallSite(const char* function) noexcept : m_function(function) {}
    const char* m_function;
};
#endif

// Whether the caller runs on the thread of the application object, which owns all application
// state and runs every task between its suspensions.
inline bool isMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

namespace detail {

// How many BlockingAllowed scopes are open on this thread.
inline thread_local int blockingAllowed = 0;

// Stops the program: `call` blocked on the main thread.
[[noreturn]] void blockedOnMainThread(const char* call);

} // namespace detail

// The first line of every blocking call of the kit (SQLite, file and disk work, sidecars,
// thumbnails, mounts): stops the program with the call's name when it runs on the main thread,
// which must hand such work to offMain. It checks wherever Q_ASSERT does, and in sanitizer
// builds; a release build leaves it out, since stopping a user's program mid-import would lose
// more than the stall the misplaced call costs. The debug and sanitizer builds of the tests are
// where it catches the mistake.
inline void assertMayBlock(CallSite call = CallSite::current())
{
#if !defined(QT_NO_DEBUG) || defined(__SANITIZE_ADDRESS__)
    if (detail::blockingAllowed == 0 && isMainThread())
        detail::blockedOnMainThread(call.function_name());
#else
    Q_UNUSED(call);
#endif
}

// For tests only. While it lives, this thread may make blocking calls: the test program's main
// holds one, so a test body sets up and checks its files and databases directly.
class BlockingAllowed {
public:
    BlockingAllowed() { ++detail::blockingAllowed; }
    ~BlockingAllowed() { --detail::blockingAllowed; }
    BlockingAllowed(const BlockingAllowed&) = delete;
    BlockingAllowed& operator=(const BlockingAllowed&) = delete;
};

// For tests only. Closes this thread's BlockingAllowed scopes while it lives and reopens them
// after: the test program holds one while the event loop runs tasks, so code under test that
// blocks inside a task fails as it would in the program.
class BlockingForbidden {
public:
    BlockingForbidden() : m_open(std::exchange(detail::blockingAllowed, 0)) {}
    ~BlockingForbidden() { detail::blockingAllowed = m_open; }
    BlockingForbidden(const BlockingForbidden&) = delete;
    BlockingForbidden& operator=(const BlockingForbidden&) = delete;

private:
    int m_open;
};

} // namespace kit
