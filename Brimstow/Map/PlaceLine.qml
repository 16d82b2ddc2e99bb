// The place line of the preview's title: the town or city the shot was taken in, in the caption
// font, white at 60 %. Until a name is known it is transparent but keeps its place in the row.
import QtQuick
import Brimstow.Map
import Brimstow.Style

Text {
    id: line

    required property real latitude
    required property real longitude

    PlaceLineModel {
        id: place
        latitude: line.latitude
        longitude: line.longitude
    }

    textFormat: Text.PlainText
    text: place.name
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    font.pixelSize: Theme.caption
    color: Qt.rgba(1, 1, 1, 0.6)
    opacity: place.name === "" ? 0 : 1
}
