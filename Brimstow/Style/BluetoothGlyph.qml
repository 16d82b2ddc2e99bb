// The Bluetooth rune of the camera step: one open stroked polyline of six points, as tall as the
// symbols beside it and 0.6 of that wide, its stroke 0.11 of the height (at least 1). While
// `pulsing` it fades to 0.3 and back, 0.8 s each way; when it stops it returns to full opacity.
import QtQuick
import QtQuick.Shapes

Item {
    id: glyph

    property bool pulsing: false
    // The height of the symbols of the row.
    property real size: 10
    property color color: "black"

    readonly property real lineWidth: Math.max(1, 0.11 * height)

    implicitHeight: size
    // Halves round away from zero.
    implicitWidth: Math.round(0.6 * size)
    opacity: 1

    SequentialAnimation on opacity {
        running: glyph.pulsing
        loops: Animation.Infinite
        alwaysRunToEnd: false

        NumberAnimation { to: 0.3; duration: 800; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1; duration: 800; easing.type: Easing.InOutQuad }
    }
    onPulsingChanged: {
        if (!pulsing)
            back.start();
    }
    NumberAnimation { id: back; target: glyph; property: "opacity"; to: 1; duration: 250 }

    Shape {
        id: rune

        objectName: "rune"
        // Padded by half the stroke left and right, and 0.04 of the height above and below.
        x: glyph.lineWidth / 2
        y: 0.04 * glyph.height
        width: glyph.width - glyph.lineWidth
        height: glyph.height - 0.08 * glyph.height

        ShapePath {
            strokeColor: glyph.color
            strokeWidth: glyph.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            miterLimit: 10

            startX: 0; startY: 0.26 * rune.height
            PathLine { x: rune.width; y: 0.72 * rune.height }
            PathLine { x: 0.5 * rune.width; y: rune.height }
            PathLine { x: 0.5 * rune.width; y: 0 }
            PathLine { x: rune.width; y: 0.28 * rune.height }
            PathLine { x: 0; y: 0.74 * rune.height }
        }
    }
}
