// The label of the day at the top of the scrolled grid, pinned on glass 12 points from the leading
// edge and 8 below the top, pushed up and faded out by the next day's header as it arrives.
// Nothing is drawn at the grid's top or while the "Jump to a Date" list is open. A click opens
// that list from this label.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Style

Item {
    id: floating

    required property GalleryViewModel grid
    readonly property var day: grid.floatingDay

    height: grid.headerHeight
    visible: !grid.jumping && grid.floatingSection >= 0

    AbstractButton {
        id: button

        objectName: "floatingDay"
        x: 12
        y: 8 + floating.grid.floatingPush
        opacity: floating.grid.floatingOpacity
        focusPolicy: Qt.NoFocus
        padding: 0
        hoverEnabled: true
        Accessible.name: floating.day.dayText ?? ""
        Accessible.description: qsTr("Jump to a Date")
        background: Glass {
            radius: 10
            interactive: true
            pressed: button.pressed
        }
        contentItem: DateLabel {
            dayText: floating.day.dayText ?? ""
            weekdayText: floating.day.weekdayText ?? ""
            countsText: floating.day.countsText ?? ""
        }
        PlainToolTip {
            visible: button.hovered
            text: qsTr("Jump to a Date")
        }
        onClicked: {
            const origin = button.mapToItem(null, 0, 0);
            floating.grid.openJump(floating.day.day, Qt.rect(origin.x, origin.y, button.width, button.height));
        }
    }
}
