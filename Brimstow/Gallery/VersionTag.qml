// The versions of a shot in the vault, as a small white capsule with its shadow: a checkmark and
// "RAW", "JPEG", "HEIF", "RAW+JPEG" or "RAW+HEIF". Every tile shows one, so it is drawn as one
// picture made once for each text (image://mark), which also holds the shadow in a margin of 3
// points around the capsule. The picture is cached by the engine as well (the provider's own image,
// not a copy), so that every tag of a text is drawn from one texture, in one batch. `ratio` is the
// pixel ratio it is drawn at; left at 0, the screen's is read (the tiles hand theirs down).
import QtQuick
import QtQuick.Window

Item {
    id: tag

    property string text

    property real ratio: 0
    readonly property real pixels: ratio > 0 ? ratio : Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    width: Math.max(0, picture.width - 6)
    height: 16

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Synced %1").arg(tag.text)

    Image {
        id: picture
        anchors.centerIn: parent
        width: implicitWidth / tag.pixels
        height: implicitHeight / tag.pixels
        source: tag.text !== "" ? "image://mark/tag/" + tag.pixels + "/" + tag.text : ""
        cache: true
        smooth: false
    }
}
