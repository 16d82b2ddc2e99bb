// What stands in a scope's grid while it has nothing to show: the setup guide, "Opening the
// vault…" under a progress symbol while the vault is first found, taken and read, the pairing
// prompt, the camera's connection status, "No Photos Yet", the no-match row with its Reset, or
// "No favorites yet" (EmptyStateModel decides which).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style
import Brimstow.Values

Item {
    id: empty

    required property AppModel model
    property int scope: Scope.Vault

    readonly property alias shown: decision.shown
    readonly property alias content: decision.content

    visible: shown

    EmptyStateModel {
        id: decision
        model: empty.model
        scope: empty.scope
    }

    component NoMatchRow: Row {
        spacing: 4

        Label {
            textFormat: Text.PlainText
            objectName: "noMatch"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("No Matching Photos")
            opacity: 0.6
        }
        AbstractButton {
            objectName: "resetFilter"
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            padding: 4
            Accessible.name: qsTr("Reset")
            ToolTip.visible: hovered
            // own text: a fixed label
            ToolTip.text: qsTr("Reset")
            contentItem: Symbol { name: "line.3.horizontal.decrease.circle"; size: 16; opacity: 0.6 }
            background: Item {}
            onClicked: decision.reset()
        }
    }

    Loader {
        anchors.centerIn: parent
        active: empty.shown
        sourceComponent: decision.content === EmptyStateModel.Guide ? guideContent
            : decision.content === EmptyStateModel.Opening ? openingContent
            : decision.content === EmptyStateModel.Pairing ? pairingContent : messageContent
    }

    Component {
        id: openingContent

        ColumnLayout {
            objectName: "openingVault"
            spacing: 10

            BusyIndicator {
                objectName: "openingProgress"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                running: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "openingText"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Opening the vault…")
                opacity: 0.6
            }
        }
    }

    Component {
        id: guideContent

        GuideView { model: empty.model }
    }

    Component {
        id: pairingContent

        ColumnLayout {
            objectName: "pairingPrompt"
            spacing: 10

            Symbol { Layout.alignment: Qt.AlignHCenter; name: "camera"; size: 36; opacity: 0.35 }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Pair Your Camera")
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 360
                text: qsTr("Pair your camera to automatically back up new photos whenever it connects.")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.6
            }
            Button {
                objectName: "pairCamera"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6
                text: qsTr("Pair Camera…")
                highlighted: true
                leftPadding: 18
                rightPadding: 18
                topPadding: 9
                bottomPadding: 9
                onClicked: decision.pairCamera()
            }
        }
    }

    Component {
        id: messageContent

        ColumnLayout {
            spacing: 8

            Symbol { Layout.alignment: Qt.AlignHCenter; name: decision.symbol; size: 36; opacity: 0.35 }
            Label {
                textFormat: Text.PlainText
                objectName: "noFavorites"
                Layout.alignment: Qt.AlignHCenter
                visible: decision.content === EmptyStateModel.NoFavorites
                text: qsTr("No favorites yet")
                opacity: 0.6
            }
            Label {
                objectName: "statusMessage"
                Layout.alignment: Qt.AlignHCenter
                visible: decision.content === EmptyStateModel.Status
                text: decision.message
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.6
            }
            Label {
                textFormat: Text.PlainText
                objectName: "noPhotos"
                Layout.alignment: Qt.AlignHCenter
                visible: decision.content === EmptyStateModel.NoPhotos
                text: qsTr("No Photos Yet")
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                visible: decision.content === EmptyStateModel.NoPhotos
                text: qsTr("Photos from your camera will appear here.")
                opacity: 0.6
            }
            NoMatchRow {
                Layout.alignment: Qt.AlignHCenter
                visible: decision.content === EmptyStateModel.NoMatch
            }
        }
    }
}
