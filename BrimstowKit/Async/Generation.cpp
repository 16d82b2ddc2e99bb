#include "BrimstowKit/Async/Generation.h"

namespace kit {

Generation::Generation() : m_cancellation(std::make_unique<CancellationSource>())
{
}

std::uint64_t Generation::advance()
{
    // The new source is in place before the old one cancels, so a task woken by the cancellation
    // already sees the new generation.
    const std::unique_ptr<CancellationSource> passed =
        std::exchange(m_cancellation, std::make_unique<CancellationSource>());
    ++m_value;
    passed->cancel();
    return m_value;
}

} // namespace kit
