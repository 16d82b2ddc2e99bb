// The main window's toolbar: the camera title on the leading side; on the trailing side the
// select-mode toggle and the Display button, then the share menu, the sync button and the
// selection's actions. It is hidden while a preview is open (back while the preview closes); its
// bar is drawn on the map page, and on the vault page once the grid has left its top.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Shell
import Brimstow.Style

Item {
    id: toolbar

    required property AppModel model
    readonly property SelectionCommandsModel commands: SelectionCommandsModel { model: toolbar.model }
    readonly property WindowToolbarModel rules: WindowToolbarModel { model: toolbar.model }

    // The screen's pixel ratio, read once for the buttons' symbols.
    readonly property real ratio: Screen.devicePixelRatio

    implicitHeight: 48
    visible: rules.shown

    Rectangle {
        objectName: "toolbarBackground"
        anchors.fill: parent
        visible: toolbar.rules.showsBackground
        color: Theme.palette.window

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
        }
    }

    // A toolbar button: a 15-point symbol on no background, a rounded square under it while
    // hovered or pressed.
    component ToolbarButton: AbstractButton {
        id: button

        property string symbol
        property color tint: Theme.strongPrimary
        property string tip

        implicitWidth: 28
        implicitHeight: 28
        padding: 0
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: tip
        opacity: enabled ? 1 : 0.4

        background: Rectangle {
            radius: 6
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, button.pressed ? 0.16 : 0.08)
            visible: button.enabled && (button.hovered || button.pressed)
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: button.symbol
                size: 15
                ratio: toolbar.ratio
                color: button.tint
            }
        }

        PlainToolTip {
            visible: button.hovered && button.tip !== ""
            text: button.tip
        }
    }

    // The camera title at its own size, at the leading edge of a frame 260 points wide.
    Item {
        objectName: "cameraTitleFrame"
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 260
        height: parent.height

        CameraTitle {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            model: toolbar.model
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        ToolbarButton {
            objectName: "selectToggle"
            symbol: "checklist"
            tint: toolbar.model.selectMode ? Theme.accent : Theme.strongPrimary
            tip: qsTr("Select")
            // Leaving select mode empties the selection.
            onClicked: toolbar.model.selectMode = !toolbar.model.selectMode
        }
        ToolbarButton {
            objectName: "displayButton"
            // Filled and tinted while a filter is set.
            symbol: toolbar.model.filtered ? "line.3.horizontal.decrease.circle.fill" : "line.3.horizontal.decrease.circle"
            tint: toolbar.model.filtered ? Theme.accent : Theme.strongPrimary
            tip: qsTr("Display")
            onClicked: {
                if (toolbar.model.showManage)
                    toolbar.model.showManage = false;
                toolbar.model.showDisplay = !toolbar.model.showDisplay;
            }
        }
        Item { width: 14; height: 1 }
        // The share menu over the selection's files, gathered when it is clicked.
        ShareMenu {
            id: share

            objectName: "shareButton"
            model: toolbar.model
            enabled: toolbar.commands.hasLocalFiles
            width: 28
            height: 28
            symbolSize: 15
            // The symbol gives way to the busy indicator while the files are fetched.
            symbolColor: toolbar.commands.fetching ? "transparent" : Theme.strongPrimary
            opacity: enabled ? 1 : 0.4
            background: Rectangle {
                radius: 6
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, share.pressed ? 0.16 : 0.08)
                visible: share.enabled && (share.hovered || share.pressed)
            }
            onClicked: toolbar.commands.shareFiles()

            BusyIndicator {
                objectName: "shareFetching"
                anchors.centerIn: parent
                width: 18
                height: 18
                padding: 0
                visible: toolbar.commands.fetching
                running: visible
            }

            Connections {
                target: toolbar.commands
                function onFilesReady(files) {
                    share.files = files;
                    share.openMenu();
                    // The next click gathers the files afresh.
                    share.files = [];
                }
            }
        }
        ToolbarButton {
            objectName: "syncButton"
            symbol: "arrow.down.circle"
            tip: qsTr("Sync RAW + %1").arg(toolbar.commands.stillLabel)
            enabled: toolbar.commands.canSyncBoth
            onClicked: toolbar.commands.sync(SelectionCommandsModel.Both)
        }
        ToolbarButton {
            id: selectionButton

            objectName: "selectionButton"
            symbol: "ellipsis.circle"
            tip: qsTr("Actions")
            enabled: toolbar.commands.count > 0
            onClicked: selectionMenu.popup(selectionButton, 0, selectionButton.height)

            SelectionActions {
                id: selectionMenu

                objectName: "selectionMenu"
                model: toolbar.model
                heading: qsTr("%n items", "", toolbar.commands.count)
            }
        }
    }

    // Ctrl+Delete removes the selection's local files while that is offered; it never deletes
    // from the library. Refused while a text field edits, and while the toolbar is hidden under
    // a preview.
    Shortcut {
        sequence: "Ctrl+Delete"
        enabled: toolbar.visible && toolbar.commands.canRemoveLocalFiles
                 && !(toolbar.Window.activeFocusItem instanceof TextInput)
        onActivated: toolbar.commands.removeLocalFiles()
    }
}
