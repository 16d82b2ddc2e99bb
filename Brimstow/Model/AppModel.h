#pragma once

#include "Brimstow/Model/AppServices.h"
#include "Brimstow/Model/DerivedValue.h"
#include "Brimstow/Model/LibraryRows.h"
#include "Brimstow/Model/LibrarySnapshot.h"
#include "Brimstow/Model/ModelState.h"
#include "Brimstow/Model/PreviewZoom.h"
#include "Brimstow/Values/Activity.h"
#include "Brimstow/Values/CameraWorkPick.h"
#include "Brimstow/Values/CardImport.h"
#include "Brimstow/Values/Connection.h"
#include "Brimstow/Values/EmptyGridContent.h"
#include "Brimstow/Values/EmptyGrids.h"
#include "Brimstow/Values/Made.h"
#include "Brimstow/Values/MapShot.h"
#include "Brimstow/Values/NotificationAnswers.h"
#include "Brimstow/Values/PathChoice.h"
#include "Brimstow/Values/PlayerVideo.h"
#include "Brimstow/Values/PreviewSourceKind.h"
#include "Brimstow/Values/SelectionMarks.h"
#include "Brimstow/Values/TileState.h"
#include "Brimstow/Values/VaultProblem.h"

#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/Shots/CardListing.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Transfer/WorkSnapshot.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace kit {
class VideoLoader;
class CameraWatcher;
struct AdvertisementState;
} // namespace kit

namespace app {

class Archive;
class CameraRuntime;
class CameraRunnerModel;
class ModelCameraSide;
class CloudSetup;
class CloudSync;
class NetworkSetupFlow;
class Notifier;
class PairingFlow;
class Permissions;
class DownloadSide;
class QueueStore;

// The one application model: the state every view, menu and runner shares, on the main thread.
// Its source is split by family of operations: construction and property hooks (AppModel.cpp),
// the library reload (AppModelReload.cpp), listings, statistics, facets and map shots
// (AppModelListings.cpp), preferences and workflow facts (AppModelPreferences.cpp), the
// thumbnail files (AppModelThumbnails.cpp), the lifecycle events and notification answers
// (AppModelLifecycle.cpp), download progress, tile state and clicks (AppModelProgress.cpp), the
// camera actions and prompts (AppModelCamera.cpp), the connection status and activity rows
// (AppModelStatus.cpp), the selection's file actions (AppModelFiles.cpp) and the Manage sheet,
// guide and view commands (AppModelViews.cpp). Every value lives in state(); a setter stores a value
// and emits its signal only when it changed, except where a comment says otherwise.
class AppModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one model.")

