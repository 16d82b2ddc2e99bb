#pragma once

#include "CameraMachine/Engine/Condition.h"
#include "CameraMachine/Engine/MachineState.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace machine {

// Which of one node's rules fires first, by bit masks instead of testing rule after rule: the
// rules in blocks of 64 in declaration order, and per block, per domain the rules read and per
// node of that domain, the rules whose conditions on that domain hold at that node. A rule is a
// candidate while every mask keeps its bit; the first candidate of the first block with one is
// the first rule whose conditions all hold.
class RuleChoice {
public:
    struct Candidate {
        std::vector<Condition> conditions;
        bool idle = false; // a rule that would change nothing never fires
    };

    RuleChoice() = default;
    explicit RuleChoice(const std::vector<Candidate>& candidates);

    // The index of the first rule that is not idle and whose conditions all hold, or -1.
    int first(const MachineState& state) const
    {
        const std::uint64_t* block = masks.data();
        for (size_t b = 0; b < live.size(); ++b, block += reads.size() * 16) {
            std::uint64_t found = live[b];
            for (size_t r = 0; r < reads.size() && found != 0; ++r)
                found &= block[r * 16 + static_cast<size_t>(state.node(reads[r]))];
            if (found != 0)
                return static_cast<int>(64 * b) + std::countr_zero(found);
        }
        return -1;
    }

private:
    std::vector<int> reads;           // the domains the conditions read, those ruling out most first
    std::vector<std::uint64_t> live;  // per block, the rules that are not idle
    std::vector<std::uint64_t> masks; // per block, read and node: the rules that hold there
};

} // namespace machine
