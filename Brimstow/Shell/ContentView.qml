// The main window's content: the two pages side by side (the grid of every shot, the map) shifted
// by the page, the page bar's place over them, empty until the page bar is built, the preview of
// a shot over everything, which gives the keys back to the grid when it closes, and the fly-in
// of a thumbnail between its tile and the preview above it all. The views later parts of the
// application build (the map, the Manage sheet and the Display popover) have no place here yet,
// and nothing stands in for them that could take input:
// asking for a tab of the sheet that is not built leaves the window as it was. Until the Manage
// sheet exists, its Vault tab is the chooser of a vault folder in a dialog of its own, which closes
// on a click beside it.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Values

Item {
    id: content

    required property AppModel model

    // The last measured size of the content.
    property size window: Qt.size(1200, 800)
    property bool mapBuilt: false
    // The Manage sheet's Vault tab is asked for.
    readonly property bool choosingVault: model.showManage && model.manageTab === ManageTab.Vault

    onChoosingVaultChanged: choosingVault ? vaultDialog.open() : vaultDialog.close()
    Component.onCompleted: {
        if (choosingVault)
            vaultDialog.open();
        // A window that opens on the map page builds the map at once.
        if (model.page === Page.Map)
            mapBuilt = true;
    }

    onWidthChanged: window = Qt.size(width, height)
    onHeightChanged: window = Qt.size(width, height)

    // The page view: the vault column and the map column, each the full width.
    Item {
        id: pages

        objectName: "pages"
        anchors.fill: parent
        clip: true

        Row {
            x: -pages.width * (content.model.page === Page.Map ? 1 : 0)
            height: pages.height

            Item {
                id: vaultColumn

                objectName: "vaultColumn"
                width: pages.width
                height: pages.height
                enabled: content.model.page !== Page.Map

                GalleryView {
                    id: grid

                    objectName: "grid"
                    anchors.fill: parent
                    bottomInset: 88
                    model: content.model
                    scope: Scope.Vault
                    focus: true
                }
            }
            Item {
                objectName: "mapColumn"
                width: pages.width
                height: pages.height
                enabled: content.model.page === Page.Map
            }
        }
    }

    // The map is built on its first showing, or two seconds after the page view.
    Timer {
        interval: 2000
        running: !content.mapBuilt
        onTriggered: content.mapBuilt = true
    }
    Connections {
        target: content.model
        function onPageChanged() {
            if (content.model.page === Page.Map)
                content.mapBuilt = true;
        }
    }

    // The page bar's place, floating at the bottom centre.
    Item {
        objectName: "pageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }

    PreviewView {
        objectName: "preview"
        anchors.fill: parent
        model: content.model
        onVisibleChanged: {
            if (!visible)
                grid.forceActiveFocus();
        }
    }

    FlightView {
        objectName: "flightView"
        anchors.fill: parent
        model: content.model
    }

    VaultFolderDialog {
        id: vaultDialog

        objectName: "vaultDialog"
        model: content.model
        onClosed: {
            if (content.model.manageTab === ManageTab.Vault)
                content.model.showManage = false;
        }
    }
}
