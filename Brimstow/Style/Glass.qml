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

    // The shadow, painted by canvases: blurring it costs much of a frame, and glass whose width
    // follows a text (the grid's floating day label, on many frames of a scroll) would repaint it
    // at every new width. So glass wide enough is drawn in two halves, cut at its middle, each
    // from a canvas that paints the shape running on well past the cut: a new width only moves
    // the halves, and a canvas is repainted when the glass outgrows it (in 64-point steps) or its
    // height, corners or shadow change. Narrower glass, whose middle lies within a corner's blur,
    // is painted whole at each width.
    readonly property bool showsShadow: shadowRadius > 0 && shadowColor.a > 0
    readonly property real shadowMargin: Math.ceil(2 * shadowRadius + Math.abs(shadowOffsetY))
    readonly property real middle: Math.floor(width / 2)
    readonly property bool halved: middle >= cornerRadius + 2 * shadowRadius
    // The width of the halves' canvases: enough for the wider half, growing only.
    property real halfCanvas: 0
    readonly property real halfNeeded: shadowMargin + width - middle
    function growHalves() {
        if (halfNeeded > halfCanvas)
            halfCanvas = 64 * Math.ceil(halfNeeded / 64);
    }
    onHalfNeededChanged: growHalves()
    Component.onCompleted: growHalves()

    component ShadowPart: Item {
        id: part

        // Which part: the whole shadow, or the half before or after the middle.
        property string side: "whole"
        readonly property real margin: glass.shadowMargin
        readonly property bool whole: side === "whole"
        // The painted shape's left edge and width in the canvas; a half's runs on past the cut by
        // twice the margin, so that the blur at the cut is that of a straight edge.
        readonly property real shapeX: side === "after" ? -2 * margin : margin
        readonly property real shapeWidth: whole ? glass.width : canvas.width + margin

        x: side === "after" ? glass.middle : -margin
        y: -margin
        width: whole ? glass.width + 2 * margin : side === "before" ? margin + glass.middle
                                                                    : glass.width - glass.middle + margin
        height: glass.height + 2 * margin
        clip: !whole

        Canvas {
            id: canvas

            objectName: "shadowCanvas"

            // What the painted shadow depends on; a change repaints it.
            readonly property var shape: [part.shapeX, part.shapeWidth, glass.height, glass.cornerRadius,
                glass.shadowColor, glass.shadowRadius, glass.shadowOffsetY]

            x: part.side === "after" ? part.width - width : 0
            width: part.whole ? part.width : glass.halfCanvas
            height: part.height

            // Only the part shown paints.
            onShapeChanged: if (visible) requestPaint()
            onVisibleChanged: if (visible) requestPaint()

            onPaint: {
                const context = getContext("2d");
                context.reset();
                context.beginPath();
                context.roundedRect(part.shapeX, part.margin, part.shapeWidth, glass.height, glass.cornerRadius,
                                    glass.cornerRadius);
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
    }

    ShadowPart {
        visible: glass.showsShadow && !glass.halved
    }
    ShadowPart {
        side: "before"
        visible: glass.showsShadow && glass.halved
    }
    ShadowPart {
        side: "after"
        visible: glass.showsShadow && glass.halved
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
