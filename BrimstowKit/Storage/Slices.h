#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace kit {

// The list's consecutive slices of at most n elements each, in order, for work done in batches:
// every slice holds n elements except the last, which holds the rest; an empty list gives none.
// n is positive.
template<typename List>
std::vector<List> slices(const List& list, std::size_t n)
{
    std::vector<List> result;
    const auto size = static_cast<std::size_t>(std::size(list));
    for (std::size_t start = 0; start < size; start += n) {
        const auto first = std::next(std::begin(list), static_cast<std::ptrdiff_t>(start));
        const auto last = std::next(first, static_cast<std::ptrdiff_t>(std::min(n, size - start)));
        result.emplace_back(first, last);
    }
    return result;
}

} // namespace kit
