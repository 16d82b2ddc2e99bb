#pragma once

// Runs a task to its end on a real event loop from a test body. The task's value is returned and
// its error rethrown, so EXPECT_THROW works and an unexpected error fails the test with its text;
// a task that does not end within the limit fails the test instead of hanging it. The task runs
// with blocking closed, as on the program's main thread: a blocking call in it fails the test
// program, and the test body may block again once runTask returns.

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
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

} // namespace testsupport

template<typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    auto outcome = std::make_shared<testsupport::TaskOutcome<T>>();
    const kit::BlockingForbidden whileTheTaskRuns;
    testsupport::runToEnd(std::move(task), outcome);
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
