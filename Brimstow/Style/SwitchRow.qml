// One settings row: its title in the muted colour, and at the far end a small switch that shows
// and sets `field` of `target` (a two-way binding: a change made elsewhere shows at once). The
// title is the switch's accessible name; only the row's text is seen. The row does nothing else.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Item {
    id: row

    property string title
    property QtObject target
    property string field
    readonly property bool isOn: target ? Boolean(target[field]) : false

    width: parent ? parent.width : implicitWidth
    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    RowLayout {
        id: layout

        anchors.fill: parent
        spacing: 12

        Text {
            objectName: "switchTitle"
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.callout
            color: Theme.mutedPrimary
        }
        Item {
            Layout.minimumWidth: 12
        }
        Switch {
            id: toggle

            objectName: "switch"
            padding: 0
            // The small control size, its trailing edge kept at the row's end.
            scale: 0.8
            transformOrigin: Item.Right
            checked: row.isOn
            focusPolicy: Qt.TabFocus
            Accessible.name: row.title
            onToggled: {
                if (row.target)
                    row.target[row.field] = checked;
                // The switch shows what the target holds, also when the target kept its value.
                checked = Qt.binding(() => row.isOn);
            }
        }
    }
}
