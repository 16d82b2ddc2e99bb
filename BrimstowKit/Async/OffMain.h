#pragma once

#include "BrimstowKit/Async/MainThread.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace kit {

namespace detail {

// Runs a job on the pool of threads reserved for blocking work (files, SQLite, keychain, share calls).
void runOnPool(std::function<void()> job);

// Suspends the awaiting task, runs the work once on the pool, and resumes the task on the main
// thread with the work's value or its exception. No future is involved, so nothing here can be
// cancelled under the waiter.
template<typename Work>
class OffMainAwaiter {
public:
    using Value = std::invoke_result_t<Work&>;

    explicit OffMainAwaiter(Work& work) : m_work(work) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        // Counted from here until the waiter has been resumed on the main thread: the count moves
        // into the posted resumption instead of going with this job, which the pool destroys on
        // its own thread at a moment of its choosing, perhaps after the waiter has already run.
        runOnPool([this, waiter, counted = std::make_shared<MainWorkToken>()] {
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
            postToMain([waiter, handedOn = std::move(*counted)] { waiter.resume(); });
        });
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

    Work& m_work;
    std::variant<std::monostate, Stored, std::exception_ptr> m_outcome;
};

} // namespace detail

// Runs one piece of blocking work on a worker thread and resumes the waiting task on the main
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
