// The network setup of the camera in setup, in a well: the networks the camera scanned (bars,
// name, "5G", and the lock, a join in progress or the failure of the last join), a password row
// in place of the network being edited, "Other Network…" with scan-again below; while joining, the
// list locked with progress on that network; once joined, the network and the prompt to turn on
// PC Remote; while the camera is off, the prompt to switch it on. Every choice goes to the model
// or to the setup run; what is shown follows the model's network setup.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

WellBackground {
    id: list

    required property AppModel model

    readonly property alias flow: flow
    readonly property bool listed: flow.step === NetworkSetupModel.Networks || flow.step === NetworkSetupModel.Joining
    readonly property bool joining: flow.step === NetworkSetupModel.Joining
    // The row open: an SSID, the empty text for the typed name, or null.
    readonly property var editing: flow.step === NetworkSetupModel.Networks && flow.editingSet ? flow.editing : null

    NetworkSetupModel {
        id: flow

        model: list.model
        onChanged: list.syncNetworks()
    }

    // The rows of the networks, kept by SSID so that a row open for a password stays as typed while
    // the camera reports more networks.
    KeyedListModel {
        id: shown

        key: "ssid"
    }

    function syncNetworks() {
        shown.sync(flow.step === NetworkSetupModel.Networks || flow.step === NetworkSetupModel.Joining
                   ? flow.networks : []);
    }

    Component.onCompleted: syncNetworks()

    Column {
        width: parent.width
        spacing: 2

        // The networks.
        Repeater {
            model: shown

            delegate: Loader {
                id: entry

                required property string ssid
                required property int bars
                required property bool fiveGHz
                required property bool secured
                readonly property var network: ({ ssid: ssid, bars: bars, fiveGHz: fiveGHz, secured: secured })

                width: parent.width
                sourceComponent: list.editing === ssid ? passwordRow : networkRow
                onLoaded: {
                    item.network = Qt.binding(() => entry.network);
                    if (item.begin)
                        item.begin();
                }
            }
        }
        Rectangle {
            visible: list.listed && flow.networks.length > 0
            x: 8
            width: parent.width - 16
            height: 1
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
        }
        Loader {
            objectName: "otherNetworkRow"
            visible: list.listed
            active: list.listed
            width: parent.width
            sourceComponent: list.editing === "" ? passwordRow : otherRow
            onLoaded: {
                if (item.begin)
                    item.begin();
            }
        }

        // Joined: the network and the PC Remote prompt.
        PanelRow {
            objectName: "joinedRow"
            visible: flow.step === NetworkSetupModel.Remote || flow.step === NetworkSetupModel.NotFoundOnNetwork

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Item {
                    width: 18
                    height: 18
                    Symbol { anchors.centerIn: parent; name: "wifi"; size: 14; color: list.color }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: flow.network
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: list.font
                    color: list.color
                }
            }
            Symbol {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: 14
                color: "green"
            }
        }
        Rectangle {
            visible: flow.step === NetworkSetupModel.Remote || flow.step === NetworkSetupModel.NotFoundOnNetwork
            x: 8
            width: parent.width - 16
            height: 1
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
        }
        PromptRow {
            objectName: "remotePrompt"
            visible: flow.step === NetworkSetupModel.Remote
            symbol: "desktopcomputer"
            text: qsTr("Turn on PC Remote on the camera")
            tip: qsTr("Network › Cnct./PC Remote › PC Remote Function › PC Remote › On")
            busy: true
        }
        PromptRow {
            objectName: "notFoundPrompt"
            visible: flow.step === NetworkSetupModel.NotFoundOnNetwork
            symbol: "exclamationmark.triangle.fill"
            text: qsTr("The camera was not found on this network")
            tip: qsTr("Cancel, then set up the network again.")
            busy: false
        }
        PromptRow {
            objectName: "switchOnPrompt"
            visible: flow.step === NetworkSetupModel.WaitingForCamera
            symbol: "power"
            text: qsTr("Switch the camera on")
            busy: true
        }
    }

    component PromptRow: PanelRow {
        id: prompt

        property string symbol
        property string text
        property string tip
        property bool busy

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Item {
                width: 18
                height: 18
                Symbol { anchors.centerIn: parent; name: prompt.symbol; size: 14; color: list.color }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: prompt.text
                textFormat: Text.PlainText
                font: list.font
                color: list.color
            }
        }
        MiniProgress {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: prompt.busy
        }
        HoverHandler { id: promptHover }
        PlainToolTip {
            visible: promptHover.hovered && prompt.tip !== ""
            delay: 300
            text: prompt.tip
        }
    }

    Component {
        id: passwordRow

        PasswordRow {
            setup: flow
        }
    }

    Component {
        id: networkRow

        AbstractButton {
            id: button

            property var network: ({ ssid: "", bars: 1, fiveGHz: false, secured: true })
            readonly property bool joiningThis: list.joining && flow.network === network.ssid
            readonly property bool failedHere: flow.hasFailed && flow.failed === network.ssid
                                               && flow.failure !== NetworkSetupModel.None

            objectName: "networkRow"
            focusPolicy: Qt.NoFocus
            enabled: !list.joining
            implicitHeight: 30
            Accessible.name: network.ssid
            onClicked: flow.edit(network.ssid)

            contentItem: Item {
                Row {
                    id: leading

                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Item {
                        width: 18
                        height: 18
                        Symbol {
                            objectName: "networkBars"
                            anchors.centerIn: parent
                            name: button.network.bars >= 4 ? "wifi" : "wifi." + button.network.bars
                            size: 14
                            color: list.color
                        }
                    }
                    Text {
                        objectName: "networkName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, button.width - 16 - 26 - 8 - band.width - status.width - 12)
                        text: button.network.ssid
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font: list.font
                        color: list.color
                    }
                    BandTag {
                        id: band

                        objectName: "bandTag"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: button.network.fiveGHz
                    }
                }
                Item {
                    id: status

                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14

                    MiniProgress {
                        anchors.fill: parent
                        visible: button.joiningThis
                    }
                    FailureGlyph {
                        objectName: "networkFailure"
                        anchors.fill: parent
                        visible: !button.joiningThis && button.failedHere
                        text: flow.failureText(flow.failure)
                    }
                    Symbol {
                        objectName: "networkLock"
                        anchors.centerIn: parent
                        visible: !button.joiningThis && !button.failedHere && button.network.secured
                        name: "lock.fill"
                        size: Theme.caption
                        color: list.color
                    }
                }
            }
        }
    }

    Component {
        id: otherRow

        Item {
            implicitHeight: 30

            AbstractButton {
                id: other

                objectName: "otherNetworkButton"
                x: 8
                width: parent.width - 16 - 22
                height: parent.height
                focusPolicy: Qt.NoFocus
                enabled: !list.joining
                opacity: enabled ? 1 : 0.5
                Accessible.name: qsTr("Other Network…")
                onClicked: flow.edit("")

                contentItem: Row {
                    spacing: 8

                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        Symbol { anchors.centerIn: parent; name: "plus"; size: 14; color: list.color }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Other Network…")
                        textFormat: Text.PlainText
                        font: list.font
                        color: list.color
                    }
                }
            }
            MiniProgress {
                objectName: "scanProgress"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: flow.scanning
            }
            IconButton {
                objectName: "scanAgainButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: !flow.scanning
                enabled: !list.joining
                title: qsTr("Scan Again")
                symbol: "arrow.clockwise"
                onClicked: flow.scanAgain()
            }
        }
    }
}