    Q_PROPERTY(int page READ pageValue WRITE setPageValue NOTIFY pageChanged)
    // The open share wizard's model (CloudSetupModel), or null while the wizard is closed.
    Q_PROPERTY(QObject* cloudSetup READ cloudSetupObject NOTIFY cloudSetupChanged)
    // The Wi-Fi approval alert waits for the user's answer.
    Q_PROPERTY(bool askingWiFiApproval READ askingWiFiApproval NOTIFY askingWiFiApprovalChanged)
    // A filter other than the default one is set.
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode NOTIFY selectModeChanged)
    Q_PROPERTY(double tileSize READ tileSize WRITE setTileSize NOTIFY tileSizeChanged)
    Q_PROPERTY(bool oldestFirst READ oldestFirst WRITE setOldestFirst NOTIFY sortOrderChanged)
    Q_PROPERTY(bool connectWhenOn READ connectWhenOn WRITE setConnectWhenOn NOTIFY connectWhenOnChanged)
    Q_PROPERTY(bool connectOnDemand READ connectOnDemand WRITE setConnectOnDemand NOTIFY connectOnDemandChanged)
    Q_PROPERTY(bool backupWhileCharging READ backupWhileCharging WRITE setBackupWhileCharging NOTIFY
                   backupWhileChargingChanged)
    Q_PROPERTY(bool autoImport READ autoImport WRITE setAutoImport NOTIFY autoImportChanged)
    Q_PROPERTY(bool allowHotspot READ allowHotspot WRITE setAllowHotspot NOTIFY allowHotspotChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(quint64 cardBytes READ cardBytes NOTIFY cardBytesChanged)
    Q_PROPERTY(int cardFiles READ cardFiles NOTIFY cardFilesChanged)
    Q_PROPERTY(bool thumbnailsComplete READ thumbnailsComplete NOTIFY thumbnailsCompleteChanged)
    Q_PROPERTY(bool libraryReadFailed READ libraryReadFailed NOTIFY libraryReadFailedChanged)
    Q_PROPERTY(QStringList libraryModels READ libraryModels NOTIFY libraryModelsChanged)
    Q_PROPERTY(bool showManage READ showManage WRITE setShowManage NOTIFY showManageChanged)
    Q_PROPERTY(int manageTab READ manageTabValue WRITE setManageTabValue NOTIFY manageTabChanged)
    Q_PROPERTY(int guidePage READ guidePageValue WRITE setGuidePageValue NOTIFY guidePageChanged)
    Q_PROPERTY(bool showDisplay READ showDisplay WRITE setShowDisplay NOTIFY showDisplayChanged)
    Q_PROPERTY(bool mapImagery READ mapImagery WRITE setMapImagery NOTIFY mapImageryChanged)
    Q_PROPERTY(bool closing READ closing WRITE setClosing NOTIFY closingChanged)
    Q_PROPERTY(bool readingTimes READ readingTimes NOTIFY readingTimesChanged)
    Q_PROPERTY(bool makingThumbnails READ makingThumbnails NOTIFY makingThumbnailsChanged)
    Q_PROPERTY(double bytesPerSecond READ bytesPerSecond NOTIFY bytesPerSecondChanged)
    Q_PROPERTY(bool downloadsHeld READ downloadsHeld NOTIFY downloadsHeldChanged)

public:
    static constexpr double defaultTileSize = 150;
    static constexpr double smallestTile = 80;
    static constexpr double largestTile = 360;

    // Builds the model and starts every workflow, in the order the application relies on; the
    // blocking reads (cameras, app database, preferences) run off the main thread. Never fails.
    static QCoro::Task<std::unique_ptr<AppModel>> make(AppServices services);
    ~AppModel() override;

    const ModelState& state() const { return m_state; }
    Archive* vault() const { return m_vault.get(); }
    // Each vault session set gets a new number, so that a task can tell whether the vault in use
    // is still the session it began with (a new session of the same place shares its working
    // copy, and may even reuse the old session's address).
    uint64_t vaultSession() const { return m_vaultSession; }
    bool isVaultSession(uint64_t session) const { return m_vault && m_vaultSession == session; }
    // Replaces the vault session (none for no vault) and notifies vaultReplaced every time.
    void setVault(std::unique_ptr<Archive> vault);
    const std::shared_ptr<kit::AppDatabase>& appDatabase() const { return m_appDatabase; }
    CameraRuntime& runner() const { return *m_runner; }
    // What the camera runner reads and writes of the model.
    CameraRunnerModel& cameraSide();
    CloudSync& cloudSync() const { return *m_cloudSync; }
    Permissions& permissions() const { return *m_permissions; }
    // Puts up the Wi-Fi approval alert and answers true when the user chose Continue; false for
    // Later, and when the model goes first. A second ask answers the first with Later.
    QCoro::Task<bool> askWiFiApproval();
    bool askingWiFiApproval() const { return m_wifiApproval.has_value(); }
    // The user's answer to the alert; nothing while none is up.
    Q_INVOKABLE void answerWiFiApproval(bool proceed);
    // The Bluetooth advertisement watcher, once made.
    kit::CameraWatcher* watcher() const { return m_watcher.get(); }
    // Filled in by the gallery; plain storage.
    FlightGeometry& flightGeometry() { return m_state.flightGeometry; }

    // Property hooks.
    Page page() const { return m_state.page; }
    void setPage(Page page);
    bool selectMode() const { return m_state.selectMode; }
    void setSelectMode(bool on);
    void setSelection(ItemIDs selection);
    void setFilter(GalleryFilter filter);
    bool filtered() const { return !m_state.filter.isDefault(); }
    GallerySort sortOrder() const { return m_state.sortOrder; }
    void setSortOrder(GallerySort sort);
    // Every assignment recomputes the statistics and the library's camera models.
    // Publishes the photo information with what is made of it off the main thread: the statistics,
    // the library's camera models and the table of filter fields. Of assignments that overlap,
    // the last one made is the one that stays.
    QCoro::Task<> setShotInfo(QHash<uint64_t, kit::ShotInfo> shotInfo);
    void setMarks(QHash<uint64_t, kit::PhotoMark> marks);
    void setSynced(QHash<uint64_t, Versions> synced);
    void setFailures(QHash<uint64_t, QString> failures);

    // Accessors for the code that reaches the vault.
    // The local folder of the vault's files: a folder vault's folder, a shared vault's cache.
    std::optional<QString> vaultFolderURL() const;
    // The vault's index, only while this computer may write the vault.
    kit::LibraryDatabase* writableDatabase() const;
    // What the app database keeps this vault's entries (removed cameras, damaged marks) under: the
    // vault's folder, or for a vault on a share this computer's cache folder of it; none without a
    // vault.
    std::optional<QString> vaultIdentity() const;

    // Library reload. Reloads are coalesced: when it returns, a read that began after the call
    // has been published (or the model is gone).
    QCoro::Task<> reloadLibrary();
    // Starts a reload that nobody awaits; it ends early when the model is gone.
    void reloadSoon();
    QCoro::Task<> loadThumbnailIndex();
    void uploadFailuresChanged(const QSet<QString>& keys);
    QCoro::Task<QSet<QString>> cloudKeepPaths() const;

    // Listings.
    Listing listing(Scope scope) const;
    // Rebuilds the listings and facets for the filter and the order. While a reload reads or the
    // table of filter fields for changed camera names is being made, a filter that needs a table
    // the state has none of waits for that one instead of making it on the main thread.
    void rebuildListings();
    void recomputeFacets();
    // Makes the table of filter fields off the main thread for camera names that changed (while a
    // reload ran, or with none under way), then publishes it with its statistics, models and
    // listings.
    QCoro::Task<> remakeShotFields();
    // Starts remakeShotFields for the latest publication; a rebuild that needs the table waits.
    void remakeShotFieldsSoon();
    void pruneSelection();
    QList<MapShot> mapShots() const;
    std::optional<QString> modelName(const kit::CameraItem& shot) const;

    // Preferences and workflow facts.
    double tileSize() const { return m_state.tileSize; }
    void setTileSize(double size);
    bool connectWhenOn() const { return m_state.connectWhenOn; }
    void setConnectWhenOn(bool on);
    bool connectOnDemand() const { return m_state.connectOnDemand; }
    void setConnectOnDemand(bool on);
    bool backupWhileCharging() const { return m_state.backupWhileCharging; }
    void setBackupWhileCharging(bool on);
    bool autoImport() const { return m_state.autoImport; }
    void setAutoImport(bool on);
    bool allowHotspot() const { return m_state.allowHotspot; }
    void setAllowHotspot(bool on);
    bool paused() const { return m_state.paused; }
    void setPaused(bool paused);
    QList<std::pair<QString, bool>> preferenceFacts() const;
    void feedVaultWritable();
    // Completes once every preference written so far is in the settings file.
    QCoro::Task<> preferencesWritten();

    // Thumbnail files. Writes the shot's loose thumbnail into the vault's working copy and records
    // it; false, with nothing kept, when the bytes are no picture the grid shows; throws when the
    // file cannot be written.
    QCoro::Task<bool> storeThumbnailFile(QByteArray data, kit::CameraItem shot, Archive* vault);
    // Records a loose thumbnail of the shot in the vault's index when the vault is writable; logs
    // a failure and never throws.
    QCoro::Task<> recordThumbnailInIndex(kit::CameraItem shot, Archive* vault);

    uint64_t cardBytes() const { return m_state.cardBytes; }
    int cardFiles() const { return m_state.cardFiles; }
    bool thumbnailsComplete() const { return m_state.thumbnailsComplete; }
    bool libraryReadFailed() const { return m_state.libraryReadFailed; }
    QStringList libraryModels() const { return m_state.libraryModels; }

    // View state: stored and notified on change, with no hook.
    bool showManage() const { return m_state.showManage; }
    void setShowManage(bool on) { assign(m_state.showManage, on, &AppModel::showManageChanged); }
    void setManageTab(ManageTab tab) { assign(m_state.manageTab, tab, &AppModel::manageTabChanged); }
    void setGuidePage(GuidePage page) { assign(m_state.guidePage, page, &AppModel::guidePageChanged); }
    bool showDisplay() const { return m_state.showDisplay; }
    void setShowDisplay(bool on) { assign(m_state.showDisplay, on, &AppModel::showDisplayChanged); }
    void setGridsAtTop(std::set<Scope> scopes)
    {
        assign(m_state.gridsAtTop, std::move(scopes), &AppModel::gridsAtTopChanged);
    }
    bool mapImagery() const { return m_state.mapImagery; }
    void setMapImagery(bool on) { assign(m_state.mapImagery, on, &AppModel::mapImageryChanged); }
    void setHoveredID(std::optional<uint64_t> id) { assign(m_state.hoveredID, id, &AppModel::hoveredIDChanged); }
    void setPreviewID(std::optional<uint64_t> id) { assign(m_state.previewID, id, &AppModel::previewIDChanged); }
    void setPreviewVersion(std::optional<kit::Version> version)
    {
        assign(m_state.previewVersion, version, &AppModel::previewVersionChanged);
    }
    bool closing() const { return m_state.closing; }
    void setClosing(bool on) { assign(m_state.closing, on, &AppModel::closingChanged); }
    bool readingTimes() const { return m_state.readingTimes; }
    void setReadingTimes(bool on) { assign(m_state.readingTimes, on, &AppModel::readingTimesChanged); }
    void setNewItems(ItemIDs ids) { assign(m_state.newItems, std::move(ids), &AppModel::newItemsChanged); }
    void setAnchor(std::optional<uint64_t> id) { assign(m_state.anchor, id, &AppModel::anchorChanged); }
    void setPendingRemoval(std::optional<ItemIDs> ids)
    {
        assign(m_state.pendingRemoval, std::move(ids), &AppModel::pendingRemovalChanged);
    }
    void setPendingItemDeletion(std::optional<ItemIDs> ids)
    {
        assign(m_state.pendingItemDeletion, std::move(ids), &AppModel::pendingItemDeletionChanged);
    }
    void setThumbnailRevision(QHash<uint64_t, int> revisions)
    {
        assign(m_state.thumbnailRevision, std::move(revisions), &AppModel::thumbnailRevisionChanged);
    }
    void setFailedThumbnails(ItemIDs ids)
    {
        assign(m_state.failedThumbnails, std::move(ids), &AppModel::failedThumbnailsChanged);
    }
    // One shot more whose thumbnail the camera could not give, in place; notifies when it is new.
    void addFailedThumbnail(uint64_t id)
    {
        editState(&ModelState::failedThumbnails, &AppModel::failedThumbnailsChanged,
                  [id](ItemIDs& ids) { return addTo(ids, id); });
    }
    bool makingThumbnails() const { return m_state.makingThumbnails; }
    void setMakingThumbnails(bool on) { assign(m_state.makingThumbnails, on, &AppModel::makingThumbnailsChanged); }

    // Download progress: stored and notified on change, with no hook.
    void setQueue(QHash<uint64_t, Versions> queue) { assign(m_state.queue, std::move(queue), &AppModel::queueChanged); }
    void setQueueOrder(QList<uint64_t> order)
    {
        assign(m_state.queueOrder, std::move(order), &AppModel::queueOrderChanged);
    }
    void setCurrentBase(uint64_t bytes) { assign(m_state.currentBase, bytes, &AppModel::currentBaseChanged); }
    void setBatchDone(uint64_t bytes) { assign(m_state.batchDone, bytes, &AppModel::batchDoneChanged); }
    void setPartial(QHash<uint64_t, uint64_t> partial)
    {
        assign(m_state.partial, std::move(partial), &AppModel::partialChanged);
    }
    double bytesPerSecond() const { return m_state.bytesPerSecond; }
    void setBytesPerSecond(double speed) { assign(m_state.bytesPerSecond, speed, &AppModel::bytesPerSecondChanged); }
    void setDownloadStop(std::optional<DownloadStop> stop)
    {
        assign(m_state.downloadStop, stop, &AppModel::downloadStopChanged);
    }
    void setDownloadStopAlert(std::optional<DownloadStop> stop)
    {
        assign(m_state.downloadStopAlert, stop, &AppModel::downloadStopAlertChanged);
    }

    // Cameras and devices: stored and notified on change, except where a comment says otherwise.
    void setInfo(std::optional<kit::CameraInfo> info) { assign(m_state.info, std::move(info), &AppModel::infoChanged); }
    void setPendingCameraRemoval(std::optional<QUuid> camera)
    {
        assign(m_state.pendingCameraRemoval, camera, &AppModel::pendingCameraRemovalChanged);
    }
    // Notifies on every assignment.
    void setSession(std::shared_ptr<kit::PTPSession> session)
    {
        m_state.session = std::move(session);
        emit sessionChanged();
    }
    void setSessionCamera(std::optional<QUuid> camera)
    {
        assign(m_state.sessionCamera, camera, &AppModel::sessionCameraChanged);
    }
    // A failed pairing says why in the Devices page's pairing row, not in the window's alert.
    void setPairing(std::optional<PairingStep> step)
    {
        assign(m_state.pairing, std::move(step), &AppModel::pairingChanged);
    }
    void setSetupCamera(std::optional<QUuid> camera)
    {
        assign(m_state.setupCamera, camera, &AppModel::setupCameraChanged);
    }
    void setNetworkSetup(std::optional<NetworkSetup> setup)
    {
        assign(m_state.networkSetup, std::move(setup), &AppModel::networkSetupChanged);
    }
    // Edits the network setup in place, when there is one, and notifies once, whatever the edit did.
    template<class Edit>
    void editNetworkSetup(Edit&& edit)
    {
        if (!m_state.networkSetup)
            return;
        std::forward<Edit>(edit)(*m_state.networkSetup);
        emit networkSetupChanged();
    }
    // Notifies when the watcher object is another one.
    void setWatcher(std::unique_ptr<kit::CameraWatcher> watcher);

    // Window, preview and library values that notify on change.
    void setFlight(std::optional<Flight> flight)
    {
        assign(m_state.flight, std::move(flight), &AppModel::flightChanged);
    }
    void setDamaged(ItemIDs ids) { assign(m_state.damaged, std::move(ids), &AppModel::damagedChanged); }
    // One shot in or out of damaged, in place; notifies when it changed.
    void markDamaged(uint64_t id, bool damaged)
    {
        editThumbnailSet(&ModelState::damaged, &AppModel::damagedChanged, id, damaged);
    }
    void setVaultOpening(bool opening) { assign(m_state.vaultOpening, opening, &AppModel::vaultOpeningChanged); }
    void setPendingPermanentDeletion(std::optional<QList<kit::FileJob>> jobs)
    {
        assign(m_state.pendingPermanentDeletion, std::move(jobs), &AppModel::pendingPermanentDeletionChanged);
    }
    // Window, preview and library values of plain storage, never notified.
    void setOnScreen(QList<uint64_t> ids) { m_state.onScreen = std::move(ids); }
    // The serial of the next fly-in.
    int nextFlightSerial() { return ++m_state.flightSerial; }
    void setIndexing(bool on) { m_state.indexing = on; }
    void setIndexAgain(bool on) { m_state.indexAgain = on; }
    void setRereading(ItemIDs ids)
    {
        m_state.rereading = std::move(ids);
        m_lackingThumbnails.reset();
    }

    // Thumbnails: the observed ones notify on change; the maker's bookkeeping is plain storage.
    void setThumbnails(ItemIDs ids) { assign(m_state.thumbnails, std::move(ids), &AppModel::thumbnailsChanged); }
    void setThumbnailsComplete(bool on)
    {
        assign(m_state.thumbnailsComplete, on, &AppModel::thumbnailsCompleteChanged);
    }
    void setVideoThumbnails(QHash<uint64_t, bool> known)
    {
        assign(m_state.videoThumbnails, std::move(known), &AppModel::videoThumbnailsChanged);
    }
    // Whether one shot's card thumbnail file exists, in place; notifies when it changed.
    void noteVideoThumbnail(uint64_t id, bool exists)
    {
        editState(&ModelState::videoThumbnails, &AppModel::videoThumbnailsChanged,
                  [id, exists](QHash<uint64_t, bool>& known) {
                      const auto found = known.constFind(id);
                      if (found != known.cend() && *found == exists)
                          return false;
                      known.insert(id, exists);
                      return true;
                  });
    }
    void setThumbnailsAtStart(int count) { m_state.thumbnailsAtStart = count; }
    void setWanted(QList<uint64_t> ids) { m_state.wanted = std::move(ids); }
    void setMakeCursor(int position) { m_state.makeCursor = position; }
    void setMaking(RunningTask task) { m_state.making = std::move(task); }
    void setNotNow(ItemIDs ids) { m_state.notNow = std::move(ids); }
    void addNotNow(uint64_t id) { m_state.notNow.insert(id); }
    void setWaitingForCheck(bool on) { m_state.waitingForCheck = on; }
    void setCheckedMeanwhile(bool on) { m_state.checkedMeanwhile = on; }

    // Downloads: the observed ones notify on change, except where a comment says otherwise.
    void setQueueSource(QHash<uint64_t, kit::QueueSource> sources) { m_state.queueSource = std::move(sources); }
    void setCurrent(std::optional<ActiveDownload> download)
    {
        assign(m_state.current, std::move(download), &AppModel::currentChanged);
    }
    // Edits the current download in place, when there is one, and notifies once, whatever the edit did.
    template<class Edit>
    void editCurrent(Edit&& edit)
    {
        if (!m_state.current)
            return;
        std::forward<Edit>(edit)(*m_state.current);
        emit currentChanged();
    }
    void setSamples(QList<ProgressSample> samples)
    {
        assign(m_state.samples, std::move(samples), &AppModel::samplesChanged);
    }
    bool downloadsHeld() const { return m_state.downloadsHeld; }
    void setDownloadsHeld(bool held) { assign(m_state.downloadsHeld, held, &AppModel::downloadsHeldChanged); }
    void setBackupBatch(QHash<QUuid, ItemIDs> batches) { m_state.backupBatch = std::move(batches); }
    void setBackupReport(std::optional<BackupReport> report)
    {
        assign(m_state.backupReport, std::move(report), &AppModel::backupReportChanged);
    }
    void setRestoredQueue(bool on) { m_state.restoredQueue = on; }
    void setWaitingForTime(ItemIDs ids) { m_state.waitingForTime = std::move(ids); }
    // A shot's paths compare by the choice they were made in: a new choice always notifies.
    void setChosenPaths(QHash<uint64_t, std::shared_ptr<const ChosenPaths>> paths)
    {
        assign(m_state.chosenPaths, std::move(paths), &AppModel::chosenPathsChanged);
    }
    // One shot's new choice, made in place: placement makes one per download, and copying the
    // whole table for each would cost as much as the library is large.
    void setChosenPath(uint64_t id, std::shared_ptr<const ChosenPaths> paths)
    {
        m_state.chosenPaths.insert(id, std::move(paths));
        emit chosenPathsChanged();
    }

    // Vault and cloud values.
    void setFetched(QHash<uint64_t, Versions> fetched)
    {
        assign(m_state.fetched, std::move(fetched), &AppModel::fetchedChanged);
    }
    // Also writes the preference "ignoredProblems".
    void setIgnored(QHash<QString, QStringList> ignored);
    void setCleanup(RunningTask task) { assign(m_state.cleanup, std::move(task), &AppModel::cleanupChanged); }

    // Lifecycle and notification answers (AppModelLifecycle.cpp).
    // Installs the session's hooks; runs for each vault session the model takes up.
    void attachVault(Archive* vault);
    // With a vault, starts the machine of every paired camera.
    void startCameraSessions();
    // Makes the advertisement watcher when there is none and Bluetooth is allowed.
    void startWatcher();
    void updateWatchedCameras();
    void watcherReport(QUuid camera, kit::AdvertisementState state);
    void woke();
    void willTerminate();
    void becameActive();
    void handleNotificationResponse(const NotificationAnswer& answer);
    // The bodies of the vault's writability and ready hooks, and its camera folders.
    void vaultReady();
    void vaultChanged();
    QHash<QString, QString> cameraFolders() const;

    // Download progress, tile state and clicks (AppModelProgress.cpp).
    // The modifier bits of a click: Ctrl (the platform's Command bit) and Shift.
    static constexpr quint64 commandFlag = quint64(1) << 20;
    static constexpr quint64 shiftFlag = quint64(1) << 17;
    // Bytes done and bytes in all of the running batch; done never passes the total.
    std::pair<uint64_t, uint64_t> queueProgress() const { return queueProgressOf(m_state); }
    TileState tileState(const kit::CameraItem& shot) const { return tileStateOf(m_state, shot); }
    // The same of a state, for the benchmarks.
    static std::pair<uint64_t, uint64_t> queueProgressOf(const ModelState& state);
    static TileState tileStateOf(const ModelState& state, const kit::CameraItem& shot);
    int syncedIDs() const;
    QString activeCameraName() const;
    Versions unsyncedVersions(const kit::CameraItem& shot, kit::SyncFormat format) const;
    void clickTile(const kit::CameraItem& shot, quint64 modifiers);
    void toggleSelection(uint64_t id);
    void openPreview(const kit::CameraItem& shot);

    // Camera actions and prompts (AppModelCamera.cpp).
    const kit::CameraList& cameraList() const { return m_state.cameraList; }
    // Stores the list and what the listings read of it, as one change.
    void setCameraList(kit::CameraList list);
    void chooseCamera(const QUuid& camera);
    void requestApproval(bool user);
    void startPairing();
    void startNetworkSetup(const QUuid& camera);
    void removeCamera(const QUuid& camera, bool confirmed);
    std::optional<QUuid> askingCamera() const;
    std::optional<QUuid> stuckCamera() const;
    void answerSwitchOnPrompt(const QUuid& camera, bool connect);
    void setActiveCamera(const QUuid& camera);
    // Makes the camera the active one unless the active camera (the camera itself when none is
    // active) is in a user or backup session.
    void activateUnlessInSession(const QUuid& camera);
    void saveCameras();
    void pairAgain(const QUuid& camera);
    PairingFlow& pairingRunner();
    NetworkSetupFlow& setup();

    // The runners of the workflows, where no factory of the services makes them
    // (AppModelWorkflows.cpp).
    // A newly paired camera: its information, its record in the paired list (added or updated,
    // with its login and battery), the list saved, the new-items mark cleared, the library and
    // the set of shots with a thumbnail reloaded, the camera tracked and the watcher given the list.
    void cameraAdded(const QUuid& identifier, const QString& name, std::optional<kit::CameraInfo> info,
                     std::optional<kit::SSHCredentials> login);
    // Stores in the preferences that the local network was asked for.
    void markLocalNetworkAsked();
    // Marks off the card the shots of removed cameras, while the vault's index can be written.
    QCoro::Task<> markRemovedCamerasOffCard();

    // Connection status and activity rows (AppModelStatus.cpp). The status and the rows are
    // derived values: each changes with its own signal (connectionStatusChanged, activitiesChanged).
    Connection connectionStatus() const;
    std::optional<bool> activeCameraWoken() const;
    bool usingCameraHotspot() const;
    QList<Activity> activities() const;
    // The shots with a downloaded version and no thumbnail; a damaged one only while read again.
    int thumbnailProblemCounts() const;

    // Selection file actions (AppModelFiles.cpp).
    void syncSelection(const ItemIDs& ids, kit::SyncFormat format);
    bool canSyncSelection(kit::SyncFormat format) const;
    bool selectionIsQueued() const;
    bool selectionHasLocalFiles() const;
    bool canRemoveLocalFiles(const ItemIDs& ids) const;
    // The ids are taken by value: the dialog confirms with the parked value, which the call clears.
    void removeLocalFiles(ItemIDs ids, bool confirmed);
    void deleteFromLibrary(ItemIDs ids, bool confirmed);
    void deletePermanently();
    bool isSynced(uint64_t id) const;
    std::optional<kit::Version> firstSyncedVersion(const kit::CameraItem& shot) const;
    // The local file of the version: in the vault, or in this computer's cache of a vault on a
    // share, fetched first when it is not there; none when it cannot be had. A fetch runs for at
    // most shareFetchLimit, and one given up on or refused is logged. A fetch cancelled through
    // the token ends with kit::CancellationError.
    QCoro::Task<std::optional<QString>> openableFileURL(kit::CameraItem shot, kit::Version version,
                                                        kit::CancellationToken token);
    QCoro::Task<QStringList> selectionFileURLs();
    // Shows the selection's files in the file manager; opens them in their applications.
    QCoro::Task<> revealSelectionTask();
    QCoro::Task<> openSelectionTask();
    size_t selectionToken() const;

    // Manage sheet, guide and view commands (AppModelViews.cpp).
    void openManage(ManageTab tab);
    bool guidePageDone(GuidePage page) const;
    // Derived values of the views, each with its own signal (emptyGridsChanged,
    // emptyGridContentChanged, selectionMarksChanged, guideDonePagesChanged).
    EmptyGrids emptyGrids() const;
    EmptyGridContent emptyGridContent() const;
    SelectionMarks selectionMarks() const;
    std::set<GuidePage> guideDonePages() const;
    QCoro::Task<> chooseVaultFolder();
    CloudSetup* cloudSetup() const { return m_cloudSetup.get(); }
    QObject* cloudSetupObject() const;
    // Notifies on every assignment.
    void setCloudSetup(std::unique_ptr<CloudSetup> setup);
    // Opens the share wizard, filled in from the vault in use when it is on a share; false when
    // the model was given no wizard to open.
    Q_INVOKABLE bool openCloudSetup();
    Q_INVOKABLE void closeCloudSetup();
    PreviewZoom& previewZoom() { return m_previewZoom; }
    void zoomIn();
    void zoomOut();
    void defaultSize();
    void zoomTiles(double factor);
    void resetTileSize();

    // Downloads (AppModelDownloads.cpp, handed to the download side, DownloadSide.h): the queue,
    // the chooser of camera work, placement, the engine, backup batches, resumable bytes, and the
    // camera, pairing and session callbacks.
    int enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source);
    void syncNow(const kit::CameraItem& shot);
    bool canSyncNow(const kit::CameraItem& shot) const;
    void dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials);
    void resetPartialFile(const kit::CameraItem& shot);
    // Completes once every partial-file reset asked so far has been done.
    QCoro::Task<> partialResetsDone();
    // Replaces the queue with the app database's; completes once it is in.
    QCoro::Task<> reloadQueue();
    // Adds the app database's queued shots that the model lacks; completes once they are in.
    QCoro::Task<> restoreQueue();
    bool isQueued(uint64_t id) const;
    bool hasItem(uint64_t id) const;
    bool hasQueuedUserWork(const QUuid& camera) const;
    bool hasQueuedBackupWork(const QUuid& camera) const;
    // Starts measuring and returns at once; the counts come in from a task.
    void resumableBytesOfQueue(QList<uint64_t> ids);
    // Completes once every measuring started so far has finished.
    QCoro::Task<> resumableBytesMeasured();
    // The app database's queue and upload rows, written in the order the model changes them.
    QueueStore& queueStore() const { return *m_queueStore; }
    std::optional<kit::WorkSnapshot> workSnapshot(const QUuid& camera) const;
    std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera);
    bool downloadsCanRun() const;
    // Runs one piece of camera work picked for the shot; the session channel's picker wraps every
    // piece it hands the channel in it. A piece that fails (other than by the channel stopping it)
    // has the chooser pass over the shot, as the snapshot's failed one, until a later piece
    // succeeds; the failure is thrown on.
    QCoro::Task<> runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job);
    QCoro::Task<PathChoice> choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault, QString root);
    QCoro::Task<> downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                   kit::Lane lane);
    void updateTransferSpeed(uint64_t id, uint64_t bytes);
    bool moreUrgentWork(const QUuid& camera, int rank) const;
    void clearCurrent();
    void startBackupBatch(const QUuid& camera);
    void dropBackupQueue(const QUuid& camera);
    void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome);
    void notifyBackup();
    void sessionStarted(std::shared_ptr<kit::PTPSession> session, const QUuid& camera);
    void sessionEnded(const QUuid& camera);
    void cameraConnected(const QUuid& camera);
    void updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera);
    void updateLogin(const kit::SSHCredentials& login, const QUuid& camera);
    void renameCamera(const QUuid& camera, const QString& name);
    QCoro::Task<> moveShotsToCameraKeys();
    std::optional<bool> presence(const QUuid& camera) const;
    void connectPreviewCamera();
    void disconnectActiveCamera();
    void updateNetworkSetup(std::optional<QString> network);
    bool isSetupCamera(const QUuid& camera) const;
    Notifier& notifier() const { return *m_notifier; }
    void setWaiting(QHash<uint64_t, std::map<kit::Version, QString>> waiting)
    {
        assign(m_state.waiting, std::move(waiting), &AppModel::waitingChanged);
    }
    // Edits one observed value in place; the edit answers whether it changed anything, and only
    // then is the value's signal emitted. Spares a large set or map the copy and compare of a
    // setter for a change of one entry. A value no one observes passes no signal (nullptr).
    template<class T, class Edit>
    bool editState(T ModelState::*field, void (AppModel::*changed)(), Edit&& edit)
    {
        const bool edited = std::forward<Edit>(edit)(m_state.*field);
        if (edited && changed)
            emit(this->*changed)();
        return edited;
    }

    // Reads the library again, then the thumbnail index.
    static QCoro::Task<> reloadWithThumbnails(QPointer<AppModel> model);
    // The session installed as `session` has ended its opening: once the library is read again,
    // the vault's grid shows what it holds.
    static QCoro::Task<> vaultOpened(QPointer<AppModel> model, uint64_t session);

    // Vault switching and the minute ticker (AppModelVaults.cpp).
    // Makes the place the vault in use. The place is saved first, so a failure leaves the open
    // session in use; the vault already open (the same working copy) keeps its session and is
    // looked for again. Throws the error of making the session or of saving the place.
    QCoro::Task<> attachVaultPlace(kit::AppDatabase::Place place);
    // Makes the folder the vault (a folder that is none becomes one); errors are shown.
    void useVaultFolder(const QString& folder);
    QCoro::Task<> useVaultFolderTask(QString folder);
    // Makes the share chosen in the open share wizard the vault; finishes in a task.
    Q_INVOKABLE void useCloudVault();
    QCoro::Task<> useCloudVaultTask();
    // Logs the error's description and hands its user text (AppServices::userMessage) to the
    // window's alert (errorShown).
    void showError(const std::exception& error);
    // Removes the unfinished downloads of earlier runs from the writable folder vault, in the
    // background; a new run cancels the one before it.
    void launchCleanup();
    const RunningTask& cleanup() const { return m_state.cleanup; }

    // Vault problems and their repair (AppModelProblems.cpp).
    QList<VaultProblem> vaultProblems() const;
    // The shots behind the thumbnails and the damaged problems.
    QList<uint64_t> thumbnailProblem() const;
    // The downloaded shots, neither ignored nor damaged, that have no thumbnail, whatever the
    // vault's state.
    QList<uint64_t> lackingThumbnails() const;
    QList<uint64_t> damageProblem() const;
    // The keys of the shots whose problems the user ignored for the vault in use.
    QSet<QString> ignoredKeys() const;
    void ignoreProblem(const QList<uint64_t>& ids);
    // Runs the repair or check of the problem; whether the problem is gone afterwards.
    QCoro::Task<bool> watchVaultTask(VaultProblem problem);

    // Card import and capture times (AppModelImport.cpp).
    // Lists the camera's card through the channel's lane and imports the listing; the listing's
    // errors are thrown, and ChannelStopped when the camera or the vault went meanwhile.
    QCoro::Task<CardImport> importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session, bool importing,
                                           std::optional<kit::Lane> lane);
    // Records the listing in the library, finds the new shots and, when importing, queues them.
    QCoro::Task<CardImport> importListing(QUuid camera, QList<kit::ContentFile> listing, bool importing);
    // The vault paths taken by files the library does not know yet: pending uploads, and the shot
    // being downloaded.
    QCoro::Task<kit::CardListing::Claims> placementHints();
    // Reads and stores the capture times of the vault's imported files at the card shots' places.
    QCoro::Task<> readTimesAtCardPlaces(QList<kit::ContentFile> listing, kit::CameraRecord record,
                                        kit::CardListing::Claims hints);
    // One file at a time, in order.
    static QCoro::Task<QList<std::pair<QString, kit::ShotTime::Read>>>
    importCaptureTimes(QList<kit::LibraryDatabase::VersionedPath> places, kit::ShotTime::Reader reader);
    // Inside the caller's library transaction; the first error is thrown. Blocking.
    static void saveShotTimes(const QList<std::pair<QString, kit::ShotTime::Read>>& reads,
                              kit::LibraryDatabase& library);
    // Moves the queue entries of superseded shots to the card's shots that took their places.
    void applyImportDecisions(const std::map<QString, QString>& decisions);
    // Writes the ratings beside their raw files in the background, in a writable folder vault.
    void writeRatingsBeside(QList<kit::LibraryDatabase::RatedPath> ratings);
    bool cardFullyBackedUp(const QUuid& camera) const;

    // User notifications (AppModelNotices.cpp). Each first tells the permissions run that the
    // application wants to notify, and is shown only while notifications are allowed.
    void notifyCameraOn(const QUuid& camera);
    void notifyLeftOn(const QUuid& camera);
    void notifyNotFound(const QUuid& camera);
    void notifyPairingLost(const QUuid& camera);
    void notifyWiFiApproval(const QUuid& camera);
    void notifyWiFiDenied(const QUuid& camera);
    void notifyNoLAN(const QUuid& camera);
    void notifyDownloadStop(DownloadStop stop);
    void clearDownloadStop();
    // The Pause and Resume control of the Sync page.
    void pauseOrResumeDownloads();

