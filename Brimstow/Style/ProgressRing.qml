// A ring of the part done: a faint full track, and over it the arc from the top, clockwise, to
// `fraction`, in `color` while `active` and at half strength otherwise; a count, when given (0
// or more), in its middle.
import QtQuick
import QtQuick.Shapes
import Brimstow.Style

Item {
    id: ring

    property real fraction: 0
    property bool active: true
    property int count: -1
    property real size: 10
    property color color: Theme.strongPrimary

    // No more than the full circle.
    property real shown: Math.max(0, Math.min(1, fraction))

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: count >= 0 ? qsTr("%n waiting", "", count) : qsTr("Syncing")

    Behavior on shown { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.18)
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.size / 2; centerY: ring.size / 2
                radiusX: ring.size / 2 - 1; radiusY: ring.size / 2 - 1
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "arc"
            strokeColor: ring.active ? ring.color : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.5)
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.size / 2; centerY: ring.size / 2
                radiusX: ring.size / 2 - 1; radiusY: ring.size / 2 - 1
                startAngle: -90; sweepAngle: 360 * ring.shown
            }
        }
    }
    // The count, in its middle. A new count rolls in from below as the last one leaves upwards:
    // the digits count up, whichever way the number went.
    Item {
        id: counter

        objectName: "counter"
        anchors.fill: parent
        anchors.margins: 3
        visible: ring.count >= 0
        clip: true

        property string text: ring.count >= 0 ? Number(ring.count).toLocaleString(Qt.locale(), "f", 0) : ""
        // The count shown before the last change, leaving.
        property string leaving
        property string last
        Component.onCompleted: last = text

        component CountText: Text {
            width: counter.width
            height: counter.height
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 0.4 * ring.size
            font.weight: Font.DemiBold
            fontSizeMode: Text.Fit
            minimumPixelSize: 0.2 * ring.size
            color: ring.color
        }

        CountText {
            id: leavingText

            objectName: "leavingCount"
            text: counter.leaving
            opacity: 0
        }
        CountText {
            id: countText

            objectName: "count"
            text: counter.text
        }

        onTextChanged: {
            leaving = last;
            last = text;
            // A count that appears has nothing to roll away.
            if (leaving !== "" && text !== "")
                roll.restart();
        }

        ParallelAnimation {
            id: roll

            NumberAnimation { target: leavingText; property: "y"; from: 0; to: -counter.height; duration: 350; easing.type: Easing.InOutQuad }
            NumberAnimation { target: leavingText; property: "opacity"; from: 1; to: 0; duration: 350; easing.type: Easing.InOutQuad }
            NumberAnimation { target: countText; property: "y"; from: counter.height; to: 0; duration: 350; easing.type: Easing.InOutQuad }
            NumberAnimation { target: countText; property: "opacity"; from: 0; to: 1; duration: 350; easing.type: Easing.InOutQuad }
        }
    }
}
