/*
 * Turns the model's pending values, camera states and alerts into show flags and texts, and the
 * clicks on them into model calls. Each getter computes its answer from the model when read, so a
 * prompt opens or closes because a model signal was passed on as `changed`. Two things are kept
 * here instead of in the model: the camera whose switch-on alert was answered and the one whose
 * left-on alert was dismissed; changing either needs a `changed` emitted by hand. Vault-changing
 * confirmations go through vaultChangeable first. The `Shown` getters also serve as the guards for
 * a missing model or value, so they come before any dereference.
 */
#include "Brimstow/Shell/WindowPrompts.h"

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include "CameraMachine/Models/CameraWords.h"

namespace app {

AppModel* WindowPrompts::model() const
{
    return m_model;
}

void WindowPrompts::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // A prompt that reads another part of the model needs that part's signal in this list, or
        // its bindings keep the old value. The camera states go through askingChanged instead,
        // which emits `changed` itself after updating the remembered answer.
        for (auto signal :
             {&AppModel::pendingItemDeletionChanged, &AppModel::pendingCameraRemovalChanged,
              &AppModel::pendingRemovalChanged, &AppModel::pendingPermanentDeletionChanged, &AppModel::camerasChanged,
              &AppModel::permissionsChanged, &AppModel::backupReportChanged, &AppModel::downloadStopAlertChanged})
            connect(m_model, signal, this, &WindowPrompts::changed);
        connect(m_model, &AppModel::cameraStatesChanged, this, &WindowPrompts::askingChanged);
    }
    // Both remembered cameras belong to the previous model, so they must not hold down an alert of
    // the new one.
    m_answered.reset();
    m_dismissedLeftOn.reset();
    emit modelChanged();
    emit changed();
}

bool WindowPrompts::deletionShown() const
{
    return m_model && m_model->state().pendingItemDeletion.has_value();
}

QString WindowPrompts::deletionTitle() const
{
    // The title can be read while nothing is pending; the count is then 0 and the empty optional
    // is not dereferenced.
    const qsizetype count = deletionShown() ? m_model->state().pendingItemDeletion->size() : 0;
    return tr("Delete %n items from the library?", nullptr, int(count));
}

bool WindowPrompts::cameraRemovalShown() const
{
    return m_model && m_model->state().pendingCameraRemoval.has_value();
}

QString WindowPrompts::cameraRemovalTitle() const
{
    QString name;
    if (cameraRemovalShown()) {
        const kit::CameraList& cameras = m_model->state().cameraList;
        // The name stays empty when the list has no record of the pending camera.
        if (const auto record = cameras.record(*m_model->state().pendingCameraRemoval))
            name = cameras.displayName(*record);
    }
    return tr("Unpair “%1”?").arg(name);
}

bool WindowPrompts::removalShown() const
{
    return m_model && m_model->state().pendingRemoval.has_value();
}

bool WindowPrompts::permanentShown() const
{
    return m_model && m_model->state().pendingPermanentDeletion.has_value();
}

QString WindowPrompts::permanentMessage() const
{
    const qsizetype count = permanentShown() ? m_model->state().pendingPermanentDeletion->size() : 0;
    return tr("This location has no Trash, so %n files cannot be recovered after deletion.", nullptr, int(count));
}

// Needs a model: the callers test m_model first.
bool WindowPrompts::notificationsAllowed() const
{
    return m_model->permissions().notifications() == Permissions::Status::allowed;
}

QString WindowPrompts::cameraName(const QUuid& camera) const
{
    const kit::CameraList& cameras = m_model->state().cameraList;
    const auto record = cameras.record(camera);
    return record ? cameras.displayName(*record) : QString();
}

// Runs on a signal of the model, so m_model is set here. An empty askingCamera also differs from a
// stored answer: once camera A stops asking, its answer is forgotten, and A can raise the alert
// again later.
void WindowPrompts::askingChanged()
{
    if (m_answered && m_model->askingCamera() != m_answered)
        m_answered.reset();
    emit changed();
}

