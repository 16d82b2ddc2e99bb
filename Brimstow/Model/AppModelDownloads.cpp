/*
 * Passes queue and download calls on to the download side and keeps the model's session and camera
 * records up to date. makeDownloadSide has to run before the calls that are passed on, as they use
 * m_downloads directly. When a session starts, its model and serial number go into the camera's
 * record, shots are moved to the camera's key and the session is published; when it ends, these
 * session fields are cleared and the vault is told to write back. Record edits all go through
 * setCameraList and then saveCameras.
 */
#include "Brimstow/Model/AppModel.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/DownloadSide.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/VaultWords.h"

#include <QPointer>

namespace app {

namespace {

QCoro::Task<> moveShotsFor(QPointer<AppModel> model)
{
    if (model)
        co_await model->moveShotsToCameraKeys();
}

} // namespace

// The store is made first, because the factory is given this model and may already reach for it.
// The factory is required, and Q_ASSERT tests for it in debug builds only.
void AppModel::makeDownloadSide()
{
    m_queueStore = std::make_unique<QueueStore>(m_appDatabase);
    Q_ASSERT(m_services.makeDownloadSide);
    m_downloads = m_services.makeDownloadSide(*this);
}

// The returned count matters to callers: syncSelection posts nothing to the cameras when it is
// zero or less.
int AppModel::enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source)
{
    return m_downloads->enqueue(ids, format, source);
}

void AppModel::syncNow(const kit::CameraItem& shot)
{
    m_downloads->syncNow(shot);
}

bool AppModel::canSyncNow(const kit::CameraItem& shot) const
{
    return m_downloads->canSyncNow(shot);
}

void AppModel::dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials)
{
    m_downloads->dequeue(ids, tellCameras, resetPartials);
}

void AppModel::resetPartialFile(const kit::CameraItem& shot)
{
    m_downloads->resetPartialFile(shot);
}

// This is a plain function that hands back the download side's task, not a coroutine, so nothing
// here touches the model once it has returned.
QCoro::Task<> AppModel::partialResetsDone()
{
    return m_downloads->resetsDone();
}

QCoro::Task<> AppModel::reloadQueue()
{
    return m_downloads->reloadQueue();
}

QCoro::Task<> AppModel::restoreQueue()
{
    return m_downloads->restoreQueue();
}

bool AppModel::isQueued(uint64_t id) const
{
    return m_downloads->isQueued(id);
}

bool AppModel::hasItem(uint64_t id) const
{
    return m_downloads->hasItem(id);
}

bool AppModel::hasQueuedUserWork(const QUuid& camera) const
{
    return m_downloads->hasQueuedUserWork(camera);
}

bool AppModel::hasQueuedBackupWork(const QUuid& camera) const
{
    return m_downloads->hasQueuedBackupWork(camera);
}

void AppModel::resumableBytesOfQueue(QList<uint64_t> ids)
{
    m_downloads->resumableBytesOfQueue(std::move(ids));
}

QCoro::Task<> AppModel::resumableBytesMeasured()
{
    return m_downloads->resumableBytesMeasured();
}

std::optional<kit::WorkSnapshot> AppModel::workSnapshot(const QUuid& camera) const
{
    return m_downloads->workSnapshot(camera);
}

std::optional<CameraWorkPick> AppModel::nextCameraWork(const QUuid& camera)
{
    return m_downloads->nextCameraWork(camera);
}

bool AppModel::downloadsCanRun() const
{
    return m_downloads->downloadsCanRun();
}

// Runs one job and records whether it failed. If job 7 throws, failedWork becomes 7 and the error
// goes on to the caller; if it succeeds, failedWork is cleared, whichever id it held.
QCoro::Task<> AppModel::runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job)
{
    QPointer self(this);
    std::exception_ptr failure;
    try {
        co_await job();
    } catch (const kit::ChannelStopped&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // The model may have been destroyed while the job ran, so the state is written only if it
    // still exists. The error is thrown again either way.
    if (self)
        m_state.failedWork = failure ? std::optional<uint64_t>(id) : std::nullopt;
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<PathChoice> AppModel::choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault,
                                              QString root)
{
    return m_downloads->choosePaths(std::move(shot), std::move(camera), vault, std::move(root));
}

QCoro::Task<> AppModel::downloadOriginal(kit::CameraItem shot, int rank, std::shared_ptr<kit::PTPSession> session,
                                         kit::Lane lane)
{
    return m_downloads->downloadOriginal(std::move(shot), rank, std::move(session), std::move(lane));
}

void AppModel::updateTransferSpeed(uint64_t id, uint64_t bytes)
{
    m_downloads->updateTransferSpeed(id, bytes);
}

bool AppModel::moreUrgentWork(const QUuid& camera, int rank) const
{
    return m_downloads->moreUrgentWork(camera, rank);
}

void AppModel::clearCurrent()
{
    m_downloads->clearCurrent();
}

void AppModel::startBackupBatch(const QUuid& camera)
{
    m_downloads->startBackupBatch(camera);
}

void AppModel::dropBackupQueue(const QUuid& camera)
{
    m_downloads->dropBackupQueue(camera);
}

void AppModel::finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome)
{
    m_downloads->finishBackupBatch(camera, outcome);
}

void AppModel::notifyBackup()
{
    m_downloads->notifyBackup();
}

