// The download's progress in a tile's corner: a dim disc, the white wedge of the fraction done and
// a white ring, 15 points across.
import QtQuick
import Brimstow.Style

Item {
    id: progress

    property real fraction
    // The pixel ratio its shadow is drawn at; 0: the screen's (Shadow).
    property real ratio: 0

    width: 15
    height: 15

    Behavior on fraction {
        NumberAnimation { duration: 300; easing.type: Easing.Linear }
    }

    Shadow {
        side: 15
        radius: 2
        strength: 0.45
        ratio: progress.ratio
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Pie {
        objectName: "pie"
        anchors.fill: parent
        anchors.margins: 3
        fraction: progress.fraction
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "white"
        border.width: 1.5
    }
}
