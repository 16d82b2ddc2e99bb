#pragma once

#include <QHashFunctions>

#include <cstdint>

namespace kit {

// One piece of camera work for one shot (its item id).
struct CameraWork {
    enum class Kind { thumbnail, original };
    Kind kind = Kind::thumbnail;
    uint64_t item = 0;

    static CameraWork thumbnail(uint64_t item) { return {Kind::thumbnail, item}; }
    static CameraWork original(uint64_t item) { return {Kind::original, item}; }

    friend bool operator==(const CameraWork&, const CameraWork&) = default;
};

inline size_t qHash(const CameraWork& work, size_t seed = 0) noexcept
{
    return qHashMulti(seed, work.kind == CameraWork::Kind::original, work.item);
}

} // namespace kit