// Takes over a newly opened session. The camera's record is brought up to date first and the
// session itself is set last.
void AppModel::sessionStarted(std::shared_ptr<kit::PTPSession> session, const QUuid& camera)
{
    // A camera removed while its channel opened has no record to show the session under: the
    // session is none of the model's, and the one the model has stays.
    if (!m_state.cameraList.record(camera)) {
        kit::appLog(QStringLiteral("A session opened for a camera that is no longer paired; it is not used."));
        return;
    }
    kit::CameraList list = m_state.cameraList;
    list.applySessionInfo(camera, session->model(), session->serialNumber());
    setCameraList(std::move(list));
    saveCameras();
    // Started only now because the move reads the camera keys from the list, which has to hold the
    // session's details by then.
    kit::spawn(moveShotsFor, QPointer<AppModel>(this));
    setSessionCamera(camera);
    setFailedThumbnails({});
    m_state.failedWork.reset();
    // The pointer is moved away here, so its model and serial number had to be read above.
    setSession(std::move(session));
}

// Moves shots stored under a camera's identifier text to its camera key, for all paired cameras.
// Without a writable index it does nothing, and the next session start tries again.
QCoro::Task<> AppModel::moveShotsToCameraKeys()
{
    if (!writableDatabase())
        co_return;
    std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    // The pairs are collected before leaving the main thread, so the job works on its own copy
    // while the camera list may change.
    QList<std::pair<QString, QString>> moves;
    for (const kit::CameraRecord& record : m_state.cameraList.cameras)
        moves.append({kit::uuidText(record.identifier), record.cameraKey()});
    auto move = [library, moves] {
        for (const auto& [from, to] : moves) {
            // Each camera has its own try: with two cameras and a failure on the first, the
            // failure is logged and the second is still moved.
            try {
                library->database().renameCamera(from, to);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot move the shots of camera ") + to + QStringLiteral(": ")
                            + errorText(error));
            }
        }
    };
    // Nothing after this wait uses the model, so no guarded pointer is needed here.
    co_await kit::offMain(std::move(move));
}

// The end of a session that is not the model's own is ignored, so a late end from one camera
// cannot close the session of another.
void AppModel::sessionEnded(const QUuid& camera)
{
    if (m_state.sessionCamera != camera)
        return;
    setSession(nullptr);
    setSessionCamera(std::nullopt);
    clearCurrent();
    if (m_vault)
        m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::writeBack));
}

// The test keeps a reconnect of the active camera from clearing the new items and reloading the
// library.
void AppModel::cameraConnected(const QUuid& camera)
{
    if (m_state.cameraList.active != camera)
        setActiveCamera(camera);
}

// A missing reading changes nothing, so the record keeps its last known battery state.
void AppModel::updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera)
{
    if (!reading)
        return;
    kit::CameraList list = m_state.cameraList;
    list.updateRecord(camera, [&reading](kit::CameraRecord& record) { record.battery = *reading; });
    setCameraList(std::move(list));
    saveCameras();
}

void AppModel::updateLogin(const kit::SSHCredentials& login, const QUuid& camera)
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    // An unchanged login stops here, because saveCameras would start a write even for an equal
    // list.
    if (record && record->ssh == login)
        return;
    kit::CameraList list = m_state.cameraList;
    list.updateRecord(camera, [&login](kit::CameraRecord& changed) { changed.ssh = login; });
    setCameraList(std::move(list));
    saveCameras();
}

void AppModel::renameCamera(const QUuid& camera, const QString& name)
{
    kit::CameraList list = m_state.cameraList;
    list.rename(camera, name);
    setCameraList(std::move(list));
    saveCameras();
}

// Has three answers: true when the camera node is on, false when it is off or woken, and nothing
// for another node or none, meaning it is not known.
std::optional<bool> AppModel::presence(const QUuid& camera) const
{
    const std::optional<QString> node =
        m_runner->nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::camera));
    if (node == QLatin1String(machine::CameraWords::Camera::on))
        return true;
    if (node == QLatin1String(machine::CameraWords::Camera::off)
        || node == QLatin1String(machine::CameraWords::Camera::woken))
        return false;
    return std::nullopt;
}

void AppModel::connectPreviewCamera()
{
    if (const std::optional<kit::CameraRecord> active = m_state.cameraList.activeRecord())
        m_runner->post(active->identifier, QString::fromUtf8(machine::CameraWords::Inputs::clickConnect));
}

// Chooses the input by what there is to stop. An open user or backup session gets a disconnect;
// without one, a camera the user still wants gets a cancel; otherwise nothing is posted.
void AppModel::disconnectActiveCamera()
{
    const std::optional<kit::CameraRecord> active = m_state.cameraList.activeRecord();
    if (!active)
        return;
    const std::optional<QString> link =
        m_runner->nodeID(active->identifier, QString::fromUtf8(machine::CameraWords::Domains::connection));
    if (link == QLatin1String(machine::CameraWords::Connection::userSession)
        || link == QLatin1String(machine::CameraWords::Connection::backupSession))
        m_runner->post(active->identifier, QString::fromUtf8(machine::CameraWords::Inputs::userDisconnect));
    else if (m_runner->nodeID(active->identifier, QString::fromUtf8(machine::CameraWords::Domains::user))
             == QLatin1String(machine::CameraWords::User::want))
        m_runner->post(active->identifier, QString::fromUtf8(machine::CameraWords::Inputs::cancel));
}

void AppModel::updateNetworkSetup(std::optional<QString> network)
{
    editNetworkSetup([&network](NetworkSetup& setup) {
        setup.step = NetworkSetup::Step::networks(network);
        // An earlier failure stays only while the same network is chosen. If "A" failed, choosing
        // "A" keeps the message, while "B" or no network clears both fields.
        if (network != setup.failed) {
            setup.failed.reset();
            setup.failure.reset();
        }
    });
}

bool AppModel::isSetupCamera(const QUuid& camera) const
{
    return m_state.setupCamera == camera;
}

} // namespace app
