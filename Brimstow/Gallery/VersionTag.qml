// The versions of a shot in the vault, as a small white capsule: a checkmark and "RAW", "JPEG",
// "HEIF", "RAW+JPEG" or "RAW+HEIF".
import QtQuick
import Brimstow

Rectangle {
    id: tag

    property string text

    readonly property color ink: Qt.rgba(0.11, 0.11, 0.11, 1)

    width: row.implicitWidth + 10
    height: 16
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.92)

    Accessible.role: Accessible.StaticText
    Accessible.name: "Synced " + tag.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark"
            size: 7
            color: tag.ink
        }
        Text {
            objectName: "versionText"
            anchors.verticalCenter: parent.verticalCenter
            text: tag.text
            color: tag.ink
            font.pixelSize: 9
            font.bold: true
        }
    }
}
