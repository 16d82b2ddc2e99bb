#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace machine {

// The whole state of a machine: a 4-bit node index per domain, domains 0-15 in `low` and
// 16-31 in `high` (domain d in bits 4(d mod 16) to 4(d mod 16)+3). Fields of domains beyond
// a machine's own domains stay 0.
struct MachineState {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    // The node index of a domain; a domain of 32 or more reads 0.
    int node(int domain) const
    {
        if (domain < 0)
            negativeIndex();
        if (domain >= 32)
            return 0;
        const std::uint64_t word = domain < 16 ? low : high;
        return static_cast<int>((word >> (4 * (domain & 15))) & 0xF);
    }

    // Replaces one domain's field; a domain of 32 or more leaves the state unchanged. The node
    // is not masked: callers pass 0-15, which the compiler guarantees.
    void setNode(int domain, int node)
    {
        if (domain < 0 || node < 0)
            negativeIndex();
        if (domain >= 32)
            return;
        std::uint64_t& word = domain < 16 ? low : high;
        const int shift = 4 * (domain & 15);
        word = (word & ~(std::uint64_t {0xF} << shift)) | (static_cast<std::uint64_t>(node) << shift);
    }

    // state[d] reads through node and writes through setNode.
    class NodeReference {
    public:
        NodeReference(MachineState& state, int domain) : state(state), domain(domain) {}
        operator int() const { return state.node(domain); }
        NodeReference& operator=(int node)
        {
            state.setNode(domain, node);
            return *this;
        }

    private:
        MachineState& state;
        int domain;
    };

    NodeReference operator[](int domain) { return {*this, domain}; }
    int operator[](int domain) const { return node(domain); }

    bool operator==(const MachineState&) const = default;

private:
    [[noreturn]] static void negativeIndex();
};

} // namespace machine

// Hashing feeds `low`, then `high`.
template<>
struct std::hash<machine::MachineState> {
    std::size_t operator()(const machine::MachineState& state) const noexcept
    {
        std::uint64_t h = state.low * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
        h = (h ^ state.high) * 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
};
