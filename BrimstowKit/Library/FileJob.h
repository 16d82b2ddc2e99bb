#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QString>

#include <optional>

namespace kit {

// One downloaded file to dispose of.
struct FileJob {
    enum class Place { vault, cache }; // in the vault, or in this computer's cache of a vault on a share

    quint64 id = 0; // the shot's id (FNV-1a 64 of its key)
    QString key;    // the shot's key
    QString name;   // the shot's name for people
    Version version = Version::raw;
    QString path;                // relative to its store
    std::optional<qint64> stamp; // the backup's sync time (µs) when the job was made
    Place place = Place::vault;
    bool queued = false; // a cache file still waiting for upload

    bool operator==(const FileJob&) const = default;
};

} // namespace kit
