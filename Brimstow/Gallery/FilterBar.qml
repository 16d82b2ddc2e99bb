// The bar over a scope's grid of what the gallery filter holds: a chip per condition that takes
// it away, "+N" for the chips that do not fit (it opens the Display popover), and the shots shown
// of the shots in the scope with a button that clears the whole filter. It keeps 380 points clear
// of the leading edge, sits at the trailing edge, and is there only while the filter holds a
// condition. Chips are never reordered: those that do not fit are the trailing ones.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style

Item {
    id: bar

    required property AppModel model
    property int scope: 1

    readonly property FilterBarModel conditions: FilterBarModel {
        model: bar.model
        scope: bar.scope
    }
    // The chips that fit in the width the bar has.
    readonly property int shownChips: {
        const room = width - 380 - 24;
        const count = chipRow.count;
        for (let k = count; k > 0; --k) {
            let used = countCapsule.implicitWidth;
            for (let i = 0; i < k; ++i)
                used += (chipRow.itemAt(i) ? chipRow.itemAt(i).implicitWidth : 0) + row.spacing;
            // The "+N" chip measured for this candidate's N, not read from the chip itself,
            // whose text follows this very count.
            if (k < count)
                used += overflowMetrics.advanceWidth(conditions.overflowText(count - k)) + overflow.leftPadding
                        + overflow.rightPadding + row.spacing;
            if (used <= room)
                return k;
        }
        return 0;
    }

    implicitHeight: 28 + 16

    FontMetrics {
        id: overflowMetrics

        font.pixelSize: Theme.callout
    }
    visible: opacity > 0
    opacity: conditions.active ? 1 : 0
    scale: conditions.active ? 1 : 0.9
    transformOrigin: Item.TopRight
    Behavior on opacity { NumberAnimation { duration: 250 } }
    Behavior on scale { NumberAnimation { duration: 250 } }

    Row {
        id: row

        objectName: "filterRow"
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 8 }
        spacing: 6

        Repeater {
            id: chipRow

            model: bar.conditions.chips

            delegate: AbstractButton {
                id: chip

                required property var modelData
                required property int index

                objectName: "chip"
                visible: index < bar.shownChips
                height: 28
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                leftPadding: 12
                rightPadding: 0
                Accessible.name: qsTr("Remove %1").arg(modelData.label)
                background: Glass {
                    radius: height / 2
                    interactive: true
                    pressed: chip.pressed
                }
                contentItem: Row {
                    Label {
                        textFormat: Text.PlainText
                        objectName: "chipLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.label
                        font.pixelSize: Theme.callout
                        color: Theme.primary
                    }
                    Item {
                        width: 28
                        height: 28
                        Symbol {
                            anchors.centerIn: parent
                            name: "xmark"
                            size: 9
                            color: Theme.mutedPrimary
                        }
                    }
                }
                PlainToolTip {
                    visible: chip.hovered
                    text: chip.Accessible.name
                }
                onClicked: bar.conditions.clear(modelData.id)
            }
        }

        AbstractButton {
            id: overflow

            objectName: "overflowChip"
            readonly property int hidden: chipRow.count - bar.shownChips
            visible: hidden > 0
            height: 28
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            leftPadding: 12
            rightPadding: 12
            //: The name of the popover that holds the options of what the grid shows.
            Accessible.name: qsTr("Display")
            background: Glass {
                radius: height / 2
                interactive: true
                pressed: overflow.pressed
            }
            contentItem: Label {
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                text: bar.conditions.overflowText(overflow.hidden)
                font.pixelSize: Theme.callout
                color: Theme.primary
            }
            PlainToolTip {
                visible: overflow.hovered
                //: The name of the popover that holds the options of what the grid shows.
                text: qsTr("Display")
            }
            onClicked: bar.conditions.openDisplay()
        }

        Item {
            id: countCapsule

            implicitWidth: countRow.implicitWidth
            width: implicitWidth
            height: 28

            Glass {
                anchors.fill: parent
                radius: height / 2
            }
            Row {
                id: countRow

                leftPadding: 12
                Label {
                    textFormat: Text.PlainText
                    objectName: "countText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.conditions.countText
                    font.pixelSize: Theme.callout
                    color: Theme.mutedPrimary
                }
                AbstractButton {
                    id: clearAll

                    objectName: "clearAll"
                    width: 28
                    height: 28
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    Accessible.name: qsTr("Clear All")
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: "xmark"
                            size: 9
                            color: Theme.mutedPrimary
                        }
                    }
                    background: null
                    PlainToolTip {
                        visible: clearAll.hovered
                        text: qsTr("Clear All")
                    }
                    onClicked: bar.conditions.clearAll()
                }
            }
        }
    }
}
