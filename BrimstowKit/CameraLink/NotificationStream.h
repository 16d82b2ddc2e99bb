#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"

#include <QCoroTask>

#include <deque>
#include <exception>
#include <memory>
#include <optional>

namespace kit {

// A stream made for one call: notification handlers put values in through its producers, with
// unbounded buffering; the call takes them in order. It ends once every producer is gone (the
// handler holding it was replaced or the link dropped its handlers), or with an error once failed.
// Main thread only.
template<typename T>
class NotificationStream {
    struct State {
        std::deque<T> items;
        std::optional<Completion<>> waiter;
        int producers = 0;
        std::exception_ptr failure;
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
                wake();
            }
        }

        void put(T item) const
        {
            m_state->items.push_back(std::move(item));
            wake();
        }

    private:
        void wake() const
        {
            if (m_state->waiter) {
                std::exchange(m_state->waiter, std::nullopt)->complete();
            }
        }

        std::shared_ptr<State> m_state;
    };

    NotificationStream() : m_state(std::make_shared<State>()) {}

    Producer producer() const { return Producer(m_state); }

    // Ends the stream with `error`: the values put before it are still taken first.
    void fail(std::exception_ptr error) const
    {
        m_state->failure = std::move(error);
        if (m_state->waiter) {
            std::exchange(m_state->waiter, std::nullopt)->complete();
        }
    }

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
