#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ProtocolError.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace kit {

namespace detail {

template<typename Operation>
decltype(auto) startOperation(Operation& operation, const CancellationToken& token)
{
    if constexpr (std::is_invocable_v<Operation&, CancellationToken>) {
        return operation(token);
    } else {
        return operation();
    }
}

template<typename Operation>
using OperationTask = std::decay_t<decltype(startOperation(std::declval<Operation&>(), CancellationToken()))>;

// The shared state of one race: which child ended first, and what each child ended with.
template<typename T>
struct Race {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    enum class Child { none, operation, sleep };

    Child first = Child::none;
    std::variant<std::monostate, Stored, std::exception_ptr> operation;
    std::exception_ptr sleepError; // stays null when the sleep ran to its end
    std::optional<Completion<>> decided;

    void ended(Child child)
    {
        if (first == Child::none) {
            first = child;
            decided->complete();
        }
    }
};

template<typename T, typename Operation>
QCoro::Task<> raceOperation(Operation& operation, CancellationToken token, Race<T>* race)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await startOperation(operation, token);
            race->operation.template emplace<1>();
        } else {
            race->operation.template emplace<1>(co_await startOperation(operation, token));
        }
    } catch (...) {
        race->operation.template emplace<2>(std::current_exception());
    }
    race->ended(Race<T>::Child::operation);
}

template<typename T>
QCoro::Task<> raceSleep(BootTime::duration limit, CancellationToken token, Race<T>* race)
{
    try {
        co_await sleepFor(limit, token);
    } catch (...) {
        race->sleepError = std::current_exception();
    }
    race->ended(Race<T>::Child::sleep);
}

inline BootTime::duration limitDuration(double seconds)
{
    if (!(seconds > 0)) {
        return BootTime::duration::zero();
    }
    // Far beyond any real limit, and within the range of the clock's nanoseconds.
    constexpr double longest = 100.0 * 365 * 24 * 3600;
    return std::chrono::duration_cast<BootTime::duration>(std::chrono::duration<double>(std::min(seconds, longest)));
}

} // namespace detail

// Races `operation` against a sleep of `seconds` on the boot-time clock (no tolerance), as two
// children of one group in the caller's task:
// - the operation ends first with a value: the group is cancelled (the sleep ends early) and the
//   value is returned; `abandon` does not run;
// - the sleep ends first: `abandon` runs, the group is cancelled, ProtocolError(message) is thrown;
// - a child fails first (the operation's own error, or the sleep's CancellationError when `token`,
//   the caller's, is cancelled): `abandon` runs, the group is cancelled, that error is thrown
//   unchanged.
// The race ends only when both children have ended: an operation that ignores cancellation holds
// it until it ends by itself; `abandon` is how a caller makes its operation end promptly, and the
// error the abandoned operation then gives is never seen. The operation is a callable giving a
// QCoro::Task; one that takes a CancellationToken gets the group's. The race keeps the callable
// alive until it ends, so it may capture what it needs; as with offMain, name the callables before
// the co_await that hands them over. `abandon` is called synchronously and must not throw (the
// program stops if it does).
template<typename Operation, typename Abandon>
    requires std::is_invocable_v<Abandon&>
auto withTimeLimit(double seconds, QString message, Operation operation, Abandon abandon, CancellationToken token = {})
    -> detail::OperationTask<Operation>
{
    using T = typename detail::OperationTask<Operation>::value_type;
    using Child = typename detail::Race<T>::Child;

    CancellationSource group(token);
    detail::Race<T> race;
    const OneShot<> decided;
    race.decided = decided.completion();

    QCoro::Task<> operationChild = detail::raceOperation<T>(operation, group.token(), &race);
    QCoro::Task<> sleepChild = detail::raceSleep<T>(detail::limitDuration(seconds), group.token(), &race);
    co_await decided.wait();

    std::exception_ptr error;
    const bool valueFirst = race.first == Child::operation && race.operation.index() == 1;
    if (!valueFirst) {
        [&abandon]() noexcept { abandon(); }();
        if (race.first == Child::operation) {
            error = std::get<2>(race.operation);
        } else if (race.sleepError) {
            error = race.sleepError;
        } else {
            error = std::make_exception_ptr(ProtocolError(std::move(message)));
        }
    }
    group.cancel();
    co_await operationChild;
    co_await sleepChild;
    if (error) {
        std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<T>) {
        co_return std::move(std::get<1>(race.operation));
    }
}

} // namespace kit
