#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DownloadSide.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/PermissionsWords.h"
#include "CameraMachine/Models/VaultWords.h"

#include <QPointer>

#include <exception>

namespace app {

QCoro::Task<> AppModel::reloadWithThumbnails(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    co_await model->reloadLibrary();
    if (model)
        co_await model->loadThumbnailIndex();
}

QCoro::Task<> AppModel::vaultOpened(QPointer<AppModel> model, uint64_t session)
{
    if (!model)
        co_return;
    // The opening ends however the read ends: a grid left saying "Opening the vault…" would never
    // show what the vault holds. The error goes on to whoever spawned this.
    std::exception_ptr failed;
    try {
        co_await model->reloadLibrary();
    } catch (...) {
        failed = std::current_exception();
    }
    // A later session has an opening of its own.
    if (model && model->m_vaultSession == session)
        model->setVaultOpening(false);
    if (failed)
        std::rethrow_exception(failed);
}

namespace {

// The upkeep of a writable vault: the shots of each paired camera move to its key; the thumbnail
// maker works from the thumbnail index, so it starts once the index is read again.
QCoro::Task<> writableUpkeep(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    co_await model->moveShotsToCameraKeys();
    if (!model)
        co_return;
    co_await model->loadThumbnailIndex();
    if (model && model->vault() && model->vault()->isWritable())
        model->startThumbnailMaker();
}

QCoro::Task<> removedCamerasOffCard(QPointer<AppModel> model)
{
    if (model)
        co_await model->markRemovedCamerasOffCard();
}

// A "backup-" notification's "shots": the decimal ids between the commas; other pieces are skipped.
ItemIDs shotsOf(const QString& text)
{
    ItemIDs ids;
    for (const QString& entry : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong id = entry.toULongLong(&ok, 10);
        // toULongLong takes a leading blank or sign; the ids are plain digits.
        if (ok && !entry.isEmpty() && entry.front().isDigit() && entry.back().isDigit())
            ids.insert(id);
    }
    return ids;
}

} // namespace

void AppModel::attachVault(Archive* vault)
{
    QPointer<AppModel> self(this);
    Archive::Hooks hooks;
    hooks.onChange = [self] { kit::spawn(AppModel::reloadWithThumbnails, self); };
    // The session may be replaced while the model lives: the hook acts only for the session in use.
    hooks.onWritable = [self, vault] {
        if (self && self->m_vault.get() == vault)
            self->vaultReady();
    };
    hooks.onReady = [self] {
        if (self)
            self->vaultChanged();
    };
    hooks.onHealth = [self, vault] {
        if (self && self->m_vault.get() == vault)
            emit self->vaultHealthChanged();
    };
    hooks.onOpened = [self, vault] {
        if (self && self->m_vault.get() == vault)
            kit::spawn(AppModel::vaultOpened, self, self->m_vaultSession);
    };
    hooks.cameraFolders = [self] { return self ? self->cameraFolders() : QHash<QString, QString>(); };
    vault->install(std::move(hooks));
}

void AppModel::startCameraSessions()
{
    if (!m_vault)
        return;
    for (const kit::CameraRecord& record : m_state.cameraList.cameras)
        m_runner->track(record.identifier);
}

void AppModel::startWatcher()
{
    if (m_watcher || m_permissions->bluetooth() != Permissions::Status::allowed)
        return;
    QPointer<AppModel> self(this);
    kit::CameraWatcher::Report report = [self](QUuid camera, kit::AdvertisementState state) {
        if (self)
            self->watcherReport(camera, std::move(state));
    };
    setWatcher(m_services.makeWatcher(std::move(report)));
    updateWatchedCameras();
}

void AppModel::updateWatchedCameras()
{
    if (!m_watcher)
        return;
    QSet<QUuid> cameras;
    for (const kit::CameraRecord& record : m_state.cameraList.cameras)
        cameras.insert(record.identifier);
    m_watcher->watch(std::move(cameras));
}

void AppModel::watcherReport(QUuid camera, kit::AdvertisementState state)
{
    QPointer<AppModel> self(this);
    kit::postToMain([self, camera, state = std::move(state)] {
        if (self)
            self->m_runner->watcherReport(camera, state);
    });
}

void AppModel::woke()
{
    Q_ASSERT(kit::isMainThread());
    if (m_vault)
        m_vault->wake();
}

void AppModel::willTerminate()
{
    Q_ASSERT(kit::isMainThread());
    // First, so that a vault on a share is given back over this computer's own network. The leave
    // returns once NetworkManager has accepted the previous connection's activation, not once that
    // connection is up: the share's give-back may still meet the network coming back.
    m_runner->leaveCameraNetworks();
    m_queueStore->finishBeforeQuit();
    if (!m_vault)
        return;
    m_downloads->finishBeforeQuit();
    // The vault writes its index back and gives the lease back, the main thread waiting for it.
    m_vault->setWaitOnLeave(true);
    m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::leave));
    // Last: what the copy holds now vouches for a snapshot of it.
    sealSnapshot();
}

