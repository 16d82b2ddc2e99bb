// The preview's video: the picture of its player and, floating over its lower edge, the controls
// (play and pause, the scrubber, the time). A single click on the picture, not on the controls,
// reports clicked() once the double-click interval has passed; any other press in the window
// within it cancels the click, so a double click never closes the preview. A video that cannot be
// read says so.
import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Brimstow.Preview
import Brimstow.Style

Item {
    id: player

    required property VideoPlaybackModel playback
    // The width along the right edge that a panel over the player takes: the controls keep
    // clear of it.
    property real rightInset: 0

    signal clicked()

    function timeText(ms) {
        const seconds = Math.max(0, Math.floor(ms / 1000));
        const minutes = Math.floor(seconds / 60);
        return minutes + ":" + String(seconds % 60).padStart(2, "0");
    }

    VideoOutput {
        id: output

        objectName: "videoOutput"
        anchors.fill: parent
        Component.onCompleted: player.playback.videoOutput = output
    }

    Timer {
        id: pendingClick

        interval: Qt.styleHints.mouseDoubleClickInterval
        // A player hidden or disabled meanwhile reports nothing.
        onTriggered: {
            if (player.visible && player.enabled)
                player.clicked();
        }
    }

    // Any press in the window, on the controls or beside the player too, cancels the waiting
    // click; the picture's own click starts the wait after its press.
    WindowPresses {
        window: player.Window.window
        onPressed: pendingClick.stop()
    }

    MouseArea {
        objectName: "picture"
        anchors.fill: parent
        // An accepted double click has no click of its own for its second press, so the click
        // after it starts a new wait.
        onClicked: pendingClick.restart()
        onDoubleClicked: pendingClick.stop()
    }

    Text {
        objectName: "failure"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        // The reason, a reader's or a decoder's text, goes to the log.
        visible: player.playback.failure !== ""
        text: qsTr("The video cannot be played.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Qt.rgba(1, 1, 1, 0.8)
        font.pixelSize: Theme.callout
    }

    Glass {
        objectName: "controls"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -player.rightInset / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90
        width: Math.min(parent.width - 40 - player.rightInset, 520)
        height: 40
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.45)

        // Takes the presses on the bar's padding and its times, which would else reach the picture
        // and close the preview.
        MouseArea {
            objectName: "controlsBackdrop"
            anchors.fill: parent
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 14
            spacing: 10

            AbstractButton {
                objectName: "playPause"
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                focusPolicy: Qt.NoFocus
                Accessible.name: player.playback.playing ? qsTr("Pause") : qsTr("Play")
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: player.playback.playing ? "pause.fill" : "play.fill"
                        size: 16
                        color: "white"
                    }
                }
                background: Item {}
                onClicked: player.playback.toggle()
            }

            Text {
                objectName: "elapsed"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                // Read out as a label, as a screen reader tells the time.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: player.timeText(player.playback.position)
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: Theme.caption
            }

            Slider {
                id: scrubber

                objectName: "scrubber"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28 - 40 - 40 - 3 * parent.spacing
                from: 0
                to: Math.max(1, player.playback.duration)
                value: pressed ? value : player.playback.position
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Playback Position")
                onMoved: player.playback.seek(value)
            }

            Text {
                objectName: "duration"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: player.timeText(player.playback.duration)
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Theme.caption
            }
        }
    }
}
