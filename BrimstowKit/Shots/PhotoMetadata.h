#pragma once

#include "BrimstowKit/Shots/CreativeLook.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

class ExivImage;

// What a photo file says about itself, as the preview's information panel shows it.
struct PhotoMetadata {
    std::optional<QString> camera; // make and model joined with one space
    std::optional<QString> model;
    std::optional<QString> lens;
    // Absent when the file gives none or a reading that measures nothing (measured).
    std::optional<double> focalLength;
    std::optional<int64_t> focalLength35;
    std::optional<double> aperture;
    std::optional<double> exposureTime; // seconds
    std::optional<int64_t> iso;
    std::optional<double> exposureBias;
    std::optional<int64_t> pixelWidth;
    std::optional<int64_t> pixelHeight;
    std::optional<QString> timeOffset; // OffsetTimeOriginal as written
    std::optional<double> latitude;    // degrees, south negative
    std::optional<double> longitude;   // degrees, west negative
    std::optional<double> altitude;    // metres, below sea level negative
    std::optional<CreativeLook> creativeLook;

    bool operator==(const PhotoMetadata&) const = default;

    // The file's metadata with its creative look and, when the image properties lack it, the
    // time offset from the raw EXIF of the file's first mebibyte. Blocking.
    static std::optional<PhotoMetadata> read(const QString& filePath);
    // The metadata of an opened image, without creative look.
    static std::optional<PhotoMetadata> read(const ExivImage& image);

    // The exposure time's number in seconds as display text ("1/250", "0.5"), or nothing; the
    // views add the unit in the user's language.
    std::optional<QString> exposureText() const;
};

// The library's summary of a photo: the bare model, lens, exposure, focal lengths, place and
// the creative look's code.
ShotInfo shotInfo(const PhotoMetadata& metadata);

// The summary of a photo through an open descriptor of a regular file (the descriptor stays the
// caller's), or nothing when it is not a regular file or not an image.
std::optional<ShotInfo> readShotInfo(int descriptor);

// The summary of a vault file, reached below the vault folder `root` (Vault::root()) without
// following links; nothing for a path that leaves the vault, a link, a folder or a file that is
// not an image.
std::optional<ShotInfo> readShotInfo(const QString& path, const QString& root);

} // namespace kit
