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

            ConnectionSteps {
                anchors.verticalCenter: parent.verticalCenter
                states: title.steps.states
                cameraPulsing: title.steps.cameraPulsing
                wifiSymbol: title.steps.wifiSymbol
                stepTexts: title.steps.stepTexts
                statusText: title.steps.statusText
            }
            SyncGlance {
                anchors.verticalCenter: parent.verticalCenter
                model: title.model
            }
        }
    }
}
