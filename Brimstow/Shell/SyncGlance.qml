// The status row's glance at what is moving: the downloads' ring and the shots left, else an
// upload's ring and the files still to upload, else the turning symbol of work on the vault, else
// nothing (no space at all).
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Model
import Brimstow.Shell
import Brimstow.Style

Row {
    id: glance

    required property AppModel model
    readonly property SyncGlanceModel values: SyncGlanceModel { model: glance.model }
    readonly property bool moving: values.kind === SyncGlanceModel.Downloads || values.kind === SyncGlanceModel.Uploads

    objectName: "syncGlance"
    spacing: 3
    visible: values.kind !== SyncGlanceModel.Nothing

    ProgressRing {
        objectName: "glanceRing"
        anchors.verticalCenter: parent.verticalCenter
        visible: glance.moving
        fraction: glance.values.fraction
        active: glance.values.active
        size: 10
        color: Theme.strongPrimary
    }
    Text {
        objectName: "glanceCount"
        anchors.verticalCenter: parent.verticalCenter
        visible: glance.moving
        text: Number(glance.values.count).toLocaleString(Qt.locale(), "f", 0)
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.strongPrimary
    }
    Symbol {
        objectName: "glanceWork"
        anchors.verticalCenter: parent.verticalCenter
        visible: glance.values.kind === SyncGlanceModel.Work
        name: "arrow.triangle.2.circlepath"
        size: 10
        color: Theme.strongPrimary

        RotationAnimation on rotation {
            running: glance.values.kind === SyncGlanceModel.Work
            from: 0; to: 360; duration: 1000; loops: Animation.Infinite
        }
    }

    HoverHandler { id: hover }
    PlainToolTip {
        visible: hover.hovered && glance.values.toolTip !== ""
        text: glance.values.toolTip
    }
}
