// The editable name line of one paired camera: its nickname, or its default name as the
// placeholder (a plain Text shown while the field is empty: the camera advertises that name, and
// the control's own placeholder would draw one that looks like markup as rich text), in the headline font without a frame, as wide as its text. Return, the keyboard
// focus going elsewhere and the field going away commit the edit (NameFieldModel: only an edited
// text, trimmed, of a camera still paired). Until the user edits it, the text follows the
// nickname, focused or not; once edited it is kept as typed.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

TextField {
    id: field

    required property AppModel model
    // The camera's identifier as text.
    required property string camera

    NameFieldModel {
        id: name

        model: field.model
        camera: field.camera
    }

    // True when the camera was renamed.
    function commit() {
        return name.commit(text);
    }

    color: Theme.strongPrimary
    font.pixelSize: Theme.headline
    font.weight: Font.DemiBold
    padding: 0
    leftPadding: 0
    rightPadding: 0
    background: null
    selectByMouse: true
    implicitWidth: Math.max(contentWidth, placeholder.contentWidth, 20) + 2
    Accessible.name: qsTr("Name")
    ToolTip.visible: hover.hovered && !activeFocus
    // own text: a fixed hint
    ToolTip.text: qsTr("Click to rename")
    ToolTip.delay: 600

    Component.onCompleted: text = name.nickname
    Component.onDestruction: commit()
    onTextEdited: name.edit()
    onAccepted: commit()
    onActiveFocusChanged: {
        if (!activeFocus)
            commit();
    }

    // A rename made elsewhere shows unless the user has edited the name.
    Connections {
        target: name

        function onRecordChanged() {
            if (!name.edited)
                field.text = name.nickname;
        }
    }
    Text {
        id: placeholder

        objectName: "placeholder"
        x: field.leftPadding
        y: field.topPadding
        height: field.availableHeight
        verticalAlignment: field.verticalAlignment
        visible: field.length === 0
        text: name.placeholder
        textFormat: Text.PlainText
        color: Theme.mutedPrimary
        font: field.font
    }
    HoverHandler {
        id: hover

        cursorShape: Qt.IBeamCursor
    }
}
