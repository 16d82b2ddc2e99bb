// The photo of the preview, zoomable: it fits the view at first; a double click zooms to twice
// the fit (at least one photo pixel per pixel) and back, Ctrl with the wheel or the trackpad zooms
// about the pointer, a pinch zooms about its centre, and a zoomed photo pans by dragging or
// scrolling. A single click at the fit is reported once the double-click interval has passed
// without a second click. The model's zoom commands act here while the view exists.
import QtQuick
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Style

Item {
    id: zoomView

    property AppModel model
    // The picture (a QImage) and the shot it shows: a new picture of the same shot keeps the zoom.
    property var picture
    property string photo

    readonly property PhotoZoomModel zoom: zoomModel

    signal zoomed(real relative)
    signal clicked()

    clip: true

    function install() {
        zoomModel.show(picture, photo);
    }

    onPictureChanged: install()
    Component.onCompleted: install()

    PhotoZoomModel {
        id: zoomModel

        model: zoomView.model
        viewWidth: zoomView.width
        viewHeight: zoomView.height
        onZoomed: relative => zoomView.zoomed(relative)
    }

    PhotoItem {
        objectName: "photo"
        x: zoomModel.x
        y: zoomModel.y
        width: zoomModel.width
        height: zoomModel.height
        image: zoomView.picture
    }

    // The single click waiting to see whether a second one follows.
    Timer {
        id: pendingClick

        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: zoomView.clicked()
    }

    MouseArea {
        id: pointer

        property point last
        property bool dragging: false

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: !zoomModel.zoomedIn ? Qt.ArrowCursor : dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        onPressed: mouse => {
            pendingClick.stop();
            dragging = zoomModel.zoomedIn;
            last = Qt.point(mouse.x, mouse.y);
        }
        onPositionChanged: mouse => {
            if (!dragging || !pressed)
                return;
            zoomModel.pan(mouse.x - last.x, mouse.y - last.y);
            last = Qt.point(mouse.x, mouse.y);
        }
        onReleased: dragging = false
        onClicked: mouse => {
            if (!zoomModel.zoomedIn)
                pendingClick.restart();
        }
        onDoubleClicked: mouse => {
            pendingClick.stop();
            zoomModel.doubleClick(mouse.x, mouse.y);
        }
        onWheel: wheel => {
            const precise = wheel.pixelDelta.y !== 0;
            if (wheel.modifiers & Qt.ControlModifier) {
                zoomModel.wheel(precise ? wheel.pixelDelta.y : wheel.angleDelta.y / 120, precise, wheel.x, wheel.y);
                return;
            }
            if (!zoomModel.zoomedIn) {
                wheel.accepted = false;
                return;
            }
            if (precise)
                zoomModel.pan(wheel.pixelDelta.x, wheel.pixelDelta.y);
            else
                zoomModel.pan(wheel.angleDelta.x / 8, wheel.angleDelta.y / 8);
        }
    }

    PinchHandler {
        property real last: 1

        target: null
        onActiveChanged: last = 1
        onActiveScaleChanged: {
            zoomModel.pinch(activeScale / last, centroid.position.x, centroid.position.y);
            last = activeScale;
        }
    }
}
