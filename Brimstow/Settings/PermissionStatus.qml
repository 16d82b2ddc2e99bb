// The status control of one permission row: a plus button that asks while the permission was not
// asked, a spinner while the system's question is open, a green check once allowed, and an orange
// warning that opens the desktop's settings once refused; a question mark while it cannot be told.
// Every symbol carries its text as accessible name and tooltip. The buttons take no keyboard focus.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Settings
import Brimstow.Style

Item {
    id: control

    property int status: PermissionsPageModel.NotAsked
    property string notAskedText
    property string deniedText
    signal requested()
    signal settingsOpened()

    readonly property bool asking: status === PermissionsPageModel.Asking
    readonly property var look: {
        switch (status) {
        case PermissionsPageModel.NotAsked:
            return { symbol: "plus.circle", color: Theme.accent, text: notAskedText, button: true };
        case PermissionsPageModel.Allowed:
            return { symbol: "checkmark.circle.fill", color: Theme.granted, text: qsTr("Allowed"), button: false };
        case PermissionsPageModel.AllowedThisRun:
            return { symbol: "checkmark.circle.fill", color: Theme.granted, text: qsTr("Allowed until Brimstow quits"),
                     button: false };
        case PermissionsPageModel.Denied:
            return { symbol: "exclamationmark.triangle.fill", color: Theme.refused, text: deniedText, button: true };
        case PermissionsPageModel.Unknown:
            return { symbol: "questionmark.circle", color: Theme.mutedPrimary,
                     text: qsTr("Connect to a network to check this."), button: false };
        }
        return { symbol: "", color: "transparent", text: "", button: false };
    }
    // The text the control says, for tests and the accessibility tree.
    readonly property string text: asking ? "" : look.text

    implicitWidth: 22
    implicitHeight: 22

    BusyIndicator {
        objectName: "permissionSpinner"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: control.asking
        running: visible
    }
    AbstractButton {
        id: button

        objectName: "permissionButton"
        anchors.fill: parent
        visible: !control.asking
        enabled: control.look.button
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: control.look.text
        contentItem: Symbol {
            name: control.look.symbol
            size: 18
            color: control.look.color
        }
        background: null
        onClicked: control.status === PermissionsPageModel.Denied ? control.settingsOpened() : control.requested()
    }
    // Hovering over the control shows its text, whether it is a button or not.
    HoverHandler {
        id: hover
    }
    PlainToolTip {
        objectName: "permissionTip"
        parent: control
        visible: hover.hovered && control.text !== ""
        text: control.text
        delay: 400
    }
}
