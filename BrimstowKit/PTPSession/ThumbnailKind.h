#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// The preview images a camera serves for a file; the raw value travels in the request.
enum class ThumbnailKind : uint32_t { thumbnail = 1, screennail = 2 };

inline std::optional<ThumbnailKind> thumbnailKindFromRaw(uint32_t raw)
{
    if (raw == 1 || raw == 2)
        return ThumbnailKind(raw);
    return std::nullopt;
}

} // namespace kit
