// The label of one day: the day in bold, then its weekday and its counts in the secondary style,
// on one baseline. Drawn in each day header, in the floating day label and in the date list.
import QtQuick
import QtQuick.Controls.Basic

Row {
    id: label

    property string dayText
    property string weekdayText
    property string countsText

    spacing: 8
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6

    Label {
        textFormat: Text.PlainText
        id: day

        objectName: "dayText"
        text: label.dayText
        font.pixelSize: 20
        font.bold: true
    }
    Label {
        textFormat: Text.PlainText
        objectName: "weekdayText"
        anchors.baseline: day.baseline
        text: label.weekdayText
        font.pixelSize: 15
        opacity: 0.6
    }
    Label {
        textFormat: Text.PlainText
        objectName: "countsText"
        anchors.baseline: day.baseline
        text: label.countsText
        font.pixelSize: 15
        opacity: 0.6
    }
}
