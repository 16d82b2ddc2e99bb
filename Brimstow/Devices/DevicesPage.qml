// The Devices page of the Manage sheet: one block per paired camera, each followed by a divider,
// then the pairing row, all in a scrolling column; below it, outside the scrolling, the switches
// that set how the application reaches cameras. Turning on the camera's own Wi-Fi (here or
// anywhere while the page is the sheet's chosen one) asks for the Wi-Fi approval (DevicesPageModel).
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

Item {
    id: page

    required property AppModel model

    DevicesPageModel {
        id: devices

        model: page.model
        onCamerasChanged: page.syncBlocks()
    }

    // The blocks, kept by the camera's identifier: a camera paired or removed leaves the other
    // blocks as they are (a name being typed, an open password row or menu).
    KeyedListModel {
        id: shown

        key: "camera"
    }

    function syncBlocks() {
        shown.sync(devices.cameras.map(camera => ({ camera: camera })));
    }

    Component.onCompleted: syncBlocks()

    ScrollView {
        id: scroll

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: settings.top
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        Column {
            id: content

            x: 20
            y: 20
            width: scroll.availableWidth - 40
            bottomPadding: 20

            Repeater {
                model: shown

                delegate: Column {
                    id: entry

                    required property string camera

                    width: content.width

                    CameraBlock {
                        objectName: "cameraBlock"
                        width: entry.width
                        model: page.model
                        camera: entry.camera
                    }
                    Item {
                        width: entry.width
                        height: 29

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
                        }
                    }
                }
            }
            PairingRow {
                objectName: "pairingRow"
                width: content.width
                model: page.model
            }
        }
    }

    SettingsBox {
        id: settings

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        SwitchRow {
            objectName: "connectOnDemand"
            title: qsTr("Connect When Needed")
            target: page.model
            field: "connectOnDemand"
        }
        SwitchRow {
            id: hotspot

            objectName: "allowHotspot"
            title: qsTr("Use the Camera's Own Wi-Fi")
            target: page.model
            field: "allowHotspot"

            HoverHandler {
                id: hotspotHover
            }
            PlainToolTip {
                objectName: "hotspotAdvice"
                visible: hotspotHover.hovered
                delay: 600
                // Read again each time the tooltip shows: the computer's network may have changed.
                text: visible ? devices.hotspotAdvice() : ""
            }
        }
    }
}