bool WindowPrompts::switchOnShown() const
{
    if (!m_model || notificationsAllowed())
        return false;
    const std::optional<QUuid> asking = m_model->askingCamera();
    // With no answer stored, any asking camera differs from the empty optional and is shown. After
    // A is answered, A stays hidden while B would show.
    return asking && asking != m_answered;
}

QString WindowPrompts::switchOnTitle() const
{
    const std::optional<QUuid> asking = m_model ? m_model->askingCamera() : std::nullopt;
    return tr("%1 Is On").arg(asking ? cameraName(*asking) : QString());
}

bool WindowPrompts::leftOnShown() const
{
    if (!m_model || notificationsAllowed())
        return false;
    const std::optional<QUuid> stuck = m_model->stuckCamera();
    // One dismissal is remembered. If A was dismissed and then B, m_dismissedLeftOn holds B, and A
    // would be shown again if it were the stuck camera.
    return stuck && stuck != m_dismissedLeftOn;
}

QString WindowPrompts::leftOnTitle() const
{
    const std::optional<QUuid> stuck = m_model ? m_model->stuckCamera() : std::nullopt;
    return tr("%1 May Still Be On").arg(stuck ? cameraName(*stuck) : QString());
}

QString WindowPrompts::leftOnMessage()
{
    return tr("The camera was woken to back it up while charging and could not be switched off again, so it may "
              "be running down its battery. Turn its power switch on and off.");
}

bool WindowPrompts::reportShown() const
{
    return m_model && m_model->state().backupReport.has_value();
}

QString WindowPrompts::reportTitle() const
{
    return reportShown() ? title(m_model->state().backupReport->outcome) : QString();
}

QString WindowPrompts::reportMessage() const
{
    return reportShown() ? m_model->state().backupReport->message() : QString();
}

bool WindowPrompts::reportSelects() const
{
    // Tests only that the report lists saved shots, not that the library still has them;
    // selectSaved sorts that out on the click.
    return reportShown() && !m_model->state().backupReport->savedIDs.isEmpty();
}

bool WindowPrompts::stopShown() const
{
    return m_model && m_model->state().downloadStopAlert.has_value();
}

QString WindowPrompts::stopTitle() const
{
    return stopShown() ? title(*m_model->state().downloadStopAlert) : QString();
}

QString WindowPrompts::stopMessage() const
{
    return stopShown() ? message(*m_model->state().downloadStopAlert) : QString();
}

void WindowPrompts::connectCamera()
{
    const std::optional<QUuid> asking = m_model ? m_model->askingCamera() : std::nullopt;
    if (!asking)
        return;
    // Closed at once, and kept closed until another camera asks.
    m_answered = asking;
    // The answer is stored and announced before the model is told, so the alert is already down
    // whatever the model's reaction sets off. `asking` is a copy and stays valid even if the model
    // stops asking.
    emit changed();
    m_model->answerSwitchOnPrompt(*asking, true);
}

void WindowPrompts::notNow()
{
    const std::optional<QUuid> asking = m_model ? m_model->askingCamera() : std::nullopt;
    if (!asking)
        return;
    m_answered = asking;
    emit changed();
    m_model->answerSwitchOnPrompt(*asking, false);
}

// Posts the retry input to the stuck camera's runner and closes the alert without waiting for the
// result. With no stuck camera nothing is posted.
void WindowPrompts::switchOffAgain()
{
    const std::optional<QUuid> stuck = m_model ? m_model->stuckCamera() : std::nullopt;
    if (stuck)
        m_model->runner().post(*stuck, QString::fromUtf8(machine::CameraWords::Inputs::retryOff));
    dismissLeftOn();
}

void WindowPrompts::dismissLeftOn()
{
    if (!m_model)
        return;
    m_dismissedLeftOn = m_model->stuckCamera();
    emit changed();
}

