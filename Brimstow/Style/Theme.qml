// The colours and the animation every view shares: the primary colour of text and symbols at the
// two strengths the views use (titles, and secondary texts and symbols), the accent that fills a
// chosen control, and the short eased animation that stands for the quick spring (250 ms) of the
// window, the gallery's panels and the Manage sheet; the colours of a granted and a refused status.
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

    readonly property int quickSpring: 250
    readonly property int easing: Easing.OutCubic

    // The font sizes of the headline, callout and caption texts.
    readonly property real headline: 15
    readonly property real callout: 13
    readonly property real caption: 11
}
