// The menu of what can be done with the selected shots, shown by the toolbar's selection button
// and by a tile's context menu: the three ways to sync, stopping the syncs, the marks, showing the
// files in the file manager, deleting from the library (after a confirmation) and removing the
// local files (Ctrl+Delete).
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model

Menu {
    id: actions

    required property AppModel model
    readonly property SelectionCommandsModel commands: SelectionCommandsModel { model: actions.model }
    // The section's header over the actions (the toolbar's menu counts the selection); none when empty.
    property string heading

    MenuItem {
        objectName: "selectionHeading"
        text: actions.heading
        enabled: false
        visible: actions.heading !== ""
        height: visible ? implicitHeight : 0
    }

    MenuItem {
        objectName: "syncBoth"
        text: qsTr("Sync RAW + %1").arg(actions.commands.stillLabel)
        enabled: actions.commands.canSyncBoth
        onTriggered: actions.commands.sync(SelectionCommandsModel.Both)
    }
    MenuItem {
        objectName: "syncRaw"
        text: qsTr("Sync RAW Only")
        enabled: actions.commands.canSyncRaw
        onTriggered: actions.commands.sync(SelectionCommandsModel.Raw)
    }
    MenuItem {
        objectName: "syncStill"
        text: qsTr("Sync %1 Only").arg(actions.commands.stillLabel)
        enabled: actions.commands.canSyncStill
        onTriggered: actions.commands.sync(SelectionCommandsModel.Still)
    }
    MenuSeparator {}
    MenuItem {
        objectName: "stopSyncing"
        text: qsTr("Stop Syncing")
        enabled: actions.commands.queued
        onTriggered: actions.commands.stopSyncing()
    }
    MenuSeparator {}

    readonly property MarkMenuItems marks: MarkMenuItems {
        model: actions.model
        menu: actions
    }

    MenuSeparator {}
    MenuItem {
        objectName: "reveal"
        text: qsTr("Show in the file manager")
        enabled: actions.commands.hasLocalFiles
        onTriggered: actions.commands.reveal()
    }
    MenuItem {
        objectName: "deleteFromLibrary"
        text: qsTr("Delete from Library…")
        enabled: actions.commands.canDelete
        palette.windowText: "red"
        palette.buttonText: "red"
        onTriggered: actions.commands.askDeletion()
    }
    MenuItem {
        objectName: "removeLocalFiles"
        text: qsTr("Remove Local Files")
        enabled: actions.commands.canRemoveLocalFiles
        onTriggered: actions.commands.removeLocalFiles()
    }

    // The marks add themselves at the end when they are made; once every object is complete they
    // move to their place after "Stop Syncing" and its separator, wherever the heading puts it.
    Component.onCompleted: Qt.callLater(() => {
        let place = -1;
        for (let index = 0; index < actions.count; ++index) {
            if (actions.itemAt(index).objectName === "stopSyncing")
                place = index + 2;
        }
        for (const name of ["favoriteItem", "ratingEntry"]) {
            for (let index = 0; index < actions.count; ++index) {
                if (actions.itemAt(index).objectName === name) {
                    actions.moveItem(index, place++);
                    break;
                }
            }
        }
    })
}
