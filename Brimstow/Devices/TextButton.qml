// A borderless button: its title (after a symbol, when it has one) in the muted colour, no frame;
// its whole frame the hit area. A disabled one fades.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

AbstractButton {
    id: button

    property string title
    property string symbol
    property real fontSize: Theme.callout

    focusPolicy: Qt.NoFocus
    opacity: enabled ? (pressed ? 0.6 : 1) : 0.45
    padding: 2
    Accessible.name: title
    Accessible.role: Accessible.Button

    contentItem: Row {
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.symbol !== ""
            name: button.symbol
            size: button.fontSize
            color: Theme.mutedPrimary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            textFormat: Text.PlainText
            font.pixelSize: button.fontSize
            color: Theme.mutedPrimary
        }
    }
}
