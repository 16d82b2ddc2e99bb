#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace kit {

// One file of a shot on a camera card, as the camera lists it.
struct ContentFile {
    QString path;        // the card path as reported, not yet cleaned (see safePathComponents)
    uint64_t size = 0;   // bytes
    uint32_t format = 0; // the camera's format code
    uint64_t uniqueID = 0;
    uint32_t slot = 0;
    uint32_t contentID = 0;
    uint64_t created = 0; // milliseconds since 1970, UTC
    uint64_t local = 0;   // the camera's wall clock in milliseconds since 1970, read as UTC

    // Which camera file a download's bytes came from: the path as reported, the size and the
    // creation time, separated by single blanks. A partial download resumes only with the same.
    QString downloadSource() const;

    friend bool operator==(const ContentFile&, const ContentFile&) = default;
};

size_t qHash(const ContentFile& file, size_t seed = 0) noexcept;

// Keyed form: "path", "size", "format", "uniqueID", "slot", "contentID", "created", "local";
// all eight are written and all eight are required when reading, each number an unsigned
// integer within its field's range.
void to_json(nlohmann::json& json, const ContentFile& file);
void from_json(const nlohmann::json& json, ContentFile& file);

// The relative path a camera file gets under a vault folder: the part after the last ":/",
// split on "/" with empty parts dropped. Throws ProtocolError "Camera returned an invalid file
// path: <path>." when nothing remains, a part is "." or "..", a part holds a backslash, or the
// path holds a NUL anywhere (the camera's own path field ends at its first zero byte; a path
// read from an index another computer wrote may hold one).
QString safePathComponents(const QString& path);

// The path's extension upper-cased, empty when it has none.
QString upperExtension(QStringView path);

bool hasMP4Extension(QStringView path);

} // namespace kit
