// Lets its one child take the width its container gives without ever widening the container: it
// asks for no width of its own, and the child is laid out as wide as this item is.
import QtQuick

Item {
    id: follows

    default property alias content: holder.data
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: 0
    implicitHeight: child ? child.height : 0

    Item {
        id: holder

        width: follows.width
    }
    Binding {
        when: follows.child !== null
        target: follows.child
        property: "width"
        value: follows.width
    }
}
