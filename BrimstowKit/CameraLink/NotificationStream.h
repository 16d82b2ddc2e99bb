#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"

#include <QCoroTask>

#include <deque>
#include <exception>
#include <memory>
#include <optional>

namespace kit {

namespace detail {

// What waiting on a stream needs, whatever its values: the taker's one waiter and the failure.
struct StreamWaiting {
    std::optional<Completion<>> waiter;
    std::exception_ptr failure;

    // Resumes the taker when it waits.
    void wake()
    {
        if (waiter) {
            std::exchange(waiter, std::nullopt)->complete();
        }
    }
};

} // namespace detail

// The failing end of a notification stream of any value type, which does not keep the stream:
// once the stream and its producers are gone it has nothing left to fail. Main thread only.
class StreamFailure {
public:
    explicit StreamFailure(std::weak_ptr<detail::StreamWaiting> state) : m_state(std::move(state)) {}

    bool expired() const { return m_state.expired(); }

    // Ends the stream with `error`: the values put before it are still taken first.
    void fail(std::exception_ptr error) const
    {
        if (const std::shared_ptr<detail::StreamWaiting> state = m_state.lock()) {
            state->failure = std::move(error);
            state->wake();
        }
    }

private:
    std::weak_ptr<detail::StreamWaiting> m_state;
};

// A stream made for one call: notification handlers put values in through its producers, with
// unbounded buffering; the call takes them in order. It ends once every producer is gone (the
// handler holding it was replaced or the link dropped its handlers), or with an error once failed
// through its failing end. Main thread only.
template<typename T>
class NotificationStream {
    struct State : detail::StreamWaiting {
        std::deque<T> items;
        int producers = 0;
    };

public:
    class Producer {
    public:
        explicit Producer(std::shared_ptr<State> state) : m_state(std::move(state)) { ++m_state->producers; }
        Producer(const Producer& other) : m_state(other.m_state) { ++m_state->producers; }
        Producer& operator=(const Producer&) = delete;
        ~Producer()
        {
            if (--m_state->producers == 0) {
                m_state->wake();
            }
        }

        void put(T item) const
        {
            m_state->items.push_back(std::move(item));
            m_state->wake();
        }

    private:
        std::shared_ptr<State> m_state;
    };

    NotificationStream() : m_state(std::make_shared<State>()) {}

    Producer producer() const { return Producer(m_state); }
    StreamFailure failingEnd() const { return StreamFailure(m_state); }

    // The next value, or nothing once the stream has ended and is empty; the failure's error
    // once it failed and is empty.
    QCoro::Task<std::optional<T>> next(CancellationToken token = {}) const
    {
        const std::shared_ptr<State> state = m_state;
        while (state->items.empty()) {
            if (state->failure) {
                std::rethrow_exception(state->failure);
            }
            if (state->producers == 0) {
                co_return std::nullopt;
            }
            const OneShot<> arrived;
            state->waiter = arrived.completion();
            co_await arrived.wait(token);
        }
        T item = std::move(state->items.front());
        state->items.pop_front();
        co_return item;
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace kit
