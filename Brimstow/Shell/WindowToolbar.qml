// The main window's toolbar: the camera title on the leading side; on the trailing side the
// select-mode toggle and the Display button, then the sync button and the selection's actions.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Shell
import Brimstow.Style

Item {
    id: toolbar

    required property AppModel model
    readonly property SelectionCommandsModel commands: SelectionCommandsModel { model: toolbar.model }

    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(Theme.palette.window.r, Theme.palette.window.g, Theme.palette.window.b, 0.85)
    }

    component ToolButtonOf: ToolButton {
        id: button

        property string symbol
        property color tint: Theme.primary
        property string tip

        focusPolicy: Qt.NoFocus
        Accessible.name: tip
        icon.width: 16
        icon.height: 16
        contentItem: Symbol { name: button.symbol; size: 16; color: button.tint; opacity: button.enabled ? 1 : 0.4 }

        PlainToolTip {
            visible: button.hovered && button.tip !== ""
            text: button.tip
        }
    }

    CameraTitle {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        model: toolbar.model
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        ToolButtonOf {
            objectName: "selectToggle"
            symbol: "checklist"
            tint: toolbar.model.selectMode ? Theme.accent : Theme.primary
            tip: qsTr("Select")
            // Leaving select mode empties the selection.
            onClicked: toolbar.model.selectMode = !toolbar.model.selectMode
        }
        ToolButtonOf {
            objectName: "displayButton"
            // Filled and tinted while a filter is set.
            symbol: toolbar.model.filtered ? "line.3.horizontal.decrease.circle.fill" : "line.3.horizontal.decrease.circle"
            tint: toolbar.model.filtered ? Theme.accent : Theme.primary
            tip: qsTr("Display")
            onClicked: {
                if (toolbar.model.showManage)
                    toolbar.model.showManage = false;
                toolbar.model.showDisplay = !toolbar.model.showDisplay;
            }
        }
        Item { width: 12; height: 1 }
        ToolButtonOf {
            objectName: "syncButton"
            symbol: "arrow.down.circle"
            tip: qsTr("Sync RAW + %1").arg(toolbar.commands.stillLabel)
            enabled: toolbar.commands.canSyncBoth
            onClicked: toolbar.commands.sync(SelectionCommandsModel.Both)
        }
        ToolButtonOf {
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
                heading: qsTr("%1 items").arg(toolbar.commands.count)
            }
        }
    }

    // Ctrl+Delete removes the selection's local files while that is offered; it never deletes
    // from the library. Refused while a text field edits.
    Shortcut {
        sequence: "Ctrl+Delete"
        enabled: toolbar.commands.canRemoveLocalFiles && !(toolbar.Window.activeFocusItem instanceof TextInput)
        onActivated: toolbar.commands.removeLocalFiles()
    }
}
