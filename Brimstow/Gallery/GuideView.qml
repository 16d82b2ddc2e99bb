// The first-run guide in the empty grid of every shot while no vault is open: one page per thing
// the application needs (the permissions, a vault), each with a "Ready" mark once it is done and
// a button that opens the Manage sheet where the user does it; chevrons and dots turn the page.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style
import Brimstow.Values

Item {
    id: guide

    required property AppModel model
    property list<int> pages: [GuidePage.Permissions, GuidePage.Vault]

    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight + 24

    GuideModel {
        id: guideState
        model: guide.model
        pages: guide.pages
    }

    // The page turns inside the guide's short spring.
    function show(page) {
        guideState.show(page);
    }

    function done(page) {
        return guideState.donePages.includes(page);
    }

    // What a page shows: its name, symbol, title, explanation and button.
    function texts(page) {
        switch (page) {
        case GuidePage.Vault:
            return {
                name: qsTr("Vault"),
                symbol: "tray",
                title: qsTr("Choose a Vault"),
                explanation: qsTr("Choose a folder to store your backed-up photos."),
                button: qsTr("Choose Vault…")
            };
        case GuidePage.Permissions:
        default:
            return {
                name: qsTr("Permissions"),
                symbol: "hand.raised",
                title: qsTr("Allow Brimstow to Find Your Camera"),
                explanation: qsTr("Brimstow finds cameras over Bluetooth and copies photos over your local network."),
                button: qsTr("Review Permissions…")
            };
        }
    }

    component Chevron: Button {
        id: chevron

        property int target: -1
        property string symbol

        enabled: target >= 0
        opacity: enabled ? 1 : 0.3
        focusPolicy: Qt.NoFocus
        flat: true
        implicitWidth: 32
        implicitHeight: 44
        Accessible.name: target >= 0 ? guide.texts(target).name : ""
        background: Item {}
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: chevron.symbol
                size: 22
                opacity: 0.6
            }
        }
        onClicked: guide.show(target)
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        spacing: 18

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 28

            Chevron {
                objectName: "previousChevron"
                symbol: "chevron.left"
                target: guideState.previous
            }

            // A positioner rather than a layout: it places the page's items again whenever one
            // of them changes with the page.
            Column {
                id: content

                objectName: "guidePage"
                readonly property int page: guideState.page

                Layout.preferredWidth: 360
                width: 360
                spacing: 10

                // A new page fades in over the guide's short spring.
                onPageChanged: turn.restart()

                NumberAnimation {
                    id: turn

                    target: content
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 250
                    easing.type: Easing.OutCubic
                }

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: guide.texts(content.page).symbol
                    size: 36
                    opacity: 0.35
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "guideTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, content.width)
                    text: guide.texts(content.page).title
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                Row {
                    objectName: "guideReady"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: guide.done(content.page)
                    spacing: 4

                    Symbol {
                        objectName: "readyMark"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark"
                        size: 14
                        color: "green"
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Ready")
                        color: "green"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    width: content.width
                    text: guide.texts(content.page).explanation
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 0.6
                }
                // The button with 6 points above it, on top of the column's spacing.
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: button.width
                    height: button.height + 6

                    Button {
                        id: button

                        objectName: "guideButton"
                        y: 6
                        text: guide.texts(content.page).button
                        highlighted: true
                        leftPadding: 18
                        rightPadding: 18
                        topPadding: 9
                        bottomPadding: 9
                        onClicked: guideState.openPage()
                    }
                }
            }

            Chevron {
                objectName: "nextChevron"
                symbol: "chevron.right"
                target: guideState.next
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Repeater {
                model: guide.pages

                delegate: AbstractButton {
                    id: dot

                    required property int modelData
                    readonly property bool ready: guide.done(modelData)
                    readonly property bool current: modelData === guideState.page

                    objectName: "dot" + modelData
                    width: 12
                    height: 12
                    focusPolicy: Qt.NoFocus
                    Accessible.name: guide.texts(modelData).name
                    Accessible.description: ready ? qsTr("Ready") : ""
                    Accessible.selected: current
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            visible: dot.ready
                            name: "checkmark"
                            size: 9
                            color: "green"
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            visible: !dot.ready
                            width: 7
                            height: 7
                            radius: 3.5
                            color: dot.current ? dot.palette.highlight
                                : Qt.rgba(dot.palette.windowText.r, dot.palette.windowText.g, dot.palette.windowText.b, 0.2)
                        }
                    }
                    background: Item {}
                    onClicked: guide.show(modelData)
                }
            }
        }
    }
}
