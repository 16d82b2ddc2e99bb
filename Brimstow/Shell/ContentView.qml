// The main window's content: the two pages side by side (the grid of every shot, the map) shifted
// by the page, the page bar's place over them, empty until the page bar is built, the preview of
// a shot over them, which gives the keys back to the grid when it closes, the fly-in of a
// thumbnail between its tile and the preview, a layer that closes the Manage sheet on a click
// beside it, the toolbar over them, the Manage sheet over the toolbar while the model shows it,
// and the Display popover under the toolbar's trailing edge while the model shows it, closed by
// a click beside it. The map page is built early, once the window has drawn its first frame, kept
// for the window's life, and shown and given input only while it is the page.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Gallery
import Brimstow.Map
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Settings
import Brimstow.Shell
import Brimstow.Style
import Brimstow.Values

Item {
    id: content

    required property AppModel model
    // Where the map's tiles come from; none in a test that shows the content alone.
    property TileSource tiles: null
    // The language picker, whose restart question the prompts ask; none in a test that shows the
    // content alone.
    property LanguageChoice language: null

    // The last measured size of the content.
    property size window: Qt.size(1200, 800)
    // The map page is being built or is built.
    property bool mapBuilt: false
    Component.onCompleted: {
        // A window that opens on the map page builds the map at once.
        if (model.page === Page.Map)
            mapBuilt = true;
    }
    // The first frame is drawn before the map is started, and the map is then made in steps
    // between frames (the loader is asynchronous), so that neither the window's first showing nor
    // whatever the user does a moment later waits for it.
    Connections {
        target: content.Window.window
        enabled: !content.mapBuilt
        function onFrameSwapped() {
            content.mapBuilt = true;
        }
    }

    onWidthChanged: window = Qt.size(width, height)
    onHeightChanged: window = Qt.size(width, height)

    // The page view: the vault column and the map column, each the full width.
    Item {
        id: pages

        objectName: "pages"
        anchors.fill: parent
        clip: true

        Row {
            id: pageRow

            // How far the map column has slid in: a page switch slides, a resize does not.
            property real mapShown: content.model.page === Page.Map ? 1 : 0
            Behavior on mapShown {
                NumberAnimation { duration: Theme.pageSpring; easing.type: Theme.easing }
            }

            objectName: "pageRow"
            x: -pages.width * mapShown
            height: pages.height

            Item {
                id: vaultColumn

                objectName: "vaultColumn"
                width: pages.width
                height: pages.height
                enabled: content.model.page !== Page.Map

                GalleryView {
                    id: gallery

                    objectName: "grid"
                    anchors.fill: parent
                    bottomInset: 88
                    topInset: toolbar.height
                    model: content.model
                    scope: Scope.Vault
                    focus: true
                }

                // What the filter holds, over the grid's top below the toolbar.
                FilterBar {
                    objectName: "filterBar"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: toolbar.height }
                    model: content.model
                    scope: Scope.Vault
                }
            }
            Item {
                objectName: "mapColumn"
                width: pages.width
                height: pages.height
                enabled: content.model.page === Page.Map
                // Hidden once it has slid out, the map fetches no tiles.
                visible: enabled || pageRow.mapShown > 0

                Loader {
                    id: mapLoader

                    objectName: "mapLoader"

                    anchors.fill: parent
                    active: content.mapBuilt
                    asynchronous: true
                    onLoaded: {
                        if (content.model.page === Page.Map)
                            item.forceActiveFocus();
                    }
                    sourceComponent: GalleryMap {
                        objectName: "galleryMap"
                        model: content.model
                        tiles: content.tiles
                        topInset: toolbar.height
                    }
                }
            }
        }
    }

    Connections {
        target: content.model
        function onPageChanged() {
            if (content.model.page === Page.Map) {
                content.mapBuilt = true;
                if (mapLoader.item)
                    mapLoader.item.forceActiveFocus();
            } else {
                gallery.forceActiveFocus();
            }
        }
    }

    // The page bar's place, floating at the bottom centre.
    Item {
        objectName: "pageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }

    PreviewView {
        id: preview

        objectName: "preview"
        anchors.fill: parent
        model: content.model
        tiles: content.tiles
        onVisibleChanged: {
            if (!visible)
                gallery.forceActiveFocus();
        }
    }

    FlightView {
        objectName: "flightView"
        anchors.fill: parent
        model: content.model
    }

    // A click beside the Manage sheet closes it and reaches nothing beneath. It lies under the
    // toolbar, so that one click on the toolbar's Display button closes the sheet and opens the
    // Display popover.
    MouseArea {
        objectName: "sheetCatcher"
        anchors.fill: parent
        visible: sheetLayer.visible
        enabled: sheetLayer.shown
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: content.model.showManage = false
        onWheel: wheel => wheel.accepted = true
    }

    // The toolbar, over the top of the pages and over the layer that closes the Manage sheet.
    WindowToolbar {
        id: toolbar

        objectName: "toolbar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        model: content.model
    }

    // The Manage sheet, over the toolbar: in a short window its top reaches into the toolbar's
    // band, and its tabs take the clicks there. It enters and leaves with a fade and a scale from
    // 96 % about its centre; each showing is a new sheet, which takes the keyboard focus.
    Item {
        id: sheetLayer

        objectName: "sheetLayer"
        readonly property bool shown: content.model.showManage

        anchors.fill: parent
        // Seen through the whole fade-out: an opacity above nought does not depend on which of the
        // bindings on `shown` runs first, as the fade's own running state would.
        visible: shown || opacity > 0
        // Leaving, it takes no more clicks.
        enabled: shown
        opacity: shown ? 1 : 0
        // The keys go back to the preview, or else the grid, once the sheet is gone (a dialog
        // over the sheet hands them back to the sheet when it closes, before the sheet leaves).
        onVisibleChanged: {
            if (!visible)
                (preview.visible ? preview : gallery).forceActiveFocus();
        }
        // Shown again before its fade-out ended, the sheet is the same one, which lost the keys
        // when it was closed: it takes them back.
        onShownChanged: {
            if (shown && sheet.item)
                sheet.item.forceActiveFocus();
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
        }

        Loader {
            id: sheet

            objectName: "manageSheet"
            anchors.centerIn: parent
            active: sheetLayer.visible
            scale: sheetLayer.shown ? 1 : 0.96
            // A window shorter than the sheet shows it whole, made smaller: its tabs at the top and
            // its pages' buttons at the bottom stay within reach.
            transform: Scale {
                readonly property real fit: sheet.height > 0 ? Math.min(1, sheetLayer.height / sheet.height) : 1

                origin.x: sheet.width / 2
                origin.y: sheet.height / 2
                xScale: fit
                yScale: fit
            }

            Behavior on scale {
                NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
            }

            sourceComponent: ManageSheet {
                model: content.model
            }
        }
    }

    // The Display popover, entering and leaving with a fade and a scale from its top trailing
    // corner; each showing is a new panel, which opens on its General tab and takes the keys.
    Item {
        id: displayLayer

        objectName: "displayLayer"
        readonly property bool shown: content.model.showDisplay

        anchors.fill: parent
        visible: shown || opacity > 0
        enabled: shown
        opacity: shown ? 1 : 0
        onVisibleChanged: {
            if (!visible)
                (preview.visible ? preview : gallery).forceActiveFocus();
        }
        // Shown again before its fade-out ended, the panel is the same one: it goes back to its
        // General tab and takes back the keys it lost when it was closed.
        onShownChanged: {
            if (!shown || !display.item)
                return;
            display.item.tab = "general";
            display.item.forceActiveFocus();
        }

        Behavior on opacity {
            NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
        }

        // A click beside the popover closes it and reaches nothing beneath; nor does the hover.
        // A drag beside it is no click: it leaves the popover open.
        TapCatcher {
            objectName: "displayCatcher"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onTapped: content.model.showDisplay = false
            onWheel: wheel => wheel.accepted = true
        }
        Loader {
            id: display

            objectName: "displayPopover"
            anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: toolbar.height + 4 }
            active: displayLayer.visible
            transformOrigin: Item.TopRight
            scale: displayLayer.shown ? 1 : 0.96

            Behavior on scale {
                NumberAnimation { duration: Theme.quickSpring; easing.type: Theme.easing }
            }

            sourceComponent: DisplayPanel {
                model: content.model
            }
        }
    }

    PromptDialogs {
        objectName: "prompts"
        anchors.fill: parent
        model: content.model
        language: content.language
    }
}
