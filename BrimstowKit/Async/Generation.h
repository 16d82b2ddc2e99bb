#pragma once

#include "BrimstowKit/Async/Cancellation.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace kit {

// The generation number of an owner's tasks (a runner's, a session's): a task that can outlive
// its purpose is started with current() and token(), and does nothing with its result once
// isCurrent() says its generation has passed. advance() starts the next generation and cancels
// the token handed out with the previous one. Main thread only.
class Generation {
public:
    Generation();

    std::uint64_t current() const { return m_value; }
    bool isCurrent(std::uint64_t generation) const { return generation == m_value; }
    // Cancelled when this generation passes.
    CancellationToken token() const { return m_cancellation->token(); }

    // Returns the new generation.
    std::uint64_t advance();

private:
    std::uint64_t m_value = 0;
    std::unique_ptr<CancellationSource> m_cancellation;
};

} // namespace kit
