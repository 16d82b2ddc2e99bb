#pragma once

#include "Brimstow/Model/AppServices.h"
#include "Brimstow/Model/Facets.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/ListingBasis.h"
#include "Brimstow/Model/MarkColumn.h"
#include "Brimstow/Model/MonthCounts.h"
#include "Brimstow/Model/Selections.h"
#include "Brimstow/Model/ShotFields.h"
#include "Brimstow/Model/ShotStats.h"
#include "Brimstow/Model/ShotsByID.h"
#include "Brimstow/Values/ActiveDownload.h"
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/ChosenPaths.h"
#include "Brimstow/Values/DownloadStop.h"
#include "Brimstow/Values/Flight.h"
#include "Brimstow/Values/GuidePage.h"
#include "Brimstow/Values/ManageTab.h"
#include "Brimstow/Values/NetworkSetup.h"
#include "Brimstow/Values/Page.h"
#include "Brimstow/Values/PairingStep.h"
#include "Brimstow/Values/Scope.h"

#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/Library/FileJob.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"
#include "BrimstowKit/Values/QueueSource.h"
#include "BrimstowKit/Values/ShotInfo.h"
#include "BrimstowKit/Values/SyncFormat.h"
#include "BrimstowKit/Values/Version.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kit {
class PTPSession;
}

namespace app {

using Versions = std::set<kit::Version>;

// A task the model started and may cancel or wait for: a group holding it; none while none runs.
using RunningTask = std::shared_ptr<kit::TaskGroup>;

// One progress sample of the download speed: when, and the bytes done by then.
struct ProgressSample {
    QDateTime time;
    uint64_t bytes = 0;

    friend bool operator==(const ProgressSample&, const ProgressSample&) = default;
};

// Every stored value of the model, in one place. AppModel owns one and changes it only through
// its setters, which notify when a value changes.
struct ModelState {
    kit::CameraList cameraList;
    PairedCameras cameras; // what the listings read of cameraList
    std::optional<kit::CameraInfo> info;
    std::optional<QUuid> pendingCameraRemoval;
    std::shared_ptr<kit::PTPSession> session;
    std::optional<QUuid> sessionCamera; // the paired camera whose session is open
    std::optional<PairingStep> pairing;
    // The vault in use is still being found, taken and read for the first time (Archive::opening).
    bool vaultOpening = false;
    std::optional<QUuid> setupCamera;
    std::optional<NetworkSetup> networkSetup;
    uint64_t cardBytes = 0;
    int cardFiles = 0;
    // The camera whose shots on the card those count, in items.
    QString cardCamera;

    Page page = Page::vault;
    bool showManage = false;
    ManageTab manageTab = ManageTab::devices;
    GuidePage guidePage = GuidePage::permissions;
    bool showDisplay = false;
    std::set<Scope> gridsAtTop {Scope::gallery, Scope::vault};
    bool mapImagery = false;
    double tileSize = 150;
    std::optional<uint64_t> hoveredID;
    QList<uint64_t> onScreen; // the visible tiles, in display order

    std::optional<uint64_t> previewID;
    std::optional<kit::Version> previewVersion;
    std::optional<Flight> flight;
    FlightGeometry flightGeometry;
    int flightSerial = 0;
    bool closing = false;
    // A preview covers the grid from the moment it is asked for (an id the library lacks too)
    // until it starts closing: the grid's and the toolbar's commands wait meanwhile.
    bool previewCovers() const { return previewID && !closing; }

