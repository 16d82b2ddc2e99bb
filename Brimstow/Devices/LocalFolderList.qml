// A vault folder picker on this computer shown through the folder list: its places and folders
// as rows with their symbols and vault marks, a folder that cannot hold a vault with the reason in
// its row, the vault in use with what holds it and what it holds never offered for renaming, and
// its actions routed back to the picker. "Use as Vault" hands the picked folder to
// the host through `use`.
import QtQuick
import Brimstow.Devices

FolderList {
    id: local

    required property LocalFolderPicker picker
    // The canonical path of the vault folder in use; empty when there is none.
    property string current

    signal useFolder(var entry)

    // The two folders are the same, or one holds the other.
    function related(a, b) {
        return a === b || b.startsWith(a === "/" ? a : a + "/") || a.startsWith(b === "/" ? b : b + "/");
    }

    function row(entry) {
        const symbols = { "home": "house", "volume": "internaldrive",
                          "network": "externaldrive.connected.to.line.below", "folder": "folder" };
        return {
            id: entry.id,
            name: entry.name,
            symbol: symbols[entry.kind],
            mark: entry.isVault ? (current !== "" && current.normalize() === entry.id.normalize() ? "vaultCurrent" : "vault") : "",
            openable: entry.openable,
            choosable: entry.refusal === "",
            note: entry.refusal,
            // Renaming the vault in use, a folder that holds it or one inside it would lose its
            // files under the running vault.
            renamable: current === "" || !related(entry.id.normalize(), current.normalize())
        };
    }

    crumbs: [picker.computerName].concat(picker.path.map(entry => entry.name))
    rootSymbol: "desktopcomputer"
    shown: picker.path.length > 0 ? row(picker.path[picker.path.length - 1]) : null
    items: picker.items.map(entry => row(entry))
    picked: picker.picked ? picker.picked.id : null
    loading: picker.loading
    offersNewFolder: picker.path.length > 0
    useTitle: qsTr("Use as Vault")
    offersRename: picker.path.length > 0
    renameRequest: picker.justMade

    onGoUp: index => picker.goUp(index)
    onPick: item => picker.pickItem(item.id)
    onOpen: item => picker.openItem(item.id)
    onNewFolder: picker.newFolder()
    onRename: (item, name) => picker.rename(item.id, name)
    onRenameTaken: picker.dropRenameRequest()
    onUse: {
        if (picker.picked)
            useFolder(picker.picked);
    }
}
