/*
 * Sources and their tokens share one state, which holds the flag and the callbacks, while a
 * registration refers to it weakly and by id. Cancelling sets the flag, then empties the callback
 * map. A child source is itself a callback registered with its parent's token.
 */
#include "BrimstowKit/Async/Cancellation.h"

#include "BrimstowKit/Async/MainThread.h"

namespace kit {

namespace detail {

struct CancellationState {
    std::atomic<bool> cancelled = false;
    // Ids start at 1, so the 0 of an empty registration matches no callback.
    std::uint64_t nextID = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;

    void cancel()
    {
        Q_ASSERT(isMainThread());
        // The flag is set before any callback runs, so a callback that calls cancel() again
        // returns here.
        if (cancelled.exchange(true)) {
            return;
        }
        // One at a time, so a callback may drop other registrations (or add new ones) safely.
        while (!callbacks.empty()) {
            // The node leaves the map before its call, so a callback that resets its own
            // registration does not destroy the function being run.
            auto node = callbacks.extract(callbacks.begin());
            node.mapped()();
        }
    }
};

} // namespace detail

CancellationToken::Registration::Registration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
    : m_state(std::move(state)), m_id(id)
{
}

CancellationToken::Registration::Registration(Registration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0))
{
}

CancellationToken::Registration& CancellationToken::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CancellationToken::Registration::~Registration()
{
    reset();
}

// Harmless when repeated, after the callback has run, or once the state is gone.
void CancellationToken::Registration::reset()
{
    if (const auto state = m_state.lock()) {
        state->callbacks.erase(m_id);
    }
    m_state.reset();
    m_id = 0;
}

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_state(std::move(state))
{
}

bool CancellationToken::isCancelled() const noexcept
{
    return m_state && m_state->cancelled.load();
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled()) {
        throw CancellationError();
    }
}

CancellationToken::Registration CancellationToken::onCancel(std::function<void()> callback) const
{
    if (!m_state) {
        return {};
    }
    Q_ASSERT(isMainThread());
    // This also covers a callback registered while cancel() is running: it is called here and
    // never enters the map.
    if (m_state->cancelled.load()) {
        callback();
        return {};
    }
    const std::uint64_t id = m_state->nextID++;
    m_state->callbacks.emplace(id, std::move(callback));
    return Registration(m_state, id);
}

CancellationSource::CancellationSource() : m_state(std::make_shared<detail::CancellationState>())
{
}

// A parent token already cancelled cancels this source during construction; a default one leaves
// it independent.
CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource()
{
    // The weak pointer keeps the parent's callback from prolonging the life of the child's state.
    m_parent = parent.onCancel([state = std::weak_ptr(m_state)] {
        if (const auto alive = state.lock()) {
            alive->cancel();
        }
    });
}

CancellationToken CancellationSource::token() const
{
    return CancellationToken(m_state);
}

bool CancellationSource::isCancelled() const noexcept
{
    return m_state->cancelled.load();
}

void CancellationSource::cancel()
{
    m_state->cancel();
}

} // namespace kit
