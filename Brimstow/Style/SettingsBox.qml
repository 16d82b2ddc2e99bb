// The rounded box that groups a page's settings rows at its bottom: the rows 10 points apart, each
// as wide as the box inside its padding (14 at the sides, 12 above and below), on a faint fill of
// the primary colour; the box keeps 12 points from the page's sides and bottom, none above.
import QtQuick

Item {
    id: box

    default property alias rows: column.data

    implicitWidth: column.implicitWidth + 2 * 14 + 2 * 12
    implicitHeight: column.implicitHeight + 2 * 12 + 12

    Rectangle {
        objectName: "settingsBoxFill"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        radius: 14
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06)
    }
    Column {
        id: column

        x: 12 + 14
        y: 12
        width: box.width - 2 * (12 + 14)
        spacing: 10
    }
}
