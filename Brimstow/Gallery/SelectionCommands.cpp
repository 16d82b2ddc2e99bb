/*
 * Passes the selection's queries and actions on to the model, held weakly: without one the model's
 * queries answer false or zero and the actions leave the selection alone. The single signal
 * changed covers those queries, and setModel ties the model's own signals to it. Revealing and
 * gathering files run as coroutines, the gathering guarded by m_fetching until its result is sent.
 */
#include "Brimstow/Gallery/SelectionCommands.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Spawn.h"

namespace app {

namespace {

// The weak pointer is taken by value and so lives in the coroutine itself; the model is checked
// when the body runs, not when it is spawned.
QCoro::Task<> revealSelection(QPointer<AppModel> model)
{
    if (model)
        co_await model->revealSelectionTask();
}

} // namespace

AppModel* SelectionCommands::model() const
{
    return m_model;
}

void SelectionCommands::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // The selection, the queue, the download under way, the library and the vault's lease.
        for (auto signal : {&AppModel::selectionChanged, &AppModel::queueChanged, &AppModel::currentChanged,
                            &AppModel::listingsChanged, &AppModel::vaultReplaced, &AppModel::vaultWritableChanged,
                            &AppModel::selectionMarksChanged, &AppModel::cloudProgressChanged})
            connect(m_model, signal, this, &SelectionCommands::changed);
    }
    emit modelChanged();
    // Sent by hand, since another model can answer differently without having emitted anything.
    emit changed();
}

int SelectionCommands::count() const
{
    return m_model ? int(m_model->state().selection.size()) : 0;
}

QString SelectionCommands::stillLabel() const
{
    return ModelState::stillLabel;
}

bool SelectionCommands::canSyncBoth() const
{
    return m_model && m_model->canSyncSelection(kit::SyncFormat::both);
}

bool SelectionCommands::canSyncRaw() const
{
    return m_model && m_model->canSyncSelection(kit::SyncFormat::raw);
}

bool SelectionCommands::canSyncStill() const
{
    return m_model && m_model->canSyncSelection(kit::SyncFormat::still);
}

bool SelectionCommands::queued() const
{
    return m_model && m_model->selectionIsQueued();
}

bool SelectionCommands::hasLocalFiles() const
{
    return m_model && m_model->selectionHasLocalFiles();
}

bool SelectionCommands::canDelete() const
{
    return m_model && !m_model->state().selection.isEmpty() && m_model->vault() && m_model->vault()->isWritable();
}

bool SelectionCommands::canRemoveLocalFiles() const
{
    return m_model && m_model->canRemoveLocalFiles(m_model->state().selection);
}

void SelectionCommands::sync(int format)
{
    // QML passes a plain number, so its range is checked before the cast: 0, 1 and 2 pass, -1 and
    // 3 are ignored.
    if (m_model && format >= 0 && format <= int(Format::Still))
        m_model->syncSelection(m_model->state().selection, kit::SyncFormat(format));
}

void SelectionCommands::stopSyncing()
{
    if (m_model)
        m_model->dequeue(m_model->state().selection, true, true);
}

void SelectionCommands::reveal()
{
    if (m_model)
        kit::spawn(revealSelection, QPointer<AppModel>(m_model));
}

bool SelectionCommands::fetching() const
{
    return m_fetching;
}

void SelectionCommands::setFetching(bool fetching)
{
    if (m_fetching == fetching)
        return;
    m_fetching = fetching;
    emit fetchingChanged();
}

void SelectionCommands::shareFiles()
{
    // One gathering at a time: a press while the files are fetched would only fetch them again.
    if (m_fetching || !hasLocalFiles())
        return;
    // Set before the spawn, so that a task that ends at once clears the flag after it is set and
    // does not leave it on.
    setFetching(true);
    kit::spawn(gatherFiles, QPointer<SelectionCommands>(this));
}

QCoro::Task<> SelectionCommands::gatherFiles(QPointer<SelectionCommands> self)
{
    const QPointer<AppModel> model = self->m_model;
    QStringList files;
    // Without a model the list stays empty, but the task goes on, so that the flag is cleared and
    // filesReady still comes.
    if (model)
        files = co_await model->selectionFileURLs();
    // The commands may have been destroyed during the wait.
    if (!self)
        co_return;
    // Cleared before the signal, so that a receiver of filesReady may start another gathering.
    self->setFetching(false);
    emit self->filesReady(files);
}

void SelectionCommands::askDeletion()
{
    if (!canDelete())
        return;
    const ItemIDs& selection = m_model->state().selection;
    // canDelete has already established that there is a model. A pending deletion of the same
    // shots is left as it is, not set again.
    if (m_model->state().pendingItemDeletion != selection)
        m_model->setPendingItemDeletion(selection);
}

void SelectionCommands::removeLocalFiles()
{
    // The query is false without a model, which makes the call below it valid.
    if (canRemoveLocalFiles())
        m_model->removeLocalFiles(m_model->state().selection, false);
}

} // namespace app
