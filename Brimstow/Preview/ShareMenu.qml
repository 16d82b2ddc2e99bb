// The share button and its menu over the files the caller gives: show them in the file manager,
// copy their paths, open them in one of the applications the desktop offers for them or each with
// its default one, and export the photos among them as JPEG files (one into a file the user names,
// several into a folder the user picks).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Brimstow.Model
import Brimstow.Preview

GlassButton {
    id: share

    property AppModel model
    // The absolute paths of the files shared.
    property var files: []
    // The files the menu was opened for, and the photos among them.
    property var shared: []
    readonly property var photos: picker.photos(shared)
    property var applications: []

    symbol: "square.and.arrow.up"
    text: qsTr("Share")

    function openMenu() {
        shared = files.slice();
        if (shared.length === 0)
            return;
        applications = picker.applications(shared);
        menu.popup(share, 0, share.height);
    }

    onClicked: openMenu()

    SharePickerModel {
        id: picker

        model: share.model
    }

    Menu {
        id: menu

        objectName: "shareMenu"

        MenuItem {
            objectName: "showInFileManager"
            text: qsTr("Show in the file manager")
            onTriggered: picker.reveal(share.shared)
        }
        MenuItem {
            objectName: "copyPath"
            text: qsTr("Copy Path")
            onTriggered: Pasteboard.copyFiles(share.shared)
        }
        Instantiator {
            model: share.applications

            MenuItem {
                id: application

                required property var modelData

                text: qsTr("Open in %1").arg(modelData.name)
                // The application's name is the desktop's, shown as it is written.
                contentItem: Text {
                    text: application.text
                    textFormat: Text.PlainText
                    font: application.font
                    color: application.palette.windowText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onTriggered: picker.openWith(modelData.id, share.shared)
            }
            onObjectAdded: (index, object) => menu.insertItem(2 + index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
        MenuItem {
            objectName: "openWithDefaultApp"
            text: qsTr("Open with Default App")
            onTriggered: picker.openWithDefaultApps(share.shared)
        }
        MenuItem {
            objectName: "exportJpeg"
            text: qsTr("Export as JPEG…")
            enabled: share.photos.length > 0
            onTriggered: share.photos.length === 1 ? saveDialog.open() : folderDialog.open()
        }
    }

    FileDialog {
        id: saveDialog

        title: qsTr("Export as JPEG")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("JPEG images (*.jpg *.jpeg)")]
        defaultSuffix: "jpg"
        selectedFile: share.photos.length === 1 ? picker.jpegName(share.photos[0]) : ""
        onAccepted: picker.exportJpeg(share.photos[0], selectedFile)
    }
    FolderDialog {
        id: folderDialog

        title: qsTr("Export as JPEG")
        acceptLabel: qsTr("Export")
        onAccepted: picker.exportJpegInto(share.photos, selectedFolder)
    }
}
