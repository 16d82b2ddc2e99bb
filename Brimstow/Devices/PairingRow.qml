// The last item of the Devices page: "Pair New Camera…" while no pairing runs (only with a vault
// in use; without one it is disabled and says why), else the pairing's step as one line in a well
// with that step's controls, and a Cancel button under it in every step. The row renders the
// model's pairing and posts each control's word to the pairing run; it keeps nothing itself.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style
import Brimstow.Values

Item {
    id: row

    required property AppModel model

    readonly property alias step: pairing.step
    readonly property string lineText: {
        switch (pairing.step) {
        case PairingRowModel.Searching:
            return qsTr("Looking for Camera");
        case PairingRowModel.Confirming:
            return qsTr("Confirm on the Camera");
        case PairingRowModel.Found:
            return pairing.detail;
        case PairingRowModel.Failed:
        case PairingRowModel.StaleBond:
            return qsTr("Pairing Failed");
        default:
            return "";
        }
    }
    readonly property string lineTip: {
        switch (pairing.step) {
        case PairingRowModel.Searching:
            return qsTr("On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.");
        case PairingRowModel.Confirming:
            return qsTr("Select OK when the camera asks to pair.");
        default:
            return "";
        }
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: pairing.step === PairingRowModel.None ? start.implicitWidth : running.implicitWidth
    implicitHeight: pairing.step === PairingRowModel.None ? start.implicitHeight : running.implicitHeight

    PairingRowModel {
        id: pairing

        model: row.model
    }

    // The disabled button takes no pointer: its holder shows why it is disabled.
    Item {
        id: start

        objectName: "pairNewCamera"
        visible: pairing.step === PairingRowModel.None
        implicitWidth: startButton.implicitWidth
        implicitHeight: startButton.implicitHeight

        TextButton {
            id: startButton

            objectName: "pairNewCameraButton"
            title: qsTr("Pair New Camera…")
            symbol: "plus"
            enabled: pairing.canStart
            onClicked: pairing.start()
        }
        HoverHandler {
            id: startHover
        }
        PlainToolTip {
            objectName: "pairNewCameraTip"
            visible: startHover.hovered && !pairing.canStart
            delay: 300
            text: qsTr("Choose a vault first.")
        }
    }

    Column {
        id: running

        visible: pairing.step !== PairingRowModel.None
        width: row.width
        spacing: 6

        WellBackground {
            id: well

            PanelRow {
                id: line

                objectName: "pairingLine"

                Row {
                    id: leading

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Item {
                        width: 18
                        height: 18

                        Symbol {
                            anchors.centerIn: parent
                            name: "camera"
                            size: 15
                            color: well.color
                        }
                    }
                    Label {
                        objectName: "pairingText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, line.width - 16 - 26 - trailing.width - 4)
                        text: row.lineText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: well.font
                        color: well.color
                    }
                }
                Row {
                    id: trailing

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    MiniProgress {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pairing.step === PairingRowModel.Searching
                                 || pairing.step === PairingRowModel.Confirming
                    }
                    FailureGlyph {
                        objectName: "pairingFailure"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pairing.step === PairingRowModel.Failed
                                 || pairing.step === PairingRowModel.StaleBond
                        text: pairing.detail
                    }
                    TextButton {
                        objectName: "openBluetoothSettings"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pairing.step === PairingRowModel.StaleBond
                        title: qsTr("Open Bluetooth Settings")
                        onClicked: pairing.openBluetoothSettings()
                    }
                    CapsuleButton {
                        objectName: "pairButton"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pairing.step === PairingRowModel.Found
                        title: qsTr("Pair")
                        onClicked: pairing.confirm()
                    }
                    CapsuleButton {
                        objectName: "tryAgainButton"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pairing.step === PairingRowModel.Failed
                                 || pairing.step === PairingRowModel.StaleBond
                        enabled: pairing.canStart
                        title: qsTr("Try Again")
                        onClicked: pairing.start()
                    }
                }
                HoverHandler {
                    id: lineHover
                }
                PlainToolTip {
                    objectName: "pairingLineTip"
                    visible: lineHover.hovered && text !== ""
                    delay: 300
                    text: row.lineTip
                }
            }
        }
        // "Try Again" without a vault says why it is disabled, over its place in the line.
        PlainToolTip {
            objectName: "tryAgainTip"
            parent: line
            visible: lineHover.hovered && !pairing.canStart
                     && (pairing.step === PairingRowModel.Failed || pairing.step === PairingRowModel.StaleBond)
            delay: 300
            text: qsTr("Choose a vault first.")
        }
        TextButton {
            objectName: "pairingCancel"
            anchors.right: parent.right
            title: qsTr("Cancel")
            onClicked: pairing.cancel()
        }
    }

    // Return presses "Pair" while a found camera waits and the Devices page is the one chosen.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: row.visible && pairing.step === PairingRowModel.Found && row.model.manageTab === ManageTab.Devices
        onActivated: pairing.confirm()
    }
}
