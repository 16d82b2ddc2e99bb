// The bottom bar of the preview: on the left the shot's title with its selection circle, its
// capture date, the place it was taken in and its star rating; on the right its round buttons:
// the heart, the download button, and, while a version of it is in the vault, "Show in the file
// manager" and (in a vault this computer may write) "Remove Local Files", whose menu also deletes
// it from the library.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Map
import Brimstow.Preview
import Brimstow.Style

Item {
    id: bar

    required property PreviewViewModel view
    // The info panel is open.
    property bool infoShown: false

    signal infoToggled()

    implicitHeight: Math.max(caption.implicitHeight, buttons.implicitHeight)

    Column {
        id: caption

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        spacing: 2

        Row {
            spacing: 5

            Text {
                id: title

                objectName: "title"
                text: bar.view.title
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: "white"
            }
            PickCircle {
                id: pickCircle

                objectName: "pickCircle"
                anchors.verticalCenter: title.verticalCenter
                size: Math.round(title.font.pixelSize * 0.7 * 1.25)
                selected: bar.view.selected
                onClicked: bar.view.toggleSelection()

                PlainToolTip {
                    visible: pickCircle.hovered
                    delay: 600
                    text: pickCircle.selected ? qsTr("Deselect") : qsTr("Select")
                }
            }
        }
        Text {
            objectName: "date"
            text: bar.view.dateText
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: 11
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        // Present while the shot's summary has a position; the line itself stays invisible,
        // keeping its place, until the place's name is known.
        Loader {
            active: bar.view.located
            visible: active
            sourceComponent: PlaceLine {
                objectName: "placeLine"
                latitude: bar.view.latitude
                longitude: bar.view.longitude
            }
        }
        Item {
            width: stars.width
            height: stars.height + 6

            StarPicker {
                id: stars

                objectName: "stars"
                y: 6
                size: 13
                rating: bar.view.rating
                enabled: bar.view.writable
                onPicked: rating => bar.view.rate(rating)
            }
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 10

        GlassButton {
            objectName: "heart"
            symbol: "heart.fill"
            filled: bar.view.favorite
            symbolColor: bar.view.favorite ? Qt.rgba(0, 0, 0, 0.85) : "white"
            text: bar.view.favorite ? qsTr("Remove from Favorites") : qsTr("Add to Favorites")
            enabled: bar.view.writable
            onClicked: bar.view.toggleFavorite()
        }
        GlassButton {
            objectName: "download"
            visible: bar.view.download !== 3
            symbol: bar.view.download === 0 ? "xmark" : bar.view.download === 2 ? "arrow.down" : ""
            symbolSize: bar.view.download === 0 ? 13 : 14
            text: bar.view.download === 2 ? qsTr("Download Now") : qsTr("Stop Syncing")
            onClicked: bar.view.download === 2 ? bar.view.syncNow() : bar.view.stopSyncing()

            ProgressPie {
                anchors.centerIn: parent
                visible: bar.view.download === 1
                width: 15
                height: 15
                fraction: bar.view.fraction
            }
        }
        GlassButton {
            objectName: "showInFileManager"
            visible: bar.view.synced
            symbol: "folder"
            text: qsTr("Show in the file manager")
            onClicked: bar.view.showInFileManager()
        }
        GlassButton {
            id: remove

            objectName: "removeLocalFiles"
            visible: bar.view.synced && bar.view.writable
            symbol: "trash"
            text: qsTr("Remove Local Files")
            onClicked: bar.view.removeLocalFiles()

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: removeMenu.popup()
            }
            Menu {
                id: removeMenu

                objectName: "removeMenu"

                MenuItem {
                    objectName: "deleteFromLibrary"
                    text: qsTr("Delete from Library…")
                    palette.windowText: "red"
                    palette.buttonText: "red"
                    onTriggered: bar.view.deleteFromLibrary()
                }
            }
        }
        GlassButton {
            objectName: "photoInfo"
            symbol: "info.circle"
            text: qsTr("Photo Info")
            filled: bar.infoShown
            symbolColor: bar.infoShown ? "black" : "white"
            onClicked: bar.infoToggled()
        }
    }
}
