#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <coroutine>
#include <utility>

namespace kit {

// Whether the caller runs on the thread of the application object, which owns all application
// state and runs every task between its suspensions.
inline bool isMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

namespace detail {

// Work this layer has promised the main thread and not yet run there: posted calls, and blocking
// work whose waiter is still to be resumed. A virtual clock moves on only when this is zero, so
// virtual time never overtakes what the program is still doing.
inline std::atomic<long> mainWorkInFlight = 0;

// Counts one piece of such work while it lives; moving it hands the count on.
class MainWorkToken {
public:
    MainWorkToken() { mainWorkInFlight.fetch_add(1, std::memory_order_relaxed); }
    MainWorkToken(MainWorkToken&& other) noexcept
        : m_counts(std::exchange(other.m_counts, false))
    {
    }
    MainWorkToken& operator=(MainWorkToken&&) = delete;
    ~MainWorkToken()
    {
        if (m_counts) {
            mainWorkInFlight.fetch_sub(1, std::memory_order_release);
        }
    }

private:
    bool m_counts = true;
};

} // namespace detail

// Runs `function` on the main thread on a later turn of its event loop, never inside the caller,
// whichever thread calls. This is how background callbacks hand their values to the main thread.
template<typename Function>
void postToMain(Function function)
{
    QCoreApplication* app = QCoreApplication::instance();
    Q_ASSERT_X(app, "postToMain", "the application object must exist");
    // Counted from the post until the call has run and is released.
    QMetaObject::invokeMethod(
        app, [function = std::move(function), counted = detail::MainWorkToken()]() mutable { function(); },
        Qt::QueuedConnection);
}

namespace detail {

// Resumes a suspended coroutine on the main thread on a later turn of the event loop. Every
// primitive of this layer resumes its waiters this way, so a waiter never runs inside the call
// that released it (an unlock, a completion, a cancellation).
inline void resumeOnMain(std::coroutine_handle<> waiter)
{
    postToMain([waiter] { waiter.resume(); });
}

} // namespace detail

} // namespace kit
