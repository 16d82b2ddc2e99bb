/*
 * Gives the window's commands their texts, states and actions, reading the model at each call and
 * caching nothing. setModel() joins several of the model's signals into one changed signal, which
 * tells the views to read again. The actions on the model check their own preconditions, so a
 * command triggered when it does not apply does nothing. The login item stands apart from the
 * model and goes straight to LoginItem.
 */
#include "Brimstow/Shell/WindowCommands.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Shell/LoginItem.h"

#include <QLocale>

namespace app {

AppModel* WindowCommands::model() const
{
    return m_model;
}

void WindowCommands::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        for (auto signal : {&AppModel::camerasChanged, &AppModel::pairingChanged, &AppModel::setupCameraChanged,
                            &AppModel::newItemsChanged, &AppModel::listingsChanged})
            connect(m_model, signal, this, &WindowCommands::changed);
    }
    emit modelChanged();
    emit changed();
}

QStringList WindowCommands::cameraNames() const
{
    QStringList names;
    if (!m_model)
        return names;
    const kit::CameraList& list = m_model->state().cameraList;
    for (const kit::CameraRecord& record : list.cameras)
        names.append(list.displayName(record));
    return names;
}

// In the same order as cameraNames(), so that one index fits both lists and can be given to
// chooseCamera().
QStringList WindowCommands::cameraIDs() const
{
    QStringList ids;
    if (!m_model)
        return ids;
    for (const kit::CameraRecord& record : m_model->state().cameraList.cameras)
        ids.append(record.identifier.toString(QUuid::WithoutBraces));
    return ids;
}

int WindowCommands::activeIndex() const
{
    if (!m_model)
        return -1;
    const kit::CameraList& list = m_model->state().cameraList;
    for (size_t index = 0; index < list.cameras.size(); ++index) {
        if (list.cameras[index].identifier == list.active)
            return int(index);
    }
    // No record has the active identifier. The titles and rename() take -1 as no camera to act on.
    return -1;
}

bool WindowCommands::pairing() const
{
    return m_model && m_model->state().pairing.has_value();
}

bool WindowCommands::settingUp() const
{
    return m_model && m_model->state().setupCamera.has_value();
}

QString WindowCommands::activeName() const
{
    if (!m_model)
        return {};
    const kit::CameraList& list = m_model->state().cameraList;
    const std::optional<kit::CameraRecord> record = list.activeRecord();
    return record ? list.displayName(*record) : QString();
}

QString WindowCommands::renameTitle() const
{
    return activeIndex() < 0 ? QString() : tr("Rename “%1”…").arg(activeName());
}

QString WindowCommands::unpairTitle() const
{
    return activeIndex() < 0 ? QString() : tr("Unpair “%1”…").arg(activeName());
}

QString WindowCommands::selectNewTitle() const
{
    const qsizetype count = m_model ? m_model->state().newItems.size() : 0;
    // The locale formats the number: 1234 reads as 1,234 in American English.
    return tr("Select New Photos (%1)").arg(QLocale().toString(count));
}

bool WindowCommands::hasNew() const
{
    return m_model && !m_model->state().newItems.isEmpty();
}

void WindowCommands::chooseCamera(int index)
{
    const QStringList ids = cameraIDs();
    // Without a model the list is empty and every index is out of range, so this check also keeps
    // the call below from a null model.
    if (pairing() || index < 0 || index >= ids.size() || index == activeIndex())
        return;
    m_model->chooseCamera(QUuid(ids[index]));
}

void WindowCommands::startPairing()
{
    if (m_model)
        m_model->startPairing();
}

void WindowCommands::setUpNetwork()
{
    // A setup is not started over a pairing or another setup that is still under way.
    if (!m_model || pairing() || settingUp())
        return;
    const std::optional<kit::CameraRecord> record = m_model->state().cameraList.activeRecord();
    if (!record)
        return;
    m_model->openManage(ManageTab::devices);
    m_model->startNetworkSetup(record->identifier);
}

void WindowCommands::rename()
{
    // Changes no name itself; it only brings up the devices tab.
    if (m_model && activeIndex() >= 0)
        m_model->openManage(ManageTab::devices);
}

void WindowCommands::unpair()
{
    if (!m_model || pairing())
        return;
    if (const std::optional<kit::CameraRecord> record = m_model->state().cameraList.activeRecord())
        m_model->removeCamera(record->identifier, false);
}

void WindowCommands::setBackupWhileCharging(bool on)
{
    if (!m_model)
        return;
    // Worked out before the setter runs, because afterwards the old value can no longer be told.
    // Approval is requested only when this switch goes from off to on while the hotspot is already
    // allowed; setting it on again asks nothing.
    const bool turnedOn = on && !m_model->state().backupWhileCharging;
    m_model->setBackupWhileCharging(on);
    if (turnedOn && m_model->state().allowHotspot)
        m_model->requestApproval(false);
}

void WindowCommands::setAllowHotspot(bool on)
{
    if (!m_model)
        return;
    // Here the switch going on is enough for the request, whether or not backup while charging is
    // on.
    const bool turnedOn = on && !m_model->state().allowHotspot;
    m_model->setAllowHotspot(on);
    if (turnedOn)
        m_model->requestApproval(false);
}

void WindowCommands::selectNew()
{
    if (!m_model)
        return;
    ItemIDs kept;
    for (uint64_t id : m_model->state().newItems) {
        // New ids without an entry in byID are left out: with 1, 2 and 3 new and entries for 1 and
        // 3, only those two are selected.
        if (m_model->state().byID.contains(id))
            kept.insert(id);
    }
    // Has to be read before `kept` is moved away. With nothing kept, the selection is emptied and
    // select mode is turned off.
    const bool any = !kept.isEmpty();
    m_model->setSelection(std::move(kept));
    m_model->setSelectMode(any);
}

void WindowCommands::zoomIn()
{
    if (m_model)
        m_model->zoomIn();
}

void WindowCommands::zoomOut()
{
    if (m_model)
        m_model->zoomOut();
}

void WindowCommands::defaultSize()
{
    if (m_model)
        m_model->defaultSize();
}

bool WindowCommands::loginItemOn() const
{
    return LoginItem::standard().isEnabled();
}

void WindowCommands::setLoginItem(bool on)
{
    LoginItem::setStandardLater(on);
}

void WindowCommands::openManage()
{
    // Opens on the tab held in the model's state, where rename() and setUpNetwork() ask for the
    // devices tab.
    if (m_model)
        m_model->openManage(m_model->state().manageTab);
}

} // namespace app
