// A round glass button of the preview: a white symbol in a 34-point circle of interactive glass,
// whose text is both its accessible name and its tooltip.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

AbstractButton {
    id: button

    property string symbol
    property real symbolSize: 14
    property color symbolColor: "white"
    // A white disc instead of the glass (the heart of a favourite).
    property bool filled: false

    width: 34
    height: 34
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.name: text
    opacity: enabled ? 1 : 0.45

    PlainToolTip {
        visible: button.hovered && button.text !== ""
        delay: 600
        text: button.text
    }

    background: Item {
        Glass {
            anchors.fill: parent
            visible: !button.filled
            radius: height / 2
            interactive: true
            pressed: button.pressed
        }
        Rectangle {
            anchors.fill: parent
            visible: button.filled
            radius: height / 2
            color: "white"
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: button.symbolSize
            color: button.symbolColor
        }
    }
}
