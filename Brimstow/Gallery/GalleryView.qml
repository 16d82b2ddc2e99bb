// The grid of one scope's shots, one header per day: a vertical scroll view over one content area
// of the layout's height, in which only the headers and tiles of the render band exist, each placed
// by its row of the view model's pools (rows are reused as the grid scrolls, so are their views),
// and only those of the drawn band, about the viewport, are drawn: the others stay built, so that
// scrolling shows views already made, but leave the scene graph's work. The empty state stands over
// a grid with no day to show. Esc leaves select mode and closes a preview asked for. A shadow along
// the top edge shows while the grid is scrolled.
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
        bottomMargin: gallery.bottomInset
        topMargin: gallery.topInset
        Component.onCompleted: contentY = -topMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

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
                    required property bool shown
                    required property bool drawn

                    y: slotY
                    width: content.width
                    height: grid.headerHeight
                    visible: shown && drawn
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
                    pixelRatio: gallery.pixelRatio
                }
            }
        }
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

    Keys.onEscapePressed: event => {
        grid.escape();
        event.accepted = true;
    }
}
