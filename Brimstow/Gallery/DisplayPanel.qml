// The Display popover: how the gallery is filtered and ordered, on two tabs, General and
// Shooting, side by side in a strip that slides to the tab chosen. Every control writes the
// model's filter or order at once; the histograms write theirs when a drag ends. Esc closes the
// popover. A panel is made afresh for each opening, so it always opens on General.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style

FocusScope {
    id: popover

    required property AppModel model
    // "general" or "shooting".
    property string tab: "general"

    readonly property DisplayPanelModel panel: DisplayPanelModel {
        model: popover.model
    }

    width: 600
    height: 600
    focus: true
    // Once it stands in the window (a loader places it after it is made), it takes the keys.
    Component.onCompleted: Qt.callLater(forceActiveFocus)
    Keys.onEscapePressed: popover.model.showDisplay = false

    // A labelled line: the title in the muted colour on one line, room, then its control.
    component LabeledRow: Item {
        id: line

        property string title
        default property alias control: holder.data

        width: parent ? parent.width : 0
        implicitHeight: Math.max(caption.implicitHeight, holder.childrenRect.height)

        Label {
            id: caption

            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: line.title
            color: Theme.mutedPrimary
            elide: Text.ElideRight
            width: Math.min(implicitWidth, line.width - holder.childrenRect.width - 12)
        }
        Item {
            id: holder

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
    }

    // A parameter's header with its value text, and its histogram when it has two stops or more.
    component ParameterRange: Column {
        id: range

        property string title
        property int parameter
        readonly property var stops: popover.panel.parameters[parameter]
        property var dragging: null

        objectName: "parameter"
        width: parent ? parent.width : 0
        spacing: 4

        Item {
            width: range.width
            height: header.implicitHeight

            Label {
                id: header

                textFormat: Text.PlainText
                text: range.title
                color: Theme.mutedPrimary
            }
            Label {
                textFormat: Text.PlainText
                objectName: "valueText"
                anchors.right: parent.right
                text: range.dragging
                    ? popover.panel.stopRangeText(range.parameter, range.dragging[0], range.dragging[1], true)
                    : popover.panel.stopRangeText(range.parameter, range.stops.range[0], range.stops.range[1], false)
            }
        }
        HistogramRange {
            objectName: "histogram"
            visible: range.stops.counts.length >= 2
            width: range.width
            counts: range.stops.counts
            first: range.stops.range[0]
            last: range.stops.range[1]
            onPreviewChanged: range.dragging = preview
            onCommitted: (first, last) => popover.panel.setStopRange(range.parameter, first, last)
        }
    }

    // A checklist of names with their counts (NameRows); a click takes a name in or out of the
    // selection.
    component TickList: Column {
        id: list

        property string title
        property NameRows rows
        property var selection: []
        signal toggled(string name)

        width: parent ? parent.width : 0
        spacing: 4

        Label {
            textFormat: Text.PlainText
            text: list.title
            color: Theme.mutedPrimary
        }
        Repeater {
            model: list.rows

            delegate: AbstractButton {
                id: entry

                required property string name
                required property int count
                readonly property bool chosen: list.selection.includes(name)

                objectName: "tick"
                width: list.width
                focusPolicy: Qt.NoFocus
                topPadding: 3
                bottomPadding: 3
                Accessible.name: name
                Accessible.selected: chosen
                background: null
                contentItem: Item {
                    implicitHeight: nameLabel.implicitHeight

                    Symbol {
                        id: tick

                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark"
                        size: 10
                        color: Theme.accent
                        opacity: entry.chosen ? 1 : 0
                    }
                    Label {
                        id: nameLabel

                        textFormat: Text.PlainText
                        anchors.left: tick.right
                        anchors.leftMargin: 6
                        anchors.right: countLabel.left
                        anchors.rightMargin: 8
                        text: entry.name
                        elide: Text.ElideMiddle
                    }
                    Label {
                        id: countLabel

                        textFormat: Text.PlainText
                        objectName: "tickCount"
                        anchors.right: parent.right
                        text: Number(entry.count).toLocaleString(Qt.locale(), "f", 0)
                        color: Theme.mutedPrimary
                    }
                }
                onClicked: list.toggled(name)
            }
        }
    }

    // The window's colour, so that what lies beneath does not show through the rows.
    Glass {
        anchors.fill: parent
        radius: 24
        color: Theme.palette.window
        shadowColor: Qt.rgba(0, 0, 0, 0.25)
        shadowRadius: 30
        shadowOffsetY: 12
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: strip.implicitHeight + 24

            GlassChoice {
                id: strip

                objectName: "tabs"
                anchors { left: parent.left; right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
                choices: [{ value: "general", title: qsTr("General") }, { value: "shooting", title: qsTr("Shooting") }]
                target: popover
                field: "tab"
            }
        }
        Divider {}

        Item {
            id: pages

            width: parent.width
            height: popover.height - strip.implicitHeight - 25
            clip: true

            Row {
                x: popover.tab === "shooting" ? -600 : 0
                Behavior on x { SpringAnimation { spring: 4; damping: 1 } }

                Flickable {
                    objectName: "generalPage"
                    width: 600
                    height: pages.height
                    contentHeight: general.implicitHeight + 32
                    boundsBehavior: Flickable.StopAtBounds
                    enabled: popover.tab === "general"
                    Accessible.ignored: !enabled
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: general

                        x: 16
                        y: 16
                        width: 568
                        spacing: 12

                        LabeledRow {
                            //: The row that chooses the order of the shots: newest or oldest first.
                            title: qsTr("Order")
                            TintChoice {
                                objectName: "order"
                                choices: [{ value: false, title: qsTr("Newest First") },
                                          { value: true, title: qsTr("Oldest First") }]
                                target: popover.model
                                field: "oldestFirst"
                            }
                        }
                        Divider {}
                        LabeledRow {
                            //: The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.
                            title: qsTr("Format")
                            TintMultiChoice {
                                objectName: "formats"
                                choices: [{ value: "raw", title: "RAW" }, { value: "jpeg", title: "JPEG" }, // not translated: the file formats' names
                                          { value: "heif", title: "HEIF" }, { value: "video", title: qsTr("Videos") }] // not translated: the file format's name
                                target: popover.panel
                                field: "formats"
                            }
                        }
                        LabeledRow {
                            //: The row that chooses by whether a shot is copied to the vault.
                            title: qsTr("Sync")
                            TintChoice {
                                objectName: "sync"
                                choices: [{ value: "all", title: qsTr("All") }, { value: "synced", title: qsTr("Synced") },
                                          { value: "unsynced", title: qsTr("Not Synced") }]
                                target: popover.panel
                                field: "sync"
                            }
                        }
                        LabeledRow {
                            visible: popover.panel.showsFavorites
                            title: qsTr("Favorites")
                            TintChoice {
                                objectName: "favorite"
                                choices: [{ value: "all", title: qsTr("All") },
                                          { value: "favorites", title: qsTr("Favorites") },
                                          { value: "unmarked", title: qsTr("Not Favorites") }]
                                target: popover.panel
                                field: "favorite"
                            }
                        }
                        LabeledRow {
                            title: qsTr("Rating")
                            StarPicker {
                                objectName: "rating"
                                rating: popover.panel.minRating
                                size: 13
                                lit: Theme.accent
                                unlit: Theme.primary
                                unlitOpacity: 0.2
                                onPicked: rating => popover.panel.minRating = rating
                            }
                        }
                        LabeledRow {
                            visible: popover.panel.cameraChoices.length >= 2
                            title: qsTr("Camera")
                            TintMultiChoice {
                                objectName: "cameras"
                                choices: popover.panel.cameraChoices
                                target: popover.panel
                                field: "models"
                            }
                        }
                        Divider {}
                        LabeledRow {
                            title: qsTr("Date Taken")
                            TintChoice {
                                objectName: "datePreset"
                                choices: [{ value: "all", title: qsTr("All") }, { value: "lastWeek", title: qsTr("7 Days") },
                                          { value: "thisMonth", title: qsTr("This Month") },
                                          { value: "thisYear", title: qsTr("This Year") }]
                                target: popover.panel
                                field: "datePreset"
                            }
                        }
                        Column {
                            id: months

                            property var dragging: null
                            readonly property var shown: dragging ?? popover.panel.monthRange

                            visible: popover.panel.monthCounts.length >= 2
                            width: parent.width
                            spacing: 12

                            HistogramRange {
                                objectName: "monthHistogram"
                                width: parent.width
                                counts: popover.panel.monthCounts
                                first: popover.panel.monthRange[0]
                                last: popover.panel.monthRange[1]
                                onPreviewChanged: months.dragging = preview
                                onCommitted: (first, last) => popover.panel.setMonthRange(first, last)
                            }
                            Item {
                                width: parent.width
                                height: firstMonth.implicitHeight

                                Label {
                                    id: firstMonth

                                    textFormat: Text.PlainText
                                    objectName: "firstMonth"
                                    text: popover.panel.monthLabel(months.shown[0])
                                    font.pixelSize: Theme.caption
                                    color: Theme.mutedPrimary
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "lastMonth"
                                    anchors.right: parent.right
                                    text: popover.panel.monthLabel(months.shown[1])
                                    font.pixelSize: Theme.caption
                                    color: Theme.mutedPrimary
                                }
                            }
                        }
                        Divider {}
                        LabeledRow {
                            title: qsTr("Location")
                            TintChoice {
                                objectName: "location"
                                choices: [{ value: "any", title: qsTr("All") },
                                          { value: "with", title: qsTr("With Location") },
                                          { value: "without", title: qsTr("Without Location") }]
                                target: popover.panel
                                field: "location"
                            }
                        }
                    }
                }

                Flickable {
                    objectName: "shootingPage"
                    width: 600
                    height: pages.height
                    contentHeight: shooting.implicitHeight + 32
                    boundsBehavior: Flickable.StopAtBounds
                    enabled: popover.tab === "shooting"
                    Accessible.ignored: !enabled
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: shooting

                        x: 16
                        y: 16
                        width: 568
                        spacing: 14

                        ParameterRange { title: qsTr("Aperture"); parameter: DisplayPanelModel.Aperture }
                        //: The exposure time (shutter speed) of a shot.
                        ParameterRange { title: qsTr("Shutter"); parameter: DisplayPanelModel.Exposure }
                        ParameterRange { title: qsTr("ISO"); parameter: DisplayPanelModel.Iso }
                        ParameterRange { title: qsTr("Focal Length"); parameter: DisplayPanelModel.Focal }
                        Divider { visible: popover.panel.lookRows.count > 0 }
                        TickList {
                            objectName: "looks"
                            visible: popover.panel.lookRows.count > 0
                            title: qsTr("Creative Look")
                            rows: popover.panel.lookRows
                            selection: popover.panel.looks
                            onToggled: name => popover.panel.toggleLook(name)
                        }
                        Divider { visible: popover.panel.lensRows.count > 0 }
                        TickList {
                            objectName: "lenses"
                            visible: popover.panel.lensRows.count > 0
                            title: qsTr("Lens")
                            rows: popover.panel.lensRows
                            selection: popover.panel.lenses
                            onToggled: name => popover.panel.toggleLens(name)
                        }
                    }
                }
            }
        }
    }
}