void WindowPrompts::selectSaved()
{
    if (!reportShown())
        return;
    // Shots may have left the library since the backup: saved IDs 4, 7 and 9 with 7 gone select 4
    // and 9. If none remain, the selection and select mode stay as they were, but the report is
    // still dismissed.
    ItemIDs kept;
    for (uint64_t id : m_model->state().backupReport->savedIDs) {
        if (m_model->state().byID.contains(id))
            kept.insert(id);
    }
    if (!kept.isEmpty()) {
        m_model->setSelection(std::move(kept));
        m_model->setSelectMode(true);
    }
    // Comes last because it clears the report whose IDs the loop reads.
    dismissReport();
}

void WindowPrompts::dismissReport()
{
    if (reportShown())
        m_model->setBackupReport(std::nullopt);
}

void WindowPrompts::dismissStop()
{
    if (stopShown())
        m_model->setDownloadStopAlert(std::nullopt);
}

// The order of the tests picks the reason given. A writable vault returns at once, a missing one
// is ruled out before it is dereferenced, and another computer's lease is named ahead of an
// unreachable vault. The last text is what remains: a reachable vault that is not writable and
// whose lease is not another's.
QString WindowPrompts::unchangeableText(const AppModel& model)
{
    const Archive* vault = model.vault();
    if (vault && vault->isWritable())
        return {};
    if (!vault)
        return tr("The vault can't be changed right now. No vault is chosen.");
    if (vault->leaseIsOther())
        return tr("The vault can't be changed right now. Another computer is using the vault.");
    if (!vault->reachable())
        return tr("The vault can't be changed right now. The vault can't be reached.");
    return tr("The vault can't be changed right now. This computer doesn't hold the vault's lease.");
}

// Needs a model, which the callers' `Shown` check has proved. `blocked` is emitted before the
// caller clears its pending value.
bool WindowPrompts::vaultChangeable()
{
    const QString refused = unchangeableText(*m_model);
    if (refused.isEmpty())
        return true;
    emit blocked(refused);
    return false;
}

void WindowPrompts::confirmDeletion()
{
    if (!deletionShown())
        return;
    // Copied out first, because the value in the model may change while `blocked` is handled or
    // the deletion runs.
    ItemIDs ids = *m_model->state().pendingItemDeletion;
    if (!vaultChangeable()) {
        m_model->setPendingItemDeletion(std::nullopt);
        return;
    }
    m_model->deleteFromLibrary(std::move(ids), true);
}

void WindowPrompts::cancelDeletion()
{
    if (deletionShown())
        m_model->setPendingItemDeletion(std::nullopt);
}

// Unlike the other three confirmations, this one does not ask vaultChangeable, so a vault that
// can't be changed does not stop it here.
void WindowPrompts::confirmCameraRemoval()
{
    if (cameraRemovalShown())
        m_model->removeCamera(*m_model->state().pendingCameraRemoval, true);
}

void WindowPrompts::cancelCameraRemoval()
{
    if (cameraRemovalShown())
        m_model->setPendingCameraRemoval(std::nullopt);
}

void WindowPrompts::confirmRemoval()
{
    if (!removalShown())
        return;
    ItemIDs ids = *m_model->state().pendingRemoval;
    if (!vaultChangeable()) {
        m_model->setPendingRemoval(std::nullopt);
        return;
    }
    m_model->removeLocalFiles(std::move(ids), true);
}

void WindowPrompts::cancelRemoval()
{
    if (removalShown())
        m_model->setPendingRemoval(std::nullopt);
}

void WindowPrompts::confirmPermanent()
{
    if (!permanentShown())
        return;
    if (!vaultChangeable()) {
        m_model->setPendingPermanentDeletion(std::nullopt);
        return;
    }
    // Takes no IDs, unlike the other deletions, so the pending value must still be set when this
    // is called.
    m_model->deletePermanently();
}

void WindowPrompts::cancelPermanent()
{
    if (permanentShown())
        m_model->setPendingPermanentDeletion(std::nullopt);
}

} // namespace app
