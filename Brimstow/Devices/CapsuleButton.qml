// The compact call to action: a short title in white on an accent capsule, 10 points at either
// side and 4 above and below. It never takes the keyboard focus: a caller that wants it on the
// keyboard gives it a shortcut.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

Button {
    id: button

    property string title

    text: title
    focusPolicy: Qt.NoFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    opacity: enabled ? 1 : 0.5
    contentItem: Text {
        text: button.title
        textFormat: Text.PlainText
        font.pixelSize: Theme.caption
        font.weight: Font.DemiBold
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.accent
        opacity: button.pressed ? 0.8 : 1
    }
}
