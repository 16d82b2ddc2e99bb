// A symbol by the name the views use, drawn from the desktop's symbolic icons bundled with the
// application. `size` is the symbol's height in points, as a font size gives a glyph's, and its
// size in a layout too; `color`, when set, paints the symbol in that colour instead of the icon
// theme's own.
import QtQuick
import QtQuick.Controls.impl

Item {
    id: symbol

    property string name
    property real size: 16
    property color color: "transparent"

    readonly property var files: ({
        "camera": "devices/camera-photo-symbolic.svg",
        "photo.on.rectangle.angled": "mimetypes/image-x-generic-symbolic.svg",
        "heart": "emblems/emblem-favorite-symbolic.svg",
        "line.3.horizontal.decrease.circle": "actions/edit-clear-symbolic.svg",
        "hand.raised": "legacy/preferences-system-privacy-symbolic.svg",
        "tray": "devices/drive-multidisk-symbolic.svg",
        "tray.full": "devices/drive-multidisk-symbolic.svg",
        "tray.full.fill": "devices/drive-multidisk-symbolic.svg",
        "checkmark": "actions/object-select-symbolic.svg",
        "chevron.left": "actions/go-previous-symbolic.svg",
        "chevron.right": "actions/go-next-symbolic.svg",
        "house": "places/user-home-symbolic.svg",
        "internaldrive": "devices/drive-harddisk-symbolic.svg",
        "externaldrive.connected.to.line.below": "places/network-server-symbolic.svg",
        "folder": "places/folder-symbolic.svg",
        "desktopcomputer": "devices/computer-symbolic.svg",
        "folder.badge.plus": "actions/folder-new-symbolic.svg",
        "circle.dashed": "status/content-loading-symbolic.svg",
        "exclamationmark.triangle": "status/dialog-warning-symbolic.svg",
        "exclamationmark.triangle.fill": "status/dialog-warning-symbolic.svg",
        "heart.fill": "emblems/emblem-favorite-symbolic.svg",
        "video.fill": "devices/camera-video-symbolic.svg",
        "photo.badge.exclamationmark": "status/image-missing-symbolic.svg"
    })

    implicitWidth: size
    implicitHeight: size

    ColorImage {
        anchors.fill: parent
        source: symbol.files[symbol.name] ? "qrc:/symbols/" + symbol.files[symbol.name] : ""
        sourceSize: Qt.size(Math.ceil(symbol.size * 2), Math.ceil(symbol.size * 2))
        fillMode: Image.PreserveAspectFit
        cache: false
        color: symbol.color
    }
}
