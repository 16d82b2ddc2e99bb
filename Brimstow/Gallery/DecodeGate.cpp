#include "Brimstow/Gallery/DecodeGate.h"

#include <algorithm>
#include <optional>

namespace app {

DecodeGate::DecodeGate(int width) : m_width(width)
{
}

QCoro::Task<bool> DecodeGate::enter(kit::CancellationToken token)
{
    const kit::OneShot<bool> granted;
    uint64_t request = 0;
    {
        const std::lock_guard guard(m_lock);
        request = ++m_lastRequest;
    }
    // Runs at once when the token is cancelled already; then nothing is queued yet and the
    // admission below answers false.
    kit::CancellationToken::Registration withdrawal = token.onCancel([this, request] { cancel(request); });
    std::optional<bool> answer;
    {
        const std::lock_guard guard(m_lock);
        if (token.isCancelled()) {
            answer = false;
        } else if (m_active >= m_width) {
            m_waiters.emplace_back(request, granted.completion());
        } else {
            ++m_active;
            answer = true;
        }
    }
    if (answer)
        granted.completion().complete(*answer);
    // Resumed exactly once: by the admission above, by leave (true) or by cancel (false).
    const bool admitted = co_await granted.wait();
    withdrawal.reset();
    co_return admitted;
}

void DecodeGate::leave()
{
    std::optional<kit::Completion<bool>> next;
    {
        const std::lock_guard guard(m_lock);
        if (m_waiters.empty()) {
            --m_active;
        } else {
            // The slot passes straight on: active stays as it is.
            next.emplace(std::move(m_waiters.back().second));
            m_waiters.pop_back();
        }
    }
    if (next)
        next->complete(true);
}

void DecodeGate::cancel(uint64_t request)
{
    std::optional<kit::Completion<bool>> left;
    {
        const std::lock_guard guard(m_lock);
        const auto found = std::find_if(m_waiters.begin(), m_waiters.end(),
                                        [request](const auto& waiter) { return waiter.first == request; });
        if (found == m_waiters.end())
            return;
        left.emplace(std::move(found->second));
        m_waiters.erase(found);
    }
    left->complete(false);
}

int DecodeGate::active() const
{
    const std::lock_guard guard(m_lock);
    return m_active;
}

int DecodeGate::waiting() const
{
    const std::lock_guard guard(m_lock);
    return int(m_waiters.size());
}

} // namespace app
