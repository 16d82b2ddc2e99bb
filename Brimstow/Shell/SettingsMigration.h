#pragma once

#include <QString>

#include <optional>

namespace app {

// Imports the preferences a sandboxed (Flatpak) run of the application left, once: at the first
// launch that finds no import marker in `preferences`, every key of `sandboxed` (when given and
// readable, and unless `preferences` holds a text under "vault") replaces the one in
// `preferences`, and the marker is written whether or not there was anything to import, so that
// later launches never copy the old values over the user's changes.
// Never fails; blocking (file reads and writes).
void migrateSettings(const QString& preferences, const std::optional<QString>& sandboxed);

// The key of the marker.
inline constexpr const char* settingsImportedKey = "settingsImported";

} // namespace app
