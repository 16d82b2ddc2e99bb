// The connection steps of a camera as glyphs: the Bluetooth rune for the camera, a dashed
// connector, the Wi-Fi symbol, a connector and the card. A step is green when done, orange and
// pulsing while under way, red when it failed and muted while pending; a connector is green once
// the step after it has begun. Hovering the row shows the status in words, which is also what a
// screen reader reads for the row: the colours alone would tell it nothing.
import QtQuick

Row {
    id: row

    // "done", "active", "failed" or "pending" for the camera, Wi-Fi and card steps, in this order.
    property var states: []
    property bool cameraPulsing: false
    property string wifiSymbol: "wifi"
    // The words of each step (its glyph's accessible name) and the status (the tooltip).
    property var stepTexts: []
    property string statusText

    // The colour of each step state.
    function stateColor(state) {
        switch (state) {
        case "done": return Theme.stepDone;
        case "active": return Theme.stepActive;
        case "failed": return Theme.stepFailed;
        }
        return Theme.mutedPrimary;
    }

    objectName: "connectionSteps"
    spacing: 4
    Accessible.role: Accessible.StatusBar
    Accessible.name: row.statusText

    BluetoothGlyph {
        objectName: "cameraStep"
        anchors.verticalCenter: parent.verticalCenter
        size: 10
        pulsing: row.cameraPulsing
        color: row.stateColor(row.states[0])
        Accessible.name: row.stepTexts[0] ?? ""
    }
    Repeater {
        model: 2

        Row {
            id: step

            required property int index
            readonly property string state: row.states[index + 1] ?? "pending"

            spacing: 4
            anchors.verticalCenter: parent.verticalCenter

            // The dashed connector before the step.
            Row {
                objectName: "connector" + (step.index + 1)
                readonly property color color: step.state === "done" || step.state === "active"
                                               ? row.stateColor("done") : row.stateColor("pending")
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1.5

                Repeater {
                    model: 4
                    Rectangle { width: 1.5; height: 1; color: parent.color }
                }
            }
            Symbol {
                id: stepGlyph

                objectName: step.index === 0 ? "wifiStep" : "cardStep"
                name: step.index === 0 ? row.wifiSymbol : "sdcard"
                size: 10
                color: row.stateColor(step.state)
                Accessible.name: row.stepTexts[step.index + 1] ?? ""

                SequentialAnimation on opacity {
                    running: step.state === "active"
                    loops: Animation.Infinite
                    onRunningChanged: if (!running) stepGlyph.opacity = 1
                    NumberAnimation { to: 0.3; duration: 800 }
                    NumberAnimation { to: 1; duration: 800 }
                }
            }
        }
    }

    HoverHandler { id: stepsHover }
    PlainToolTip {
        objectName: "stepsTip"
        visible: stepsHover.hovered
        text: row.statusText
    }
}
