#pragma once

#include "CameraMachine/Engine/Condition.h"
#include "CameraMachine/Engine/MachineState.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace machine {

// Which entries of a list of condition sets hold in a state, found by bit masks instead of
// testing the entries one by one: the entries in blocks of 64 in list order, and per block, per
// domain the conditions read and per node of that domain, the entries whose conditions on that
// domain hold at that node. An entry holds while every mask keeps its bit.
class ConditionMasks {
public:
    struct Entry {
        std::vector<Condition> conditions;
        bool live = true; // an entry that is not live never holds
    };

    ConditionMasks() = default;
    explicit ConditionMasks(const std::vector<Entry>& entries);

    std::size_t blocks() const { return live.size(); }

    // The live entries of one block among `among` whose conditions all hold, as bits.
    std::uint64_t holding(const MachineState& state, std::size_t block, std::uint64_t among = ~std::uint64_t {0}) const
    {
        std::uint64_t found = live[block] & among;
        const std::uint64_t* masksOfBlock = masks.data() + block * reads.size() * 16;
        for (std::size_t r = 0; r < reads.size() && found != 0; ++r)
            found &= masksOfBlock[r * 16 + static_cast<std::size_t>(state.node(reads[r]))];
        return found;
    }

    // The index of the first live entry whose conditions all hold, or -1.
    int first(const MachineState& state) const
    {
        for (std::size_t block = 0; block < blocks(); ++block)
            if (const std::uint64_t found = holding(state, block))
                return static_cast<int>(64 * block) + std::countr_zero(found);
        return -1;
    }

private:
    std::vector<int> reads;           // the domains the conditions read, those ruling out most first
    std::vector<std::uint64_t> live;  // per block, the live entries
    std::vector<std::uint64_t> masks; // per block, read and node: the entries that hold there
};

} // namespace machine
