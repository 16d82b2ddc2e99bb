// The About window: the icon (five quick clicks switch its design), the name, the version with
// the edition, what the application does, the links, a disclaimer and the legal notice. Its
// size follows its content, between 360 and 440 wide; it cannot be resized.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Shell
import Brimstow.Style

ApplicationWindow {
    id: window

    required property AboutModel about

    title: qsTr("About Brimstow")
    flags: Qt.Dialog
    width: panel.width
    height: panel.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    background: Rectangle {
        color: window.palette.window

        Glass {
            anchors.fill: parent
            shadowRadius: 0
            highlightColor: "transparent"
        }
    }

    component Separator: Label {
        textFormat: Text.PlainText
        text: "·"
        opacity: 0.5
        font.pixelSize: 11
    }

    component Link: Label {
        id: link

        property url address
        signal activated()

        objectName: text
        color: window.palette.link
        font.pixelSize: 11
        textFormat: Text.PlainText

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (link.address.toString() !== "")
                    Qt.openUrlExternally(link.address);
                link.activated();
            }
        }
    }

    // The stack's ideal width kept between 360 and 440; the long texts wrap at what the rest needs.
    PanelWidth {
        id: panel

        objectName: "aboutPanel"
        min: 360
        max: 440

        Item {
            implicitWidth: column.implicitWidth + 40
            height: column.implicitHeight + 28

            ColumnLayout {
                id: column

                x: 20
                y: 8
                width: parent.width - 40
                spacing: 0

                Image {
                    objectName: "aboutIcon"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 96
                    Layout.bottomMargin: 10
                    source: window.about.iconSource
                    sourceSize: Qt.size(192, 192)
                    fillMode: Image.PreserveAspectFit

                    TapHandler {
                        onTapped: window.about.iconTapped()
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: "Brimstow" // not translated: the program's name
                    font.family: "Palatino"
                    font.bold: true
                    font.pixelSize: 26
                }
                TextEdit {
                    objectName: "versionText"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 2
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: window.palette.windowText
                    opacity: 0.7
                    font.pixelSize: 11
                    text: qsTr("Version %1 · %2").arg(window.about.versionText).arg(qsTr("Website Edition"))
                }
                FollowsWidth {
                    Layout.fillWidth: true
                    Layout.topMargin: 14

                    Label {
                        textFormat: Text.PlainText
                        objectName: "description"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        font.pixelSize: 13
                        text: qsTr("Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.")
                    }
                }
                // Asks for the one-row width; the links stand in one row when that fits the width given,
                // else each group on a row of its own.
                Item {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    implicitWidth: links.oneRowWidth
                    implicitHeight: links.implicitHeight

                    GridLayout {
                        id: links

                        objectName: "links"
                        anchors.horizontalCenter: parent.horizontalCenter
                        readonly property real oneRowWidth: firstGroup.implicitWidth + joiner.implicitWidth
                                                            + legalGroup.implicitWidth + 2 * columnSpacing
                        readonly property bool oneRow: oneRowWidth <= parent.width
                        columns: oneRow ? 3 : 1
                        columnSpacing: 6
                        rowSpacing: 4

                        Row {
                            id: firstGroup
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 6
                            Link { text: qsTr("Website"); address: window.about.siteURL("") }
                            Separator {}
                            Link { text: qsTr("Support"); address: window.about.supportAddress }
                            Separator {}
                            Link { text: qsTr("Acknowledgements"); onActivated: window.about.openAcknowledgements() }
                        }
                        Separator { id: joiner; visible: links.oneRow }
                        Row {
                            id: legalGroup
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 6
                            Link { text: qsTr("Privacy Policy"); address: window.about.siteURL("privacy/") }
                            Separator {}
                            Link { text: qsTr("Terms of Use"); address: window.about.siteURL("terms/") }
                        }
                    }
                }
                FollowsWidth {
                    Layout.fillWidth: true
                    Layout.topMargin: 16

                    Label {
                        textFormat: Text.PlainText
                        objectName: "disclaimer"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        opacity: 0.5
                        font.pixelSize: 10
                        text: qsTr("Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.")
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "legalNotice"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 20
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 0.5
                    font.pixelSize: 10
                    text: qsTr("© 2026 the Brimstow developers.")
                }
            }
        }
    }
}
