// The "5G" tag of a network on the 5 GHz band: bold 9-point text in a thin rounded outline.
import QtQuick
import Brimstow.Style

Item {
    implicitWidth: label.implicitWidth + 6
    implicitHeight: label.implicitHeight + 2
    opacity: 0.7

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: "transparent"
        border.width: 1
        border.color: Theme.primary
    }
    Text {
        id: label

        anchors.centerIn: parent
        text: "5G" // not translated: the Wi-Fi band's name
        textFormat: Text.PlainText
        font.pixelSize: 9
        font.bold: true
        color: Theme.primary
    }
}