signals:
    // An error for the user: the window shows the text as an alert.
    void errorShown(const QString& message);

public:
    // The minute ticker's task: started once by construction, it ends with the model.
    static QCoro::Task<> minuteTicker(QPointer<AppModel> model, kit::CancellationToken token);

private:
    // Held by each vault switch.
    std::shared_ptr<kit::AsyncMutex> m_switching = std::make_shared<kit::AsyncMutex>();
    // The minute ticker, cancelled when the model goes.
    kit::TaskGroup m_ticker;
    // Screennails that arrived and are being written and recorded, and those writes.
    ItemIDs m_keepingScreennails;
    kit::TaskGroup m_screennailKeeping;
    static QCoro::Task<> keepScreennail(QPointer<AppModel> model, QByteArray data, kit::CameraItem shot,
                                        uint64_t opened);

public:
    // Transfers III: the vault files of a shot, removals, the preview's state, indexing,
    // thumbnails, hearts and ratings. Every vault-relative path here comes from the index, which
    // another computer may have written: a path that is not clean (VaultFiles::isCleanPath) counts
    // as no path, and files are read only through VaultFiles, below their folder, without links.

    // Vault files of a shot (AppModelShotFiles.cpp).
    // The vault-relative path of the version: recorded, waiting for upload, chosen for this very
    // session, or the card's place for it; none when there is none.
    std::optional<QString> vaultPath(const kit::CameraItem& shot, kit::Version version) const;
    // The path of the version's file on this computer below the vault folder or the cache: the
    // path waiting for upload, else vaultPath.
    std::optional<QString> localPath(const kit::CameraItem& shot, kit::Version version) const;
    // The version's file on this computer: a folder vault's file, present or not, unless the
    // library read found its path to lead through a link; in the cache of a vault on a share, only
    // what is known to be there (waiting for upload or fetched).
    std::optional<QString> fileURL(const kit::CameraItem& shot, kit::Version version) const;
    std::optional<QString> preferredFileURL(const kit::CameraItem& shot) const;
    // Raw, then still, of those in the vault.
    QList<kit::Version> syncedPhotoVersions(const kit::CameraItem& shot) const;
    std::optional<QString> packedThumbnailURL(const kit::CameraItem& shot) const;
    std::optional<std::pair<QString, PreviewSourceKind>> previewSource(const kit::CameraItem& shot) const;
    // For a vault on a share: fetches the photo the preview shows into the cache; the fetch stops
    // when the token is cancelled (the preview stepped away or closed), and after
    // shareFetchLimit, which is logged. CancellationError when the token was cancelled.
    QCoro::Task<> prefetchForPreview(kit::CameraItem shot, std::optional<kit::Version> version,
                                     kit::CancellationToken token);
    // How long a fetch of a file of `size` bytes from a share may take: a minute, and a second
    // more for each megabyte, so a large raw over a slow network still arrives while a share that
    // stopped answering is given up on.
    static std::chrono::seconds shareFetchLimit(uint64_t size);
    // Where the player reads a video that is not on this computer from; none when it is here or
    // cannot be had.
    std::optional<PlayerVideo> cameraVideoSource(const kit::CameraItem& shot) const;
    // The loader the player reads such a video through: ranges of the share's file, or of the
    // card's file over the video lane of the open session; none when it cannot be had now.
    std::unique_ptr<kit::VideoLoader> cameraVideoLoader(const kit::CameraItem& shot);
    // Shows the shot's first downloaded file in the file manager, fetched first from a share.
    QCoro::Task<> showInFileManager(kit::CameraItem shot);
    // The desktop's file manager and default applications, for views that act on files.
    kit::FileManager& fileManager() { return *m_fileManager; }
    // The vault's folders on this computer: a folder vault's folder, a share's cache folder.
    QStringList vaultFolders() const;

    // Removing local files and deleting shots (AppModelRemoval.cpp).
    enum class RemovalFlow { removeLocalFiles, deleteFromLibrary, deletePermanently };
    // The files of the shots: their vault files (and on a share their cached copies), then their
    // files waiting for upload; none when the vault's files cannot be read (logged).
    QCoro::Task<std::optional<QList<kit::FileJob>>> fileJobs(QList<kit::CameraItem> shots);
    // Waits until the cloud engine moves none of the shots' files, then runs the flow on the
    // jobs made afresh; gives the hold back and stops when the vault can no longer be written.
    QCoro::Task<> jobsAfterIdle(QList<kit::CameraItem> shots, RemovalFlow flow);
    QCoro::Task<> deletePermanentlyAfterIdle(QList<kit::FileJob> jobs);
    // Runs the file work of a flow under the vault's write grant and applies what became of it;
    // gives the hold back exactly once.
    QCoro::Task<> runFileJobs(RemovalFlow flow, QList<kit::FileJob> jobs, QList<kit::CameraItem> shots,
                              CloudSync::Hold hold);

    // Preview opening and closing, selection and tile size (AppModelPreview.cpp).
    void closePreview();
    QCoro::Task<> closePreviewTask(uint64_t id);
    void clearPreview() { setPreviewID(std::nullopt); }
    std::optional<uint64_t> neighbourID(uint64_t id, int offset) const;
    void selectOnly(const kit::CameraItem& shot);
    void extendSelection(bool adding, const ItemIDs& base, uint64_t from, uint64_t to);
    void selectAll();
    // The rectangle of the window in which the image of the shot's largest cached thumbnail fits.
    std::optional<QRectF> fittedRect(uint64_t id) const;

    // Library indexing (AppModelIndexing.cpp).
    void refreshIndex();
    bool indexing() const { return m_state.indexing; }

    // Thumbnail maker and sources (AppModelThumbnailMaker.cpp, AppModelThumbnailSources.cpp).
    void wantThumbnails(const kit::CameraItem& shot);
    void startThumbnailMaker();
    void resetThumbnailWaits();
    void storeThumbnail(uint64_t id);
    // What making one thumbnail came to; for a file that proved damaged, that file as it was read,
    // kept in this computer's database so that it is not read again until it changes (none for a
    // clip read over the share).
    struct MadeThumbnail {
        Made made = Made::later;
        std::optional<kit::AppDatabase::DamagedFile> damaged;
    };
    QCoro::Task<MadeThumbnail> makeThumbnail(kit::CameraItem shot, Archive* vault, kit::CancellationToken token = {});
    // From the camera's screennail through the channel's lane; throws only ChannelStopped. Ends
    // when the camera has answered: the bytes are written and recorded after it, beside whatever
    // the channel does next (screennailsKept() waits for that).
    QCoro::Task<> fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession> session,
                                 std::optional<kit::Lane> lane);
    // Whether the camera's screennail of the shot is being written and recorded.
    bool keepsScreennail(uint64_t id) const;
    QCoro::Task<> screennailsKept();
    QCoro::Task<> makeDownloadedVideoThumbnail(kit::CameraItem shot, Archive* vault);
    // The file a tile decodes its picture from; none for a damaged shot not being read again.
    std::optional<QString> thumbnailSourceURL(const kit::CameraItem& shot);
    void unpackThumbnails(Archive* vault);
    void loadThumbnailIDs(const QStringList& keys);
    // A vault switch: the running maker is cancelled and its per-vault state emptied.
    void resetThumbnailMaker();
    // The steps of the maker's run and of an indexing pass, for the tasks that run them.
    QCoro::Task<> makeThumbnailsTask(Archive* vault, uint64_t session, kit::CancellationToken token);
    std::optional<kit::CameraItem> nextThumbnailItem();
    bool thumbnailEligible(const kit::CameraItem& shot) const;
    void thumbnailMakerFinished(uint64_t session);
    // Once per vault session, before its first file is decoded: the damaged marks this computer
    // kept for the vault whose file is unchanged join damaged; the others are forgotten.
    QCoro::Task<> restoreDamaged(uint64_t session);
    // The outcome of one shot, in damaged and in the marks kept.
    void noteDamaged(const kit::CameraItem& shot, const MadeThumbnail& made);
    QCoro::Task<> indexPass(std::shared_ptr<kit::VaultLibrary> library, uint64_t session, QString folder, bool onShare);

    // Hearts and ratings (AppModelRatings.cpp).
    ItemIDs hover() const;
    void toggleFavorite(const ItemIDs& ids);
    QCoro::Task<> saveFavorites(ItemIDs ids, bool favorite);
    QCoro::Task<> setRating(int rating, ItemIDs ids);
    QCoro::Task<> saveRatings(ItemIDs ids, int rating);
    // A change of hearts or ratings made in the model, still to be stored in the index.
    struct MarkChange {
        uint64_t session = 0;
        std::shared_ptr<kit::VaultLibrary> library;
        QStringList keys;
        QHash<uint64_t, kit::PhotoMark> before; // the shots' marks before the change
        QHash<uint64_t, kit::PhotoMark> after;
    };
    using MarkWrite = std::function<void(kit::LibraryDatabase&, const QStringList&)>;
    QCoro::Task<bool> saveMarks(ItemIDs ids, std::function<void(kit::PhotoMark&)> change, MarkWrite write);
    std::optional<MarkChange> changeMarks(const ItemIDs& ids, const std::function<void(kit::PhotoMark&)>& change);
    QCoro::Task<bool> storeMarks(MarkChange changed, MarkWrite write);
    std::optional<std::pair<QString, int>> ratingTarget(const kit::CameraItem& shot) const;
    // Writes the ratings of the shots beside their raw files, in a folder vault that is writable.
    QCoro::Task<> writePendingRatings(QList<kit::CameraItem> shots);
    // Writes each (vault path, rating) into the sidecar beside the file, off the main thread; a
    // failure is logged and the next one follows.
    static QCoro::Task<> writeRatingTask(QList<std::pair<QString, int>> ratings, QString root);

