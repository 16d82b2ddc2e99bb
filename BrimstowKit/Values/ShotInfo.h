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

    struct Position {
        double latitude = 0;
        double longitude = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };

    // A coordinate that is not a finite number, or lies beyond ±90° of latitude or ±180° of
    // longitude, names no place on the globe: it counts as missing, as a malformed file's reading does.
    static std::optional<double> onGlobe(std::optional<double> degrees, double bound)
    {
        return degrees && std::isfinite(*degrees) && std::abs(*degrees) <= bound ? degrees : std::nullopt;
    }
    static std::optional<Position> positionOf(std::optional<double> latitude, std::optional<double> longitude)
    {
        latitude = onGlobe(latitude, 90);
        longitude = onGlobe(longitude, 180);
        if (!latitude || !longitude)
            return std::nullopt;
        return Position {*latitude, *longitude};
    }
    std::optional<double> validLatitude() const { return onGlobe(latitude, 90); }
    std::optional<Position> position() const { return positionOf(latitude, longitude); }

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
