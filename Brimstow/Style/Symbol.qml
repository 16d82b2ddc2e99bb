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
    // A soft shadow under the symbol, when its radius is above 0.
    property real shadowRadius: 0
    property real shadowOpacity: 0.33
    // The pixel ratio it and its shadow are drawn at; 0: twice its size for the picture and the
    // screen's for the shadow (Shadow). Views with many symbols read the screen once and give it.
    property real ratio: 0
    readonly property real pixelRatio: ratio > 0 ? ratio : 2

    // The icon file of each name, looked up by a function rather than an object made for every
    // symbol: views such as the gallery tiles make many of them.
    function file(name) {
        switch (name) {
        case "camera": return "devices/camera-photo-symbolic.svg";
        case "photo.on.rectangle.angled": return "mimetypes/image-x-generic-symbolic.svg";
        case "heart": return "emblems/emblem-favorite-symbolic.svg";
        case "line.3.horizontal.decrease.circle": return "own/filter-circle-symbolic.svg";
        case "line.3.horizontal.decrease.circle.fill": return "own/filter-circle-filled-symbolic.svg";
        case "line.3.horizontal.decrease": return "actions/view-list-bullet-symbolic.svg";
        case "hand.raised": return "legacy/preferences-system-privacy-symbolic.svg";
        case "tray": return "devices/drive-multidisk-symbolic.svg";
        case "tray.full": return "devices/drive-multidisk-symbolic.svg";
        // The vault in use: marked apart from a folder that merely holds a vault.
        case "tray.full.fill": return "emblems/emblem-default-symbolic.svg";
        case "checkmark": return "actions/object-select-symbolic.svg";
        case "chevron.left": return "actions/go-previous-symbolic.svg";
        case "chevron.right": return "actions/go-next-symbolic.svg";
        case "house": return "places/user-home-symbolic.svg";
        case "internaldrive": return "devices/drive-harddisk-symbolic.svg";
        case "externaldrive.connected.to.line.below": return "places/network-server-symbolic.svg";
        case "folder": return "places/folder-symbolic.svg";
        case "folder.fill": return "places/folder-symbolic.svg";
        case "cloud": return "status/weather-overcast-symbolic.svg";
        case "checkmark.circle": return "emblems/emblem-ok-symbolic.svg";
        case "magnifyingglass": return "actions/edit-find-symbolic.svg";
        case "eye.slash": return "actions/view-conceal-symbolic.svg";
        case "wrench.adjustable": return "categories/applications-engineering-symbolic.svg";
        case "server.rack": return "places/network-server-symbolic.svg";
        case "globe": return "places/network-workgroup-symbolic.svg";
        case "lock": return "status/changes-prevent-symbolic.svg";
        case "lock.open": return "status/changes-allow-symbolic.svg";
        case "person": return "status/avatar-default-symbolic.svg";
        case "arrow.right": return "actions/go-next-symbolic.svg";
        case "exclamationmark.circle.fill": return "status/dialog-warning-symbolic.svg";
        case "desktopcomputer": return "devices/computer-symbolic.svg";
        case "folder.badge.plus": return "actions/folder-new-symbolic.svg";
        case "circle.dashed": return "status/content-loading-symbolic.svg";
        case "exclamationmark.triangle": return "status/dialog-warning-symbolic.svg";
        case "exclamationmark.triangle.fill": return "status/dialog-warning-symbolic.svg";
        case "heart.fill": return "emblems/emblem-favorite-symbolic.svg";
        case "video.fill": return "devices/camera-video-symbolic.svg";
        case "photo.badge.exclamationmark": return "status/image-missing-symbolic.svg";
        case "dot.radiowaves.left.and.right": return "devices/bluetooth-symbolic.svg";
        case "network": return "places/network-workgroup-symbolic.svg";
        case "bell": return "legacy/preferences-system-notifications-symbolic.svg";
        case "location": return "actions/find-location-symbolic.svg";
        case "plus.circle": return "actions/list-add-symbolic.svg";
        case "checkmark.circle.fill": return "emblems/emblem-ok-symbolic.svg";
        case "questionmark.circle": return "status/dialog-question-symbolic.svg";
        case "battery.0percent": return "status/battery-level-0-symbolic.svg";
        case "battery.25percent": return "status/battery-level-30-symbolic.svg";
        case "battery.50percent": return "status/battery-level-50-symbolic.svg";
        case "battery.75percent": return "status/battery-level-80-symbolic.svg";
        case "battery.100percent": return "status/battery-level-100-symbolic.svg";
        case "battery.100percent.bolt": return "status/battery-level-100-charged-symbolic.svg";
        // The Wi-Fi symbol by its signal bars: "wifi" is full strength.
        case "wifi.1": return "status/network-wireless-signal-weak-symbolic.svg";
        case "wifi.2": return "status/network-wireless-signal-ok-symbolic.svg";
        case "wifi.3": return "status/network-wireless-signal-good-symbolic.svg";
        case "wifi": return "status/network-wireless-signal-excellent-symbolic.svg";
        case "lock.fill": return "status/changes-prevent-symbolic.svg";
        case "xmark.circle.fill": return "actions/process-stop-symbolic.svg";
        case "arrow.clockwise": return "actions/view-refresh-symbolic.svg";
        case "link": return "actions/insert-link-symbolic.svg";
        case "link.badge.plus": return "devices/bluetooth-symbolic.svg";
        case "ellipsis.circle": return "own/ellipsis-circle-symbolic.svg";
        case "plus": return "actions/list-add-symbolic.svg";
        case "power": return "actions/system-shutdown-symbolic.svg";
        case "square.and.arrow.up": return "own/share-symbolic.svg";
        case "trash": return "places/user-trash-symbolic.svg";
        case "xmark": return "actions/process-stop-symbolic.svg";
        case "arrow.down": return "actions/go-down-symbolic.svg";
        case "doc.on.clipboard": return "actions/edit-copy-symbolic.svg";
        case "arrow.up.forward.app": return "actions/document-open-symbolic.svg";
        case "photo.badge.arrow.down": return "actions/document-save-as-symbolic.svg";
        case "info.circle": return "status/dialog-information-symbolic.svg";
        case "play.fill": return "actions/media-playback-start-symbolic.svg";
        case "pause.fill": return "actions/media-playback-pause-symbolic.svg";
        case "photo.on.rectangle": return "mimetypes/image-x-generic-symbolic.svg";
        case "icloud.and.arrow.down": return "places/folder-download-symbolic.svg";
        case "icloud.and.arrow.up": return "actions/document-send-symbolic.svg";
        case "checklist": return "actions/selection-mode-symbolic.svg";
        case "list.bullet.rectangle": return "actions/view-list-bullet-symbolic.svg";
        case "personalhotspot": return "status/network-wireless-hotspot-symbolic.svg";
        case "sdcard": return "devices/media-flash-symbolic.svg";
        case "arrow.down.circle": return "own/arrow-down-circle-symbolic.svg";
        case "arrow.triangle.2.circlepath": return "emblems/emblem-synchronizing-symbolic.svg";
        }
        return "";
    }

    implicitWidth: size
    implicitHeight: size

    Shadow {
        side: symbol.shadowRadius > 0 ? symbol.size : 0
        radius: symbol.shadowRadius
        strength: symbol.shadowOpacity
        ratio: symbol.ratio
        shape: symbol.file(symbol.name)
    }
    ColorImage {
        anchors.fill: parent
        source: symbol.file(symbol.name) !== "" ? "qrc:/symbols/" + symbol.file(symbol.name) : ""
        // Drawn at the pixels it covers where the ratio is given: a larger picture scaled down
        // blurs thin strokes.
        sourceSize: Qt.size(Math.ceil(symbol.size * symbol.pixelRatio), Math.ceil(symbol.size * symbol.pixelRatio))
        fillMode: Image.PreserveAspectFit
        cache: false
        color: symbol.color
    }
}
