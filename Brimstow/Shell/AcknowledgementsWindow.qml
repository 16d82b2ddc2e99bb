// The Acknowledgements window: a header above the acknowledgements file the build wrote, shown as
// it is in a monospaced font, selectable but not editable. 620 × 680 to start, at least 480 × 360.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Shell

ApplicationWindow {
    id: window

    required property AboutModel about

    title: qsTr("Acknowledgements")
    width: 620
    height: 680
    minimumWidth: 480
    minimumHeight: 360

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            textFormat: Text.PlainText
            Layout.topMargin: 12
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: qsTr("Brimstow includes the following open-source software.")
            font.pixelSize: 13
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                objectName: "licenceText"
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
                font.pixelSize: 11
                leftPadding: 12
                rightPadding: 12
                topPadding: 10
                bottomPadding: 10
                background: null
                text: window.about.acknowledgements
            }
        }
    }
}
