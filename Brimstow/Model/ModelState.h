#pragma once

#include "Brimstow/Model/AppServices.h"
#include "Brimstow/Model/DownloadStop.h"
#include "Brimstow/Model/Facets.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/GuidePage.h"
#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/ManageTab.h"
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
    bool showManage = false;
    ManageTab manageTab = ManageTab::devices;
    GuidePage guidePage = GuidePage::permissions;
    bool showDisplay = false;
    std::set<Scope> gridsAtTop {Scope::gallery, Scope::vault};
    bool mapImagery = false;
    double tileSize = 150;
    std::optional<uint64_t> hoveredID;
    std::optional<uint64_t> previewID;
    std::optional<kit::Version> previewVersion;
    bool closing = false;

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
    bool readingTimes = false;
    ItemIDs damaged;
    ItemIDs newItems;
    int makeCursor = 0;

    ItemIDs selection;
    std::optional<uint64_t> anchor;
    bool selectMode = false;
    std::optional<ItemIDs> pendingRemoval;
    std::optional<ItemIDs> pendingItemDeletion;

    ItemIDs thumbnails;
    QHash<uint64_t, int> thumbnailRevision;
    ItemIDs failedThumbnails;
    bool thumbnailsComplete = false;
    bool makingThumbnails = false;

    QHash<uint64_t, Versions> queue;
    QList<uint64_t> queueOrder;
    uint64_t currentBase = 0;
    uint64_t batchDone = 0;
    QHash<uint64_t, uint64_t> partial;
    double bytesPerSecond = 0;
    std::optional<DownloadStop> downloadStop;
    std::optional<DownloadStop> downloadStopAlert;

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
