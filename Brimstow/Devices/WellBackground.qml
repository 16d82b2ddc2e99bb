// The rounded well behind a group of rows: the full width, 4 points inside its edges, its content
// centred, on a faint fill (radius 8). Texts in it take `font` and `color`, the callout font in the
// muted colour.
import QtQuick
import Brimstow.Style

Item {
    id: well

    default property alias content: holder.data
    readonly property font font: Qt.font({ pixelSize: Theme.callout })
    readonly property color color: Theme.mutedPrimary

    width: parent ? parent.width : implicitWidth
    implicitWidth: holder.childrenRect.width + 8
    implicitHeight: holder.childrenRect.height + 8

    Rectangle {
        objectName: "wellFill"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.5 * 0.18)
    }
    Item {
        id: holder

        anchors.fill: parent
        anchors.margins: 4
    }
}
