// The location block at the end of the info panel: a map 150 points high centred on the photo's
// position, about 800 m across, with a pin at the position (the next photo's position centres it
// afresh, the user's moves in between notwithstanding), and under it a line with the place's
// name or, while none is known, the coordinates. The line's tooltip always gives the coordinates;
// a click opens the position in the desktop's map application.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Map
import Brimstow.Style

Column {
    id: block

    required property real latitude
    required property real longitude
    // Metres above sea level; undefined for none.
    property var altitude: undefined
    // Where the tiles come from; none draws the map without them.
    property TileSource tiles: null
    // The colour of the line under the map: the secondary text of the background it stands on.
    property color lineColor: Theme.mutedPrimary

    spacing: 6

    LocationMapModel {
        id: location
        latitude: block.latitude
        longitude: block.longitude
        altitude: block.altitude
    }

    Rectangle {
        width: block.width
        height: 150
        radius: 12
        clip: true
        color: Qt.rgba(0, 0, 0, 0.08)

        MapView {
            id: map

            objectName: "locationMap"
            anchors.fill: parent
            source: block.tiles
            // The starting position of each photo's; between photos the camera is the user's.
            function showPosition() {
                const metresPerDegree = 111320;
                showRegion(block.latitude, block.longitude, 800 / metresPerDegree,
                           800 / (metresPerDegree * Math.max(0.01, Math.cos(block.latitude * Math.PI / 180))));
            }
            Component.onCompleted: showPosition()
        }
        // A new position comes as a latitude and a longitude, one after the other: it is shown once
        // both are set.
        Connections {
            target: block
            function onLatitudeChanged() { Qt.callLater(map.showPosition); }
            function onLongitudeChanged() { Qt.callLater(map.showPosition); }
        }

        // The marker, its tip at the position.
        Rectangle {
            readonly property point at: (map.latitude, map.longitude, map.zoom, map.bearing, map.width, map.height,
                map.pointOf(block.latitude, block.longitude))

            x: at.x - width / 2
            y: at.y - width / 2
            width: 14
            height: 14
            radius: 7
            color: "#e0392b"
            border.color: "white"
            border.width: 2
        }
    }

    AbstractButton {
        id: line

        objectName: "placeLine"
        width: Math.min(block.width, implicitWidth)
        focusPolicy: Qt.NoFocus
        Accessible.name: label.text
        contentItem: Row {
            spacing: 4

            Text {
                id: label

                objectName: "placeText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, block.width - arrow.width - 4)
                textFormat: Text.PlainText
                text: location.placeName !== "" ? location.placeName : location.coordinateText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.caption
                color: block.lineColor
            }
            Text {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: "\u2197" // own text: the arrow that opens the map application
                font.pixelSize: 9
                font.weight: Font.DemiBold
                color: block.lineColor
            }
        }
        onClicked: location.openInMaps()

        PlainToolTip {
            visible: line.hovered
            text: location.coordinateText
        }
    }
}
