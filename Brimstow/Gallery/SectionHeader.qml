// The header row of one day: its label as a plain button that asks to jump to a date, at the
// leading edge. While the date list is open (jumping) the label keeps its place but is not drawn
// and cannot be clicked.
import QtQuick
import QtQuick.Controls.Basic

Item {
    id: header

    required property string dayText
    required property string weekdayText
    required property string countsText
    property bool jumping: false
    // The label takes hover (for its tooltip); the grid turns it off while it scrolls.
    property bool hoverable: true

    // The label's frame in window coordinates, for the date list to open over it.
    signal jump(rect frame)

    AbstractButton {
        id: button

        objectName: "dayButton"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        opacity: header.jumping ? 0 : 1
        enabled: !header.jumping
        focusPolicy: Qt.NoFocus
        padding: 0
        hoverEnabled: header.hoverable
        Accessible.name: header.dayText
        Accessible.description: qsTr("Jump to a Date")
        ToolTip.visible: hovered
        // own text: a fixed label
        ToolTip.text: qsTr("Jump to a Date")
        contentItem: DateLabel {
            dayText: header.dayText
            weekdayText: header.weekdayText
            countsText: header.countsText
        }
        onClicked: {
            const origin = button.mapToItem(null, 0, 0);
            header.jump(Qt.rect(origin.x, origin.y, button.width, button.height));
        }
    }
}
