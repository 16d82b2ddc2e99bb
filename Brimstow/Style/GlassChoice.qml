// A glass slider of titled options: `options` is a list of {value, title}, in display order. Each
// cell keeps the width of its title in the semibold weight, so that a cell does not change width
// when it is chosen; the chosen title is semibold in the primary colour, the others regular in the
// muted one. A value no option has is drawn with an empty title.
import QtQuick

GlassSlider {
    id: choice

    property var choices: []

    function titleOf(value) {
        for (const entry of choices) {
            if (entry.value === value)
                return entry.title;
        }
        return "";
    }

    options: choices.map(entry => entry.value)
    cellHeight: 26
    label: Item {
        id: cell

        property var option
        property bool chosen
        readonly property string title: choice.titleOf(option)

        implicitWidth: reserve.implicitWidth + 24
        implicitHeight: choice.cellHeight

        Text {
            id: reserve

            anchors.centerIn: parent
            visible: false
            text: cell.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.callout
            font.weight: Font.DemiBold
        }
        Text {
            anchors.centerIn: parent
            text: cell.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.callout
            font.weight: cell.chosen ? Font.DemiBold : Font.Normal
            color: cell.chosen ? Theme.primary : Theme.mutedPrimary
        }
    }
}
