// The toolbar's leading item: the active camera's name over the connection steps (camera, Wi-Fi,
// card) and the sync glance. The row's tooltip says the status in words. A click opens the Manage
// sheet on its Devices tab, or closes the sheet when it is open.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Model
import Brimstow.Shell
import Brimstow.Style

AbstractButton {
    id: title

    required property AppModel model
    readonly property CameraTitleModel steps: CameraTitleModel { model: title.model }

    // The colour of each step state.
    function stateColor(state) {
        switch (state) {
        case "done": return Qt.tint("green", Qt.rgba(0.5, 0.5, 0.5, 0.45));
        case "active": return Qt.tint("orange", Qt.rgba(0.5, 0.5, 0.5, 0.35));
        case "failed": return Qt.tint("red", Qt.rgba(0.5, 0.5, 0.5, 0.35));
        }
        return Theme.mutedPrimary;
    }

    objectName: "cameraTitle"
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    leftPadding: 14
    rightPadding: 14
    topPadding: 3
    bottomPadding: 3
    Accessible.name: qsTr("Camera details")
    onClicked: steps.click()

    background: Rectangle {
        radius: 12
        color: title.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08) : "transparent"

        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }

    contentItem: Column {
        spacing: 1

        Label {
            objectName: "cameraName"
            width: Math.min(implicitWidth, 220)
            text: title.steps.name // own text: a camera's name is drawn plain
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: Theme.callout
        }
        Row {
            spacing: 14

            Row {
                id: stepRow

                objectName: "connectionSteps"
                spacing: 4

                BluetoothGlyph {
                    objectName: "cameraStep"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 10
                    pulsing: title.steps.cameraPulsing
                    color: title.stateColor(title.steps.states[0])
                    Accessible.name: title.steps.stepTexts[0]
                }
                Repeater {
                    model: 2

                    Row {
                        id: step

                        required property int index
                        readonly property string state: title.steps.states[index + 1] ?? "pending"

                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter

                        // The dashed connector before the step.
                        Row {
                            objectName: "connector" + (step.index + 1)
                            readonly property color color: step.state === "done" || step.state === "active"
                                                           ? title.stateColor("done") : title.stateColor("pending")
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1.5

                            Repeater {
                                model: 4
                                Rectangle { width: 1.5; height: 1; color: parent.color }
                            }
                        }
                        Symbol {
                            objectName: step.index === 0 ? "wifiStep" : "cardStep"
                            name: step.index === 0 ? title.steps.wifiSymbol : "sdcard"
                            size: 10
                            color: title.stateColor(step.state)
                            Accessible.name: title.steps.stepTexts[step.index + 1]

                            SequentialAnimation on opacity {
                                running: step.state === "active"
                                loops: Animation.Infinite
                                onRunningChanged: if (!running) parent.opacity = 1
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
                    text: title.steps.statusText
                }
            }
            SyncGlance {
                anchors.verticalCenter: parent.verticalCenter
                model: title.model
            }
        }
    }
}
