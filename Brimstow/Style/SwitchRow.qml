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
            // The switch is its track: no text beside it.
            implicitWidth: implicitIndicatorWidth
            implicitHeight: implicitIndicatorHeight
            checked: row.isOn
            focusPolicy: Qt.TabFocus
            Accessible.name: row.title
            onToggled: {
                if (row.target)
                    row.target[row.field] = checked;
                // The switch shows what the target holds, also when the target kept its value.
                checked = Qt.binding(() => row.isOn);
            }

            // The small switch: a capsule track, tinted when on and a quiet grey when off, with
            // the knob always inside it.
            indicator: Rectangle {
                objectName: "track"
                implicitWidth: 32
                implicitHeight: 18
                x: 0
                y: (toggle.height - height) / 2
                radius: height / 2
                color: toggle.checked ? Theme.accent
                                      : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.18)
                border.width: 1
                border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, toggle.checked ? 0 : 0.12)
                opacity: toggle.enabled ? 1 : 0.5

                Behavior on color {
                    ColorAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
                }

                Rectangle {
                    objectName: "knob"
                    readonly property real inset: 2

                    width: parent.height - 2 * inset
                    height: width
                    radius: width / 2
                    y: inset
                    x: toggle.checked ? parent.width - width - inset : inset
                    color: "white"
                    border.width: 1
                    border.color: Qt.rgba(0, 0, 0, 0.12)

                    Behavior on x {
                        NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
                    }
                }
            }
            contentItem: Item {}
        }
    }
}
