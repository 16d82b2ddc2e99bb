// The orange warning symbol of a failed join or pairing; its tooltip and accessible name say why.
import QtQuick
import Brimstow.Style

Item {
    id: glyph

    property string text

    implicitWidth: 14
    implicitHeight: 14
    Accessible.name: text
    Accessible.role: Accessible.StaticText

    Symbol {
        anchors.fill: parent
        name: "exclamationmark.triangle.fill"
        size: 14
        color: "orange"
    }
    HoverHandler {
        id: hover
    }
    PlainToolTip {
        visible: hover.hovered
        delay: 300
        text: glyph.text
    }
}
