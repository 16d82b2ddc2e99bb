// Five stars to set a rating from 0 to 5. A click on a star sets it, a click on the star of the
// rating clears it; a slide of more than 2 points sideways follows the pointer and sets the star
// under it when it ends (0 left of the row). The rating belongs to the caller: the picker only
// asks for a new one through `picked`, and shows `rating` as the caller keeps it.
import QtQuick
import Brimstow.Gallery

Item {
    id: picker

    property int rating
    property real size: 13
    property color lit: "white"
    property color unlit: "white"
    property real unlitOpacity: 0.35

    // The rating under the pointer while a slide goes on; -1 at rest.
    property int sliding: -1
    readonly property int shown: sliding >= 0 ? sliding : rating

    signal picked(int rating)

    // The star under a horizontal position of the row: a star and the gap after it are one step.
    function starAt(x) {
        if (x < 0)
            return 0;
        return Math.min(5, Math.floor(x / (1.2 * size)) + 1);
    }

    implicitWidth: stars.implicitWidth
    implicitHeight: stars.implicitHeight

    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Rating")
    Accessible.description: marks.starsText(picker.rating)
    Accessible.onIncreaseAction: picker.picked(Math.min(5, picker.rating + 1))
    Accessible.onDecreaseAction: picker.picked(Math.max(0, picker.rating - 1))

    MarkControlsModel { id: marks }

    Row {
        id: stars
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0.2 * picker.size

        Repeater {
            model: 5

            RoundStar {
                required property int index
                readonly property bool isLit: index + 1 <= picker.shown

                objectName: "star" + (index + 1)
                width: picker.size
                height: picker.size
                color: isLit ? picker.lit : picker.unlit
                opacity: isLit ? 1 : picker.unlitOpacity
            }
        }
    }

    MouseArea {
        id: pointer

        property real startX

        // Over the whole row, gaps included.
        anchors.fill: parent
        preventStealing: true

        onPressed: mouse => startX = mouse.x
        onPositionChanged: mouse => {
            if (Math.abs(mouse.x - startX) <= 2 && picker.sliding < 0)
                return;
            picker.sliding = picker.starAt(mouse.x);
        }
        onReleased: mouse => {
            if (picker.sliding >= 0) {
                picker.picked(picker.sliding);
            } else {
                const n = Math.max(1, picker.starAt(mouse.x));
                picker.picked(n === picker.rating ? 0 : n);
            }
            picker.sliding = -1;
        }
        onCanceled: picker.sliding = -1
    }
}
