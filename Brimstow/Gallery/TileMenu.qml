// A tile's context menu: the selection's actions. The tile opens it with open(), which first makes
// an unselected shot the whole selection, so that the menu acts on every selected shot.
import QtQuick
import Brimstow.Gallery

SelectionActions {
    id: menu

    required property TileModel tile

    function open() {
        tile.selectOnly();
        popup();
    }
}
