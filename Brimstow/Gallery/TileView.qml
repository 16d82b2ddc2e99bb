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

TileItem {
    id: tile

    required property AppModel appModel

    // The roles of the tile's row in the grid's tile pool (TilePool): the shot, whether the grid
    // draws it, and what it shows of the shot. The row is reused for other shots as the grid
    // scrolls; its values are the new shot's before it is drawn. The text roles (shotId, failure,
    // percentText, versionText, source) are the root item's own (TileItem).
    // Whether the grid draws the tile: only about its viewport, not everywhere in the band it
    // builds ahead of it. Its picture is asked for only while it is drawn, and a picture still
    // loading when it leaves is given up, so that while the user scrolls the decode gate serves
    // the tiles on screen rather than those built around it.
    required property bool drawn
    required property bool isVideo
    required property bool favorite
    required property int rating
    required property bool damaged
    required property bool selected
    required property bool selectMode
    required property int status
    required property real fraction
    required property bool videoSynced
    // The window's pixel ratio, which the grid reads once for all its tiles and hands down to the
    // marks drawn at it; 0: each mark reads the screen's itself.
    property real pixelRatio: 0
    // The tile takes hover (the pointer over it names its shot to the mark keys and shows its
    // tooltip); the grid turns it off while it scrolls.
    property bool hoverable: true
    // Turned off under the pointer, the tile no longer names its shot as hovered.
    onHoverableChanged: if (!hoverable) actions.hover(false)

    // Square: the grid gives the side as the width.
    height: width

    // The tile's pointer and menu actions on its shot.
    readonly property TileModel actions: TileModel {
        model: tile.appModel
    }

    // Which of the two pictures is on screen; the other one loads the next picture, which
    // replaces the shown one only once it has arrived.
    property int front: -1
    readonly property Image showing: front === 0 ? pictureA : front === 1 ? pictureB : null
    readonly property bool hasPicture: front === 0 ? pictureA.status === Image.Ready && pictureA.implicitWidth > 0
        : front === 1 && pictureB.status === Image.Ready && pictureB.implicitWidth > 0
    // At which side each picture was last asked for, beside what it was asked for (askedFirst and
    // askedSecond, held in C++ so that a request makes no script garbage): the checks compare these
    // rather than reading the pictures' urls and sizes into script, so that the tile's functions
    // run compiled.
    property int sideA
    property int sideB

    // The left button of a mouse went down on the tile, the press its own (not one on a view over
    // it, nor one made from a touch); it ended with a release, or was taken from the tile (by the
    // swipe, or by a window losing the pointer), or the tile went away while pressed.
    signal pressTaken()
    signal pressReleased()
    signal pressCanceled()
    property bool holdsPress: false
    Component.onDestruction: if (holdsPress) pressCanceled()

    // The context menu, made on its first opening and kept with the tile.
    property TileMenu menu: null

    // The picture's side in points, asked as its source size: the image element asks that times
    // the window's pixel ratio, so the texture holds only what the screen shows.
    readonly property int drawnSide: Math.ceil(width)

    // A new address (a new loading key) or a new drawn size goes to the picture not on screen;
    // with no file to decode the picture on screen stays. A new size inside the same key is
    // scaled again from the cached picture, without a decode.
    function load() {
        if (!drawn || drawnSide <= 0 || source === "")
            return;
        if (front === 0 ? askedFirst === source && sideA === drawnSide
                        : front === 1 && askedSecond === source && sideB === drawnSide) {
            forget(front === 0 ? 1 : 0);
            return;
        }
        if (front === 0 ? askedSecond !== source || sideB !== drawnSide
                        : askedFirst !== source || sideA !== drawnSide)
            ask(front === 0 ? 1 : 0, source);
    }

    // Picture `index` is given up.
    function forget(index: int) {
        if (index === 0) {
            pictureA.source = "";
            askedFirst = "";
        } else {
            pictureB.source = "";
            askedSecond = "";
        }
    }

    // Picture `index` is asked for `address` at the drawn side. Its address is cleared first, so
    // that the new size is not asked of the old one.
    function ask(index: int, address: string) {
        forget(index);
        if (index === 0) {
            sideA = drawnSide;
            askedFirst = address;
            pictureA.source = address;
        } else {
            sideB = drawnSide;
            askedSecond = address;
            pictureB.source = address;
        }
    }

    // Picture `index` changed its status: once it has loaded (or failed), it is shown and the
    // other one is given up.
    function arrived(index: int, status: int) {
        if (index === front || (status !== Image.Ready && status !== Image.Error))
            return;
        const previous = front;
        front = index;
        if (previous >= 0)
            forget(previous);
    }

    // The tile's pictures go: a tile the grid has put back in its pool shows nothing until it is
    // given a place again, so that the pool's spare tiles hold no textures, and a tile given
    // another shot does not show the old one's.
    function release() {
        front = -1;
        forget(0);
        forget(1);
    }

    function openMenu() {
        if (!menu)
            menu = menuMaker.createObject(tile, { parent: tile, model: tile.appModel, tile: tile.actions });
        menu.open();
    }

    Component.onCompleted: {
        actions.shotId = shotId;
        actions.appeared();
        load();
    }

    onDrawnSideChanged: load()

    onDrawnChanged: {
        if (drawn)
            load();
        else if (front !== 0 && pictureA.status === Image.Loading)
            forget(0);
        else if (front === 0 && pictureB.status === Image.Loading)
            forget(1);
    }

    // A reused row shows another shot: the old picture is not this shot's. The pool announces the
    // new shot before its values, so the picture is asked for when its address follows.
    onShotIdChanged: {
        actions.shotId = shotId;
        release();
        actions.appeared();
    }

    onSourceChanged: load()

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
            active: tile.damaged
            visible: active

            sourceComponent: Symbol {
                ratio: tile.pixelRatio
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
        sourceSize.width: tile.sideA
        sourceSize.height: tile.sideA
        visible: tile.front === 0 && tile.hasPicture
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
        onStatusChanged: tile.arrived(0, status)
    }
    Image {
        id: pictureB
        objectName: "pictureB"
        width: tile.drawnSide
        height: tile.drawnSide
        sourceSize.width: tile.sideB
        sourceSize.height: tile.sideB
        visible: tile.front === 1 && tile.hasPicture
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
        onStatusChanged: tile.arrived(1, status)
    }

    Loader {
        objectName: "videoAndRating"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 7
        active: tile.isVideo || tile.rating >= 1
        visible: active

        sourceComponent: Row {
            spacing: 6

            Symbol {
                objectName: "videoSymbol"
                ratio: tile.pixelRatio
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.isVideo
                name: "video.fill"
                size: 11
                color: "white"
                shadowRadius: 2
                shadowOpacity: 0.33
            }
            StarCount {
                objectName: "stars"
                ratio: tile.pixelRatio
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.rating >= 1
                rating: tile.rating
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
        active: tile.favorite
        visible: active

        sourceComponent: Symbol {
            ratio: tile.pixelRatio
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
            active: tile.failure !== ""
            visible: active

            sourceComponent: Item {
                width: 13
                height: 13
                Accessible.role: Accessible.Graphic
                Accessible.name: tile.failure

                Shadow {
                    ratio: tile.pixelRatio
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
                    ratio: tile.pixelRatio
                    anchors.fill: parent
                    name: "exclamationmark.triangle.fill"
                    size: 13
                    color: "orange"
                }
            }
        }
        Badge {
            objectName: "badge"
            ratio: tile.pixelRatio
            anchors.verticalCenter: parent.verticalCenter
            status: tile.status
            fraction: tile.fraction
            percentText: tile.percentText
            versionText: tile.versionText
            videoSynced: tile.videoSynced
        }
    }

    Rectangle {
        objectName: "selectionRing"
        anchors.fill: parent
        visible: tile.selected
        color: "transparent"
        border.width: 3
        border.color: colors.highlight
    }

    MouseArea {
        id: pointer
        objectName: "pointer"
        anchors.fill: parent
        hoverEnabled: tile.hoverable
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onEntered: tile.actions.hover(true)
        onExited: tile.actions.hover(false)
        onPressed: mouse => {
            if (mouse.button !== Qt.LeftButton || mouse.source !== Qt.MouseEventNotSynthesized)
                return;
            tile.holdsPress = true;
            tile.pressTaken();
        }
        onReleased: mouse => {
            if (mouse.button !== Qt.LeftButton || !tile.holdsPress)
                return;
            tile.holdsPress = false;
            tile.pressReleased();
        }
        onCanceled: {
            if (!tile.holdsPress)
                return;
            tile.holdsPress = false;
            tile.pressCanceled();
        }
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                tile.openMenu();
            else
                tile.actions.click(mouse.modifiers);
        }
    }

    Loader {
        objectName: "pickCircle"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 7
        active: tile.selectMode || tile.selected
        visible: active

        sourceComponent: PickCircle {
            ratio: tile.pixelRatio
            selected: tile.selected
            size: 22
            onClicked: tile.actions.toggle()
        }
    }

    // The tooltip exists while the pointer is over a tile that has one to show: a failure or a
    // damaged file. So the pointer resting over a scrolling grid builds none, and the inactive
    // Loader, hidden, is not in the scene graph either.
    Loader {
        anchors.fill: parent
        active: pointer.containsMouse && (tile.failure !== "" || tile.damaged)
        visible: active

        sourceComponent: Item {
            PlainToolTip {
                objectName: "tooltip"
                readonly property bool overFailure: failureMark.item !== null
                    && failureMark.contains(failureMark.mapFromItem(pointer, pointer.mouseX, pointer.mouseY))
                visible: text !== ""
                text: overFailure ? tile.failure
                    : !tile.hasPicture && tile.damaged ? qsTr("This file is damaged and cannot be shown.") : ""
            }
        }
    }
}
