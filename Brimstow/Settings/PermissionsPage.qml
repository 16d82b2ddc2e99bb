// The Permissions page of the Manage sheet: one row per permission the application needs, each
// with its symbol, title, what it is for and a control that shows its status and, where the user
// can act, asks for it or opens its page of the desktop's settings. The statuses follow the
// permissions workflow as it goes (Bluetooth switched on or off shows at once); the location row
// is listed only while the camera's own Wi-Fi is allowed. On this system location needs no leave
// and notifications are never refused: those rows say what holds here.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Settings
import Brimstow.Style

ScrollView {
    id: page

    required property AppModel model

    ScrollBar.vertical.policy: ScrollBar.AsNeeded
    contentWidth: availableWidth

    PermissionsPageModel {
        id: permissions

        model: page.model
    }

    // The texts and symbol of each row.
    function texts(item) {
        switch (item) {
        case PermissionsPageModel.Bluetooth:
            return {
                symbol: "dot.radiowaves.left.and.right",
                title: qsTr("Bluetooth"),
                description: qsTr("Finds cameras nearby and connects when one is turned on."),
                denied: qsTr("Bluetooth is off or missing. Click to open the Bluetooth settings.")
            };
        case PermissionsPageModel.LocalNetwork:
            return {
                symbol: "network",
                title: qsTr("Local Network"),
                description: qsTr("Finds the camera on your network and copies its photos."),
                denied: qsTr("Not allowed. Click to open the network settings.")
            };
        case PermissionsPageModel.Notifications:
            return {
                symbol: "bell",
                title: qsTr("Notifications"),
                description: qsTr("Tells you when a camera is turned on or a backup is complete."),
                notAsked: qsTr("No notification service answers yet. Click to look again.")
            };
        case PermissionsPageModel.Location:
            // Location is never refused here (joining the camera's Wi-Fi needs no location
            // access), so the row has no refused text.
            return {
                symbol: "location",
                title: qsTr("Location Services"),
                description: qsTr("The system needs no location access to join your camera’s Wi-Fi network.")
            };
        case PermissionsPageModel.WiFi:
            // Not a row on this system: joining the camera's Wi-Fi asks for no leave.
            break;
        }
        console.assert(false, "the Permissions page has no row for item " + item);
        return {};
    }

    ColumnLayout {
        width: page.availableWidth
        spacing: 2

        Item { implicitHeight: 18 }

        Repeater {
            model: permissions.items

            delegate: WellBackground {
                id: row

                required property int modelData
                readonly property int item: modelData
                readonly property var words: page.texts(item)
                readonly property int status: permissions.statuses.length > item ? permissions.statuses[item]
                                                                                   : PermissionsPageModel.NotAsked

                objectName: "permissionRow"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                implicitHeight: line.implicitHeight + 8 + 16

                RowLayout {
                    id: line

                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 12

                    Symbol {
                        Layout.preferredWidth: 24
                        name: row.words.symbol
                        size: 16
                        color: Theme.mutedPrimary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        RowLayout {
                            spacing: 6

                            Label {
                                objectName: "permissionTitle"
                                text: row.words.title
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.callout
                                color: Theme.strongPrimary
                            }
                            Label {
                                visible: row.item === PermissionsPageModel.Notifications
                                text: qsTr("Optional")
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.caption
                                color: Theme.mutedPrimary
                            }
                        }
                        Label {
                            objectName: "permissionDescription"
                            Layout.fillWidth: true
                            text: row.words.description
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.caption
                            color: Theme.mutedPrimary
                        }
                    }
                    Item {
                        Layout.minimumWidth: 12
                    }
                    PermissionStatus {
                        objectName: "permissionStatus"
                        status: row.status
                        notAskedText: row.words.notAsked !== undefined ? row.words.notAsked : qsTr("Allow…")
                        deniedText: row.words.denied !== undefined ? row.words.denied : ""
                        onRequested: permissions.request(row.item)
                        onSettingsOpened: permissions.openSettings(row.item)
                    }
                }
            }
        }
    }
}
