// The versions of the shot on screen, as tabs on a glass capsule: "RAW" and the still's format,
// the version shown on a white pill that slides to the tab chosen. A single version shows its tab
// without letting it be pressed; no version shows nothing.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Style

Item {
    id: tabs

    // One {version, label} for each tab.
    property var versions: []
    // The version shown (Version), -1 for none.
    property int selection: -1

    signal chosen(int version)

    visible: versions.length > 0
    implicitWidth: row.width + 4
    implicitHeight: row.height + 4
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Version")

    Glass {
        anchors.fill: parent
        radius: height / 2
    }

    // The pill under the selected tab, sliding from tab to tab.
    Rectangle {
        id: pill

        readonly property Item under: {
            for (let i = 0; i < repeater.count; ++i) {
                const tab = repeater.itemAt(i);
                if (tab && tab.version === tabs.selection)
                    return tab;
            }
            return null;
        }

        visible: under !== null
        x: under ? row.x + under.x : 0
        y: row.y
        width: under ? under.width : 0
        height: 19
        radius: height / 2
        color: "white"
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }

    Row {
        id: row

        x: 2
        y: 2
        spacing: 2

        Repeater {
            id: repeater

            model: tabs.versions

            AbstractButton {
                id: tab

                required property var modelData
                readonly property int version: modelData.version
                readonly property bool selected: version === tabs.selection

                objectName: "tab" + modelData.label
                enabled: tabs.versions.length >= 2
                width: label.implicitWidth + 18
                height: 19
                padding: 0
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: selected
                text: modelData.label

                background: Item {}
                contentItem: Text {
                    id: label

                    text: tab.modelData.label
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: tab.selected ? "black" : Qt.rgba(1, 1, 1, 0.85)
                }
                onClicked: tabs.chosen(version)
            }
        }
    }
}
