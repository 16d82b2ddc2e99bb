// The "Jump to a Date" list over the whole grid: a frosted backdrop and one glass row per day of the
// listing, the row of the day it was opened from lying over the label clicked, the others above
// and below. The wheel scrolls the column, not the grid; a row jumps to its day, a click beside
// the rows closes the list.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Style

Item {
    id: stack

    required property GalleryViewModel grid

    DateStackModel {
        id: column

        count: stack.grid.sectionCount
        currentIndex: stack.grid.jumpIndex
        globalOrigin: stack.grid.jumpOrigin
        height: stack.height
    }

    function measure() {
        column.placement = stack.mapToItem(null, 0, 0);
    }
    onXChanged: measure()
    onYChanged: measure()
    onWidthChanged: measure()
    Component.onCompleted: measure()

    // The frosted backdrop; a click on it closes the list, the wheel over it scrolls the column.
    // It takes the hover too: no tile beneath it is hovered, nor marked by a key. A drag across it
    // is no click and leaves the list open.
    Rectangle {
        objectName: "dateBackdrop"
        anchors.fill: parent
        color: Qt.rgba(stack.palette.window.r, stack.palette.window.g, stack.palette.window.b, 0.82)

        TapCatcher {
            anchors.fill: parent
            onTapped: stack.grid.closeJump()
            onWheel: wheel => {
                const precise = wheel.pixelDelta.y !== 0;
                column.scroll(precise ? wheel.pixelDelta.y : wheel.angleDelta.y / 120, precise);
                wheel.accepted = true;
            }
        }
    }

    Repeater {
        objectName: "dateRows"
        model: column.visibleRows

        delegate: AbstractButton {
            id: row

            required property int modelData
            readonly property var day: stack.grid.dayOf(modelData)

            objectName: "dateRow"
            x: column.origin.x
            // Read first: the row's place follows the column's drift and origin.
            y: {
                column.drift;
                column.origin;
                return column.rowY(modelData);
            }
            focusPolicy: Qt.NoFocus
            padding: 0
            background: Glass {
                radius: 10
                interactive: true
                pressed: row.pressed
                color: Qt.rgba(stack.palette.base.r, stack.palette.base.g, stack.palette.base.b, 0.9)
            }
            contentItem: DateLabel {
                dayText: row.day.dayText ?? ""
                weekdayText: row.day.weekdayText ?? ""
                countsText: row.day.countsText ?? ""
            }
            onClicked: stack.grid.pickJump(row.day.day)
        }
    }
}
