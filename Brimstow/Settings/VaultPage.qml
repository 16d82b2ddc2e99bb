// The Vault page of the Manage sheet: where the vault in use lives, the choice of a vault on a
// share, and the local folder list over a picker of the page's own, started on the vault's folder
// once when the page is built and again only when that folder changes. "Use as Vault" makes the picked
// folder the vault; the list then shows it in use.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Settings
import Brimstow.Style

Item {
    id: page

    required property AppModel model
    readonly property alias picker: picker

    objectName: "vaultPage"

    // The vault folder the picker last started on: a replaced vault in the same folder leaves the
    // user's browsing where it is.
    property var startedOn: null

    function follow() {
        if (startedOn === choice.current)
            return;
        startedOn = choice.current;
        picker.start(choice.current);
    }

    VaultFolderChoice {
        id: choice

        model: page.model
        onCurrentChanged: page.follow()
    }

    LocalFolderPicker {
        id: picker
    }

    VaultPanelsModel {
        id: panels

        model: page.model
    }

    component ProblemButton: Button {
        property string symbol
        property string title

        focusPolicy: Qt.NoFocus
        padding: 0
        implicitWidth: 22
        implicitHeight: 22
        Accessible.name: title
        contentItem: Symbol {
            name: parent.symbol
            color: Theme.mutedPrimary
        }
        background: null
        HoverHandler {
            id: buttonHover
        }
        PlainToolTip {
            visible: buttonHover.hovered
            text: parent.title
        }
    }

    Component.onCompleted: follow()

    // The share wizard takes the page's place while it is open.
    Loader {
        anchors.fill: parent
        anchors.margins: 20
        active: page.model.cloudSetup !== null
        sourceComponent: CloudSetupView {
            model: page.model
            setup: page.model.cloudSetup
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 2
        visible: page.model.cloudSetup === null

        // Where the vault is, its state and its check; without a vault, "Not set up".
        RowLayout {
            Layout.fillWidth: true
            implicitHeight: 30
            spacing: 6

            Symbol {
                visible: panels.hasVault
                name: panels.onShare ? "cloud" : "internaldrive"
                color: Theme.mutedPrimary
            }
            Label {
                objectName: "vaultLocation"
                Layout.fillWidth: true
                // The vault's place is an outside text: drawn as it is.
                text: panels.hasVault ? panels.location : qsTr("Not set up")
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: Theme.callout
                color: Theme.mutedPrimary
                HoverHandler {
                    id: locationHover
                }
                PlainToolTip {
                    visible: locationHover.hovered && panels.hasVault
                    text: panels.fullLocation
                }
            }
            Item {
                objectName: "vaultState"
                visible: panels.hasVault
                implicitWidth: 22
                implicitHeight: 22
                MiniProgress {
                    anchors.centerIn: parent
                    visible: panels.glyph === "spinner"
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: panels.glyph === "lock" || panels.glyph === "check"
                    name: panels.glyph === "lock" ? "lock.fill" : "checkmark.circle"
                    color: Theme.mutedPrimary
                }
                HoverHandler {
                    id: stateHover
                }
                PlainToolTip {
                    visible: stateHover.hovered && panels.glyph === "lock"
                    text: panels.lockHelp
                }
            }
            Button {
                objectName: "checkAndRepair"
                visible: panels.hasVault
                enabled: panels.writable
                focusPolicy: Qt.NoFocus
                padding: 4
                opacity: enabled ? 1 : 0.4
                Accessible.name: qsTr("Check and Repair")
                contentItem: Symbol {
                    implicitWidth: 14
                    name: "arrow.triangle.2.circlepath"
                    color: Theme.mutedPrimary
                }
                background: null
                onClicked: panels.checkAndRepair()
                HoverHandler {
                    id: checkHover
                }
                PlainToolTip {
                    visible: checkHover.hovered
                    text: qsTr("Check and Repair")
                }
            }
            CapsuleButton {
                objectName: "shareButton"
                title: qsTr("Use a Share…")
                onClicked: page.model.openCloudSetup()
            }
        }
        // The vault's problems, each with what can be done about it.
        ColumnLayout {
            objectName: "vaultProblems"
            Layout.fillWidth: true
            visible: panels.rows.length > 0
            spacing: 2

            Repeater {
                model: panels.rows
                WellBackground {
                    id: problemRow

                    required property var modelData

                    objectName: "problem:" + modelData.problem
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    Layout.bottomMargin: 2

                    PanelRow {
                        width: parent.width
                        RowLayout {
                            anchors.fill: parent
                            spacing: 8
                            Symbol {
                                Layout.preferredWidth: 18
                                name: problemRow.modelData.repaired ? "checkmark" : "exclamationmark.triangle.fill"
                                color: problemRow.modelData.repaired ? "green" : "orange"
                            }
                            Label {
                                objectName: "problemTitle"
                                Layout.fillWidth: true
                                text: problemRow.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: Theme.callout
                                color: Theme.mutedPrimary
                                HoverHandler {
                                    id: titleHover
                                }
                                PlainToolTip {
                                    visible: titleHover.hovered && problemRow.modelData.help !== ""
                                    text: problemRow.modelData.help
                                }
                            }
                            ProblemButton {
                                visible: problemRow.modelData.showPhotos
                                symbol: "magnifyingglass"
                                title: qsTr("Show Photos")
                                onClicked: panels.showPhotos()
                            }
                            ProblemButton {
                                visible: problemRow.modelData.ignore
                                symbol: "eye.slash"
                                title: qsTr("Ignore")
                                onClicked: panels.ignore(problemRow.modelData.problem)
                            }
                            Item {
                                implicitWidth: 22
                                implicitHeight: 22
                                Symbol {
                                    anchors.centerIn: parent
                                    visible: problemRow.modelData.repaired
                                    name: "checkmark"
                                    color: "green"
                                }
                                MiniProgress {
                                    anchors.centerIn: parent
                                    visible: !problemRow.modelData.repaired && problemRow.modelData.busy
                                }
                                ProblemButton {
                                    objectName: "repairButton"
                                    anchors.fill: parent
                                    visible: !problemRow.modelData.repaired && !problemRow.modelData.busy
                                    symbol: "wrench.adjustable"
                                    title: problemRow.modelData.repairTitle
                                    onClicked: panels.repair(problemRow.modelData.problem)
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitHeight: 1
            color: Theme.mutedPrimary
            opacity: 0.3
        }
        LocalFolderList {
            objectName: "localFolderList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            picker: picker
            current: choice.current
            onUseFolder: entry => choice.use(entry.id)
        }
    }
}
