#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"

#include <QCoroTask>

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kit {

namespace detail {

// One child waiting to start: its function and arguments, kept until the child has ended.
class GroupChild {
public:
    virtual ~GroupChild() = default;
    virtual QCoro::Task<> start(const CancellationToken& token) = 0;
};

template<typename Function, typename... Args>
class BoundGroupChild final : public GroupChild {
public:
    BoundGroupChild(Function function, std::tuple<Args...> args)
        : m_function(std::move(function)), m_args(std::move(args))
    {
    }

    QCoro::Task<> start(const CancellationToken& token) override
    {
        return std::apply(
            [this, &token](Args&... args) -> QCoro::Task<> {
                if constexpr (std::is_invocable_v<Function&, Args&..., CancellationToken>) {
                    return awaitDiscarding(std::invoke(m_function, args..., token));
                } else {
                    return awaitDiscarding(std::invoke(m_function, args...));
                }
            },
            m_args);
    }

private:
    template<typename T>
    static QCoro::Task<> awaitDiscarding(QCoro::Task<T> task)
    {
        co_await task;
    }

    Function m_function;
    std::tuple<Args...> m_args;
};

struct GroupState;

} // namespace detail

// Child tasks that belong together: at most `limit` run at once (the rest start in the order they
// were added, as running ones end), all share one cancellation, and join() waits for the end of
// every one. The first error a child throws cancels the others and is rethrown by join(). Children
// start on the main thread on a later turn of the event loop, never inside add(). Main thread only.
class TaskGroup {
public:
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

    // The group is cancelled with `parent` as well (the caller's cancellation reaches the children).
    explicit TaskGroup(CancellationToken parent = {}, std::size_t limit = unlimited);
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    // Cancels the children still running or waiting; waiting ones never start. Running ones hold
    // what they need until they end.
    ~TaskGroup();

    // Adds the child `function(args...)`, or `function(args..., token)` when it takes the group's
    // CancellationToken last. The function and copies of the arguments live until the child ends.
    template<typename Function, typename... Args>
    void add(Function&& function, Args&&... args)
    {
        using Child = detail::BoundGroupChild<std::decay_t<Function>, std::decay_t<Args>...>;
        addChild(std::make_unique<Child>(std::forward<Function>(function),
                                         std::tuple<std::decay_t<Args>...>(std::forward<Args>(args)...)));
    }

    // Waits until every child added so far (and any added meanwhile) has ended, then rethrows the
    // first error of a child, if there was one. One join at a time.
    QCoro::Task<> join();

    void cancel();
    CancellationToken token() const;
    // Children running now, and children added that have not started yet.
    std::size_t running() const;
    std::size_t waiting() const;

private:
    void addChild(std::unique_ptr<detail::GroupChild> child);

    std::shared_ptr<detail::GroupState> m_state;
};

} // namespace kit
