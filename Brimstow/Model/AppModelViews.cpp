#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include <QPointer>

#include <algorithm>

namespace app {

void AppModel::openManage(ManageTab tab)
{
    // The Display popover closes before the sheet opens.
    if (m_state.showDisplay)
        setShowDisplay(false);
    setManageTab(tab);
    setShowManage(true);
}

bool AppModel::guidePageDone(GuidePage page) const
{
    switch (page) {
    case GuidePage::vault:
        return m_vault != nullptr;
    case GuidePage::permissions:
        return m_permissions->bluetooth() == Permissions::Status::allowed
            && m_permissions->localNetwork() == Permissions::Status::allowed;
    }
    return false;
}

QCoro::Task<> AppModel::chooseVaultFolder()
{
    QPointer self(this);
    const std::optional<QString> start = m_vault ? m_vault->url() : std::nullopt;
    const std::optional<QString> chosen = co_await m_services.chooseFolder(start);
    if (self && chosen)
        useVaultFolder(*chosen);
}

void AppModel::setCloudSetup(std::unique_ptr<CloudSetup> setup)
{
    m_cloudSetup = std::move(setup);
    emit cloudSetupChanged();
}

void AppModel::closeCloudSetup()
{
    if (m_cloudSetup)
        m_cloudSetup->cancelBrowser();
    setCloudSetup(nullptr);
}

void AppModel::zoomIn()
{
    if (m_state.previewID)
        m_previewZoom.zoom(1.5);
    else
        zoomTiles(1.25);
}

void AppModel::zoomOut()
{
    if (m_state.previewID)
        m_previewZoom.zoom(2.0 / 3.0);
    else
        zoomTiles(0.8);
}

void AppModel::defaultSize()
{
    if (m_state.previewID)
        m_previewZoom.fit();
    else
        resetTileSize();
}

void AppModel::zoomTiles(double factor)
{
    setTileSize(std::clamp(m_state.tileSize * factor, smallestTile, largestTile));
}

void AppModel::resetTileSize()
{
    setTileSize(defaultTileSize);
}

} // namespace app
