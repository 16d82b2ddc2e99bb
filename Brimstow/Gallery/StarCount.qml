// As many stars as a rating has, in a row; read only.
import QtQuick
import Brimstow.Gallery
import Brimstow.Style

Row {
    id: count

    property int rating
    property real size: 11
    property color color: "white"
    // A soft shadow under each star, when its radius is above 0.
    property real shadowRadius: 0
    property real shadowOpacity: 0.33
    // The pixel ratio the shadows are drawn at; 0: the screen's (Shadow).
    property real ratio: 0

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

            Shadow {
                shape: "star"
                side: count.shadowRadius > 0 ? count.size : 0
                radius: count.shadowRadius
                strength: count.shadowOpacity
                ratio: count.ratio
            }
        }
    }
}
