#pragma once

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <coroutine>
#include <utility>

namespace kit {

namespace detail {

// Work this layer has promised the main thread and not yet run there: posted calls, and blocking
// work whose waiter is still to be resumed. A virtual clock moves on only when this is zero, so
// virtual time never overtakes what the program is still doing.
inline std::atomic<long> mainWorkInFlight = 0;

// Counts one piece of such work while it lives; moving it hands the count on.
class MainWorkToken {
public:
    MainWorkToken() { mainWorkInFlight.fetch_add(1, std::memory_order_relaxed); }
    MainWorkToken(MainWorkToken&& other) noexcept : m_counts(std::exchange(other.m_counts, false)) {}
    MainWorkToken& operator=(MainWorkToken&&) = delete;
    ~MainWorkToken() { release(); }

    // Stops counting now, for work that ends before the object holding the token goes.
    void release()
    {
        if (std::exchange(m_counts, false)) {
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
    // Without it there is no main thread's loop to run the call: it is dropped here, as the
    // application object drops the calls still queued when it goes. A program ends its workers
    // before that (endProgram), so this is only ever a fault's way out.
    if (!app)
        return;
    // Counted from the post until the call has run. Qt destroys a posted functor on whichever
    // thread lets go of it last, which may be the posting thread after the call has run here. So
    // the function and what it carries are destroyed here, on the main thread, and the count is
    // dropped here too: dropped later on another thread, it could reach zero after a virtual
    // clock had looked, seen work in flight and gone to sleep with nothing left to wake it.
    QMetaObject::invokeMethod(
        app,
        [function = std::move(function), counted = detail::MainWorkToken()]() mutable {
            {
                Function call = std::move(function);
                call();
            }
            counted.release();
        },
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
