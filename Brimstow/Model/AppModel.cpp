/*
 * Brings the application's model to life and holds its simplest setters. make reads the stored
 * start off the main thread, the constructor copies it into m_state and creates the services, and
 * construct then opens the vault, connects the callbacks, fills the gallery and starts the camera
 * runner. The order in construct matters: receivers are installed before the work that reports to
 * them is started. The callbacks it hands out hold a QPointer and do nothing once the model is
 * gone. The setters go through assign, and some refresh the listings or the selection afterwards.
 */
#include "Brimstow/Model/AppModel.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModelStart.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/DownloadSide.h"
#include "Brimstow/Model/ModelCameraSide.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/FileManager.h"
#include "BrimstowKit/Platform/SystemEvents.h"

#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/VaultWords.h"

#include <QPointer>

#include <chrono>

namespace app {

namespace {

// Asks for the automatic Wi-Fi approval a second after start; a cancelled sleep still asks.
QCoro::Task<> askApprovalSoon(QPointer<AppModel> model)
{
    try {
        co_await kit::sleepFor(std::chrono::seconds(1));
    } catch (const kit::CancellationError&) {
        // Cut short: the approval is asked for now.
    }
    if (model)
        model->requestApproval(false);
}

// The keep hook is a plain function that returns a task, not a coroutine, so it needs a ready-made
// task to return when the model is gone.
QCoro::Task<QSet<QString>> emptyPaths()
{
    co_return QSet<QString>();
}

} // namespace

QCoro::Task<std::unique_ptr<AppModel>> AppModel::make(AppServices services)
{
    // The lambda copies the services, since the originals are moved into the model after the read.
    auto read = [services] { return readStart(services); };
    Start start = co_await kit::offMain(std::move(read));
    std::unique_ptr<AppModel> model(new AppModel(std::move(services), std::move(start)));
    co_await model->construct();
    co_return model;
}

AppModel::AppModel(AppServices services, Start start) : m_services(std::move(services))
{
    // The services and state made here belong to the main thread; only the reading of the start is
    // done elsewhere.
    Q_ASSERT(kit::isMainThread());
    m_state.cameraList = std::move(start.cameras);
    m_state.cameras = PairedCameras::of(m_state.cameraList);
    m_state.sortOrder = start.preferences.sortOrder;
    m_state.shotStats = ShotStats();
    m_state.monthCounts = countMonths(QList<kit::CameraItem>());
    m_state.tileSize = start.preferences.tileSize;
    m_state.connectWhenOn = start.preferences.connectWhenOn;
    m_state.connectOnDemand = start.preferences.connectOnDemand;
    m_state.backupWhileCharging = start.preferences.backupWhileCharging;
    m_state.autoImport = start.preferences.autoImport;
    m_state.allowHotspot = start.preferences.allowHotspot;
    // Reads the preferences while they are still whole; the ignored entries are moved out of them
    // further down.
    m_permissions = makePermissions(start.preferences.localNetworkAsked);
    Q_ASSERT(m_services.makeCloudSync && m_services.makeRuntime && m_services.makeNotifier
             && m_services.makeSystemEvents && m_services.makeFileManager && m_services.userMessage
             && m_services.chooseFolder && m_services.makeDownloadSide && m_services.makePermissions
             && m_services.makePairingFlow && m_services.makeNetworkSetupFlow && m_services.makeWatcher
             && m_services.openShare && m_services.secrets && m_services.trash);
    m_cloudSync = m_services.makeCloudSync();
    m_runner = m_services.makeRuntime();
    m_notifier = m_services.makeNotifier();
    m_systemEvents = m_services.makeSystemEvents();
    m_fileManager = m_services.makeFileManager();
    m_state.launched = QDateTime::currentDateTimeUtc();
    m_state.ignored = std::move(start.preferences.ignored);

    m_appDatabase = std::move(start.appDatabase);
    if (m_appDatabase) {
        // Counted so that a library read that raced a recorded upload is not published.
        std::shared_ptr<std::atomic<int64_t>> writes = m_appWrites;
        // The callback holds the counter itself and not the model, so it stays valid if the
        // database outlives the model. The counter is atomic, so the callback need not run on the
        // main thread.
        m_appDatabase->setOnUploadsChanged([writes] { writes->fetch_add(1); });
    }
    m_place = std::move(start.place);
    makeDownloadSide();
    followLackingThumbnails();
    followStatus();
    followViews();
    followTiles();
}

AppModel::~AppModel() = default;

// Made on the first call and kept, so the runner and later callers share one object. It refers
// back to this model and must not outlive it.
CameraRunnerModel& AppModel::cameraSide()
{
    if (!m_cameraSide)
        m_cameraSide = std::make_unique<ModelCameraSide>(*this);
    return *m_cameraSide;
}

void AppModel::setVault(std::unique_ptr<Archive> vault)
{
    // The thumbnail maker is reset while the old vault still exists; the assignment that follows
    // destroys that vault.
    resetThumbnailMaker();
    m_vault = std::move(vault);
    // Both numbers rise on every call, also when the new vault is null, so work begun under the
    // old vault can be told apart from work for the new one.
    ++m_vaultSession;
    ++m_shotInfoPublications;
    // No vault counts as not opening. The signal comes last, when the new vault and its state are
    // in place.
    setVaultOpening(m_vault && m_vault->opening());
    emit vaultReplaced();
}

void AppModel::setWatcher(std::unique_ptr<kit::CameraWatcher> watcher)
{
    // Two unique pointers never own the same watcher, so this holds only when both are null:
    // clearing an absent watcher emits nothing.
    if (watcher == m_watcher)
        return;
    m_watcher = std::move(watcher);
    emit watcherChanged();
}

QCoro::Task<> AppModel::construct()
{
    // The model may be deleted during any wait below, so self is checked after a co_await before a
    // member is touched again.
    QPointer self(this);
    std::unique_ptr<Archive> vault;
    if (m_place) {
        // A vault that cannot be opened is logged and left out; the rest of the start goes on
        // without one.
        try {
            vault = co_await m_services.makeArchive(*m_place, m_appDatabase);
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot open the vault: ") + kit::errorText(error));
            vault.reset();
        }
        if (!self)
            co_return;
    }
    // Called without a vault too, so that the session number and the signal do not depend on there
    // being one.
    setVault(std::move(vault));

    CloudSync::Hooks hooks;
    // Asks the model each time instead of keeping a pointer, so a vault replaced later is the one
    // found.
    hooks.vault = [self]() -> Archive* { return self ? self->vault() : nullptr; };
    hooks.onChange = [self] {
        if (self)
            self->reloadSoon();
    };
    hooks.onFailures = [self](const QSet<QString>& keys) {
        if (self)
            self->uploadFailuresChanged(keys);
    };
    hooks.keep = [self]() -> QCoro::Task<QSet<QString>> {
        if (!self)
            return emptyPaths();
        return self->cloudKeepPaths();
    };
    hooks.onTrimmed = [self](const QStringList&) {
        // What was fetched may be gone: the cache is looked at again when a file is needed.
        if (self)
            self->setFetched({});
    };
    hooks.appDatabase = m_appDatabase;
    m_cloudSync->install(std::move(hooks));
    m_cloudSync->setOnProgress([self] {
        if (self)
            emit self->cloudProgressChanged();
    });
    m_runner->setOnStatesChanged([self] {
        if (self)
            emit self->cameraStatesChanged();
    });
    // Attached only after the cloud hooks and progress callbacks are set, so changes the vault
    // brings about find them in place.
    if (m_vault)
        attachVault(m_vault.get());
    // Shown from the snapshot, the gallery waits for no read of the index; the reload that
    // confirms it goes on meanwhile.
    const bool fromSnapshot = co_await startFromSnapshot();
    if (!self)
        co_return;
    if (fromSnapshot) {
        kit::spawn(reloadWithThumbnails, QPointer<AppModel>(this));
    } else {
        // With no snapshot there is nothing to show yet, so the start waits for the library and
        // then for the thumbnail index, in that order.
        co_await reloadLibrary();
        if (!self)
            co_return;
        co_await loadThumbnailIndex();
        if (!self)
            co_return;
    }
    // Posted once the gallery has its first content. The cloud side is restarted below with or
    // without a vault.
    if (m_vault)
        m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::find));
    m_cloudSync->post(QString::fromUtf8(machine::CloudWords::Inputs::restart));
    // The runner gets its model before it starts; this call is also where the camera side is first
    // made if nothing asked for it earlier.
    m_runner->setRunnerModel(&cameraSide(), this);
    startCameraSessions();
    m_runner->start();
    // Spawned and not awaited, so the one-second wait does not hold up the rest of the start.
    kit::spawn(askApprovalSoon, QPointer<AppModel>(this));
    m_ticker.add(minuteTicker, QPointer<AppModel>(this));
    m_permissions->install(
        [self] {
            if (self)
                self->startWatcher();
        },
        [self] {
            // Passes true, unlike the request made by itself a second after start, which passes
            // false.
            if (self)
                self->requestApproval(true);
        });
    // The watcher is started here directly as well as from the permissions callback above, so
    // startWatcher has to cope with being called again.
    startWatcher();
    m_runner->createGlobal();
    m_notifier->install([self](const NotificationAnswer& answer) {
        if (self)
            self->handleNotificationResponse(answer);
    });
    kit::SystemEvents::Handlers events;
    events.woke = [self] {
        if (self)
            self->woke();
    };
    events.willTerminate = [self] {
        if (self)
            self->willTerminate();
    };
    events.becameActive = [self] {
        if (self)
            self->becameActive();
    };
    m_systemEvents->install(std::move(events));
    // Comes after install, when both permission callbacks are there to be called.
    m_permissions->refresh(m_state.allowHotspot);
}

