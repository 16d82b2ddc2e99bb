#pragma once

#include <QString>

#include <cstdint>
#include <optional>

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

} // namespace kit
