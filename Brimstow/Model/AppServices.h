#pragma once

#include "BrimstowKit/Storage/AppDatabase.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace app {

class Archive;
class CameraRuntime;
class CloudSync;
class Notifier;
class Permissions;

// The paired cameras as far as the model's listings need them: the active camera's key and each
// camera's name by camera key.
struct PairedCameras {
    std::optional<QString> activeKey;
    QHash<QString, QString> names;

    friend bool operator==(const PairedCameras&, const PairedCameras&) = default;
};

// What the model is built with: the application passes the real services, tests their fakes.
// The blocking ones (loadCameras, openAppDatabase) are called off the main thread.
struct AppServices {
    QString settingsFile; // the preferences file (modelSettingsFile())
    std::function<PairedCameras()> loadCameras;
    // None when the file cannot be opened.
    std::function<std::shared_ptr<kit::AppDatabase>()> openAppDatabase;
    // Throws when the session cannot be made.
    std::function<std::unique_ptr<Archive>(const kit::AppDatabase::Place&, std::shared_ptr<kit::AppDatabase>)>
        makeArchive;
    std::function<std::unique_ptr<Permissions>()> makePermissions;
    std::function<std::unique_ptr<CloudSync>()> makeCloudSync;
    std::function<std::unique_ptr<CameraRuntime>()> makeRuntime;
    std::function<std::unique_ptr<Notifier>()> makeNotifier;
    // Called off the main thread when a reload's read has ended, before it is checked against the
    // writes made meanwhile; tests hold a read there. May be empty.
    std::function<void()> libraryRead;
};

} // namespace app
