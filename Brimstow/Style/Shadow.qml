// The soft shadow of a mark, centred on its parent: black at `strength` blurred by `radius`
// points around a shape `side` points across ("disc", "star" for the rating star, or a symbol's
// file). The picture is made once for each shape and shared (image://mark), so a shadow costs one
// picture, not a layer; the engine caches it as well (the provider's own image, not a copy), so
// that every shadow of a shape is drawn from one texture. `ratio` is the pixel ratio it is drawn
// at; left at 0, the screen's is read, which a view of many marks (the gallery's tiles) avoids by
// reading it once and handing it down.
import QtQuick
import QtQuick.Window

Image {
    property string shape: "disc"
    property real side
    property real radius: 2
    property real strength: 0.4

    property real ratio: 0
    readonly property real pixels: ratio > 0 ? ratio : Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    anchors.centerIn: parent
    z: -1
    width: implicitWidth / pixels
    height: implicitHeight / pixels
    source: side > 0 && shape !== "" ? "image://mark/shadow/%1/%2/%3/%4/%5".arg(pixels).arg(side).arg(radius).arg(strength).arg(shape) : ""
    cache: true
    smooth: false
}
