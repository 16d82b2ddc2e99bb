#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"

#include <QCoroTask>

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace app {

// Admits at most `width` decodes at once. A request that finds every slot taken waits, and a
// slot given back goes to the request that began waiting last: while the user scrolls, the tiles
// that came into view last are decoded first, and those that left are cancelled by their own
// tasks and drop out without ever being decoded. enter is awaited on the main thread; leave and
// the observers may be called from any thread.
class DecodeGate {
public:
    static constexpr int defaultWidth = 6;

    explicit DecodeGate(int width = defaultWidth);
    DecodeGate(const DecodeGate&) = delete;
    DecodeGate& operator=(const DecodeGate&) = delete;

    // True once a slot is granted; false, holding no slot, when the token is or becomes cancelled
    // before that.
    QCoro::Task<bool> enter(kit::CancellationToken token);
    // Gives a granted slot back; exactly once after every enter that answered true.
    void leave();

    int width() const { return m_width; }
    // The slots granted and not yet given back, and the requests waiting for one.
    int active() const;
    int waiting() const;

private:
    void cancel(uint64_t request);

    const int m_width;
    mutable std::mutex m_lock;
    int m_active = 0;
    uint64_t m_lastRequest = 0;
    std::vector<std::pair<uint64_t, kit::Completion<bool>>> m_waiters; // oldest first
};

} // namespace app
