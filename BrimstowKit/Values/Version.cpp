/*
 * Translates versions to and from their stored texts, and file extensions to versions. Text
 * parsing and JSON reading rest on rawValue, so its spellings are defined once; the extension
 * table stands apart and has no reverse.
 */
#include "BrimstowKit/Values/Version.h"

#include <nlohmann/json.hpp>

namespace kit {

QString rawValue(Version version)
{
    switch (version) {
    case Version::raw:
        return QStringLiteral("raw");
    case Version::still:
        return QStringLiteral("still");
    case Version::video:
        return QStringLiteral("video");
    }
    return {};
}

std::optional<Version> versionFromRaw(QStringView text)
{
    for (Version version : allVersions) {
        if (text == rawValue(version))
            return version;
    }
    return std::nullopt;
}

// Compares bytes directly, so a caller holding UTF-8 needs no QString conversion. The static array
// is built once, on the first call.
std::optional<Version> versionFromRaw(QByteArrayView utf8)
{
    // The raw texts are ASCII, which has one UTF-8 spelling.
    static const std::array<QByteArray, allVersions.size()> raw {
        rawValue(Version::raw).toLatin1(), rawValue(Version::still).toLatin1(), rawValue(Version::video).toLatin1()};
    // The index pairs two arrays, so raw must list its texts in the order of allVersions;
    // otherwise "still" could come back as another version.
    for (size_t n = 0; n < allVersions.size(); ++n) {
        if (utf8 == raw[n])
            return allVersions[n];
    }
    return std::nullopt;
}

// The comparison is case-sensitive: "ARW" gives raw, while "arw" gives none, as does an empty
// extension.
std::optional<Version> versionFromFileExtension(QStringView upperExtension)
{
    if (upperExtension == u"ARW")
        return Version::raw;
    if (upperExtension == u"HIF" || upperExtension == u"HEIF" || upperExtension == u"JPG" || upperExtension == u"JPEG")
        return Version::still;
    if (upperExtension == u"MP4")
        return Version::video;
    return std::nullopt;
}

void to_json(nlohmann::json& json, Version version)
{
    json = rawValue(version).toStdString();
}

void from_json(const nlohmann::json& json, Version& version)
{
    const auto text = json.get<std::string>();
    const auto parsed = versionFromRaw(QString::fromStdString(text));
    // An unknown text throws before the assignment, so version keeps its earlier value.
    if (!parsed)
        throw nlohmann::json::type_error::create(302, "unknown version \"" + text + "\"", &json);
    version = *parsed;
}

} // namespace kit
