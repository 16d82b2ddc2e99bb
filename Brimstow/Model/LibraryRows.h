#pragma once

#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QHash>
#include <QList>
#include <QString>

namespace app {

// The rows a reload reads of the index and of this computer's pending uploads.
struct LibraryRows {
    QList<kit::CameraItem> shots;
    QHash<QString, kit::ShotInfo> infos;  // by shot key
    QHash<QString, kit::PhotoMark> marks; // by shot key
    QList<kit::AppDatabase::Upload> uploads;

    friend bool operator==(const LibraryRows&, const LibraryRows&) = default;
};

} // namespace app