void AppModel::setPage(Page page)
{
    // The selection is pruned only when the page really changed; setting the same page again
    // leaves it alone.
    if (assign(m_state.page, page, &AppModel::pageChanged))
        pruneSelection();
}

void AppModel::setPageValue(int page)
{
    // Guards the cast to Page: a number below 0 or past the last page is ignored and the current
    // page stays.
    if (page >= 0 && page < int(allPages.size()))
        setPage(Page(page));
}

void AppModel::setSelectMode(bool on)
{
    assign(m_state.selectMode, on, &AppModel::selectModeChanged);
    // Leaving select mode empties the selection, even if the mode was already off.
    if (!on)
        setSelection({});
}

void AppModel::setSelection(ItemIDs selection)
{
    assign(m_state.selection, std::move(selection), &AppModel::selectionChanged);
}

void AppModel::setFilter(GalleryFilter filter)
{
    // The listings are rebuilt after the new filter is stored, and not at all for an equal one.
    if (assign(m_state.filter, std::move(filter), &AppModel::filterChanged))
        rebuildListings();
}

void AppModel::setSortOrder(GallerySort sort)
{
    const bool changed = assign(m_state.sortOrder, sort, &AppModel::sortOrderChanged);
    // Written even when the order is unchanged, so the preference is stored explicitly once
    // chosen; only the rebuild below depends on a change.
    writePreference(sortOrderKey, rawValue(sort));
    if (changed)
        rebuildListings();
}

void AppModel::setMarks(QHash<uint64_t, kit::PhotoMark> marks)
{
    assign(m_state.marks, std::move(marks), &AppModel::marksChanged);
}

void AppModel::setSynced(QHash<uint64_t, Versions> synced)
{
    assign(m_state.synced, std::move(synced), &AppModel::syncedChanged);
}

void AppModel::setFailures(QHash<uint64_t, QString> failures)
{
    assign(m_state.failures, std::move(failures), &AppModel::failuresChanged);
}

std::optional<QString> AppModel::vaultFolderURL() const
{
    if (!m_vault)
        return std::nullopt;
    // A vault without a folder of its own answers with its cache folder, so the result is empty
    // only when there is no vault.
    if (std::optional<QString> url = m_vault->url())
        return url;
    return m_vault->cacheFolder();
}

kit::LibraryDatabase* AppModel::writableDatabase() const
{
    // Null without a vault, with a read-only one, or while it has no library, so callers must
    // check. The pointer belongs to the current vault's library: ask again after setVault instead
    // of keeping it.
    if (!m_vault || !m_vault->isWritable() || !m_vault->library())
        return nullptr;
    return &m_vault->library()->database();
}

} // namespace app
