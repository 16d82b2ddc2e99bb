// The floating panel of a shot's details over the preview: the camera and lens, the RGB
// histogram and a grid of labelled values (exposure, creative look, size, capture time, one row
// per file), each copied with a click, and at the end the photo's location on a small map. Dark
// whatever the system's scheme.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Map
import Brimstow.Model
import Brimstow.Preview
import Brimstow.Style

PanelWidth {
    id: panel

    required property AppModel model
    property string shot
    property string file
    // Where the location map's tiles come from; none draws it from the offline base alone.
    property TileSource tiles: null

    readonly property InfoPanelModel info: InfoPanelModel {
        model: panel.model
        shot: panel.shot
        file: panel.file
    }

    min: 300
    max: 380

    Rectangle {
        objectName: "infoPanel"
        implicitWidth: stack.implicitWidth + 32
        height: stack.implicitHeight + 32
        radius: 18
        color: Qt.rgba(0.11, 0.11, 0.12, 0.92)
        border.color: Qt.rgba(1, 1, 1, 0.12)

        ColumnLayout {
            id: stack

            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            ColumnLayout {
                objectName: "header"
                visible: panel.info.title !== ""
                spacing: 2

                Text {
                    objectName: "title"
                    text: panel.info.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 13
                    font.bold: true
                }
                Text {
                    objectName: "subtitle"
                    visible: text !== ""
                    text: panel.info.subtitle
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font.pixelSize: Theme.caption
                }
                Text {
                    objectName: "lens"
                    visible: text !== ""
                    text: panel.info.lens
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font.pixelSize: Theme.caption
                }
            }

            HistogramView {
                objectName: "histogram"
                Layout.fillWidth: true
                visible: panel.info.histogram.length === 3
                histogram: panel.info.histogram
            }

            ColumnLayout {
                objectName: "grid"
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: panel.info.rows

                    delegate: ColumnLayout {
                        id: row

                        required property var modelData
                        readonly property string kind: modelData.kind

                        Layout.fillWidth: true
                        spacing: 6

                        Rectangle {
                            visible: row.kind === "divider"
                            Layout.fillWidth: true
                            Layout.topMargin: 2
                            Layout.bottomMargin: 2
                            implicitHeight: 1
                            color: Qt.rgba(1, 1, 1, 0.15)
                        }

                        RowLayout {
                            visible: row.kind !== "divider"
                            spacing: 14

                            Text {
                                objectName: "label"
                                Layout.preferredWidth: labels.width
                                Layout.alignment: Qt.AlignTop
                                text: row.modelData.label ?? ""
                                textFormat: Text.PlainText
                                // The rows are read out as labels, as a screen reader reads the panel.
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                color: Qt.rgba(1, 1, 1, 0.55)
                                font.pixelSize: Theme.callout
                            }
                            CopyOnClick {
                                objectName: "value"
                                text: row.modelData.copy ?? ""

                                Column {
                                    spacing: 1

                                    Text {
                                        text: row.modelData.value ?? ""
                                        textFormat: Text.PlainText
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        color: "white"
                                        font.pixelSize: Theme.callout
                                    }
                                    Text {
                                        visible: text !== ""
                                        text: row.modelData.note ?? ""
                                        textFormat: Text.PlainText
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        color: Qt.rgba(1, 1, 1, 0.55)
                                        font.pixelSize: Theme.caption
                                    }
                                }
                            }
                        }

                        CopyOnClick {
                            objectName: "lookParameters"
                            visible: row.kind === "look" && (row.modelData.parameters ?? []).length > 0
                            Layout.fillWidth: true
                            implicitHeight: visible ? block.height : 0
                            text: row.modelData.copy ?? ""

                            Rectangle {
                                id: block

                                width: row.width
                                height: parameters.implicitHeight + 12
                                radius: 6
                                color: Qt.rgba(1, 1, 1, 0.06)

                                Grid {
                                    id: parameters

                                    x: 8
                                    y: 6
                                    width: parent.width - 16
                                    columns: 4
                                    columnSpacing: 8
                                    rowSpacing: 4

                                    Repeater {
                                        model: row.modelData.parameters ?? []

                                        Row {
                                            required property var modelData

                                            width: (parameters.width - 3 * parameters.columnSpacing) / 4
                                            spacing: 3
                                            clip: true

                                            Text {
                                                text: parent.modelData.name
                                                textFormat: Text.PlainText
                                                color: Qt.rgba(1, 1, 1, 0.55)
                                                font.pixelSize: Theme.caption
                                            }
                                            Text {
                                                text: parent.modelData.value
                                                textFormat: Text.PlainText
                                                color: "white"
                                                font.pixelSize: Theme.caption
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Loader {
                objectName: "location"
                Layout.fillWidth: true
                active: panel.info.location !== undefined
                visible: active
                sourceComponent: LocationMap {
                    // The block goes with the location; until then its bindings see none.
                    latitude: panel.info.location?.latitude ?? 0
                    longitude: panel.info.location?.longitude ?? 0
                    altitude: panel.info.location?.altitude
                    tiles: panel.tiles
                    lineColor: Qt.rgba(1, 1, 1, 0.55)
                }
            }
        }

        // The width of the widest label, so that the values line up in one column.
        // FontMetrics measures a text without holding it: a TextMetrics whose text the binding
        // set would change what the binding reads, a binding loop.
        FontMetrics {
            id: labelMetrics

            font.pixelSize: Theme.callout
        }
        Item {
            id: labels

            width: {
                let widest = 0;
                for (const row of panel.info.rows) {
                    if (row.label === undefined)
                        continue;
                    widest = Math.max(widest, labelMetrics.advanceWidth(row.label));
                }
                return Math.ceil(widest);
            }
        }
    }
}
