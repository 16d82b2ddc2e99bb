/*
 * Gives the Devices page the identifiers of the model's cameras, read afresh on each call, and
 * requests approval when the hotspot becomes allowed while the devices tab is chosen.
 */
#include "Brimstow/Devices/DevicesPage.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include "BrimstowKit/Platform/LocalNetwork.h"

namespace app {

AppModel* DevicesPage::model() const
{
    return m_model;
}

void DevicesPage::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::camerasChanged, this, &DevicesPage::camerasChanged);
        connect(m_model, &AppModel::allowHotspotChanged, this, [this] {
            // The signal comes for either change of the setting, so turning it off, or changing it
            // under another tab, must request nothing.
            if (m_model->allowHotspot() && m_model->state().manageTab == ManageTab::devices)
                m_model->requestApproval(false);
        });
    }
    emit modelChanged();
    emit camerasChanged();
}

QStringList DevicesPage::cameras() const
{
    QStringList identifiers;
    if (m_model)
        for (const kit::CameraRecord& record : m_model->cameraList().cameras)
            identifiers.append(record.identifier.toString());
    return identifiers;
}

QString DevicesPage::hotspotAdvice()
{
    // The advice depends on how the computer is online at the time of the call.
    return kit::onlineOverWiFi()
        ? tr("This computer is online over Wi-Fi, so it goes offline while joined to the camera. "
             "Leaving this off is recommended.")
        : tr("This computer stays online without Wi-Fi, so joining the camera does not affect its "
             "connection. Turning this on is recommended.");
}

} // namespace app
