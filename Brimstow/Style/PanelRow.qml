// The look of one row of a panel list: 8 points at either side, 30 points high, the full width,
// its content at the leading edge and centred vertically; a click anywhere in the row, also in the
// empty space after a short label, is a click on the row.
import QtQuick

Item {
    id: row

    default property alias content: holder.data
    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitWidth: holder.childrenRect.width + 16
    implicitHeight: 30

    Item {
        id: holder

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
    }
    TapHandler {
        onTapped: row.clicked()
    }
}
