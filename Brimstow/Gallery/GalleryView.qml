// The grid of one scope's shots, one header per day: a vertical scroll view over one content area
// of the layout's height, in which only the headers and tiles of the render band exist, each placed
// by its row of the view model's pools (rows are reused as the grid scrolls, so are their views),
// and only those of the drawn band, about the viewport, are drawn: the others stay built, so that
// scrolling shows views already made, but leave the scene graph's work. The empty state stands over
// a grid with no day to show. A drag across tiles selects them, a pinch sizes the tiles, and the
// keys are Esc, Ctrl+Delete, Ctrl+A and the mark keys over the tile under the pointer. The label
// of the day at the top floats over the scrolled grid; a day's label opens the "Jump to a Date"
// list over it. A shadow along the top edge shows while the grid is scrolled. While it scrolls its
// tiles and headers take no hover.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Values

FocusScope {
    id: gallery

    required property AppModel model
    property int scope: Scope.Vault
    // Room below the last row, so that it can be scrolled clear of what floats over the grid's
    // bottom; the grid itself still reaches down under it.
    property real bottomInset: 0
    // Room above the first row for what floats over the grid's top (the window's toolbar); the
    // grid reaches up under it, and rests with its first row clear of it.
    property real topInset: 0
    readonly property alias grid: grid
    readonly property alias flickable: flick
    // Read here once for every tile: an item that reads the screen's ratio joins the screen's
    // signals, and thousands of tiles joining them make each one's take-down slow.
    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    activeFocusOnTab: true

    GalleryViewModel {
        id: grid

        model: gallery.model
        scope: gallery.scope
        width: flick.width
        contentY: flick.contentY
        inset: flick.topMargin
        viewportHeight: flick.height
        tileLayer: content

        // Within the scroll range, which takes in the inset below the content.
        onScrollRequested: offset => flick.contentY = Math.min(offset, Math.max(0,
            flick.contentHeight + flick.topMargin + flick.bottomMargin - flick.height)) - flick.topMargin
    }

    Flickable {
        id: flick

        objectName: "gridScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.contentHeight
        flickableDirection: Flickable.VerticalFlick
        interactive: !swipe.active && !tilePressed
        bottomMargin: gallery.bottomInset
        topMargin: gallery.topInset
        Component.onCompleted: contentY = -topMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // A tile took a mouse press: the scroll view holds still until the release or the swipe's
        // end, so that the drag from it is the swipe's even when its first move passes the scroll
        // view's own threshold (10 points) in one event, before the swipe could see its 6. Only
        // such a press starts a swipe: one that a view over the grid took never reaches a tile.
        property bool tilePressed: false

        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Item {
            id: content

            objectName: "gridContent"
            width: flick.width
            height: grid.contentHeight

            Repeater {
                id: headers

                objectName: "headers"
                model: grid.headers

                delegate: SectionHeader {
                    required property real slotY
                    required property real day
                    required property bool shown
                    required property bool drawn

                    y: slotY
                    width: content.width
                    height: grid.headerHeight
                    visible: shown && drawn
                    jumping: grid.jumping
                    hoverable: !grid.moving
                    onJump: frame => grid.openJump(day, frame)
                }
            }

            Repeater {
                id: tiles

                objectName: "tiles"
                model: grid.tiles

                // Each row's tile, placed at its cell.
                delegate: TileView {
                    required property real slotX
                    required property real slotY
                    required property bool shown

                    // At whole points: a picture placed off the pixel grid is filtered as it
                    // is drawn, on every frame, and blurred.
                    x: Math.round(slotX)
                    y: Math.round(slotY)
                    width: grid.cell
                    visible: shown && drawn
                    appModel: gallery.model
                    onShownChanged: if (!shown) release()
                    onPressTaken: flick.tilePressed = true
                    onPressReleased: flick.tilePressed = false
                    // The swipe takes the press from the tile as it starts; it ends it itself.
                    onPressCanceled: Qt.callLater(() => {
                        if (!swipe.active)
                            flick.tilePressed = false;
                    })
                    pixelRatio: gallery.pixelRatio
                    hoverable: !grid.moving
                }
            }

            // A drag of 6 points or more across the tiles selects them; a shorter one is a click
            // on the tile. The drag is the grid's, not the scroll view's, while it lasts. It
            // starts only from a press a tile took: the tile's press reaches it first, as the
            // tile lies above it.
            DragHandler {
                id: swipe

                objectName: "swipe"
                enabled: flick.tilePressed
                target: null
                dragThreshold: 6
                acceptedButtons: Qt.LeftButton
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
                onCentroidChanged: if (active)
                    grid.swipe(centroid.pressPosition.x, centroid.pressPosition.y, centroid.position.x, centroid.position.y)
                onActiveChanged: {
                    if (active)
                        return;
                    grid.endSwipe();
                    flick.tilePressed = false;
                }
            }
        }
    }

    // The pinch sizes the tiles, from the size it began with.
    PinchHandler {
        objectName: "pinch"
        target: null
        onActiveScaleChanged: if (active) grid.pinch(activeScale)
        onActiveChanged: if (!active) grid.endPinch()
    }

    FloatingDayLabel {
        objectName: "floatingDayLabel"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: gallery.topInset }
        grid: gallery.grid
    }

    // What stands in the grid while its scope's listing has no day sections.
    EmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        anchors.bottomMargin: gallery.bottomInset
        model: gallery.model
        scope: gallery.scope
    }

    // The top scroll edge: hidden while the grid rests at its top.
    Rectangle {
        objectName: "topEdge"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 12
        visible: !grid.atTop
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.18) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // Over the whole grid while open, fading in and out; it takes clicks only while open.
    Loader {
        objectName: "dateStack"
        anchors.fill: parent
        anchors.topMargin: gallery.topInset
        active: grid.jumping || opacity > 0
        enabled: grid.jumping
        opacity: grid.jumping ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        sourceComponent: DateStack {
            grid: gallery.grid
        }
    }

    Keys.onPressed: event => event.accepted = grid.pressKey(event.key, event.modifiers, event.text, event.isAutoRepeat)
}
