#pragma once

#include "Brimstow/Values/PathChoice.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <QString>

#include <QCoroTask>

#include <map>
#include <optional>

namespace app {

class AppModel;
class Archive;

// Chooses the vault path of each version of a shot before it is downloaded: it gathers the shot's
// natural and known paths, the index's records and a vault on a share's pending uploads, lets
// StemChoice walk the candidate names off the main thread, and turns its answer into what the
// engine does, with the log line and the shot's failure text. Main thread only.
class Placement {
public:
    explicit Placement(AppModel& model) : m_model(model) {}

    // Never throws. `named` are the index rows of files already at their final names whose rows
    // are still being written: their paths count as recorded for their own shots.
    QCoro::Task<PathChoice> choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault, QString root,
                                        QList<kit::AppDatabase::Upload> named);
    // The card path made safe and put under the camera's folder; none for a path refused.
    static std::optional<QString> cameraFolderPath(const kit::ContentFile& file, const kit::CameraRecord& camera);
    static std::map<kit::Version, QString> naturalPaths(const kit::CameraItem& shot, const kit::CameraRecord& camera);

private:
    AppModel& m_model;
};

} // namespace app
