// The glass that panels, bars, rows and buttons stand on: a translucent fill through which what
// lies behind shows, a hairline highlight along its edge and a soft shadow outside it. Interactive
// glass reacts to the pointer, lighter while it is over the glass and lighter still while it
// presses there; glass in a disabled item does not react. Glass is drawn behind content (a
// control's background, or the first child of a panel or of an item that takes clicks) and
// watches the pointer without grabbing it, so the item it lies in keeps its clicks. A control
// takes a press before its background sees it, so a control with glass for its background hands
// the glass its own state:
//     background: Glass { interactive: true; pressed: control.pressed }
// A capsule or a circle is glass whose radius is half its height; no glass is glass not visible.
import QtQuick

Item {
    id: glass

    property real radius: 0
    property bool interactive: false

    property color color: Qt.rgba(1, 1, 1, 0.14)
    property color hoveredColor: Qt.rgba(1, 1, 1, 0.22)
    property color pressedColor: Qt.rgba(1, 1, 1, 0.32)
    property color highlightColor: Qt.rgba(1, 1, 1, 0.38)

    // The shadow: its colour with its opacity, the blur radius and how far it falls below.
    property color shadowColor: Qt.rgba(0, 0, 0, 0.18)
    property real shadowRadius: 6
    property real shadowOffsetY: 2

    // The pointer over the glass and pressing on it, as far as the glass itself sees them.
    property bool hovered: hover.hovered
    property bool pressed: press.active
    readonly property color fillColor: !interactive || !enabled ? color
        : pressed ? pressedColor : hovered ? hoveredColor : color

    // Corners no larger than half the shorter side, as a capsule's are.
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    Canvas {
        id: shadow

        readonly property real margin: Math.ceil(2 * glass.shadowRadius + Math.abs(glass.shadowOffsetY))
        // What the painted shadow depends on; a change repaints it.
        readonly property var shape: [glass.width, glass.height, glass.cornerRadius, glass.shadowColor,
            glass.shadowRadius, glass.shadowOffsetY]

        x: -margin
        y: -margin
        width: glass.width + 2 * margin
        height: glass.height + 2 * margin
        visible: glass.shadowRadius > 0 && glass.shadowColor.a > 0

        onShapeChanged: requestPaint()
        onVisibleChanged: requestPaint()

        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.beginPath();
            context.roundedRect(margin, margin, glass.width, glass.height, glass.cornerRadius, glass.cornerRadius);
            context.shadowColor = glass.shadowColor;
            context.shadowBlur = glass.shadowRadius;
            context.shadowOffsetY = glass.shadowOffsetY;
            context.fillStyle = "black";
            context.fill();
            // The shadow lies only outside the shape: cut the shape out again, so that the fill
            // shows what is behind the glass rather than its own shadow.
            context.shadowColor = "transparent";
            context.globalCompositeOperation = "destination-out";
            context.fill();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: glass.cornerRadius
        color: glass.fillColor
        border.width: 1
        border.color: glass.highlightColor
    }

    HoverHandler {
        id: hover
        enabled: glass.interactive
    }

    PointHandler {
        id: press
        enabled: glass.interactive
    }
}
