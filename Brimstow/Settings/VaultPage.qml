// The Vault page of the Manage sheet: where the vault in use lives, the choice of a vault on a
// share, and the local folder list over a picker of the page's own, started on the vault's folder
// once when the page is built and again only when that folder changes. "Use as Vault" makes the picked
// folder the vault; the list then shows it in use.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

Item {
    id: page

    required property AppModel model
    readonly property alias picker: picker

    objectName: "vaultPage"

    // The vault folder the picker last started on: a replaced vault in the same folder leaves the
    // user's browsing where it is.
    property var startedOn: null

    function follow() {
        if (startedOn === choice.current)
            return;
        startedOn = choice.current;
        picker.start(choice.current);
    }

    VaultFolderChoice {
        id: choice

        model: page.model
        onCurrentChanged: page.follow()
    }

    LocalFolderPicker {
        id: picker
    }

    Component.onCompleted: follow()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Symbol {
                name: "tray.full"
                color: Theme.mutedPrimary
            }
            Label {
                objectName: "vaultLocation"
                Layout.fillWidth: true
                // The vault's place is an outside text: drawn as it is.
                text: choice.location !== "" ? choice.location : qsTr("No vault is in use.")
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: Theme.callout
                color: Theme.strongPrimary
            }
            // A disabled button takes no hover: the tooltip's hover is its frame's.
            Item {
                implicitWidth: share.implicitWidth
                implicitHeight: share.implicitHeight

                CapsuleButton {
                    id: share

                    objectName: "shareButton"
                    anchors.fill: parent
                    title: qsTr("Use a Share…")
                    // Choosing a share comes with the share wizard.
                    enabled: false
                }
                HoverHandler {
                    id: shareHover
                }
                PlainToolTip {
                    visible: shareHover.hovered
                    text: qsTr("Choosing a vault on a network share is not available yet.")
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitHeight: 1
            color: Theme.mutedPrimary
            opacity: 0.3
        }
        LocalFolderList {
            objectName: "localFolderList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            picker: picker
            current: choice.current
            onUseFolder: entry => choice.use(entry.id)
        }
    }
}
