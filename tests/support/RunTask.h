#pragma once

// Runs a task to its end on a real event loop from a test body. The task's value is returned and
// its error rethrown, so EXPECT_THROW works and an unexpected error fails the test with its text;
// a task that does not end within the limit fails the test instead of hanging it. The task runs
// with blocking closed, as on the program's main thread: a blocking call in it fails the test
// program, and the test body may block again once runTask returns.
//
// A QCoro task starts at once and runs up to its first suspension inside the call that makes it,
// so runTask takes the call, not the task: runTask([&] { return f(x); }) makes the task with
// blocking closed too, and a coroutine that blocks before its first co_await fails as well. A
// task the test makes now and runs later (to interleave it with others or with a virtual clock)
// is made by startTask in the same way.

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace testsupport {

template<typename T>
struct TaskOutcome {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool ended = false;
    QEventLoop* loop = nullptr;
};

// Shares the outcome with runTask, so a task that ends after runTask gave up writes nowhere unsafe.
template<typename T>
QCoro::Task<> runToEnd(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome->value.emplace();
        } else {
            outcome->value.emplace(co_await task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->ended = true;
    if (outcome->loop) {
        outcome->loop->quit();
    }
}

template<typename>
struct IsTask : std::false_type {};
template<typename T>
struct IsTask<QCoro::Task<T>> : std::true_type {};

// A callable that makes a task from the arguments.
template<typename Make, typename... Args>
concept MakesTask = std::invocable<Make&, Args...> && IsTask<std::invoke_result_t<Make&, Args...>>::value;

// A task made with blocking closed, not yet run to its end.
template<typename T = void>
class StartedTask {
public:
    explicit StartedTask(QCoro::Task<T> task) : m_task(std::move(task)) {}

    QCoro::Task<T> take() && { return std::move(m_task); }

private:
    QCoro::Task<T> m_task;
};

template<typename T>
T runStarted(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    auto outcome = std::make_shared<TaskOutcome<T>>();
    const kit::BlockingForbidden whileTheTaskRuns;
    runToEnd(std::move(task), outcome);
    if (!outcome->ended) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(limit);
        outcome->loop = &loop;
        loop.exec();
        outcome->loop = nullptr;
    }
    if (!outcome->ended) {
        throw std::runtime_error("the task did not end within " + std::to_string(limit.count()) + " ms");
    }
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome->value);
    }
}

template<typename>
inline constexpr bool madeByTheCaller = false;

inline QCoro::Task<> doing(std::function<void()> work)
{
    work();
    co_return;
}

} // namespace testsupport

// Makes the task that `make` returns for the arguments with blocking closed, so its first
// stretch runs as in the program; runTask runs it to its end later.
template<typename Make, typename... Args>
    requires testsupport::MakesTask<Make, Args...>
auto startTask(Make&& make, Args&&... args)
{
    const kit::BlockingForbidden whileTheTaskStarts;
    return testsupport::StartedTask(std::invoke(make, std::forward<Args>(args)...));
}

template<testsupport::MakesTask Make>
auto runTask(Make&& make, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    return testsupport::runStarted(startTask(std::forward<Make>(make)).take(), limit);
}

template<typename T>
T runTask(testsupport::StartedTask<T> task, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    return testsupport::runStarted(std::move(task).take(), limit);
}

// A task made by the caller has already run its first stretch in the test body, unchecked.
template<typename T>
void runTask(const QCoro::Task<T>&, std::chrono::milliseconds = {})
{
    static_assert(testsupport::madeByTheCaller<T>,
                  "runTask(f()) runs f's first stretch unchecked: write runTask([&] { return f(); }), "
                  "or make the task with startTask for later");
}

// Runs `work` as a task run by runTask does its work: with blocking closed. For the tests that
// show a blocking call failing there.
inline void runInTask(std::function<void()> work)
{
    runTask([&] { return testsupport::doing(std::move(work)); });
}
