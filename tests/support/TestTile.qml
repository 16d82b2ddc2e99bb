// A gallery tile for the QML tests (import BrimstowTest): the tile of one shot, built as the grid
// builds it, from its row in a tile pool (TileRow). Setting shotId hands the row another shot, as
// the grid reuses a row; drawn draws the row or not. `view` tells the shot's values as the model
// gives them now; `tile` is the tile itself, and `hasPicture` and `shown` its picture.
import QtQuick
import Brimstow.Gallery
import BrimstowTest

Item {
    id: holder

    // Square, as the grid gives the side.
    height: width

    property alias model: row.model
    property alias shotId: row.shotId
    property alias drawn: row.drawn
    readonly property TileRow view: row
    readonly property TileView tile: cells.count > 0 ? cells.itemAt(0) : null
    readonly property bool hasPicture: tile !== null && tile.hasPicture
    readonly property Image shown: tile ? tile.showing : null

    TileRow {
        id: row
    }

    Repeater {
        id: cells

        model: row.rows

        delegate: TileView {
            width: holder.width
            appModel: holder.model
        }
    }
}
