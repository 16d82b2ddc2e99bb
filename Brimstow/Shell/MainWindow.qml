// The one main window: at least 720 × 480, its content on the glass background, and the model's
// errors shown as alerts. With the translucent window on (the shell's setting) and a compositor
// running, the desktop shows through the background; otherwise it is an opaque fill. Closing it
// hides it; the application goes on running.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Map
import Brimstow.Model
import Brimstow.Shell
import Brimstow.Style

ApplicationWindow {
    id: window

    required property AppModel model
    // The shell's settings; none in a test that shows the window alone, which is then opaque.
    property ShellSettings shell: null
    // The application, which opens the About window; none in a test that shows the window alone.
    property QtObject app: null
    // Where the map's tiles come from; none in a test that shows the window alone.
    property TileSource tiles: null
    // The language picker; none in a test that shows the window alone.
    property LanguageChoice language: null
    readonly property bool translucent: shell !== null && shell.translucentWindow && shell.compositing
    readonly property alias content: content

    minimumWidth: 720
    minimumHeight: 480
    width: 1200
    height: 800
    // No title is set: Qt names the window after the application.

    color: translucent ? "transparent" : palette.window

    background: Rectangle {
        objectName: "windowBackground"
        color: window.translucent ? Qt.rgba(window.palette.window.r, window.palette.window.g,
                                            window.palette.window.b, 0.78)
                                  : window.palette.window

        Glass {
            anchors.fill: parent
            shadowRadius: 0
            highlightColor: "transparent"
        }
    }

    menuBar: WindowMenus {
        model: window.model
        shell: window.shell
        app: window.app
        tiles: window.tiles
        language: window.language
    }

    ContentView {
        id: content

        anchors.fill: parent
        model: window.model
        tiles: window.tiles
        language: window.language
    }

    Dialog {
        id: alert

        objectName: "errorAlert"
        property alias text: message.text

        modal: true
        anchors.centerIn: parent
        width: Math.min(420, window.width - 40)
        standardButtons: Dialog.Ok

        Label {
            id: message

            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }

    Connections {
        target: window.model
        function onErrorShown(message) {
            alert.text = message;
            alert.open();
        }
    }
}
