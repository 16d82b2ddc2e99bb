// The Vault page of the Manage sheet: the vault's panels and the chooser of its folder, or the
// share wizard while it is open. Its content comes with the vault panels; until then the page is
// the sheet's empty frame for it, and the vault folder is chosen in the main window's dialog.
import QtQuick
import Brimstow.Model

Item {
    required property AppModel model
}