void AppModel::becameActive()
{
    Q_ASSERT(kit::isMainThread());
    m_permissions->post(QString::fromUtf8(machine::PermissionsWords::Inputs::foreground));
    m_permissions->recheck();
    m_permissions->post(QString::fromUtf8(machine::PermissionsWords::Inputs::checkLocalNetwork));
    if (m_state.pairing && !m_state.showManage)
        openManage(ManageTab::devices);
}

void AppModel::handleNotificationResponse(const NotificationAnswer& answer)
{
    const QString& request = answer.request;
    const bool clicked = answer.action == defaultNotificationAction;
    const QUuid parsed(answer.userInfo.value(QStringLiteral("camera")));
    const std::optional<QUuid> camera = parsed.isNull() ? std::nullopt : std::optional<QUuid>(parsed);

    if (camera && request.startsWith(QStringLiteral("camera-on-"))) {
        answerSwitchOnPrompt(*camera, clicked || answer.action == QStringLiteral("connect"));
        return;
    }
    if (camera && request.startsWith(QStringLiteral("left-on-"))) {
        if (answer.action == QStringLiteral("switch-off")) {
            m_runner->post(*camera, QString::fromUtf8(machine::CameraWords::Inputs::retryOff));
        } else if (clicked) {
            activateUnlessInSession(*camera);
            openManage(ManageTab::devices);
        }
        return;
    }
    if (camera && request.startsWith(QStringLiteral("pairing-lost-"))) {
        if (clicked)
            pairAgain(*camera);
        return;
    }
    if (request == QStringLiteral("download-stop")) {
        if (clicked)
            openManage(ManageTab::sync);
        return;
    }
    if (request.startsWith(QStringLiteral("backup-")) && clicked) {
        const auto shots = answer.userInfo.constFind(QStringLiteral("shots"));
        if (shots == answer.userInfo.cend())
            return;
        const ItemIDs known = knownShots(shotsOf(*shots), m_state.byID);
        if (known.isEmpty())
            return;
        setSelection(known);
        setSelectMode(true);
    }
}

void AppModel::vaultReady()
{
    feedVaultWritable();
    if (m_vault && m_vault->isWritable()) {
        unpackThumbnails(m_vault.get());
        kit::spawn(writableUpkeep, QPointer<AppModel>(this));
        launchCleanup();
        // Cameras removed while the vault could not be written leave the card now.
        kit::spawn(removedCamerasOffCard, QPointer<AppModel>(this));
    }
    m_cloudSync->post(QString::fromUtf8(machine::CloudWords::Inputs::poke));
}

void AppModel::vaultChanged()
{
    m_cloudSync->clearSkipped();
    m_cloudSync->post(QString::fromUtf8(machine::CloudWords::Inputs::poke));
    refreshIndex();
    resetThumbnailWaits();
}

QHash<QString, QString> AppModel::cameraFolders() const
{
    QHash<QString, QString> folders;
    for (const kit::CameraRecord& record : m_state.cameraList.cameras) {
        // Of two records with one key, the first in the list gives the folder.
        if (record.folder && !folders.contains(record.cameraKey()))
            folders.insert(record.cameraKey(), *record.folder);
    }
    return folders;
}

} // namespace app
