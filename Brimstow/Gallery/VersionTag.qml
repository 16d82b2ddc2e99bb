// The versions of a shot in the vault, as a small white capsule with its shadow: a checkmark and
// "RAW", "JPEG", "HEIF", "RAW+JPEG" or "RAW+HEIF". Every tile shows one, so it is drawn as one
// picture made once for each text (image://mark), which also holds the shadow in a margin of 3
// points around the capsule. The picture is cached by the engine as well (the provider's own image,
// not a copy), so that every tag of a text is drawn from one texture, in one batch.
import QtQuick
import QtQuick.Window

Item {
    id: tag

    property string text

    readonly property real ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    width: Math.max(0, picture.width - 6)
    height: 16

    Accessible.role: Accessible.StaticText
    Accessible.name: "Synced " + tag.text

    Image {
        id: picture
        anchors.centerIn: parent
        width: implicitWidth / tag.ratio
        height: implicitHeight / tag.ratio
        source: tag.text !== "" ? "image://mark/tag/" + tag.ratio + "/" + tag.text : ""
        cache: true
        smooth: false
    }
}
