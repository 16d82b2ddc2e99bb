#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/MainThread.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <variant>

namespace kit {

template<typename T>
class OneShot;

namespace detail {

template<typename T>
class OneShotState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // Settles the one-shot with the first outcome offered; returns whether this call settled it.
    template<std::size_t Index, typename... Args>
    bool settle(Args&&... args)
    {
        std::coroutine_handle<> waiter;
        {
            const std::lock_guard guard(m_lock);
            if (m_outcome.index() != 0) {
                return false;
            }
            m_outcome.template emplace<Index>(std::forward<Args>(args)...);
            waiter = std::exchange(m_waiter, nullptr);
        }
        if (waiter) {
            resumeOnMain(waiter);
        }
        return true;
    }

    bool isPending() const
    {
        const std::lock_guard guard(m_lock);
        return m_outcome.index() == 0;
    }

    // Parks the waiter unless an outcome is there already; returns whether it is parked.
    bool park(std::coroutine_handle<> waiter)
    {
        const std::lock_guard guard(m_lock);
        if (m_outcome.index() != 0) {
            return false;
        }
        m_waiter = waiter;
        return true;
    }

    T take()
    {
        const std::lock_guard guard(m_lock);
        if (m_outcome.index() == 2) {
            std::rethrow_exception(std::get<2>(m_outcome));
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(std::get<1>(m_outcome));
        }
    }

    void addCompletion() { m_completions.fetch_add(1, std::memory_order_relaxed); }

    // The last completion gone without settling: nobody can resume the waiter any more.
    void dropCompletion()
    {
        if (m_completions.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            settle<2>(std::make_exception_ptr(CancellationError()));
        }
    }

    bool hasCompletions() const { return m_completions.load(std::memory_order_acquire) > 0; }

private:
    mutable std::mutex m_lock;
    std::variant<std::monostate, Stored, std::exception_ptr> m_outcome;
    std::coroutine_handle<> m_waiter;
    std::atomic<int> m_completions = 0;
};

} // namespace detail

// The completing end of a OneShot: copyable, callable from any thread. The first of complete,
// fail and cancel settles the one-shot and resumes its waiter; later calls do nothing and return
// false. When the last copy is destroyed while the one-shot is still pending, nobody can settle it
// any more, so it is cancelled: a waiter is never left suspended for good.
template<typename T = void>
class Completion {
public:
    Completion(const Completion& other) : m_state(other.m_state) { m_state->addCompletion(); }
    Completion& operator=(const Completion& other)
    {
        Completion copy(other);
        std::swap(m_state, copy.m_state);
        return *this;
    }
    Completion(Completion&& other) noexcept = default;
    Completion& operator=(Completion&& other) noexcept
    {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Completion()
    {
        if (m_state) {
            m_state->dropCompletion();
        }
    }

    template<typename... Value>
        requires(std::is_void_v<T> ? sizeof...(Value) == 0 : sizeof...(Value) == 1)
    bool complete(Value&&... value) const
    {
        return m_state->template settle<1>(std::forward<Value>(value)...);
    }

    bool fail(std::exception_ptr error) const { return m_state->template settle<2>(std::move(error)); }

    template<typename Error>
        requires std::is_base_of_v<std::exception, std::decay_t<Error>>
    bool fail(Error&& error) const
    {
        return fail(std::make_exception_ptr(std::forward<Error>(error)));
    }

    // Settles with CancellationError (an abandoned wait).
    bool cancel() const { return fail(CancellationError()); }

    bool isPending() const { return m_state->isPending(); }

private:
    friend class OneShot<T>;
    explicit Completion(std::shared_ptr<detail::OneShotState<T>> state) : m_state(std::move(state))
    {
        m_state->addCompletion();
    }

    std::shared_ptr<detail::OneShotState<T>> m_state;
};

// A wait that is resumed exactly once: with a value, with an error, or with CancellationError
// (cancelled through its Completion, through the waiter's token, or because every Completion was
// dropped unsettled). The waiter is always resumed on the main thread, on a later turn of the
// event loop, never inside the call that settled it. One waiter, one wait.
template<typename T = void>
class OneShot {
public:
    class Awaiter {
    public:
        Awaiter(std::shared_ptr<detail::OneShotState<T>> state, CancellationToken token)
            : m_state(std::move(state)), m_token(std::move(token))
        {
        }

        bool await_ready() const
        {
            if (m_token.isCancelled() || !m_state->hasCompletions()) {
                m_state->template settle<2>(std::make_exception_ptr(CancellationError()));
            }
            return !m_state->isPending();
        }

        bool await_suspend(std::coroutine_handle<> waiter)
        {
            Q_ASSERT(isMainThread());
            if (!m_state->park(waiter)) {
                return false;
            }
            m_registration = m_token.onCancel(
                [state = m_state] { state->template settle<2>(std::make_exception_ptr(CancellationError())); });
            return true;
        }

        T await_resume()
        {
            m_registration.reset();
            return m_state->take();
        }

    private:
        std::shared_ptr<detail::OneShotState<T>> m_state;
        CancellationToken m_token;
        CancellationToken::Registration m_registration;
    };

    OneShot() : m_state(std::make_shared<detail::OneShotState<T>>()) {}

    // A handle through which the one-shot is settled; keep one wherever the outcome will come from.
    Completion<T> completion() const { return Completion<T>(m_state); }

    bool isPending() const { return m_state->isPending(); }

    // Suspends until the one-shot is settled and gives its value or throws its error. A one-shot
    // without any live Completion, or a token already cancelled, ends with CancellationError at once.
    [[nodiscard]] Awaiter wait(CancellationToken token = {}) const { return Awaiter(m_state, std::move(token)); }

private:
    std::shared_ptr<detail::OneShotState<T>> m_state;
};

} // namespace kit
