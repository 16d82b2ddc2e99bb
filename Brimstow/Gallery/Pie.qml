// A wedge of a disc from twelve o'clock clockwise over `fraction` of the circle: nothing at 0 or
// below, the full disc from 1 up. `fraction` animates, so the wedge sweeps between two values.
import QtQuick
import QtQuick.Shapes

Shape {
    id: pie

    property real fraction
    property color color: "white"

    readonly property real radius: Math.min(width, height) / 2

    visible: fraction > 0

    ShapePath {
        fillColor: pie.color
        strokeColor: "transparent"
        startX: pie.width / 2
        startY: pie.height / 2

        PathAngleArc {
            centerX: pie.width / 2
            centerY: pie.height / 2
            radiusX: pie.radius
            radiusY: pie.radius
            startAngle: -90
            sweepAngle: Math.min(pie.fraction, 1) * 360
        }
    }
}
