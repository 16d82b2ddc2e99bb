// The Vault page of the Manage sheet: where the vault in use lives, the choice of a vault on a
// share, and the local folder list over a picker of the page's own, started on the vault's folder
// when the page is built and again whenever that folder changes. "Use as Vault" makes the picked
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

    VaultFolderChoice {
        id: choice

        model: page.model
        onCurrentChanged: picker.start(choice.current)
    }

    LocalFolderPicker {
        id: picker
    }

    Component.onCompleted: picker.start(choice.current)

    // The share wizard takes the page's place while it is open.
    Loader {
        anchors.fill: parent
        anchors.margins: 20
        active: page.model.cloudSetup !== null
        sourceComponent: CloudSetupView {
            model: page.model
            setup: page.model.cloudSetup
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 2
        visible: page.model.cloudSetup === null

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Symbol {
                name: "tray.full"
                color: Theme.mutedPrimary
            }
            Text {
                objectName: "vaultLocation"
                Layout.fillWidth: true
                // The vault's place is an outside text: drawn as it is.
                text: choice.location !== "" ? choice.location : qsTr("No vault is in use.")
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: Theme.callout
                color: Theme.strongPrimary
            }
            CapsuleButton {
                objectName: "shareButton"
                title: qsTr("Use a Share…")
                onClicked: page.model.openCloudSetup()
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
