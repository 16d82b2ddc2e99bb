// A value that a click copies to the clipboard: the content fades out for a second while
// "Copied" with a checkmark stands in its place. Every click copies again and starts a reset of its
// own, so the confirmation ends one second after the first click, whatever came after it.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Preview
import Brimstow.Style

Item {
    id: copier

    // What a click puts on the clipboard.
    property string text
    property bool copied: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function copy() {
        Pasteboard.copyText(text);
        copied = true;
        resetMaker.createObject(copier);
    }

    Component {
        id: resetMaker

        Timer {
            interval: 1000
            running: true
            onTriggered: {
                copier.copied = false;
                destroy();
            }
        }
    }

    Item {
        id: holder

        objectName: "content"
        anchors.fill: parent
        opacity: copier.copied ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: copier.copied ? 150 : 200 } }
    }

    Row {
        objectName: "copiedLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        opacity: copier.copied ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: copier.copied ? 150 : 200 } }

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark"
            size: 10
            color: palette.placeholderText
        }
        Text {
            text: qsTr("Copied")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: palette.placeholderText
        }
    }

    MouseArea {
        id: clicks

        anchors.fill: parent
        hoverEnabled: true
        onClicked: copier.copy()
    }
    PlainToolTip {
        visible: clicks.containsMouse
        delay: 600
        text: qsTr("Click to Copy")
    }
}
