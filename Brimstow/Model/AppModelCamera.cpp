/*
 * Keeps the model's list of paired cameras and turns what the user does with a camera into inputs
 * for the camera, permission, pairing and setup runners. An edit copies the list, changes the copy
 * and hands it to setCameraList, which replaces the state, derives the keys and names from it and
 * signals the change; saveCameras then queues the write. Slow work runs off the main thread in the
 * coroutines at the top, which hold the model by a guarded pointer and test it again after
 * waiting.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/PairingWords.h"
#include "CameraMachine/Models/PermissionsWords.h"
#include "CameraMachine/Models/SetupWords.h"

#include <QPointer>

namespace app {

namespace {

// The pointer is a by-value parameter, so the coroutine keeps its own copy and finds null if the
// model goes before the body runs.
QCoro::Task<> reloadFor(QPointer<AppModel> model)
{
    if (model)
        co_await model->reloadLibrary();
}

// Writes the list in the order the saves were asked for.
QCoro::Task<> writeCameras(std::shared_ptr<kit::AsyncMutex> lock, std::function<void(const kit::CameraList&)> save,
                           kit::CameraList list)
{
    // The guard lives until the coroutine ends, so the lock is held across the whole off-main
    // write. Released earlier, two writes could overlap and an older list could land last.
    auto guard = co_await lock->scopedLock();
    auto write = [save = std::move(save), list = std::move(list)]() -> std::optional<QString> {
        try {
            save(list);
            return std::nullopt;
        } catch (const std::exception& error) {
            return errorText(error);
        }
    };
    if (const std::optional<QString> failure = co_await kit::offMain(std::move(write)))
        kit::appLog(QStringLiteral("Cannot save the camera list: ") + *failure);
}

// Marks the removed camera's shots off the card now when the index can be written; otherwise, or
// when that fails, keeps its key in the app database, under the vault, for the next time it can.
// Then reloads.
QCoro::Task<> removedCameraOffCard(QPointer<AppModel> model, QString cameraKey)
{
    // Everything the job needs is copied out of the model here, because the job runs off the main
    // thread and must not touch the model. A null library means the index cannot be written now.
    if (!model)
        co_return;
    std::shared_ptr<kit::AppDatabase> appDatabase = model->appDatabase();
    std::shared_ptr<kit::VaultLibrary> library =
        model->writableDatabase() ? model->vault()->library() : std::shared_ptr<kit::VaultLibrary>();
    const std::optional<QString> vault = model->vaultIdentity();
    auto work = [appDatabase, library, vault, cameraKey]() -> QStringList {
        QStringList failures;
        if (library) {
            try {
                library->database().markOffCard(cameraKey);
                // Success ends the job here, so the key goes to the app database only when there
                // was no library or marking failed.
                return failures;
            } catch (const kit::Error& error) {
                failures.append(QStringLiteral("Cannot update the removed camera's shots: ") + error.message());
            }
        }
        if (appDatabase && vault) {
            try {
                appDatabase->addRemovedCamera(cameraKey, *vault);
            } catch (const kit::Error& error) {
                // The shots stay on the card in the index until the camera is paired and removed again.
                failures.append(QStringLiteral("Cannot keep the removed camera for later: ") + error.message());
            }
        }
        return failures;
    };
    for (const QString& failure : co_await kit::offMain(std::move(work)))
        kit::appLog(failure);
    // The model may have gone during the wait. The reload runs even when marking failed.
    if (model)
        co_await model->reloadLibrary();
}

// A camera paired again is no longer removed under any vault.
QCoro::Task<> forgetRemovedCameras(std::shared_ptr<kit::AppDatabase> appDatabase, QStringList cameraKeys)
{
    // One try covers the whole loop: with keys A, B and C and a failure at B, A is forgotten, C is
    // not tried and one message is logged.
    auto work = [appDatabase = std::move(appDatabase), cameraKeys = std::move(cameraKeys)]() -> std::optional<QString> {
        try {
            for (const QString& key : cameraKeys)
                appDatabase->forgetRemovedCamera(key);
            return std::nullopt;
        } catch (const kit::Error& error) {
            return error.message();
        }
    };
    if (const std::optional<QString> failure = co_await kit::offMain(std::move(work)))
        kit::appLog(QStringLiteral("Cannot forget the paired camera's removal: ") + *failure);
}

} // namespace

// Names the vault as text, under which camera removals are stored and later looked up, so a
// changed format would no longer match stored entries. A folder comes before a cache folder: a url
// of /a gives "folder:/a" even if a cache exists. No vault, or one with neither, gives nothing.
std::optional<QString> AppModel::vaultIdentity() const
{
    if (!m_vault)
        return std::nullopt;
    if (const std::optional<QString> folder = m_vault->url())
        return QStringLiteral("folder:") + *folder;
    if (const std::optional<QString> cache = m_vault->cacheFolder())
        return QStringLiteral("share:") + *cache;
    return std::nullopt;
}

// Without an active record activeKey keeps its default. Should two records share a key, the later
// name replaces the earlier.
PairedCameras PairedCameras::of(const kit::CameraList& list)
{
    PairedCameras paired;
    if (const std::optional<kit::CameraRecord> active = list.activeRecord())
        paired.activeKey = active->cameraKey();
    for (const kit::CameraRecord& record : list.cameras)
        paired.names.insert(record.cameraKey(), record.name);
    return paired;
}

// Replaces the list and everything derived from it. An equal list returns early without a signal,
// so callers may pass a copy they did not really change.
void AppModel::setCameraList(kit::CameraList list)
{
    if (m_state.cameraList == list)
        return;
    // Newly paired keys are found by comparing with the old list, so this has to come before the
    // state is replaced.
    QStringList added;
    for (const kit::CameraRecord& record : list.cameras) {
        const QString key = record.cameraKey();
        if (!m_state.cameraList.record(key))
            added.append(key);
    }
    if (m_appDatabase && !added.isEmpty())
        kit::spawn(forgetRemovedCameras, m_appDatabase, std::move(added));
    m_state.cameraList = std::move(list);
    // The old names are kept aside to tell a rename, an added or a removed camera from a change
    // that leaves the names alone, such as a battery reading.
    const QHash<QString, QString> names = m_state.cameras.names;
    m_state.cameras = PairedCameras::of(m_state.cameraList);
    // The table of filter fields reads the camera names. A reload under way makes one for the new
    // names when it publishes, and a table being made already is made again until it fits them.
    if (m_state.cameras.names != names && m_readsUnderWay == 0 && !m_fieldsComingFor)
        remakeShotFieldsSoon();
    emit camerasChanged();
}

// Choosing the active camera again, or one not in the list, does nothing. The camera is made
// active before the connect input is posted.
void AppModel::chooseCamera(const QUuid& camera)
{
    if (m_state.cameraList.active == camera || !m_state.cameraList.record(camera))
        return;
    setActiveCamera(camera);
    m_runner->post(camera, QString::fromUtf8(machine::CameraWords::Inputs::clickConnect));
}

// The order matters: the permissions are refreshed and told whether a session is open before the
// request itself is posted, so the request is judged on current facts.
void AppModel::requestApproval(bool user)
{
    m_permissions->refresh(m_state.allowHotspot);
    m_permissions->post(QString::fromUtf8(m_runner->inSession()
                                              ? machine::PermissionsWords::Inputs::cameraInSession
                                              : machine::PermissionsWords::Inputs::noCameraInSession));
    m_permissions->post(QString::fromUtf8(user ? machine::PermissionsWords::Inputs::userRequestApproval
                                               : machine::PermissionsWords::Inputs::autoRequestApproval));
}

void AppModel::startPairing()
{
    if (!m_vault) {
        // A vault is chosen before a camera is paired.
        openManage(ManageTab::vault);
        return;
    }
    openManage(ManageTab::devices);
    pairingRunner().post(QString::fromUtf8(machine::PairingWords::Inputs::startPairing));
}

void AppModel::startNetworkSetup(const QUuid& camera)
{
    if (m_state.cameraList.record(camera))
        setup().start(camera);
}

// Works in two calls: the unconfirmed one only parks the camera as pending, and the confirmed one
// removes it. An unknown camera is ignored in both.
void AppModel::removeCamera(const QUuid& camera, bool confirmed)
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    if (!confirmed) {
        setPendingCameraRemoval(camera);
        return;
    }
    // The key is read now because the shots are marked by key after the record has left the list.
    const QString cameraKey = record->cameraKey();
    setPendingCameraRemoval(std::nullopt);
    if (m_state.setupCamera == camera)
        setup().post(QString::fromUtf8(machine::SetupWords::Inputs::cancel));
    m_runner->remove(camera);
    // Edited as a copy: setCameraList compares with the current state, and a change made in place
    // would look like no change.
    kit::CameraList list = m_state.cameraList;
    list.remove(camera);
    setCameraList(std::move(list));
    saveCameras();
    setInfo(std::nullopt);
    // Marks its shots off the card, now or once this computer may write the index, then reloads.
    kit::spawn(removedCameraOffCard, QPointer<AppModel>(this), cameraKey);
    updateWatchedCameras();
}

// Catches up on removals that were kept while this vault's index could not be written. It needs
// the app database, a writable index and a vault identity, and does nothing if one is missing.
QCoro::Task<> AppModel::markRemovedCamerasOffCard()
{
    QPointer self(this);
    const std::optional<QString> vault = vaultIdentity();
    if (!m_appDatabase || !writableDatabase() || !vault)
        co_return;
    auto work = [appDatabase = m_appDatabase, library = m_vault->library(),
                 vault = *vault]() -> std::pair<bool, QStringList> {
        bool marked = false;
        QStringList failures;
        try {
            for (const QString& key : appDatabase->removedCameras(vault)) {
                // Each key has its own try, and is forgotten only after its shots are marked. With
                // A, B and C and marking failing for B, A and C are done, B stays stored for the
                // next time, and one reload follows.
                try {
                    library->database().markOffCard(key);
                    appDatabase->forgetRemovedCamera(key, vault);
                    marked = true;
                } catch (const kit::Error& error) {
                    failures.append(error.message());
                }
            }
        } catch (const kit::Error& error) {
            failures.append(error.message());
        }
        return {marked, failures};
    };
    const auto [marked, failures] = co_await kit::offMain(std::move(work));
    for (const QString& failure : failures)
        kit::appLog(QStringLiteral("Cannot update the removed camera's shots: ") + failure);
    if (self && marked)
        co_await reloadLibrary();
}

// Gives the first match in the runner's order. A camera without a node in this domain compares
// unequal and is passed over.
std::optional<QUuid> AppModel::askingCamera() const
{
    for (const QUuid& camera : m_runner->trackedCameras()) {
        if (m_runner->nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::user))
            == QLatin1String(machine::CameraWords::User::asking))
            return camera;
    }
    return std::nullopt;
}

std::optional<QUuid> AppModel::stuckCamera() const
{
    for (const QUuid& camera : m_runner->trackedCameras()) {
        if (m_runner->nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::debt))
            == QLatin1String(machine::CameraWords::Debt::stuck))
            return camera;
    }
    return std::nullopt;
}

// A refusal is always posted as a cancel. An acceptance counts only while the camera node is still
// on, since the prompt may be answered late.
void AppModel::answerSwitchOnPrompt(const QUuid& camera, bool connect)
{
    if (!connect) {
        m_runner->post(camera, QString::fromUtf8(machine::CameraWords::Inputs::cancel));
        return;
    }
    if (m_runner->nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::camera))
        == QLatin1String(machine::CameraWords::Camera::on)) {
        m_runner->post(camera, QString::fromUtf8(machine::CameraWords::Inputs::clickConnect));
        return;
    }
    kit::appLog(cameraPrefix(camera)
                + QStringLiteral(": the switch-on prompt was answered after the camera left switched-on; ignored."));
}

// Also clears the info and the new items and starts a reload, even if the camera is already
// active, so the callers test for that first.
void AppModel::setActiveCamera(const QUuid& camera)
{
    kit::CameraList list = m_state.cameraList;
    list.active = camera;
    setCameraList(std::move(list));
    saveCameras();
    setInfo(std::nullopt);
    setNewItems({});
    kit::spawn(reloadFor, QPointer<AppModel>(this));
}

void AppModel::activateUnlessInSession(const QUuid& camera)
{
    const kit::CameraList& list = m_state.cameraList;
    if (list.active == camera)
        return;
    // Switching cameras would end the active camera's open session.
    const QUuid tested = list.active.value_or(camera);
    const std::optional<QString> connection =
        m_runner->nodeID(tested, QString::fromUtf8(machine::CameraWords::Domains::connection));
    if (connection != QLatin1String(machine::CameraWords::Connection::userSession)
        && connection != QLatin1String(machine::CameraWords::Connection::backupSession))
        setActiveCamera(camera);
}

void AppModel::saveCameras()
{
    // The per-serial profiles follow the records, so that a camera paired again finds its own.
    kit::CameraList list = m_state.cameraList;
    // The refreshed list goes back into the state before the write is started, so memory and the
    // saved copy agree. Without a save service the list stays in memory only.
    list.refreshProfiles(QDateTime::currentDateTimeUtc());
    setCameraList(std::move(list));
    if (m_services.saveCameras)
        kit::spawn(writeCameras, m_cameraWrites, m_services.saveCameras, m_state.cameraList);
}

// Unlike startPairing, this first makes the camera active, unless a session forbids the switch;
// pairing starts either way.
void AppModel::pairAgain(const QUuid& camera)
{
    if (!m_vault) {
        openManage(ManageTab::vault);
        return;
    }
    activateUnlessInSession(camera);
    openManage(ManageTab::devices);
    pairingRunner().post(QString::fromUtf8(machine::PairingWords::Inputs::startPairing));
}

// Made on first use and then kept, so later inputs reach the same flow.
PairingFlow& AppModel::pairingRunner()
{
    if (!m_pairingRunner)
        m_pairingRunner = makePairingRunner();
    return *m_pairingRunner;
}

NetworkSetupFlow& AppModel::setup()
{
    if (!m_setup)
        m_setup = makeSetupRunner();
    return *m_setup;
}

} // namespace app
