// As many stars as a rating has, in a row; read only.
import QtQuick
import Brimstow

Row {
    id: count

    property int rating
    property real size: 11
    property color color: "white"

    spacing: 0.18 * size

    Accessible.role: Accessible.StaticText
    Accessible.name: marks.starsText(count.rating)

    MarkControlsModel { id: marks }

    Repeater {
        model: Math.max(0, count.rating)

        RoundStar {
            width: count.size
            height: count.size
            color: count.color
        }
    }
}
