// Any number of capsule buttons chosen: `choices` is a list of {value, title}, and the selection,
// a list of values held in `field` of `target` (a two-way binding), gains or loses a button's value
// at each click; the last chosen one can be taken away too. A chosen button's accent fill fades in
// and out. The buttons never take the keyboard focus.
import QtQuick

Item {
    id: control

    property var choices: []
    property QtObject target
    property string field
    readonly property var selection: target && target[field] ? target[field] : []
    readonly property bool choosing: writing
    property bool writing: false

    function toggle(value) {
        if (!target)
            return;
        const now = Array.from(selection);
        const at = now.indexOf(value);
        if (at >= 0)
            now.splice(at, 1);
        else
            now.push(value);
        writing = true;
        target[field] = now;
        writing = false;
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 2

        Repeater {
            model: control.choices

            TintLabel {
                id: button

                required property var modelData
                readonly property var value: modelData.value

                objectName: "tintButton"
                title: modelData.title
                chosen: control.selection.indexOf(value) >= 0

                Accessible.role: Accessible.Button
                Accessible.name: title
                Accessible.selected: chosen
                Accessible.onPressAction: control.toggle(value)

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.accent
                    opacity: button.chosen ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Theme.easing } }
                }
                TapHandler {
                    onTapped: control.toggle(button.value)
                }
            }
        }
    }
}