signals:
    void pageChanged();
    void selectModeChanged();
    void selectionChanged();
    void tileSizeChanged();
    void sortOrderChanged();
    void filterChanged();
    void connectWhenOnChanged();
    void connectOnDemandChanged();
    void backupWhileChargingChanged();
    void autoImportChanged();
    void allowHotspotChanged();
    void pausedChanged();
    void cardBytesChanged();
    void cardFilesChanged();
    void thumbnailsCompleteChanged();
    void libraryReadFailedChanged();
    void libraryModelsChanged();
    void camerasChanged();
    void itemsChanged();
    void byIDChanged();
    void waitingChanged();
    void syncedChanged();
    void shotInfoChanged();
    void marksChanged();
    void damagedChanged();
    void thumbnailsChanged();
    void failuresChanged();
    void showManageChanged();
    void manageTabChanged();
    void guidePageChanged();
    void showDisplayChanged();
    void gridsAtTopChanged();
    void mapImageryChanged();
    void hoveredIDChanged();
    void previewIDChanged();
    void previewVersionChanged();
    void closingChanged();
    void readingTimesChanged();
    void newItemsChanged();
    void anchorChanged();
    void pendingRemovalChanged();
    void pendingItemDeletionChanged();
    void thumbnailRevisionChanged();
    // A clip's card JPEG was looked for: the tile's source may have changed.
    void videoThumbnailsChanged();
    void failedThumbnailsChanged();
    void makingThumbnailsChanged();
    void queueChanged();
    void queueOrderChanged();
    void currentBaseChanged();
    void batchDoneChanged();
    void partialChanged();
    void bytesPerSecondChanged();
    void downloadStopChanged();
    void downloadStopAlertChanged();
    void askingWiFiApprovalChanged();
    void infoChanged();
    void pendingCameraRemovalChanged();
    void sessionCameraChanged();
    void pairingChanged();
    void setupCameraChanged();
    void watcherChanged();
    void flightChanged();
    void pendingPermanentDeletionChanged();
    void samplesChanged();
    void downloadsHeldChanged();
    void backupReportChanged();
    void chosenPathsChanged();
    void fetchedChanged();
    void ignoredChanged();
    void cleanupChanged();
    // These notify on every assignment (networkSetup and current also on every in-place edit).
    // The vault's signal is not vaultChanged: that name is the vault's ready hook's.
    void vaultReplaced();
    // The vault in use became writable or stopped being so (a lease won or lost, a share back or gone).
    void vaultWritableChanged();
    void vaultOpeningChanged();
    void sessionChanged();
    void networkSetupChanged();
    void currentChanged();
    void cloudSetupChanged();
    // The camera runner's states or failure texts changed.
    void cameraStatesChanged();
    // The cloud engine's fetches, progress or transfer changed.
    void cloudProgressChanged();
    // The vault session's check of the vault (Archive::health), its reachability, lease, missed()
    // or needsPassword() changed: what the views show of the vault's state.
    void vaultHealthChanged();
    void listingsChanged();
    void shotStatsChanged();
    void monthCountsChanged();
    void facetsChanged();
    // The derived values: each fires only when its value changed.
    void connectionStatusChanged();
    void activitiesChanged();
    void emptyGridsChanged();
    void emptyGridContentChanged();
    void selectionMarksChanged();
    void guideDonePagesChanged();
    // The system's permissions changed, as far as the permissions in use tell by signal.
    void permissionsChanged();
    // A value a gallery tile shows may have changed: its shot's marks, versions, failure, damage,
    // download status or selection (tilesChanged), or what its picture is decoded from and at which
    // size (tilePicturesChanged). Each tile compares its own values.
    void tilesChanged();
    void tilePicturesChanged();

