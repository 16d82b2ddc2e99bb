// One paired camera on the Devices page: its name (editable), the connection button of the
// active camera and the Actions menu; its model and firmware and what is on its card; its battery;
// and while it is the camera in network setup, the setup list with Cancel under it. The block
// keeps nothing: it reads the camera from the model at each change.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

Column {
    id: block

    required property AppModel model
    // The camera's identifier as text.
    required property string camera

    readonly property alias blockModel: camera
    readonly property alias menu: menu

    spacing: 6

    CameraBlockModel {
        id: camera

        model: block.model
        camera: block.camera
    }

    Item {
        id: nameRow

        width: block.width
        implicitHeight: Math.max(name.implicitHeight, actions.implicitHeight)

        NameField {
            id: name

            objectName: "cameraName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, nameRow.width - 12 - trailing.width)
            model: block.model
            camera: block.camera
        }
        Row {
            id: trailing

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            ConnectionAction {
                objectName: "connectionAction"
                anchors.verticalCenter: parent.verticalCenter
                visible: camera.active
                connection: camera.connection
                onClicked: camera.connectionAction()
            }
            IconButton {
                id: actions

                objectName: "cameraActions"
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Actions")
                symbol: "ellipsis.circle"
                size: 16
                onClicked: menu.open()

                Menu {
                    id: menu

                    y: actions.height

                    MenuItem {
                        objectName: "switchToCamera"
                        text: qsTr("Switch to This Camera")
                        visible: !camera.active
                        height: visible ? implicitHeight : 0
                        onTriggered: camera.switchTo()
                    }
                    MenuItem {
                        objectName: "setUpNetwork"
                        text: qsTr("Set Up Network…")
                        enabled: camera.canSetUpNetwork
                        onTriggered: camera.setUpNetwork()
                    }
                    MenuSeparator {}
                    MenuItem {
                        objectName: "unpairCamera"
                        text: qsTr("Unpair Camera…")
                        onTriggered: camera.unpair()
                    }
                }
            }
        }
    }

    Item {
        width: block.width
        implicitHeight: description.implicitHeight

        Label {
            id: description

            objectName: "cameraDescription"
            width: Math.min(implicitWidth, parent.width - card.width - 10)
            text: camera.description
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.caption
            color: Theme.mutedPrimary
        }
        Label {
            id: card

            objectName: "cameraCard"
            anchors.right: parent.right
            visible: text !== ""
            text: camera.cardText
            textFormat: Text.PlainText
            font.pixelSize: Theme.caption
            color: Theme.mutedPrimary
        }
    }

    Item {
        width: block.width
        implicitHeight: Math.max(steps.implicitHeight, battery.implicitHeight)

        ConnectionSteps {
            id: steps

            anchors.verticalCenter: parent.verticalCenter
            states: camera.stepStates
            cameraPulsing: camera.cameraPulsing
            wifiSymbol: camera.wifiSymbol
            stepTexts: camera.stepTexts
            statusText: camera.statusText
        }
        BatteryText {
            id: battery

            objectName: "cameraBattery"
            anchors.right: parent.right
            known: camera.hasBattery
            percent: camera.batteryPercent
            charging: camera.charging
            percentText: camera.batteryText
        }
    }

    Column {
        id: setupRows

        visible: camera.inSetup && setupList.flow.running
        width: block.width
        topPadding: 6
        spacing: 6

        NetworkSetupList {
            id: setupList

            objectName: "networkSetup"
            model: block.model
        }
        TextButton {
            objectName: "setupCancel"
            anchors.right: parent.right
            title: qsTr("Cancel")
            onClicked: camera.cancelSetup()
        }
    }
}
