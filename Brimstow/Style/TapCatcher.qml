// A surface that takes the pointer from what lies beneath it: its presses and its hover. `tapped`
// is a click that did not travel: a drag across the surface is no click.
import QtQuick

MouseArea {
    id: catcher

    signal tapped()

    property point pressedAt

    hoverEnabled: true
    onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
    onClicked: mouse => {
        if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) < Qt.styleHints.startDragDistance)
            catcher.tapped();
    }
}