public:
    // What construction reads off the main thread (AppModelStart.h).
    struct Start;
    // One library read, made off the main thread (AppModelReload.cpp).
    struct LibraryRead;

private:
    AppModel(AppServices services, Start start);
    QCoro::Task<> construct();
    std::unique_ptr<Permissions> makePermissions(bool localNetworkAsked);
    std::unique_ptr<PairingFlow> makePairingRunner();
    std::unique_ptr<NetworkSetupFlow> makeSetupRunner();

    int manageTabValue() const { return int(m_state.manageTab); }
    void setManageTabValue(int tab)
    {
        if (tab >= 0 && tab < int(allManageTabs.size()))
            setManageTab(ManageTab(tab));
    }
    int guidePageValue() const { return int(m_state.guidePage); }
    void setGuidePageValue(int page)
    {
        if (const std::optional<GuidePage> known = guidePageFromRaw(page))
            setGuidePage(*known);
    }
    int pageValue() const { return int(m_state.page); }
    void setPageValue(int page);
    bool oldestFirst() const { return m_state.sortOrder == GallerySort::oldestFirst; }
    void setOldestFirst(bool on) { setSortOrder(on ? GallerySort::oldestFirst : GallerySort::newestFirst); }

    // What the listings, facets and statistics make of a state; pure, so a reload runs them off
    // the main thread.
    // listingsOf also gives the facets of the same pass over the shots when asked; none when the
    // filter needs a table of fields that does not fit (fieldsFit).
    static std::optional<std::map<Scope, Listing>> listingsOf(const ModelState& state,
                                                              std::optional<Facets>* facets = nullptr);
    // The vault listing of the default filter: the kept one when it fits (ModelState::everyShot).
    static Listing everyShotListing(const ModelState& state);
    // The gallery listing of the default filter: the kept one when it fits (ModelState::everyFavorite).
    static Listing everyFavoriteListing(const ModelState& state, const MarkColumn& marks);
    // Keeps the listings as everyShot and everyFavorite when they are the default filter's.
    static void keepEveryShot(ModelState& state);
    static std::optional<Facets> facetsOf(const ModelState& state);
    // The state's column of marks when it fits its shots and marks, else one made for them.
    static std::shared_ptr<const MarkColumn> markColumnOf(const ModelState& state);
    // The positions in items of the shots that pass the filter, and with facets given, the facets;
    // none when the filter needs a table of fields that does not fit. marks fits the state's shots.
    static std::optional<QList<qsizetype>> filterPass(const ModelState& state, const MarkColumn& marks,
                                                      std::optional<Facets>* facets);
    // Whether the state's table of fields was made for its shots, photo information and camera
    // names; a filter other than the default one reads only such a table.
    static bool fieldsFit(const ModelState& state);

    // Swaps in a value read off the main thread, whose difference from `before` was found there;
    // when the field no longer holds `before`, it is compared here. The old value is left in `value`.
    template<class T>
    void swapIn(T& field, T& value, const T& before, bool changed, void (AppModel::*signal)())
    {
        if (!field.isSharedWith(before)) {
            const bool differs = !(field == value);
            std::swap(field, value);
            if (differs)
                emit(this->*signal)();
            return;
        }
        std::swap(field, value);
        if (changed)
            emit(this->*signal)();
    }

    // Puts one shot into thumbnails or damaged, or takes it out, in place, and notifies when that
    // changed anything; the count of shots lacking a thumbnail follows that shot's difference.
    void editThumbnailSet(ItemIDs ModelState::*field, void (AppModel::*changed)(), uint64_t id, bool in);
    // Whether the shot counts in thumbnailProblemCounts.
    bool lacksThumbnail(uint64_t id) const;
    // Counts again at the next read after any change of the count's inputs but those of
    // editThumbnailSet, which keep the count up to date by the one shot they change.
    void followLackingThumbnails();
    mutable std::optional<int> m_lackingThumbnails;
    // The signal editThumbnailSet emits with the count already kept up to date: its first
    // listener, followLackingThumbnails's, takes it, so any other change made while it is emitted
    // counts again.
    void (AppModel::*m_countKeptFor)() = nullptr;

    // Inserts the id; whether it was new.
    static bool addTo(ItemIDs& ids, uint64_t id)
    {
        const qsizetype before = ids.size();
        ids.insert(id);
        return ids.size() != before;
    }

    // Stores the value; emits the signal only when it differs from the stored one.
    template<class T>
    bool assign(T& field, T value, void (AppModel::*changed)())
    {
        if (field == value)
            return false;
        field = std::move(value);
        emit(this->*changed)();
        return true;
    }

    enum class ReadOutcome { published, dropped, publishedRaced };
    // Drops the read when the library's shots or the upload rows changed meanwhile, unless
    // `evenIfRaced`; then it is published all the same and says so.
    QCoro::Task<ReadOutcome> readAndPublish(bool evenIfRaced);
    void publish(LibraryRead read);
    // The values a read starts from: the ones its derivations take and the ones it compares with.
    ModelState stateBeforeRead() const;
    // Publishes rows read earlier (a start snapshot's), unless a reload was asked for or the
    // vault's working copy changed meanwhile; answers whether they were published. `recorded`:
    // the rows are what the copy held when its record of changes last began, so that the next
    // read may take the changes since and patch them.
    QCoro::Task<bool> publishRows(LibraryRows rows, QSet<QString> linkedPaths, bool recorded);

    // The start snapshot (AppModelSnapshot.cpp). The key of what a read that begins now reads,
    // without the copy's file identity, which the writer looks up.
    LibrarySnapshot::Key snapshotMark() const;
    // After a publication of a read that began at `mark`: unless a write or an adoption came
    // since, the published rows are written as the snapshot off the main thread, one write at a
    // time, the latest waiting.
    void saveSnapshotSoon(const LibrarySnapshot::Key& mark);
    struct SnapshotSource;
    static QCoro::Task<> saveSnapshots(QPointer<AppModel> model, std::shared_ptr<const SnapshotSource> source);
    // At start, before the first reload: publishes the working copy's snapshot when it is proven
    // current; answers whether it did.
    QCoro::Task<bool> startFromSnapshot();
    // At the end of the run: the key of what the copy holds now, which vouches for a snapshot of
    // the same key. Blocking.
    void sealSnapshot();
    void setPreference(bool& field, bool value, const QString& key, const QString& fact, void (AppModel::*changed)());
    void writePreference(QString key, QVariant value);
    int64_t libraryChanges() const;

    AppServices m_services;
    ModelState m_state;
    std::shared_ptr<kit::AppDatabase> m_appDatabase;
    std::optional<kit::AppDatabase::Place> m_place;
    std::unique_ptr<Permissions> m_permissions;
    // The answer the Wi-Fi approval alert waits for.
    std::optional<kit::Completion<bool>> m_wifiApproval;
    std::unique_ptr<CloudSync> m_cloudSync;
    // Declared before the runner, which uses it until it goes.
    std::unique_ptr<ModelCameraSide> m_cameraSide;
    std::unique_ptr<CameraRuntime> m_runner;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<Archive> m_vault;
    std::unique_ptr<kit::CameraWatcher> m_watcher;
    std::unique_ptr<PairingFlow> m_pairingRunner;
    std::unique_ptr<NetworkSetupFlow> m_setup;
    std::unique_ptr<kit::SystemEvents> m_systemEvents;
    std::unique_ptr<kit::FileManager> m_fileManager;
    std::unique_ptr<CloudSetup> m_cloudSetup;
    // Counts the wizards set: a task tells its own wizard from a later one, even one made at the
    // address of the wizard that went.
    uint64_t m_cloudSetupSerial = 0;
    PreviewZoom m_previewZoom;

    // The queue's store and the download side, made once by the constructor.
    void makeDownloadSide();
    std::unique_ptr<QueueStore> m_queueStore;
    std::unique_ptr<DownloadSide> m_downloads;

    // Reloads: requested counts calls, published the requests the last published read covers.
    std::shared_ptr<kit::AsyncMutex> m_reloading = std::make_shared<kit::AsyncMutex>();
    uint64_t m_reloadsRequested = 0;
    uint64_t m_reloadsPublished = 0;
    // Counts the assignments of photo information: one that a later one overtook is not published.
    uint64_t m_shotInfoAssignments = 0;
    // Counts the reloads' publications and the vault switches: a table made off the main thread
    // before one of them is not published, since what that one published is newer.
    uint64_t m_shotInfoPublications = 0;
    // Reads of reloads under way, and the publication after whose camera names changed a table is
    // being made (remakeShotFields): either brings a table, so a rebuild that needs one waits.
    int m_readsUnderWay = 0;
    std::optional<uint64_t> m_fieldsComingFor;
    // A rebuild of the listings waits for that table.
    bool m_listingsOwed = false;
    // Does the rebuild that waited once nothing that brings a table is under way.
    void settleOwedListings();
    // What the published library state stands on, so that the next read may patch it by the
    // shots that changed instead of reading every shot: the working copy it was read from (none
    // when the next read must read everything: a first read, a failed or dropped whole read, a
    // library in an order patches do not keep) and the changed shots that reads took from the
    // copy's record of changes but did not publish.
    struct ReadBase {
        std::weak_ptr<kit::VaultLibrary> library;
        QSet<QString> owed;
        bool linksLookedAt = true; // false: the next read looks at every path for links
    };
    ReadBase m_readBase;
    // Writes of the app database's upload rows, counted on the writing thread.
    std::shared_ptr<std::atomic<int64_t>> m_appWrites = std::make_shared<std::atomic<int64_t>>(0);
    // This run's name in the snapshots it writes, and the snapshot waiting for the one being
    // written.
    QUuid m_snapshotSession = QUuid::createUuid();
    bool m_savingSnapshot = false;
    std::shared_ptr<const SnapshotSource> m_snapshotOwed;
    std::optional<LibrarySnapshot::Key> m_snapshotSaved; // the key of the last one handed to the writer

    // Held by each write of the camera list, so that the last list made is the one kept.
    std::shared_ptr<kit::AsyncMutex> m_cameraWrites = std::make_shared<kit::AsyncMutex>();

    // Transfers III.
    // Notes that the version's file is in this computer's cache of a vault on a share.
    void noteFetched(uint64_t id, kit::Version version);
    // Notes that the cache no longer holds the version's file.
    void forgetFetched(uint64_t id, kit::Version version);
    QCoro::Task<> mergeShotInfo(QList<std::pair<QString, kit::ShotInfo>> results);
    void applyRemoval(RemovalFlow flow, const QList<kit::CameraItem>& shots, const QList<kit::FileJob>& remaining,
                      const QSet<QString>& forgotten);
    // Counts the vault sessions set (see vaultSession).
    uint64_t m_vaultSession = 0;
    // The vault session whose kept damaged marks have been read (restoreDamaged).
    std::optional<uint64_t> m_damageRestoredFor;
    // Held by each store of hearts or ratings, so that they reach the index in the order made.
    std::shared_ptr<kit::AsyncMutex> m_markWrites = std::make_shared<kit::AsyncMutex>();
    // Held by each write of rating sidecars, so that the files end with the last rating given.
    std::shared_ptr<kit::AsyncMutex> m_sidecarWrites = std::make_shared<kit::AsyncMutex>();

