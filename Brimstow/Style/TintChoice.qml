// One choice among small capsule buttons: `choices` is a list of {value, title}; the chosen
// button is filled with the accent colour, and the fill slides to a newly chosen one. A click
// writes the value to `field` of `target` (a two-way binding), while `choosing` is true; a
// selection no button has leaves every button unfilled. The buttons never take the keyboard focus.
import QtQuick

Item {
    id: control

    property var choices: []
    property QtObject target
    property string field
    readonly property var selection: target ? target[field] : undefined
    readonly property bool choosing: writing
    property bool writing: false

    function choose(value) {
        if (!target)
            return;
        writing = true;
        target[field] = value;
        writing = false;
    }

    // The chosen button; none when the selection is no button's.
    readonly property Item chosenButton: {
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i);
            if (button && button.value === selection)
                return button;
        }
        return null;
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Rectangle {
        id: fill

        objectName: "tintFill"
        visible: control.chosenButton !== null
        x: control.chosenButton ? control.chosenButton.x : 0
        width: control.chosenButton ? control.chosenButton.width : 0
        height: row.height
        radius: height / 2
        color: Theme.accent

        Behavior on x { NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing } }
        Behavior on width { NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing } }
    }

    Row {
        id: row

        spacing: 2

        Repeater {
            id: buttons

            model: control.choices

            TintLabel {
                id: button

                required property var modelData
                readonly property var value: modelData.value

                objectName: "tintButton"
                title: modelData.title
                chosen: control.selection === value

                Accessible.role: Accessible.Button
                Accessible.name: title
                Accessible.selected: chosen
                Accessible.onPressAction: control.choose(value)

                TapHandler {
                    onTapped: control.choose(button.value)
                }
            }
        }
    }
}
