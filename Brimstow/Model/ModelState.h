#pragma once

#include "Brimstow/Model/AppServices.h"
#include "Brimstow/Model/Facets.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/MonthCounts.h"
#include "Brimstow/Model/Page.h"
#include "Brimstow/Model/Scope.h"
#include "Brimstow/Model/Selections.h"
#include "Brimstow/Model/ShotStats.h"

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/ShotInfo.h"
#include "BrimstowKit/Values/Version.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace app {

using Versions = std::set<kit::Version>;

// Every stored value of the model, in one place. AppModel owns one and changes it only through
// its setters, which notify when a value changes.
struct ModelState {
    PairedCameras cameras;
    uint64_t cardBytes = 0;
    int cardFiles = 0;

    Page page = Page::vault;
    double tileSize = 150;

    QList<kit::CameraItem> items;
    QList<int64_t> localTimes; // of items, position by position
    QHash<uint64_t, kit::CameraItem> byID;
    std::map<Scope, Listing> listings;
    GalleryFilter filter;
    GallerySort sortOrder = GallerySort::newestFirst;
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    QHash<uint64_t, kit::PhotoMark> marks;
    ShotStats shotStats;
    MonthCounts monthCounts;
    std::optional<Facets> facets;
    QStringList libraryModels;
    ItemIDs damaged;
    int makeCursor = 0;

    ItemIDs selection;
    bool selectMode = false;

    ItemIDs thumbnails;
    bool thumbnailsComplete = false;

    QHash<uint64_t, Versions> synced;
    bool paused = false;
    QHash<uint64_t, QString> failures;

    QHash<uint64_t, std::map<kit::Version, QString>> waiting;
    QSet<QString> uploadFailedKeys;
    std::optional<bool> fedWritable;
    bool libraryReadFailed = false;
    QDateTime launched;

    bool connectWhenOn = true;
    bool connectOnDemand = true;
    bool backupWhileCharging = false;
    bool autoImport = false;
    bool allowHotspot = false;
};

} // namespace app
