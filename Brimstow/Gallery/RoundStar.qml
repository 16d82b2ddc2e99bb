// The star glyph of the ratings: a five-pointed star, filled and stroked with round joins in
// `color`, in the largest square that fits. It is drawn as one layer while dimmed, so that fill
// and stroke fade evenly.
import QtQuick
import QtQuick.Shapes

Item {
    id: star

    property color color: "white"

    readonly property real side: Math.min(width, height)
    // The outline's square, inset so that the outer half of the stroke just reaches the edges.
    readonly property rect box: Qt.rect((width - side) / 2 + 0.1 * side, (height - side) / 2 + 0.1 * side,
                                        0.8 * side, 0.8 * side)

    // The ten vertices of the outline in a rectangle: the points and the notches between them,
    // clockwise from the top point, the centre 4 % of the height below the middle.
    function outline(r) {
        const x = r.x + r.width / 2;
        const y = r.y + r.height / 2 + 0.04 * r.height;
        const outer = 0.5 * Math.min(r.width, r.height);
        const inner = 0.52 * outer;
        const points = [];
        for (let i = 0; i <= 10; ++i) {
            const angle = (-90 + 36 * (i % 10)) * Math.PI / 180;
            const d = i % 2 === 0 ? outer : inner;
            points.push(Qt.point(x + d * Math.cos(angle), y + d * Math.sin(angle)));
        }
        return points;
    }

    implicitWidth: 11
    implicitHeight: 11
    layer.enabled: opacity < 1

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: star.color
            strokeColor: star.color
            strokeWidth: 0.2 * star.side
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.FlatCap
            miterLimit: 10

            PathPolyline { path: star.outline(star.box) }
        }
    }
}
