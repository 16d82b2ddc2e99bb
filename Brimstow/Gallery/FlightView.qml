// The fly-in above everything in the window: a copy of the shot's thumbnail flying from its tile
// to where the preview shows it, growing on the way, and back when the preview closes. It fills
// its rectangle at every moment, cut about its centre, so a square tile becomes the whole picture.
// It takes no click. A scroll of the wheel during a flight stops the picture where it is and lands
// it there, and still scrolls what lies below. A landed flight stays until the model's flight is
// cleared, then fades out.
import QtQuick
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style

Item {
    id: flightView

    required property AppModel model

    readonly property FlightModel flight: FlightModel {
        model: flightView.model
        windowSize: Qt.size(flightView.width, flightView.height)
        // Read again whenever the content's size changes, which is when the window lays it out.
        windowOrigin: flightView.width, flightView.height, flightView.mapToItem(null, 0, 0)
        onSerialChanged: flightView.run()
    }
    // The serial of the flight in the air or last flown; -1 while none is shown.
    property int flying: -1

    function run() {
        const serial = flight.serial;
        if (serial === flying)
            return;
        if (serial < 0) {
            flying = -1;
            fade.restart();
            return;
        }
        flying = serial;
        fade.stop();
        travel.stop();
        clip.opacity = 1;
        travel.from = flight.from;
        travel.to = flight.to;
        travel.serial = serial;
        travel.start();
    }

    // Sees the wheel without keeping it from the grid.
    WheelHandler {
        objectName: "flightWheel"
        enabled: travel.running
        blocking: false
        onWheel: {
            travel.stop();
            flightView.flight.landed(travel.serial);
        }
    }

    Item {
        id: clip

        objectName: "flight"
        property rect frame: Qt.rect(0, 0, 0, 0)

        x: frame.x
        y: frame.y
        width: frame.width
        height: frame.height
        clip: true
        visible: flightView.flying >= 0 || fade.running

        PhotoItem {
            readonly property rect placed: flightView.flight.pictureFrame(Qt.rect(0, 0, clip.width, clip.height))

            x: placed.x
            y: placed.y
            width: placed.width
            height: placed.height
            image: flightView.flight.image
        }
    }

    PropertyAnimation {
        id: travel

        property int serial: -1

        target: clip
        property: "frame"
        duration: 350
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.2, 0.9, 0.2, 1.0, 1, 1]
        onFinished: flightView.flight.landed(serial)
    }

    NumberAnimation {
        id: fade

        target: clip
        property: "opacity"
        to: 0
        duration: 150
    }
}