private:
    // Follows the derived values' inputs, once the services they read are made: those of the
    // status (AppModelStatus.cpp) and those of the views (AppModelViews.cpp).
    void followStatus();
    void followViews();
    // The inputs of the tiles' values (AppModelProgress.cpp).
    void followTiles();

    // Declared last, so that they let go of their inputs before any other member goes.
    DerivedValue<AppModel, Connection> m_connectionStatus {&AppModel::connectionStatus,
                                                           &AppModel::connectionStatusChanged};
    DerivedValue<AppModel, QList<Activity>> m_activities {&AppModel::activities, &AppModel::activitiesChanged};
    DerivedValue<AppModel, EmptyGrids> m_emptyGrids {&AppModel::emptyGrids, &AppModel::emptyGridsChanged};
    DerivedValue<AppModel, EmptyGridContent> m_emptyGridContent {&AppModel::emptyGridContent,
                                                                 &AppModel::emptyGridContentChanged};
    DerivedValue<AppModel, SelectionMarks> m_selectionMarks {&AppModel::selectionMarks,
                                                             &AppModel::selectionMarksChanged};
    DerivedValue<AppModel, std::set<GuidePage>> m_guideDonePages {&AppModel::guideDonePages,
                                                                  &AppModel::guideDonePagesChanged};
};

} // namespace app
