#include "Brimstow/Shell/CameraTitle.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Values/ConnectionSteps.h"

namespace app {

namespace {

ConnectionSteps stepsOf(const AppModel& model)
{
    return {model.connectionStatus(), model.activeCameraWoken(), model.usingCameraHotspot()};
}

} // namespace

AppModel* CameraTitle::model() const
{
    return m_model;
}

void CameraTitle::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // The power and the data path live in the runner's states; the name in the camera list.
        for (auto signal :
             {&AppModel::camerasChanged, &AppModel::connectionStatusChanged, &AppModel::cameraStatesChanged,
              &AppModel::allowHotspotChanged, &AppModel::networkSetupChanged})
            connect(m_model, signal, this, &CameraTitle::changed);
    }
    emit modelChanged();
    emit changed();
}

QString CameraTitle::name() const
{
    if (!m_model)
        return {};
    // The stored name as the camera gave it (with " 2" for a second camera of that name), not the
    // catalogue's name of the model that the tray item shows.
    const kit::CameraList& list = m_model->state().cameraList;
    const std::optional<kit::CameraRecord> record = list.activeRecord();
    return record ? list.displayName(*record, true) : tr("No Camera");
}

QStringList CameraTitle::states() const
{
    if (!m_model)
        return {};
    return stepsOf(*m_model).stateNames();
}

bool CameraTitle::cameraPulsing() const
{
    return m_model && stepsOf(*m_model).cameraPulsing();
}

QString CameraTitle::wifiSymbol() const
{
    return m_model ? stepsOf(*m_model).wifiSymbol() : QStringLiteral("wifi");
}

QString CameraTitle::statusText() const
{
    return m_model ? stepsOf(*m_model).statusText() : QString();
}

QStringList CameraTitle::stepTexts() const
{
    return ConnectionSteps::stepTexts();
}

void CameraTitle::click()
{
    if (!m_model)
        return;
    if (m_model->showManage())
        m_model->setShowManage(false);
    else
        m_model->openManage(ManageTab::devices);
}

} // namespace app
