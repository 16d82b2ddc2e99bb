#pragma once

#include "CameraMachine/Engine/MachineState.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace machine {

// The checker's visited map: from a state to its index. One flat table of table, each holding a
// state beside its index, found by linear probing from the state's hash; a lookup reads one or
// two cache lines and an entry costs no allocation of its own. The table is a power of two at
// most three quarters full.
class VisitedStates {
public:
    // The index of a state, or -1 when it has none.
    std::int32_t find(const MachineState& state) const
    {
        if (table.empty())
            return -1;
        for (std::size_t k = slotOf(state);; k = (k + 1) & (table.size() - 1)) {
            const Slot& slot = table[k];
            if (slot.index == -1 || slot.state == state)
                return slot.index;
        }
    }

    // Starts loading the slot where a lookup of the state begins.
    void prefetch(const MachineState& state) const
    {
        if (!table.empty())
            __builtin_prefetch(&table[slotOf(state)]);
    }

    // Enters a state that has no index yet, with its index (0 or more).
    void add(const MachineState& state, std::int32_t index);

    std::size_t size() const { return count; }

private:
    struct Slot {
        MachineState state;
        std::int32_t index = -1; // -1 marks a free slot
    };

    std::size_t slotOf(const MachineState& state) const
    {
        // Fibonacci hashing: the high bits of the hash times the golden ratio pick the slot.
        const std::uint64_t hash = std::hash<MachineState> {}(state);
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift);
    }
    void place(const MachineState& state, std::int32_t index);

    std::vector<Slot> table;
    std::size_t count = 0;
    int shift = 64; // 64 - log2(table.size())
};

} // namespace machine
