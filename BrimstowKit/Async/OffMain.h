#pragma once

#include "BrimstowKit/Async/MainThread.h"

#include <QCoroTask>
#include <QString>

class QThreadPool;

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace kit {

// Whether the calling thread runs its blocking work in place (InlineWork): work that would wait
// for the main thread's event loop is done at once there instead.
bool runsInline();

namespace detail {

// Runs a job on the pool of threads reserved for blocking work (files, SQLite, keychain, share calls).
void runOnPool(std::function<void()> job);
// Runs a job on a pool of blocking work of its own (WorkPool).
void runOnPool(std::function<void()> job, QThreadPool* pool);

// Suspends the awaiting task, runs the work once on the pool, and resumes the task on the main
// thread with the work's value or its exception. No future is involved, so nothing here can be
// cancelled under the waiter.
template<typename Work>
class OffMainAwaiter {
public:
    using Value = std::invoke_result_t<Work&>;

    // pool: a WorkPool's threads, or none for the shared pool.
    explicit OffMainAwaiter(Work& work, QThreadPool* pool = nullptr) : m_work(work), m_pool(pool) {}

    // In place, the work is done here and the waiter goes on without suspending.
    bool await_ready()
    {
        if (!runsInline())
            return false;
        run();
        return true;
    }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        // Counted from here until the waiter has been resumed on the main thread: the count moves
        // into the posted resumption instead of going with this job, which the pool destroys on
        // its own thread at a moment of its choosing, perhaps after the waiter has already run.
        auto job = [this, waiter, counted = std::make_shared<MainWorkToken>()] {
            run();
            postToMain([waiter, handedOn = std::move(*counted)] { waiter.resume(); });
        };
        if (!m_pool)
            runOnPool(std::move(job));
        else
            runOnPool(std::move(job), m_pool);
    }

    Value await_resume()
    {
        if (m_outcome.index() == 2) {
            std::rethrow_exception(std::get<2>(m_outcome));
        }
        if constexpr (!std::is_void_v<Value>) {
            return std::move(std::get<1>(m_outcome));
        }
    }

private:
    using Stored = std::conditional_t<std::is_void_v<Value>, std::monostate, Value>;

    void run()
    {
        try {
            if constexpr (std::is_void_v<Value>) {
                m_work();
                m_outcome.template emplace<1>();
            } else {
                m_outcome.template emplace<1>(m_work());
            }
        } catch (...) {
            m_outcome.template emplace<2>(std::current_exception());
        }
    }

    Work& m_work;
    QThreadPool* m_pool;
    std::variant<std::monostate, Stored, std::exception_ptr> m_outcome;
};

} // namespace detail

// Runs one blocking job on a worker thread and resumes the waiting task on the main
// thread with its value. offMain never fails by itself and has no time limit; an exception that
// the work throws is carried back and rethrown in the waiting task unchanged (not wrapped), which
// is how work that can fail hands back its error. The work must not touch main-thread state.
// Cancelling the waiting task does not stop the work. The work is taken by value and kept alive
// until it has run, so it may capture what it needs; name it before the co_await that hands it
// over (auto work = [path] { ... }; co_await offMain(std::move(work));), as rule 5 of
// docs/architecture.md asks and tools/lint/coawait checks.
template<typename Work>
    requires std::is_invocable_v<Work&>
QCoro::Task<std::invoke_result_t<Work&>> offMain(Work work)
{
    co_return co_await detail::OffMainAwaiter<Work>(work);
}

// A pool of threads of its own for one kind of blocking work that may hang for long (listing a
// folder of a network mount that stopped answering): its jobs never hold up the shared pool's.
// Each job holds one of its threads for as long as it runs; it starts threads as jobs come, up
// to `threads`, and past that a job waits until one is free. Made once, it lives as long as the
// program.
class WorkPool {
public:
    // `name` says what its jobs do in the log of a quit that they held up.
    WorkPool(QString name, int threads);
    // offMain on this pool.
    template<typename Work>
        requires std::is_invocable_v<Work&>
    QCoro::Task<std::invoke_result_t<Work&>> offMain(Work work) const
    {
        co_return co_await detail::OffMainAwaiter<Work>(work, m_pool);
    }

private:
    QThreadPool* m_pool;
};

