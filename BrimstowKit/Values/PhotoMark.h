#pragma once

#include <QHashFunctions>

namespace kit {

// A shot's heart and 0 to 5 stars.
struct PhotoMark {
    static constexpr int maxRating = 5;

    bool favorite = false;
    int rating = 0;

    // A shot whose mark is empty needs no stored mark.
    bool isEmpty() const { return !favorite && rating == 0; }

    friend bool operator==(const PhotoMark&, const PhotoMark&) = default;
};

inline size_t qHash(const PhotoMark& mark, size_t seed = 0) noexcept
{
    return qHashMulti(seed, mark.favorite, mark.rating);
}

} // namespace kit
