#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace kit {

// The summary of a photo's metadata that the library keeps for every photo in the vault, one
// row of the index's exif table.
struct ShotInfo {
    // The version of the way a summary is read; summaries of a lower version are read again.
    static constexpr int version = 2;

    std::optional<QString> model;
    std::optional<QString> lens;
    std::optional<double> aperture; // f-number
    std::optional<double> exposure; // seconds
    std::optional<int64_t> iso;
    std::optional<double> focal; // millimetres
    std::optional<int64_t> focal35;
    std::optional<double> latitude;  // degrees, south negative
    std::optional<double> longitude; // degrees, west negative
    std::optional<QString> look;     // the creative look's code

    friend bool operator==(const ShotInfo&, const ShotInfo&) = default;
};

// A reading of an f-number, an exposure time or a focal length that is not a positive finite
// number measures nothing (a lens without electronic contacts gives an f-number and a focal length
// of 0): it is kept as none, so that no list, count or text shows it.
template<typename Number>
std::optional<Number> measured(std::optional<Number> value)
{
    if constexpr (std::is_floating_point_v<Number>) {
        if (value && !std::isfinite(*value))
            return std::nullopt;
    }
    return value && *value > 0 ? value : std::nullopt;
}

} // namespace kit
