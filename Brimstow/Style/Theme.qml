// The colours and the animation every view shares: the primary colour of text and symbols at the
// two strengths the views use (titles, and secondary texts and symbols), the accent that fills a
// chosen control, and the short eased animation that stands for the quick spring (250 ms) of the
// window, the gallery's panels and the Manage sheet, and the longer one of a page switch; the colours of a granted and a refused status
// and of the connection steps.
pragma Singleton
import QtQuick

QtObject {
    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }

    readonly property color primary: palette.windowText
    readonly property color strongPrimary: Qt.rgba(primary.r, primary.g, primary.b, 0.85)
    readonly property color mutedPrimary: Qt.rgba(primary.r, primary.g, primary.b, 0.75)
    readonly property color accent: palette.highlight
    readonly property color granted: "#2e9e44"
    readonly property color refused: "#e07b00"
    // A connection step done, under way and failed: green, orange and red toned down with gray.
    readonly property color stepDone: Qt.tint("green", Qt.rgba(0.5, 0.5, 0.5, 0.45))
    readonly property color stepActive: Qt.tint("orange", Qt.rgba(0.5, 0.5, 0.5, 0.35))
    readonly property color stepFailed: Qt.tint("red", Qt.rgba(0.5, 0.5, 0.5, 0.35))

    readonly property int quickSpring: 250
    // The longer eased animation that stands for the spring of a page switch (450 ms).
    readonly property int pageSpring: 450
    readonly property int easing: Easing.OutCubic

    // The font sizes of the headline, callout and caption texts.
    readonly property real headline: 15
    readonly property real callout: 13
    readonly property real caption: 11
}
