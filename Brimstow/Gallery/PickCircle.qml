// The round selection button of a tile: filled in the accent colour with a checkmark when the shot
// is selected, dim and empty when it is not.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

AbstractButton {
    id: pick

    property bool selected
    property real size: 22
    // The pixel ratio its marks are drawn at; 0: the screen's (Shadow).
    property real ratio: 0

    width: size
    height: size
    padding: 0
    focusPolicy: Qt.NoFocus
    Accessible.name: selected ? qsTr("Deselect") : qsTr("Select")

    background: Item {}
    contentItem: Item {
        Shadow {
            side: pick.size
            radius: 1.5
            strength: 0.4
            ratio: pick.ratio
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: pick.selected ? pick.palette.highlight : Qt.rgba(0, 0, 0, 0.18)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: "white"
            border.width: 1.5
        }
        Symbol {
            objectName: "checkmark"
            anchors.centerIn: parent
            visible: pick.selected
            name: "checkmark"
            size: pick.size * 0.45
            color: "white"
            ratio: pick.ratio
        }
    }
}
