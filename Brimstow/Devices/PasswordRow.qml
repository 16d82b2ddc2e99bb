// The row that takes a network's password: for a scanned network its bars and full name, for a
// network typed by name a name field; the password field; the failure of the last join of that
// name; and "Join", which needs a name and a password (Return in the password field presses it).
// It holds only what is typed: a new row starts empty, its focus on the password field (on the
// name field while no name is known), and Escape closes it.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Style

Item {
    id: row

    required property NetworkSetupModel setup
    // The scanned network ({ssid, bars, …}); null for the row of a typed name.
    property var network: null

    readonly property string networkName: network ? network.ssid : setup.typedName(nameField.text)
    readonly property int failure: setup.hasFailed && setup.failed === networkName ? setup.failure
                                                                                    : NetworkSetupModel.None
    readonly property bool canJoin: networkName !== "" && passwordField.text !== ""
    readonly property alias nameField: nameField
    readonly property alias passwordField: passwordField

    function join() {
        if (!canJoin)
            return;
        setup.join(networkName, passwordField.text);
        passwordField.text = "";
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(Theme.palette.window.r, Theme.palette.window.g, Theme.palette.window.b, 0.6)
    }
    Row {
        id: line

        x: 8
        width: parent.width - 16
        height: parent.height
        spacing: 8

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18

            Symbol {
                anchors.centerIn: parent
                name: row.network ? (row.network.bars >= 4 ? "wifi" : "wifi." + row.network.bars) : "plus"
                size: 14
                color: Theme.mutedPrimary
            }
        }
        Label {
            objectName: "passwordRowName"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.network !== null
            text: row.network ? row.network.ssid : ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            font.pixelSize: Theme.callout
            color: Theme.mutedPrimary
        }
        TextField {
            id: nameField

            objectName: "networkNameField"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.network === null
            width: visible ? (line.width - 26 - fixed.width - 3 * 8) / 2 : 0
            // own text: a fixed prompt
            placeholderText: qsTr("Network Name")
            background: null
            padding: 2
            font.pixelSize: Theme.callout
            Accessible.name: qsTr("Network Name")
            onAccepted: passwordField.forceActiveFocus()
            Keys.onEscapePressed: row.setup.close()
        }
        TextField {
            id: passwordField

            objectName: "passwordField"
            anchors.verticalCenter: parent.verticalCenter
            width: line.width - 26 - fixed.width - 8 - (row.network ? (nameText.shownWidth + 8) : (nameField.width + 8)) - 8
            echoMode: TextInput.Password
            // own text: a fixed prompt
            placeholderText: qsTr("Password")
            background: null
            padding: 2
            font.pixelSize: Theme.callout
            Accessible.name: qsTr("Password")
            onAccepted: row.join()
            Keys.onEscapePressed: row.setup.close()
        }
        Row {
            id: fixed

            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            FailureGlyph {
                objectName: "passwordRowFailure"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.failure !== NetworkSetupModel.None
                text: row.setup.failureText(row.failure)
            }
            CapsuleButton {
                objectName: "joinButton"
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Join")
                enabled: row.canJoin
                onClicked: row.join()
            }
        }
    }
    // The width the scanned network's name takes in the line.
    TextMetrics {
        id: nameText

        readonly property real shownWidth: row.network ? advanceWidth : 0

        text: row.network ? row.network.ssid : ""
        font.pixelSize: Theme.callout
    }

    // Fills the name and places the focus as a newly shown row does; its maker calls it once the
    // row has its network.
    function begin() {
        nameField.text = !network && setup.hasFailed ? setup.failed : "";
        if (network || nameField.text !== "")
            passwordField.forceActiveFocus();
        else
            nameField.forceActiveFocus();
    }
}
