#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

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

// Runs `function` on the main thread on a later turn of its event loop, never inside the caller,
// whichever thread calls. This is how background callbacks hand their values to the main thread.
template<typename Function>
void postToMain(Function function)
{
    QCoreApplication* app = QCoreApplication::instance();
    Q_ASSERT_X(app, "postToMain", "the application object must exist");
    QMetaObject::invokeMethod(app, std::move(function), Qt::QueuedConnection);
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
