// The map page: where the shots that pass the filter were taken, gathered into pins over the
// region shown and rebuilt when a move of the map ends. A pin or "Filter This Area" narrows the
// filter to an area and shows the vault page; Escape goes back to it without touching the filter.
// The zoom stepper and the compass sit at the bottom left, the button at the bottom right, the
// scale at the top left under the window's toolbar and the tiles' attribution at the bottom edge;
// the region framed lies between the toolbar and the controls.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Map
import Brimstow.Model
import Brimstow.Style

FocusScope {
    id: page

    required property AppModel model
    // Where the tiles come from; none draws the map without them.
    property TileSource tiles: null
    // The band at the top that the window's toolbar covers.
    property real topInset: 0
    readonly property alias map: map
    readonly property alias pins: pins

    Keys.onEscapePressed: pins.leave()

    GalleryMapModel {
        id: pins

        model: page.model
        onShowRegion: (latitude, longitude, latitudeDelta, longitudeDelta) =>
            map.showRegion(latitude, longitude, latitudeDelta, longitudeDelta)
    }

    MapView {
        id: map

        objectName: "map"
        anchors.fill: parent
        source: page.tiles
        imagery: page.model.mapImagery
        // A pin stands 76 points tall above its place: one at the top of the region shows whole.
        topInset: page.topInset + 76
        // The band of the zoom stepper, the compass and "Filter This Area".
        bottomInset: 126
        onMoveEnded: {
            const shown = map.visibleRegion();
            pins.moveEnded(shown.latitude, shown.longitude, shown.latitudeDelta, shown.longitudeDelta);
        }

        // Spreading the fingers zooms and turning them turns the map, about the fingers' centre.
        PinchHandler {
            target: null
            property real last: 1
            property real lastTurn: 0
            onActiveChanged: {
                last = 1;
                lastTurn = rotation;
            }
            onActiveScaleChanged: {
                map.zoomAt(Math.log2(activeScale / last), centroid.position);
                last = activeScale;
            }
            onRotationChanged: {
                map.turnAt(rotation - lastTurn, centroid.position);
                lastTurn = rotation;
            }
        }
    }

    // The pins near the region shown, each anchored at the tip of its point.
    Item {
        anchors.fill: map
        clip: true

        // A pin that stays when the pins are made again keeps its delegate.
        Repeater {
            model: pins.pins

            PinView {
                required property real latitude
                required property real longitude
                // The place follows every change of the camera.
                readonly property point at: (map.latitude, map.longitude, map.zoom, map.bearing, map.width,
                    map.height, map.pointOf(latitude, longitude))

                objectName: "pin"
                x: at.x - width / 2
                y: at.y - height
                visible: at.x > -width && at.x < map.width + width && at.y > 0 && at.y < map.height + height
                model: page.model
                onClicked: pins.choosePin(shot)

                PlainToolTip {
                    visible: parent.visible && hover.hovered
                    text: parent.tip
                }
                HoverHandler { id: hover }
            }
        }
    }

    // The scale: a bar of a round length, at most 100 points long.
    Item {
        id: scale

        objectName: "scale"
        readonly property real metres: {
            const most = map.metresPerPixel * 100;
            const power = Math.pow(10, Math.floor(Math.log10(most)));
            const first = most / power;
            return (first >= 5 ? 5 : first >= 2 ? 2 : 1) * power;
        }
        x: 16
        y: page.topInset + 16
        width: bar.width
        height: label.height + bar.height + 2

        Text {
            id: label
            textFormat: Text.PlainText
            text: scale.metres >= 1000 ? qsTr("%L1 km").arg(scale.metres / 1000) : qsTr("%L1 m").arg(scale.metres)
            font.pixelSize: Theme.caption
            color: "#202020"
            style: Text.Outline
            styleColor: "white"
        }
        Rectangle {
            id: bar
            anchors.top: label.bottom
            anchors.topMargin: 2
            width: scale.metres / map.metresPerPixel
            height: 4
            color: "#202020"
            border.color: "white"
        }
    }

    // The zoom stepper over the compass.
    Column {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8

        Glass {
            width: 36
            height: 72
            radius: 10

            Column {
                anchors.fill: parent

                Repeater {
                    model: [{ "title": "+", "steps": 1, "tip": qsTr("Zoom In") },
                        { "title": "\u2212", "steps": -1, "tip": qsTr("Zoom Out") }]

                    AbstractButton {
                        required property var modelData

                        objectName: modelData.steps > 0 ? "zoomIn" : "zoomOut"
                        width: 36
                        height: 36
                        focusPolicy: Qt.NoFocus
                        Accessible.name: modelData.tip
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: parent.modelData.title
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.primary
                        }
                        onClicked: map.zoomBy(modelData.steps)
                    }
                }
            }
        }

        // The compass: its needle points north, turned with the map; a click turns north back up.
        AbstractButton {
            id: compass

            objectName: "compass"
            width: 36
            height: 36
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Compass")
            background: Glass { radius: 18 }
            contentItem: Item {
                objectName: "needle"
                rotation: map.bearing

                Canvas {
                    anchors.centerIn: parent
                    width: 10
                    height: 26
                    onPaint: {
                        const context = getContext("2d");
                        context.reset();
                        context.fillStyle = "#e0392b";
                        context.beginPath();
                        context.moveTo(width / 2, 0);
                        context.lineTo(width, height / 2);
                        context.lineTo(0, height / 2);
                        context.closePath();
                        context.fill();
                        context.fillStyle = "#9a9a9a";
                        context.beginPath();
                        context.moveTo(0, height / 2);
                        context.lineTo(width, height / 2);
                        context.lineTo(width / 2, height);
                        context.closePath();
                        context.fill();
                    }
                }
            }
            onClicked: map.bearing = 0
        }
    }

    // "Filter This Area", disabled until the map has reported the end of a move.
    AbstractButton {
        id: filterArea

        objectName: "filterThisArea"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 44
        focusPolicy: Qt.NoFocus
        enabled: pins.hasRegion
        Accessible.name: qsTr("Filter This Area")
        background: Glass {
            radius: height / 2
            interactive: true
        }
        contentItem: Row {
            leftPadding: 16
            rightPadding: 16
            spacing: 6
            opacity: filterArea.enabled ? 1 : 0.4

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "line.3.horizontal.decrease"
                size: 14
                color: Theme.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("Filter This Area")
                color: Theme.primary
            }
        }
        onClicked: pins.filterThisArea()

        PlainToolTip {
            visible: filterArea.hovered
            text: qsTr("Show the shots in the area the map shows")
        }
    }

    // The attribution the tiles' server asks for.
    Text {
        objectName: "attribution"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 4
        anchors.bottomMargin: 2
        visible: page.tiles !== null
        textFormat: Text.PlainText
        text: page.tiles === null ? "" : map.imagery && page.tiles.hasImagery ? page.tiles.imageryAttribution
                                                                              : page.tiles.standardAttribution
        font.pixelSize: 10
        color: "#303030"
        style: Text.Outline
        styleColor: Qt.rgba(1, 1, 1, 0.8)
    }

    Component.onCompleted: pins.start()
}
