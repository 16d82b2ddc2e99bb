// The Manage Devices and Storage sheet: a 600 × 600 glass panel over the main window with a glass
// tab control and a strip of its four pages (Devices, Vault, Sync, Permissions), which all exist
// while the sheet is shown; choosing a tab only moves the strip, so every page keeps its state as
// long as the sheet. Only the chosen page lies inside the panel's clip, takes clicks and is in the
// accessibility tree. The strip slides with the tab control when the user chooses a tab, and jumps
// when the tab is changed elsewhere (the sheet opened on a page). The panel holds the keyboard
// focus when it appears, so Escape closes it at once; a view inside that handles Escape first
// keeps it.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Settings
import Brimstow.Style
import Brimstow.Values

FocusScope {
    id: sheet

    required property AppModel model
    readonly property int pageWidth: 600
    readonly property int cornerRadius: 24
    readonly property var tabs: [
        { value: ManageTab.Devices, title: qsTr("Devices") },
        { value: ManageTab.Vault, title: qsTr("Vault") },
        { value: ManageTab.Sync, title: qsTr("Sync") },
        { value: ManageTab.Permissions, title: qsTr("Permissions") }
    ]

    width: pageWidth
    height: 600
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Manage Devices and Storage")

    Keys.onEscapePressed: sheet.model.showManage = false

    Glass {
        anchors.fill: parent
        radius: sheet.cornerRadius
        // Opaque: without a blur behind it, any translucency lets the window's texts beneath be
        // read through the pages.
        color: sheet.palette.window
        shadowColor: Qt.rgba(0, 0, 0, 0.25)
        shadowRadius: 30
        shadowOffsetY: 12
    }
    // The panel takes every click on it, so that none reaches the window beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Item {
            width: parent.width
            height: tabControl.height + 24

            GlassChoice {
                id: tabControl

                objectName: "manageTabs"
                anchors.centerIn: parent
                choices: sheet.tabs
                target: sheet.model
                field: "manageTab"
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
        }
        // The strip, clipped to the panel below the divider and above its rounded bottom corners:
        // Qt Quick clips to rectangles only, so the window ends where the corners begin and no
        // page draws past them.
        Item {
            id: window

            objectName: "pageWindow"
            width: parent.width
            height: parent.height - y - sheet.cornerRadius
            clip: true

            // The pages side by side, each at its own place, so that one hidden from view keeps it.
            Item {
                id: strip

                objectName: "pageStrip"
                x: -sheet.pageWidth * sheet.model.manageTab
                width: sheet.pageWidth * sheet.tabs.length
                height: window.height

                Behavior on x {
                    enabled: tabControl.choosing
                    NumberAnimation { duration: 350; easing.type: Theme.easing }
                }

                Repeater {
                    model: sheet.tabs

                    Loader {
                        required property var modelData
                        readonly property bool chosen: sheet.model.manageTab === modelData.value

                        objectName: "page" + modelData.value
                        x: sheet.pageWidth * modelData.value
                        width: sheet.pageWidth
                        height: strip.height
                        enabled: chosen
                        Accessible.ignored: !chosen
                        // Out of view, a page is not drawn, and being hidden its controls are
                        // marked invisible in the accessibility tree, which screen readers pass
                        // over (ignoring the loader drops only the loader's own node); while the
                        // strip slides every page is drawn.
                        visible: chosen || strip.moving
                        sourceComponent: [devicesPage, vaultPage, syncPage, permissionsPage][modelData.value]
                    }
                }
                readonly property bool moving: x !== -sheet.pageWidth * sheet.model.manageTab
            }
        }
    }

    Component { id: devicesPage; DevicesPage { model: sheet.model } }
    Component { id: vaultPage; VaultPage { model: sheet.model } }
    Component { id: syncPage; SyncPage { model: sheet.model } }
    Component { id: permissionsPage; PermissionsPage { model: sheet.model } }

    Component.onCompleted: forceActiveFocus()
}
