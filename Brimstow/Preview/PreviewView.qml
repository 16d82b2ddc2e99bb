// The full-window preview of the shot the model names: the photo on black, zoomable, or its
// placeholder while it has no picture (with the damaged mark for a file that is not a photo of
// its kind); over it the back and share buttons, the arrows to the neighbouring shots, the bottom
// bar and the version tabs. The controls fade out after the pointer has rested for 2.5 s, when it
// leaves, while the photo is zoomed in and while a fly-in is in the air. Escape closes, the arrow
// keys step, the space bar selects, 0 to 5 and the full stop mark the shot.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Map
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Style

FocusScope {
    id: preview

    required property AppModel model
    // Where the info panel's location map takes its tiles; none draws it from the offline base.
    property TileSource tiles: null

    readonly property PreviewViewModel view: PreviewViewModel {
        model: preview.model
    }
    property bool idle: false
    // The info panel is open; it stays open from shot to shot.
    property bool infoShown: false
    readonly property bool controlsHidden: view.zoomed || idle || view.flying

    // Over the grid from the moment it opens, before its fade-in has drawn a frame: a click that
    // follows at once is the preview's, not the grid's beneath it.
    visible: view.open || opacity > 0
    opacity: view.open ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    function restartIdle() {
        idle = false;
        idleTimer.restart();
    }

    onVisibleChanged: {
        if (visible) {
            restartIdle();
            forceActiveFocus();
        } else {
            idleTimer.stop();
        }
    }

    Timer {
        id: idleTimer

        interval: 2500
        onTriggered: preview.idle = true
    }

    MarkControlsModel {
        id: marks

        model: preview.model
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Escape:
            preview.view.close();
            event.accepted = true;
            return;
        case Qt.Key_Left:
            preview.view.step(-1);
            event.accepted = true;
            return;
        case Qt.Key_Right:
            preview.view.step(1);
            event.accepted = true;
            return;
        case Qt.Key_Space:
            preview.view.toggleSelection();
            event.accepted = true;
            return;
        }
        event.accepted = marks.markKey(event.text, event.modifiers, [preview.view.shotId]);
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "black"

        MouseArea {
            anchors.fill: parent
            onClicked: preview.view.close()
        }
    }

    Item {
        id: media

        objectName: "media"
        anchors.fill: parent
        // Closing, the picture goes at once: the placeholder never shows while the preview fades.
        opacity: preview.view.mediaHidden || !preview.view.open ? 0 : 1

        PhotoZoomView {
            id: photo

            objectName: "photoView"
            anchors.fill: parent
            visible: preview.view.hasPicture
            enabled: !preview.view.flying && visible && !preview.view.video.active
            model: preview.model
            picture: preview.view.picture
            photo: preview.view.shotId
            onZoomed: relative => preview.view.zoomChanged(relative)
            onClicked: preview.view.close()
        }

        Rectangle {
            objectName: "placeholder"
            visible: !preview.view.hasPicture && !preview.view.video.active
            readonly property real aspect: preview.view.isVideo ? 16 / 9 : 3 / 2
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * aspect)
            height: width / aspect
            color: Qt.rgba(1, 1, 1, 0.1)

            Symbol {
                objectName: "damagedSymbol"
                anchors.centerIn: parent
                visible: preview.view.damaged
                name: "photo.badge.exclamationmark"
                size: 40
                color: Qt.rgba(1, 1, 1, 0.5)
            }
        }
    }

    // The video over the picture, once its player is there; until its first frame the shot's
    // thumbnail shows through.
    VideoPlayerView {
        objectName: "videoPlayer"
        anchors.fill: parent
        visible: preview.view.video.active && preview.view.open && !preview.view.mediaHidden
        enabled: visible && !preview.view.flying
        playback: preview.view.video
        rightInset: infoPanel.visible ? infoPanel.width + infoPanel.anchors.rightMargin : 0
        onClicked: preview.view.close()
    }

    // The pointer's rest and leaving, seen without taking any click. The scene sends hover events
    // to a resting pointer too when what lies under it changes; only a movement counts.
    HoverHandler {
        property point last: Qt.point(-1, -1)

        onPointChanged: {
            const at = point.scenePosition;
            if (at.x === last.x && at.y === last.y)
                return;
            last = Qt.point(at.x, at.y);
            preview.restartIdle();
        }
        onHoveredChanged: {
            if (!hovered) {
                idleTimer.stop();
                preview.idle = true;
            }
        }
    }

    Item {
        id: controls

        objectName: "controls"
        anchors.fill: parent
        anchors.margins: 20
        opacity: preview.controlsHidden ? 0 : 1
        enabled: !preview.controlsHidden
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        Item {
            objectName: "arrows"
            anchors.fill: parent
            anchors.leftMargin: -20
            anchors.rightMargin: -20
            anchors.topMargin: 44
            anchors.bottomMargin: 44
            visible: !preview.view.zoomed

            Repeater {
                model: [-1, 1]

                AbstractButton {
                    required property int modelData
                    readonly property bool present: modelData < 0 ? preview.view.hasPrevious : preview.view.hasNext

                    objectName: modelData < 0 ? "previous" : "next"
                    x: modelData < 0 ? 0 : parent.width - width
                    width: 74
                    height: parent.height
                    enabled: present
                    focusPolicy: Qt.NoFocus
                    Accessible.name: modelData < 0 ? qsTr("Previous Photo") : qsTr("Next Photo")
                    background: Item {}
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            opacity: parent.parent.present ? 1 : 0
                            name: parent.parent.modelData < 0 ? "chevron.left" : "chevron.right"
                            size: 26
                            color: "white"
                            shadowRadius: 3
                            shadowOpacity: 0.5
                        }
                    }
                    onClicked: preview.view.step(modelData)
                }
            }
        }

        GlassButton {
            objectName: "back"
            anchors.left: parent.left
            anchors.top: parent.top
            symbol: "chevron.left"
            text: qsTr("Back")
            onClicked: preview.view.close()
        }
        ShareMenu {
            objectName: "share"
            anchors.right: parent.right
            anchors.top: parent.top
            visible: preview.view.shareFile !== ""
            model: preview.model
            files: preview.view.shareFile !== "" ? [preview.view.shareFile] : []
        }

        PreviewBar {
            objectName: "bar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            view: preview.view
            infoShown: preview.infoShown
            onInfoToggled: preview.infoShown = !preview.infoShown
        }

        InfoPanel {
            id: infoPanel

            objectName: "infoPanel"
            anchors.right: parent.right
            // Clear of the arrow to the next shot.
            anchors.rightMargin: 44
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60
            visible: preview.infoShown && preview.view.open
            model: preview.model
            shot: preview.view.shotId
            file: visible ? preview.view.infoFile : ""
            tiles: preview.tiles
        }

        VersionTabs {
            objectName: "versionTabs"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            versions: preview.view.versions
            selection: preview.view.shownVersion
            onChosen: version => preview.view.chooseVersion(version)
        }
    }
}
