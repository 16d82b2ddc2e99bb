// The chooser of a vault folder on this computer in a window-modal dialog of its own: the local
// folder list over a picker that starts on the vault in use; "Use as Vault" makes the picked
// folder the vault and closes the dialog.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model

Dialog {
    id: dialog

    required property AppModel model
    readonly property alias picker: picker

    modal: true
    anchors.centerIn: parent
    width: 440
    height: 420
    padding: 12
    standardButtons: Dialog.Cancel

    VaultFolderChoice {
        id: choice
        model: dialog.model
    }

    LocalFolderPicker {
        id: picker
    }

    onAboutToShow: picker.start(choice.current)

    contentItem: LocalFolderList {
        objectName: "localFolderList"
        picker: picker
        current: choice.current
        onUseFolder: entry => {
            choice.use(entry.id);
            dialog.accept();
        }
    }
}
