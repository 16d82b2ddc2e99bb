#pragma once

#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>

namespace kit {

// The error with which a cancelled wait ends.
class CancellationError : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

namespace detail {
struct CancellationState;
}

// The caller's side of cancellation, passed explicitly to the operations that honour it (sleeps,
// one-shot waits, locks, time-limit races, task groups). A default token is never cancelled.
// isCancelled may be read from any thread (blocking work polls it); callbacks are main-thread only.
class CancellationToken {
public:
    // Keeps a callback registered while it lives; destroying it unregisters the callback.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();

        void reset();

    private:
        friend class CancellationToken;
        Registration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);

        std::weak_ptr<detail::CancellationState> m_state;
        std::uint64_t m_id = 0;
    };

    CancellationToken() = default;

    bool isCancelled() const noexcept;
    // Throws CancellationError when cancelled.
    void throwIfCancelled() const;

    // Runs `callback` on the main thread inside the cancel() call that cancels this token, in
    // registration order, unless the registration was dropped before. On a token that is already
    // cancelled the callback runs at once, inside onCancel.
    [[nodiscard]] Registration onCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    std::shared_ptr<detail::CancellationState> m_state;
};

// The owner's side: cancels every token it handed out. A source made from a parent token is
// cancelled with it as well (a task group inside a cancellable caller). Main thread only.
class CancellationSource {
public:
    CancellationSource();
    explicit CancellationSource(const CancellationToken& parent);
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken token() const;
    bool isCancelled() const noexcept;
    // Marks the tokens cancelled and runs their callbacks; later calls do nothing.
    void cancel();

private:
    std::shared_ptr<detail::CancellationState> m_state;
    CancellationToken::Registration m_parent;
};

} // namespace kit
