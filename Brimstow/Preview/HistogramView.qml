// The RGB histogram of the shown photo: three filled curves, red, green and blue, drawn adding
// up where they overlap. The scale is the highest count of bins 1 to 254, so that crushed
// shadows or clipped highlights rise to the top without flattening the rest.
import QtQuick

Rectangle {
    id: view

    // [red, green, blue], 256 counts each.
    property var histogram: []

    implicitHeight: 64
    height: 64
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.06)
    clip: true

    onHistogramChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        objectName: "curves"
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.clearRect(0, 0, width, height);
            const channels = view.histogram;
            if (!channels || channels.length !== 3)
                return;
            let peak = 0;
            for (const counts of channels)
                for (let j = 1; j < 255; ++j)
                    peak = Math.max(peak, counts[j]);
            const scale = peak < 1 ? 1 : peak;
            ctx.globalCompositeOperation = "lighter";
            const colours = [Qt.rgba(1, 0.23, 0.19, 0.7), Qt.rgba(0.2, 0.78, 0.35, 0.7), Qt.rgba(0, 0.48, 1, 0.7)];
            for (let c = 0; c < 3; ++c) {
                const counts = channels[c];
                ctx.beginPath();
                ctx.moveTo(0, height);
                for (let j = 0; j < 256; ++j)
                    ctx.lineTo(j * width / 255, (1 - Math.min(counts[j] / scale, 1)) * height);
                ctx.lineTo(width, height);
                ctx.closePath();
                ctx.fillStyle = colours[c];
                ctx.fill();
            }
        }
    }
}
