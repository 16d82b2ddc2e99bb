// A row of options with a glass capsule under the chosen one. A click on an option chooses it;
// a drag (from 4 points on) moves the capsule with the pointer, and on release the option whose
// middle is nearest the capsule's centre is chosen, the leading one of two as near. The capsule
// takes the width of the option it is nearest to, and that option is drawn as chosen while the
// pointer moves it. The choice is written to `field` of `target` (a two-way binding: the control
// shows what the target holds, whoever wrote it), while `choosing` is true, so that what follows
// the choice can animate with the control; the capsule glides to a clicked or released option and
// follows a drag directly. Each option is drawn by `label`, a component given `option` and `chosen`.
import QtQuick

Item {
    id: slider

    property var options: []
    property QtObject target
    property string field
    readonly property var selection: target ? target[field] : undefined
    property real cellHeight: 26
    property Component label
    // True while the control writes a choice.
    readonly property bool choosing: writing

    // The indicator's centre while a drag is under way; undefined otherwise.
    property var dragged: undefined
    property real dragStart: 0

    property bool writing: false

    // The frames of the cells, in the slider's own coordinates; a cell not laid out has none.
    function frameOf(option) {
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i);
            if (cell && cell.option === option && cell.width > 0)
                return Qt.rect(cell.x + row.x, cell.y + row.y, cell.width, cell.height);
        }
        return null;
    }
    function middle(frame) {
        return frame ? frame.x + frame.width / 2 : 0;
    }
    readonly property bool laidOut: {
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i);
            if (cell && cell.width > 0)
                return true;
        }
        return false;
    }
    readonly property rect selectedFrame: {
        laidOut;
        return frameOf(selection) || Qt.rect(0, 0, 0, 0);
    }
    readonly property real indicatorX: dragged !== undefined ? dragged : selectedFrame.x + selectedFrame.width / 2
    // The option nearest the indicator's centre: the first of equally near ones; the selection when
    // there is no option.
    readonly property var targetOption: {
        laidOut;
        if (options.length === 0)
            return selection;
        let best = undefined;
        let distance = Infinity;
        for (const option of options) {
            const frame = frameOf(option);
            const d = frame ? Math.abs(middle(frame) - indicatorX) : Infinity;
            if (best === undefined || d < distance) {
                best = option;
                distance = d;
            }
        }
        return best;
    }
    readonly property real indicatorWidth: {
        const frame = frameOf(targetOption);
        return frame ? frame.width : selectedFrame.width;
    }

    function choose(option) {
        if (!target)
            return;
        writing = true;
        target[field] = option;
        writing = false;
    }

    implicitWidth: row.implicitWidth
    implicitHeight: cellHeight

    Glass {
        id: indicator

        objectName: "glassIndicator"
        x: slider.indicatorX - width / 2
        width: slider.indicatorWidth
        height: slider.cellHeight
        radius: height / 2
        interactive: true
        opacity: slider.laidOut ? 1 : 0

        Behavior on x {
            enabled: slider.dragged === undefined
            NumberAnimation { duration: 350; easing.type: Theme.easing }
        }
        Behavior on width {
            enabled: slider.dragged === undefined
            NumberAnimation { duration: 350; easing.type: Theme.easing }
        }
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Repeater {
            id: cells

            model: slider.options

            Item {
                id: cell

                required property var modelData
                readonly property var option: modelData
                readonly property bool chosen: slider.targetOption === option

                objectName: "glassOption"
                width: content.item ? content.item.implicitWidth : 0
                height: slider.cellHeight

                Accessible.role: Accessible.Button
                Accessible.name: content.item && content.item.title !== undefined ? content.item.title : ""
                Accessible.selected: chosen
                Accessible.onPressAction: slider.choose(option)

                Loader {
                    id: content

                    anchors.centerIn: parent
                    sourceComponent: slider.label
                    onLoaded: {
                        item.option = Qt.binding(() => cell.option);
                        item.chosen = Qt.binding(() => cell.chosen);
                    }
                }
            }
        }
    }

    // Presses: a click on a cell, or a drag of the indicator from 4 points on.
    MouseArea {
        id: pointer

        property real pressX: 0
        property bool dragging: false

        anchors.fill: parent
        onPressed: mouse => {
            pressX = mouse.x;
            dragging = false;
        }
        onPositionChanged: mouse => {
            if (!dragging && Math.abs(mouse.x - pressX) < 4)
                return;
            if (!dragging) {
                dragging = true;
                slider.dragStart = slider.selectedFrame.x + slider.selectedFrame.width / 2;
            }
            const first = slider.options.length > 0 ? slider.options[0] : slider.selection;
            const last = slider.options.length > 0 ? slider.options[slider.options.length - 1] : slider.selection;
            const lo = slider.middle(slider.frameOf(first));
            const hi = slider.middle(slider.frameOf(last));
            slider.dragged = Math.min(Math.max(slider.dragStart + mouse.x - pressX, lo), hi);
        }
        onReleased: mouse => {
            if (dragging) {
                const chosen = slider.targetOption;
                slider.dragged = undefined;
                dragging = false;
                slider.choose(chosen);
                return;
            }
            const cell = row.childAt(mouse.x - row.x, mouse.y - row.y);
            if (cell && cell.option !== undefined)
                slider.choose(cell.option);
        }
        onCanceled: {
            dragging = false;
            slider.dragged = undefined;
        }
    }
}
