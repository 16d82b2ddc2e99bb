/*
 * Builds the tables that let a lookup test up to 64 entries with one AND per domain read. The
 * constructor gathers the domains read, fills one mask per block, read and node, then reorders
 * reads and masks together. With no entries there are no blocks, and nothing is ever found.
 */
#include "CameraMachine/Engine/ConditionMasks.h"

#include <algorithm>
#include <numeric>

namespace machine {

ConditionMasks::ConditionMasks(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        for (const Condition& condition : entry.conditions)
            if (std::find(reads.begin(), reads.end(), condition.domain) == reads.end())
                reads.push_back(condition.domain);
    // Rounds up: 70 entries need (70 + 63) / 64 = 2 blocks, and entry 69 is bit 5 of block 1.
    const size_t blocks = (entries.size() + 63) / 64;
    live.assign(blocks, 0);
    masks.assign(blocks * reads.size() * 16, 0);
    for (size_t k = 0; k < entries.size(); ++k) {
        const std::uint64_t bit = std::uint64_t {1} << (k % 64);
        if (entries[k].live)
            live[k / 64] |= bit;
        for (size_t r = 0; r < reads.size(); ++r) {
            for (int node = 0; node < 16; ++node) {
                MachineState state;
                state.setNode(reads[r], node);
                // Only the domain being read is set in this state, so conditions on other domains
                // are passed over here and tested by their own masks. An entry that does not read
                // this domain keeps its bit at all 16 nodes, or the AND would drop it.
                const bool holds = std::all_of(
                    entries[k].conditions.begin(), entries[k].conditions.end(),
                    [&](const Condition& condition) { return condition.domain != reads[r] || condition.holds(state); });
                if (holds)
                    masks[(k / 64 * reads.size() + r) * 16 + static_cast<size_t>(node)] |= bit;
            }
        }
    }

    // The reads whose masks keep the fewest entries go first, so that a test usually ends early.
    std::vector<size_t> order(reads.size());
    std::iota(order.begin(), order.end(), 0);
    const auto kept = [&](size_t r) {
        int count = 0;
        for (size_t b = 0; b < blocks; ++b)
            for (int node = 0; node < 16; ++node)
                count += std::popcount(masks[(b * reads.size() + r) * 16 + static_cast<size_t>(node)]);
        return count;
    };
    std::vector<int> keptBy(reads.size());
    for (size_t r = 0; r < reads.size(); ++r)
        keptBy[r] = kept(r);
    // The order affects speed, not the result, since the masks are ANDed; ties keep the order of
    // first reading.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keptBy[a] < keptBy[b]; });
    std::vector<int> sortedReads;
    std::vector<std::uint64_t> sortedMasks(masks.size());
    for (size_t to = 0; to < order.size(); ++to) {
        sortedReads.push_back(reads[order[to]]);
        // Moves each read's 16 masks to its new place in every block, because holding pairs
        // reads[r] with row r.
        for (size_t b = 0; b < blocks; ++b)
            std::copy_n(masks.begin() + static_cast<std::ptrdiff_t>((b * reads.size() + order[to]) * 16), 16,
                        sortedMasks.begin() + static_cast<std::ptrdiff_t>((b * reads.size() + to) * 16));
    }
    reads = std::move(sortedReads);
    masks = std::move(sortedMasks);
}

} // namespace machine
