#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

namespace kit {

// The version of a shot's file. The raw texts are what the databases store in their version
// columns.
enum class Version { raw, still, video };

inline constexpr std::array<Version, 3> allVersions {Version::raw, Version::still, Version::video};

QString rawValue(Version version);

// Exactly "raw", "still" or "video"; any other text (other letter case included) gives none.
std::optional<Version> versionFromRaw(QStringView text);
// The same for the text's UTF-8 bytes.
std::optional<Version> versionFromRaw(QByteArrayView utf8);

// An upper-cased file extension: "ARW" raw; "HIF", "HEIF", "JPG", "JPEG" still; "MP4" video.
std::optional<Version> versionFromFileExtension(QStringView upperExtension);

inline size_t qHash(Version version, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(version), seed);
}

// Encoded as its raw text; decoding any other text throws nlohmann::json's type error.
void to_json(nlohmann::json& json, Version version);
void from_json(const nlohmann::json& json, Version& version);

} // namespace kit
