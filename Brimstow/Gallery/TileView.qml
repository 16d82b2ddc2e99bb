// One cell of the gallery grid: the shot's thumbnail, or a placeholder while there is none, with
// its heart, video and rating marks, its download status, the selection ring and pick circle, and
// the pointer actions that the model turns into previews, selections and menus. A tile is built
// for every cell the grid scrolls past, so the layers shown only for some shots are made when
// they are first shown, and the menu and tooltip when they are first asked for: a plain tile is
// its picture, its placeholder and its corner.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style

Item {
    id: tile

    required property AppModel model
    required property string shotId

    // Square: the grid gives the side as the width.
    height: width

    readonly property TileModel view: TileModel {
        model: tile.model
        shotId: tile.shotId
        drawn: tile.drawn
    }

    // Which of the two pictures is on screen; the other one loads the next picture, which
    // replaces the shown one only once it has arrived.
    property int front: -1
    readonly property Image shown: front === 0 ? pictureA : front === 1 ? pictureB : null
    readonly property bool hasPicture: shown !== null && shown.status === Image.Ready && shown.implicitWidth > 0

    // The context menu, made on its first opening and kept with the tile.
    property TileMenu menu: null

    // Whether the grid draws the tile: only about its viewport, not everywhere in the band it
    // builds ahead of it. Its marks are read anew, and its picture asked for, only while it is
    // drawn, and a picture still loading when it leaves is given up, so that while the user
    // scrolls the decode gate serves the tiles on screen rather than those built around it.
    property bool drawn: true

    // The picture's side in points, asked as its source size: the image element asks that times
    // the window's pixel ratio, so the texture holds only what the screen shows.
    readonly property int drawnSide: Math.ceil(width)

    // A new address (a new loading key) or a new drawn size goes to the picture not on screen;
    // with no file to decode the picture on screen stays. A new size inside the same key is
    // scaled again from the cached picture, without a decode. The address is read once and the
    // sizes are compared first: each text or url read into script is garbage for the collector,
    // and every row scrolled by gives tiles new shots.
    function load() {
        if (!drawn || drawnSide <= 0)
            return;
        const address = view.source;
        if (address === "")
            return;
        const back = front === 0 ? pictureB : pictureA;
        if (shown && shown.sourceSize.width === drawnSide && shown.source.toString() === address) {
            back.source = "";
            return;
        }
        if (back.sourceSize.width === drawnSide && back.source.toString() === address)
            return;
        // Cleared first, so the new size is not asked of the old address.
        back.source = "";
        back.sourceSize = Qt.size(drawnSide, drawnSide);
        back.source = address;
    }

    function arrived(picture, index) {
        if (picture === shown || picture.status === Image.Null)
            return;
        if (picture.status !== Image.Ready && picture.status !== Image.Error)
            return;
        const previous = shown;
        front = index;
        if (previous)
            previous.source = "";
    }

    function openMenu() {
        if (!menu)
            menu = menuMaker.createObject(tile, { parent: tile, model: tile.model, tile: tile.view });
        menu.open();
    }

    Component.onCompleted: {
        view.appeared();
        load();
    }

    onDrawnSideChanged: load()

    onDrawnChanged: {
        if (drawn) {
            load();
            return;
        }
        const back = front === 0 ? pictureB : pictureA;
        if (back.status === Image.Loading)
            back.source = "";
    }

    // Heard from the tile's model rather than from shotId itself, so that the model already
    // names the new shot, its key and its source.
    Connections {
        target: tile.view

        function onShotIdChanged() {
            // A reused cell shows another shot: the old picture is not this shot's.
            tile.front = -1;
            pictureA.source = "";
            pictureB.source = "";
            tile.view.appeared();
            tile.load();
        }

        function onSourceChanged() {
            tile.load();
        }
    }

    Component {
        id: menuMaker

        TileMenu {
            objectName: "tileMenu"
        }
    }

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !tile.hasPicture
        // The quaternary fill over what the grid lies on, made opaque: the same pixels, drawn
        // without blending. The grid lies on the window's background (MainWindow.qml): the
        // colour of the window's own palette, which the controls' style gives and the system
        // palette does not, under the plain glass fill.
        readonly property color backdrop: tile.Window.window ? tile.Window.window.palette.window : colors.window
        color: Qt.tint(Qt.tint(backdrop, Qt.rgba(1, 1, 1, 0.14)),
                       Qt.rgba(colors.windowText.r, colors.windowText.g, colors.windowText.b, 0.1))

        SystemPalette { id: colors }

        Loader {
            objectName: "damagedSymbol"
            anchors.centerIn: parent
            active: tile.view.damaged
            visible: active

            sourceComponent: Symbol {
                name: "photo.badge.exclamationmark"
                size: 22
                color: Qt.rgba(colors.windowText.r, colors.windowText.g, colors.windowText.b, 0.5)
            }
        }
    }

    // The picture fills the square: the provider cuts it to the drawn square, and the fill mode
    // crops a picture of another size (the previous one, while a new size loads). It is drawn
    // whole points across, the size its texture covers, so the scene graph draws its pixels as
    // they are rather than scaling them on every frame; the part of a point it may pass the cell
    // by lies in the gap between cells.
    Image {
        id: pictureA
        objectName: "pictureA"
        width: tile.drawnSide
        height: tile.drawnSide
        visible: tile.shown === pictureA && tile.hasPicture
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
        onStatusChanged: tile.arrived(pictureA, 0)
    }
    Image {
        id: pictureB
        objectName: "pictureB"
        width: tile.drawnSide
        height: tile.drawnSide
        visible: tile.shown === pictureB && tile.hasPicture
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
        onStatusChanged: tile.arrived(pictureB, 1)
    }

    Loader {
        objectName: "videoAndRating"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 7
        active: tile.view.isVideo || tile.view.rating >= 1
        visible: active

        sourceComponent: Row {
            spacing: 6

            Symbol {
                objectName: "videoSymbol"
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.view.isVideo
                name: "video.fill"
                size: 11
                color: "white"
                shadowRadius: 2
                shadowOpacity: 0.33
            }
            StarCount {
                objectName: "stars"
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.view.rating >= 1
                rating: tile.view.rating
                size: 11
                shadowRadius: 2
                shadowOpacity: 0.33
            }
        }
    }

    Loader {
        objectName: "heart"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 7
        active: tile.view.favorite
        visible: active

        sourceComponent: Symbol {
            name: "heart.fill"
            size: 13
            color: "white"
            shadowRadius: 2
            shadowOpacity: 0.33
            Accessible.name: qsTr("Favorite")
        }
    }

    Row {
        objectName: "status"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        spacing: 4

        // An orange triangle with a black exclamation mark: the symbol's mark is cut out of its
        // triangle, so a black bar behind the triangle shows through the cut.
        Loader {
            id: failureMark
            objectName: "failureMark"
            anchors.verticalCenter: parent.verticalCenter
            active: tile.view.failure !== ""
            visible: active

            sourceComponent: Item {
                width: 13
                height: 13
                Accessible.role: Accessible.Graphic
                Accessible.name: tile.view.failure

                Shadow {
                    shape: "status/dialog-warning-symbolic.svg"
                    side: 13
                    radius: 2
                    strength: 0.45
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.22
                    width: parent.width * 0.19
                    height: parent.height * 0.63
                    color: "black"
                }
                Symbol {
                    anchors.fill: parent
                    name: "exclamationmark.triangle.fill"
                    size: 13
                    color: "orange"
                }
            }
        }
        Badge {
            objectName: "badge"
            anchors.verticalCenter: parent.verticalCenter
            tile: tile.view
        }
    }

    Rectangle {
        objectName: "selectionRing"
        anchors.fill: parent
        visible: tile.view.selected
        color: "transparent"
        border.width: 3
        border.color: colors.highlight
    }

    MouseArea {
        id: pointer
        objectName: "pointer"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onEntered: tile.view.hover(true)
        onExited: tile.view.hover(false)
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                tile.openMenu();
            else
                tile.view.click(mouse.modifiers);
        }
    }

    Loader {
        objectName: "pickCircle"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 7
        active: tile.view.selectMode || tile.view.selected
        visible: active

        sourceComponent: PickCircle {
            selected: tile.view.selected
            size: 22
            onClicked: tile.view.toggle()
        }
    }

    // The tooltip exists while the pointer is over a tile that has one to show: a failure or a
    // damaged file. So the pointer resting over a scrolling grid builds none, and the inactive
    // Loader, hidden, is not in the scene graph either.
    Loader {
        anchors.fill: parent
        active: pointer.containsMouse && (tile.view.failure !== "" || tile.view.damaged)
        visible: active

        sourceComponent: Item {
            ToolTip {
                objectName: "tooltip"
                readonly property bool overFailure: failureMark.item !== null
                    && failureMark.contains(failureMark.mapFromItem(pointer, pointer.mouseX, pointer.mouseY))
                visible: text !== ""
                text: overFailure ? tile.view.failure
                    : !tile.hasPicture && tile.view.damaged ? qsTr("This file is damaged and cannot be shown.") : ""
            }
        }
    }
}
