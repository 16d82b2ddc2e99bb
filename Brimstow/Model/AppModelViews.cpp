#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace app {

void AppModel::openManage(ManageTab tab)
{
    // The Display popover closes before the sheet opens.
    if (m_state.showDisplay)
        setShowDisplay(false);
    setManageTab(tab);
    setShowManage(true);
}

void AppModel::followViews()
{
    // The system's permissions tell their changes by signal; a stand-in without them tells none.
    if (auto* permissions = dynamic_cast<QObject*>(m_permissions.get())) {
        for (const char* signal : {SIGNAL(bluetoothChanged()), SIGNAL(localNetworkChanged())}) {
            if (permissions->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
                connect(permissions, signal, this, SIGNAL(permissionsChanged()));
        }
    }
    m_guideDonePages.follow(this, {&AppModel::vaultReplaced, &AppModel::permissionsChanged});
    // The camera's connection status is a derived value of its own.
    m_emptyGrids.follow(this,
                        {&AppModel::filterChanged, &AppModel::itemsChanged, &AppModel::marksChanged,
                         &AppModel::vaultReplaced, &AppModel::vaultOpeningChanged, &AppModel::camerasChanged,
                         &AppModel::connectionStatusChanged});
    // After the empty grids, so that it reads them as they are now.
    m_emptyGridContent.follow(this, {&AppModel::emptyGridsChanged, &AppModel::connectionStatusChanged});
    // The vault's writability has no signal of its own: its health and a new session come closest.
    m_selectionMarks.follow(this,
                            {&AppModel::selectionChanged, &AppModel::marksChanged, &AppModel::vaultReplaced,
                             &AppModel::vaultHealthChanged});
}

EmptyGrids AppModel::emptyGrids() const
{
    using Content = EmptyGrids::Content;
    const bool filtered = m_state.filter != GalleryFilter();
    // The favourites are only worth counting when a filter is set.
    const bool anyFavorite = filtered
        && std::any_of(m_state.items.cbegin(), m_state.items.cend(),
                       [this](const kit::CameraItem& shot) { return m_state.marks.value(shot.id).favorite; });
    EmptyGrids grids;
    grids.gallery = anyFavorite ? Content::noMatch : Content::noFavorites;
    if (!m_vault) {
        grids.vault = Content::guide;
    } else if (m_state.vaultOpening) {
        grids.vault = Content::opening;
    } else if (m_state.cameraList.cameras.empty()) {
        grids.vault = Content::pairing;
    } else {
        const Connection::Kind kind = connectionStatus().kind;
        if (kind != Connection::Kind::offline && kind != Connection::Kind::connected)
            grids.vault = Content::status;
        else
            grids.vault = filtered && !m_state.items.isEmpty() ? Content::noMatch : Content::noPhotos;
    }
    return grids;
}

EmptyGridContent AppModel::emptyGridContent() const
{
    EmptyGridContent content;
    content.grids = emptyGrids();
    if (content.grids.vault == EmptyGrids::Content::status)
        content.status = connectionStatus();
    return content;
}

SelectionMarks AppModel::selectionMarks() const
{
    const ItemIDs& selection = m_state.selection;
    const bool allFavorites = !selection.isEmpty()
        && std::all_of(selection.cbegin(), selection.cend(),
                       [this](uint64_t id) { return m_state.marks.value(id).favorite; });
    return SelectionMarks {allFavorites, m_vault && m_vault->isWritable() && !selection.isEmpty()};
}

std::set<GuidePage> AppModel::guideDonePages() const
{
    std::set<GuidePage> done;
    for (GuidePage page : allGuidePages) {
        if (guidePageDone(page))
            done.insert(page);
    }
    return done;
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

QObject* AppModel::cloudSetupObject() const
{
    return dynamic_cast<QObject*>(m_cloudSetup.get());
}

void AppModel::setCloudSetup(std::unique_ptr<CloudSetup> setup)
{
    std::unique_ptr<CloudSetup> gone = std::exchange(m_cloudSetup, std::move(setup));
    ++m_cloudSetupSerial;
    emit cloudSetupChanged();
    // The views let go of the old wizard on the change and their items go later in this turn of the
    // event loop; the wizard goes after them, so that no view of it is left reading it as gone.
    if (auto* object = dynamic_cast<QObject*>(gone.get())) {
        gone.release();
        object->deleteLater();
    }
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
