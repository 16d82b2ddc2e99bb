// The Sync page of the Manage sheet: the sync panel (whether the downloads are up to date, paused
// or running, the file being downloaded, the queue with its time left, the uploads waiting for a
// share, the background activities) above the switches that decide when the application syncs on
// its own. Switching "Back Up While Charging" on, here or anywhere while the page exists, asks for
// the automatic Wi-Fi approval when the camera's own Wi-Fi is allowed.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Settings
import Brimstow.Style

Item {
    id: page

    required property AppModel model

    SyncPanelModel {
        id: panel

        model: page.model
    }

    // The Pause/Resume button: the glyph for what a press does, named for it.
    component PauseButton: AbstractButton {
        objectName: "pauseButton"
        focusPolicy: Qt.NoFocus
        implicitWidth: 18
        implicitHeight: 18
        Accessible.name: panel.resumes ? qsTr("Resume") : qsTr("Pause")
        contentItem: Symbol {
            name: panel.resumes ? "play.fill" : "pause.fill"
            size: Theme.headline
            color: Theme.strongPrimary
        }
        onClicked: panel.pauseOrResume()

        PlainToolTip {
            visible: parent.hovered
            text: parent.Accessible.name
        }
    }

    component Caption: Label {
        textFormat: Text.PlainText
        font.pixelSize: Theme.caption
        color: Theme.mutedPrimary
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll

            objectName: "syncScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            // The panel's margins above and below scroll with it: scrolled to the end, the last
            // row keeps its margin below.
            contentHeight: syncPanel.implicitHeight + 2 * syncPanel.y
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                id: syncPanel

                objectName: "syncPanel"
                x: 20
                y: 20
                width: scroll.availableWidth - 40
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        objectName: "syncTitle"
                        text: panel.title
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.headline
                        font.weight: Font.Bold
                        color: Theme.strongPrimary
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "syncRate"
                        visible: panel.rate !== ""
                        text: panel.rate
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.callout
                        color: Theme.mutedPrimary
                    }
                }

                RowLayout {
                    objectName: "currentDownload"
                    visible: panel.downloading
                    Layout.fillWidth: true
                    spacing: 10

                    PreviewThumb {
                        model: page.model
                        shot: panel.currentShot
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Label {
                            objectName: "currentName"
                            Layout.fillWidth: true
                            text: panel.currentName
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: Theme.callout
                            font.weight: Font.Medium
                            color: Theme.primary
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            ProgressBar {
                                objectName: "currentBar"
                                Layout.fillWidth: true
                                value: panel.currentFraction
                            }
                            PauseButton {}
                        }
                        Caption {
                            objectName: "currentBytes"
                            text: panel.currentBytes
                        }
                    }
                }
                Rectangle {
                    visible: panel.downloading
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.mutedPrimary
                    opacity: 0.3
                }

                RowLayout {
                    Layout.fillWidth: true

                    Caption {
                        objectName: "syncSummary"
                        text: panel.summary
                    }
                    Item { Layout.fillWidth: true }
                    Caption {
                        objectName: "queueBytes"
                        visible: panel.queueBytes !== ""
                        text: panel.queueBytes
                    }
                    PauseButton {
                        objectName: "queuePauseButton"
                        visible: !panel.downloading && !panel.queueEmpty
                    }
                }

                RowLayout {
                    objectName: "toUploadRow"
                    visible: panel.toUpload !== ""
                    Layout.fillWidth: true

                    Caption {
                        objectName: "toUploadTitle"
                        text: qsTr("To Upload")
                    }
                    Item { Layout.fillWidth: true }
                    Caption {
                        objectName: "toUpload"
                        text: panel.toUpload
                    }
                }

                Rectangle {
                    visible: panel.activities.length > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.mutedPrimary
                    opacity: 0.3
                }
                ColumnLayout {
                    visible: panel.activities.length > 0
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: panel.activities

                        RowLayout {
                            objectName: "activityRow"
                            required property var modelData

                            Layout.fillWidth: true
                            spacing: 8

                            Symbol {
                                Layout.preferredWidth: 18
                                Layout.alignment: Qt.AlignTop
                                name: modelData.symbol
                                color: Theme.mutedPrimary
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 4

                                Label {
                                    objectName: "activityTitle"
                                    text: modelData.title
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.callout
                                    color: Theme.primary
                                }
                                Caption {
                                    objectName: "activityDetail"
                                    visible: modelData.detail !== ""
                                    Layout.fillWidth: true
                                    text: modelData.detail
                                    elide: Text.ElideMiddle
                                    maximumLineCount: 1
                                }
                                ProgressBar {
                                    objectName: "activityBar"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 4
                                    indeterminate: modelData.fraction < 0
                                    value: Math.max(modelData.fraction, 0)
                                }
                            }
                        }
                    }
                }
            }
        }

        SettingsBox {
            Layout.fillWidth: true

            SwitchRow {
                title: qsTr("Sync When a Camera Is Switched On")
                target: page.model
                field: "connectWhenOn"
            }
            SwitchRow {
                objectName: "backupWhileCharging"
                title: qsTr("Back Up While Charging")
                target: page.model
                field: "backupWhileCharging"
            }
            SwitchRow {
                title: qsTr("Auto Import New Photos")
                target: page.model
                field: "autoImport"
            }
        }
    }
}