    QList<kit::CameraItem> items;
    QList<int64_t> localTimes; // of items, position by position
    // What the filter reads of items, made with them; a table made for other items, photo
    // information or camera names is made again when the filter next needs it.
    std::shared_ptr<const ShotFields> shotFields;
    ShotsByID byID; // of items
    std::map<Scope, Listing> listings;
    // What listings and facets were made from, under a filter other than the default one.
    std::optional<ListingBasis> listingBasis;
    // The vault listing of the default filter in everyShotOrder, made with items (off the main
    // thread by a reload), so that returning to the default filter does not section every shot
    // again. It fits only while it shows this very list of items.
    std::optional<Listing> everyShot;
    GallerySort everyShotOrder = GallerySort::newestFirst;
    // The gallery listing of the default filter in everyShotOrder, the favourites of items as
    // everyFavoriteMarks marks them; it fits only while the state holds those very copies.
    std::optional<Listing> everyFavorite;
    QHash<uint64_t, kit::PhotoMark> everyFavoriteMarks;
    GalleryFilter filter;
    GallerySort sortOrder = GallerySort::newestFirst;
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    QHash<uint64_t, kit::PhotoMark> marks;
    // The marks of items by position, for the passes over every shot (MarkColumn::isFor).
    std::shared_ptr<const MarkColumn> markColumn;
    ShotStats shotStats;
    MonthCounts monthCounts;
    std::optional<Facets> facets;
    QStringList libraryModels;
    bool indexing = false;
    bool indexAgain = false;
    bool readingTimes = false;
    ItemIDs rereading;
    ItemIDs damaged;
    ItemIDs newItems;

    ItemIDs selection;
    std::optional<uint64_t> anchor;
    bool selectMode = false;
    std::optional<ItemIDs> pendingRemoval;
    std::optional<ItemIDs> pendingItemDeletion;
    std::optional<QList<kit::FileJob>> pendingPermanentDeletion;

    ItemIDs thumbnails;
    QHash<uint64_t, bool> videoThumbnails; // whether the shot's "T01.JPG" thumbnail file exists
    QHash<uint64_t, int> thumbnailRevision;
    ItemIDs failedThumbnails;
    bool thumbnailsComplete = false;
    bool makingThumbnails = false;
    int thumbnailsAtStart = 0;
    QList<uint64_t> wanted;
    int makeCursor = 0; // the maker's position in wanted
    RunningTask making;
    ItemIDs notNow;
    bool waitingForCheck = false;
    bool checkedMeanwhile = false;

    QHash<uint64_t, Versions> queue;
    QList<uint64_t> queueOrder;
    QHash<uint64_t, kit::QueueSource> queueSource;
    std::optional<ActiveDownload> current;
    uint64_t currentBase = 0;
    uint64_t batchDone = 0;
    QHash<uint64_t, uint64_t> partial;
    double bytesPerSecond = 0;
    QList<ProgressSample> samples;
    std::optional<DownloadStop> downloadStop;
    std::optional<DownloadStop> downloadStopAlert;
    bool downloadsHeld = false;
    QHash<QUuid, ItemIDs> backupBatch; // per camera
    std::optional<BackupReport> backupReport;

    QHash<uint64_t, Versions> synced;
    bool paused = false;
    QHash<uint64_t, QString> failures;
    static constexpr kit::SyncFormat format = kit::SyncFormat::both;
    inline static const QString stillLabel = QStringLiteral("JPEG/HEIF");
    bool restoredQueue = false;
    ItemIDs waitingForTime;
    // Shots whose files are all written and whose last index row is being written: still queued,
    // not offered for download again.
    ItemIDs recording;
    QHash<uint64_t, std::shared_ptr<const ChosenPaths>> chosenPaths;

    QHash<uint64_t, Versions> fetched;
    QHash<uint64_t, std::map<kit::Version, QString>> waiting;
    // The recorded and waiting paths of a folder vault that reach their file through a link, as
    // found when the library was read: they name no file of the vault.
    QSet<QString> linkedPaths;
    QSet<QString> uploadFailedKeys;
    std::optional<bool> fedWritable;
    bool libraryReadFailed = false;
    QHash<QString, QStringList> ignored; // per vault location
    RunningTask cleanup;
    QDateTime launched;

    // The shot whose piece of camera work failed last in this session while no other piece has
    // succeeded since; the chooser's snapshot passes over it.
    std::optional<uint64_t> failedWork;

    bool connectWhenOn = true;
    bool connectOnDemand = true;
    bool backupWhileCharging = false;
    bool autoImport = false;
    bool allowHotspot = false;
};

} // namespace app
