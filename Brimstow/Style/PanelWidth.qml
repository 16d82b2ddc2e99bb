// Gives a panel the width its one child would like, kept between `min` and `max` whatever width
// the panel is offered; the height is the child's at that width. `max` wins over a larger `min`.
import QtQuick

Item {
    id: panel

    property real min: 0
    property real max: Infinity
    default property alias content: holder.data
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    readonly property real panelWidth: child ? Math.min(Math.max(min, child.implicitWidth), max) : 0

    width: panelWidth
    height: child ? child.height : 0
    implicitWidth: panelWidth
    implicitHeight: height

    Item {
        id: holder

        width: panel.panelWidth
        height: panel.child ? panel.child.height : 0
    }
    Binding {
        when: panel.child !== null
        target: panel.child
        property: "width"
        value: panel.panelWidth
    }
}
