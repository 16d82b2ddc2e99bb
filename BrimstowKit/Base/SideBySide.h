#pragma once

#include <cstddef>
#include <functional>

namespace kit {

// Calls `work` once for each index below `count`, on up to `threads` threads of their own, the
// caller's among them; blocking. A helper thread that cannot be started leaves its share to the
// others. The first call that throws stops the rest (no further index is begun), and its
// exception is thrown once every thread has ended.
void sideBySide(std::size_t count, std::size_t threads, const std::function<void(std::size_t index)>& work);

// Threads for `count` calls side by side: one per processor, at least one, at most `count`.
std::size_t threadsFor(std::size_t count);

} // namespace kit
