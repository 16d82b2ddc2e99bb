// An icon-only button: its symbol in the muted colour, no frame, its whole frame the hit area; it
// never takes the keyboard focus, and its title is its accessible name and its tooltip.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

AbstractButton {
    id: button

    property string title
    property string symbol
    property real size: 14

    focusPolicy: Qt.NoFocus
    implicitWidth: size + 6
    implicitHeight: size + 6
    opacity: enabled ? (pressed ? 0.6 : 1) : 0.4
    Accessible.name: title
    Accessible.role: Accessible.Button

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: button.size
            color: Theme.mutedPrimary
        }
    }
    PlainToolTip {
        visible: button.hovered && button.title !== ""
        delay: 600
        text: button.title
    }
}
