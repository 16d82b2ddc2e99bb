#pragma once

#include "Brimstow/Model/AppModel.h"

namespace app {

// The stored preferences as construction reads them.
struct StoredPreferences {
    GallerySort sortOrder = GallerySort::newestFirst;
    double tileSize = AppModel::defaultTileSize;
    bool connectWhenOn = true;
    bool connectOnDemand = true;
    bool backupWhileCharging = false;
    bool autoImport = false;
    bool allowHotspot = false;
    bool localNetworkAsked = false; // an earlier run asked for the local network
    QHash<QString, QStringList> ignored;
};

// What construction reads before the model is made, off the main thread.
struct AppModel::Start {
    kit::CameraList cameras;
    StoredPreferences preferences;
    std::shared_ptr<kit::AppDatabase> appDatabase;
    std::optional<kit::AppDatabase::Place> place;
};

// Blocking: the camera list, the preferences file, the app database and its vault row. A failure
// of any of them gives its empty value.
AppModel::Start readStart(const AppServices& services);
StoredPreferences readPreferences(const QString& settingsFile);
// A stored tile size: a finite positive number, kept within the tile limits; else the default.
double storedTileSize(const QVariant& value);
// Stored ignored problems: a dictionary whose every value is a list of texts; anything else gives
// none at all.
QHash<QString, QStringList> storedIgnored(const QVariant& value);

} // namespace app
