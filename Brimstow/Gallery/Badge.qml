// Where a shot stands between camera and vault, in its tile's corner: the progress while it is
// downloaded; otherwise the progress while it waits in the queue, then a checkmark for a video in
// the vault or the tag of the versions in the vault.
import QtQuick
import Brimstow.Gallery
import Brimstow.Style

Row {
    id: badge

    // The tile's download status (TileModel.State) and the values it shows with it (TileValues).
    required property int status
    required property real fraction
    required property string percentText
    required property string versionText
    required property bool videoSynced
    // The pixel ratio its marks are drawn at; 0: the screen's (Shadow).
    property real ratio: 0

    readonly property bool syncing: status === TileModel.Syncing

    spacing: 4

    // A mark that appears fades in and the marks beside it slide to their places, settling
    // without overshoot as the state changes.
    add: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }
    move: Transition {
        NumberAnimation { property: "x"; duration: 300; easing.type: Easing.OutCubic }
    }

    // The pie and the checkmark are made only while they show: most tiles show neither.
    Loader {
        objectName: "progressPie"
        anchors.verticalCenter: parent.verticalCenter
        active: badge.status !== TileModel.Idle
        visible: active

        sourceComponent: ProgressPie {
            fraction: badge.fraction
            ratio: badge.ratio
            Accessible.role: Accessible.ProgressBar
            Accessible.name: badge.syncing ? qsTr("Syncing") : qsTr("Waiting to sync")
            Accessible.description: badge.syncing ? badge.percentText : ""
        }
    }
    Loader {
        objectName: "videoSynced"
        anchors.verticalCenter: parent.verticalCenter
        active: !badge.syncing && badge.videoSynced
        visible: active

        sourceComponent: Item {
            width: 15
            height: 15
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Synced")

            // A white disc with a dark checkmark on it.
            Shadow {
                side: 15
                radius: 2
                strength: 0.45
                ratio: badge.ratio
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "white"
            }
            Symbol {
                anchors.centerIn: parent
                name: "checkmark"
                size: 9
                color: Qt.rgba(0, 0, 0, 0.85)
                ratio: badge.ratio
            }
        }
    }
    VersionTag {
        objectName: "versionTag"
        anchors.verticalCenter: parent.verticalCenter
        visible: !badge.syncing && !badge.videoSynced && text !== ""
        text: badge.versionText
        ratio: badge.ratio
    }
}
