// The text of one tint button: the chosen form medium in white, the other regular in the muted
// colour, always as wide as the medium form, 24 points high with 10 points at either side.
import QtQuick

Item {
    id: tint

    property string title
    property bool chosen

    implicitWidth: reserve.implicitWidth + 20
    implicitHeight: 24

    Text {
        id: reserve

        anchors.centerIn: parent
        visible: false
        text: tint.title
        textFormat: Text.PlainText
        font.pixelSize: Theme.callout
        font.weight: Font.Medium
    }
    Text {
        objectName: "tintTitle"
        anchors.centerIn: parent
        text: tint.title
        textFormat: Text.PlainText
        font.pixelSize: Theme.callout
        font.weight: tint.chosen ? Font.Medium : Font.Normal
        color: tint.chosen ? "white" : Theme.mutedPrimary
    }
}