// Runs `work` on a thread of its own, for work that waits longer than a pool's job should
// (reading a camera's event channel, a tunnel's pump); `name` says what it does in the log of a
// quit that it held up. endWorkerThreads tells it to stop with `stop`, as a StopOnExit does, and
// waits for its end. The work must not throw. The thread returned is the caller's to join.
std::thread workerThread(QString name, std::function<void()> work, std::function<void()> stop = {});
// workerThread for work that nobody else joins: endWorkerThreads joins the thread, and so does
// the next start once its work has ended.
void startWorkerThread(QString name, std::function<void()> work, std::function<void()> stop = {});

// Tells the program's running work to stop (every StopOnExit), then waits up to `limit` for the
// jobs of the shared pool, of every WorkPool and of Qt's own pool and for the threads of
// startWorkerThread, and lets the pools' threads end. A program calls it as it exits, while the
// application object still exists, since the workers post to it: an idle worker otherwise ends
// on its own after half a minute, at any moment, and a thread that ends while the sanitizers'
// leak check has stopped the others crashes that check. Returns whether every worker finished
// in time; what is still running is then logged.
bool endWorkerThreads(std::chrono::milliseconds limit);

// How a program's main ends once its event loop has returned and what the loop ran is torn down,
// with the application object still there: endWorkerThreads(limit), then `status`. Past the
// limit (a worker stuck in a system call) the process ends at once with `status`, running no
// further destructors: the application object and the program's statics would otherwise go while
// that work still uses them or posts to them. With `pastLimit`, that end runs it first and ends
// with what it returns (a test program fails, after removing its files).
int endProgram(int status, std::chrono::milliseconds limit, const std::function<int(int status)>& pastLimit = {});

// Work that must end while the main thread waits for it without running its event loop (the
// vault's lease given back as the application quits) runs its tasks on a thread of its own in an
// InlineWork scope: there offMain does its work at once on that thread and resumes nothing on the
// main thread, so a task whose every wait is offMain (or a task made of such waits) runs to its
// end inside the call that makes it. On the main thread the scope is refused: it throws Error.
class InlineWork {
public:
    InlineWork();
    ~InlineWork();
    InlineWork(const InlineWork&) = delete;
    InlineWork& operator=(const InlineWork&) = delete;

private:
    bool m_outer;
};

// What runInline throws when the task waited for something other than offMain: it ends later on
// its own, and its result goes nowhere.
class NotInline : public std::exception {
public:
    const char* what() const noexcept override { return "The work waited for the main thread."; }
};

namespace detail {

template<typename T>
struct InlineOutcome {
    bool done = false;
    std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> value;
    std::exception_ptr error;
};

template<typename T>
QCoro::Task<> driveInline(QCoro::Task<T> task, std::shared_ptr<InlineOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

} // namespace detail

// Runs the task that make() returns to its end on the calling thread in an InlineWork scope and
// answers its value; rethrows what it throws, and throws NotInline when it waited for anything
// but offMain. Throws Error on the main thread, where nothing runs.
template<typename Make>
auto runInline(Make make) -> typename std::invoke_result_t<Make&>::value_type
{
    using T = typename std::invoke_result_t<Make&>::value_type;
    const InlineWork scope;
    auto outcome = std::make_shared<detail::InlineOutcome<T>>();
    {
        // A task still waiting when this goes finishes by itself later (QCoro frees its frame).
        QCoro::Task<> driven = detail::driveInline<T>(make(), outcome);
    }
    if (!outcome->done)
        throw NotInline();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

// Runs `work` on a thread of its own in an InlineWork scope while the calling thread waits for it,
// at most `limit`: for work that must end as the application quits, when the main thread's event
// loop runs no more (the main thread may call it). False when the limit passed first; the work
// then goes on by itself, and what it holds must stay valid without the caller. The work must not
// throw.
bool finishInline(std::function<void()> work, std::chrono::milliseconds limit);

// Runs one piece of blocking work on a worker thread and forgets it: nothing resumes on the main
// thread afterwards and nothing can wait for its end or see its failure, which the work must
// therefore not throw. For work whose end nobody needs, such as freeing large values.
template<typename Work>
    requires std::is_invocable_v<Work&>
void offMainDetached(Work work)
{
    detail::runOnPool([work = std::make_shared<Work>(std::move(work))]() noexcept { (*work)(); });
}

} // namespace kit
