// The main window's prompts, each up while the model's value waits for an answer. Confirmations:
// deleting shots from the library, unpairing a camera, removing local files of shots no longer on
// the camera, deleting for good where there is no Trash. Alerts: a camera switched on, a camera
// that may still be on, the last backup's report, why downloads stopped, the Wi-Fi approval, the
// restart for a new interface language.
// Cancel is a confirmation's default button and clears the value; the destructive button
// confirms. An alert's first button is its default. A confirmation the vault refuses is replaced
// by an alert that says why.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Model
import Brimstow.Shell

Item {
    id: prompts

    required property AppModel model
    // The language picker, which asks whether to restart; none in a test that shows the content alone.
    property LanguageChoice language: null
    readonly property WindowPromptsModel values: WindowPromptsModel { model: prompts.model }

    component Confirmation: Dialog {
        id: dialog

        // Empty while hidden (as every prompt below gives it): a hidden dialog that wraps a long
        // text loops on its height.
        property alias message: body.text
        property string confirmText
        property bool shown
        signal confirmed()
        signal cancelled()

        // Window-modal, over the middle of the window.
        anchors.centerIn: parent
        width: Math.min(440, prompts.width - 40)
        // The message's height, given outright: the wrapped text's height follows the width.
        contentHeight: body.implicitHeight
        modal: true
        closePolicy: Popup.CloseOnEscape
        visible: shown
        // Cancel has the keys when it opens: the destructive button is never the default.
        onRejected: cancelled()

        // The title may hold a camera's name: drawn plain.
        header: Label {
            objectName: "dialogTitle"
            text: dialog.title
            textFormat: Text.PlainText
            font.bold: true
            padding: 12
            bottomPadding: 0
            wrapMode: Text.WordWrap
        }
        Label {
            id: body

            width: dialog.availableWidth
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        onOpened: cancel.forceActiveFocus()
        footer: DialogButtonBox {
            Button {
                id: cancel

                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
            Button {
                objectName: "confirmButton"
                text: dialog.confirmText
                palette.buttonText: "red"
                onClicked: {
                    dialog.confirmed();
                    dialog.close();
                }
            }
        }
    }

    Confirmation {
        objectName: "deletionDialog"
        shown: prompts.values.deletionShown
        title: prompts.values.deletionTitle
        message: shown ? qsTr("Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.") : ""
        confirmText: qsTr("Delete")
        onConfirmed: prompts.values.confirmDeletion()
        onCancelled: prompts.values.cancelDeletion()
    }
    Confirmation {
        objectName: "cameraRemovalDialog"
        shown: prompts.values.cameraRemovalShown
        title: prompts.values.cameraRemovalTitle
        message: shown ? qsTr("Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.") : ""
        confirmText: qsTr("Unpair")
        onConfirmed: prompts.values.confirmCameraRemoval()
        onCancelled: prompts.values.cancelCameraRemoval()
    }
    Confirmation {
        objectName: "removalDialog"
        shown: prompts.values.removalShown
        title: qsTr("Remove local files?")
        message: shown ? qsTr("Some of these photos are no longer on the camera. After removal they will have no backup.") : ""
        confirmText: qsTr("Move to Trash")
        onConfirmed: prompts.values.confirmRemoval()
        onCancelled: prompts.values.cancelRemoval()
    }
    Confirmation {
        objectName: "permanentDialog"
        shown: prompts.values.permanentShown
        title: qsTr("Delete permanently?")
        message: shown ? prompts.values.permanentMessage : ""
        confirmText: qsTr("Delete Permanently")
        onConfirmed: prompts.values.confirmPermanent()
        onCancelled: prompts.values.cancelPermanent()
    }

    // An alert's default button: drawn in the accent, it has the keys when the alert opens, and
    // Return and Enter choose it.
    component DefaultButton: Button {
        highlighted: true
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    // An alert: a title, a message and its buttons; `defaultButton` has the keys when it opens.
    component Alert: Dialog {
        id: alert

        // Empty while hidden, as for a confirmation.
        property alias message: alertBody.text
        property bool shown
        property Item defaultButton

        anchors.centerIn: parent
        width: Math.min(440, prompts.width - 40)
        contentHeight: alertBody.implicitHeight
        modal: true
        closePolicy: Popup.CloseOnEscape
        visible: shown
        onOpened: defaultButton?.forceActiveFocus()

        header: Label {
            objectName: "dialogTitle"
            text: alert.title
            textFormat: Text.PlainText
            font.bold: true
            padding: 12
            bottomPadding: 0
            wrapMode: Text.WordWrap
        }
        Label {
            id: alertBody

            width: alert.availableWidth
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }

    Alert {
        id: switchOn

        objectName: "switchOnAlert"
        shown: prompts.values.switchOnShown
        title: prompts.values.switchOnTitle
        message: shown ? qsTr("Connect to it now?") : ""
        defaultButton: connect
        // Escape answers "Not Now"; a click beside it does nothing.
        onRejected: prompts.values.notNow()
        footer: DialogButtonBox {
            DefaultButton {
                id: connect

                objectName: "connectButton"
                text: qsTr("Connect")
                onClicked: prompts.values.connectCamera()
            }
            Button {
                objectName: "notNowButton"
                text: qsTr("Not Now")
                onClicked: prompts.values.notNow()
            }
        }
    }
    Alert {
        objectName: "leftOnAlert"
        shown: prompts.values.leftOnShown
        title: prompts.values.leftOnTitle
        message: shown ? prompts.values.leftOnMessage : ""
        onRejected: prompts.values.dismissLeftOn()
        defaultButton: switchOffAgain
        footer: DialogButtonBox {
            DefaultButton {
                id: switchOffAgain

                objectName: "switchOffButton"
                text: qsTr("Try Switching It Off Again")
                onClicked: prompts.values.switchOffAgain()
            }
            Button {
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: prompts.values.dismissLeftOn()
            }
        }
    }
    Alert {
        objectName: "reportAlert"
        shown: prompts.values.reportShown
        title: prompts.values.reportTitle
        message: prompts.values.reportMessage
        onRejected: prompts.values.dismissReport()
        defaultButton: prompts.values.reportSelects ? selectSaved : reportOk
        footer: DialogButtonBox {
            DefaultButton {
                id: selectSaved

                objectName: "selectSavedButton"
                text: qsTr("Select These Photos")
                visible: prompts.values.reportSelects
                onClicked: prompts.values.selectSaved()
            }
            DefaultButton {
                id: reportOk

                objectName: "okButton"
                text: qsTr("OK")
                onClicked: prompts.values.dismissReport()
            }
        }
    }
    Alert {
        objectName: "stopAlert"
        shown: prompts.values.stopShown
        title: prompts.values.stopTitle
        message: prompts.values.stopMessage
        onRejected: prompts.values.dismissStop()
        defaultButton: stopOk
        footer: DialogButtonBox {
            DefaultButton {
                id: stopOk

                objectName: "okButton"
                text: qsTr("OK")
                onClicked: prompts.values.dismissStop()
            }
        }
    }

    Alert {
        id: wifiApproval

        objectName: "wifiApprovalAlert"
        shown: prompts.model.askingWiFiApproval
        title: shown ? qsTr("Brimstow Needs Wi-Fi Access") : ""
        message: shown ? qsTr("Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.") : ""
        defaultButton: continueApproval
        onRejected: prompts.model.answerWiFiApproval(false)
        // The question may come while the window is closed to the tray: the window is shown and
        // brought to the front, so that the alert is seen.
        onShownChanged: {
            if (!shown)
                return;
            const window = prompts.Window.window;
            window.show();
            window.raise();
            window.requestActivate();
        }
        footer: DialogButtonBox {
            DefaultButton {
                id: continueApproval

                objectName: "continueButton"
                text: qsTr("Continue")
                onClicked: prompts.model.answerWiFiApproval(true)
            }
            Button {
                objectName: "laterButton"
                text: qsTr("Later")
                onClicked: prompts.model.answerWiFiApproval(false)
            }
        }
    }

    Alert {
        objectName: "restartAlert"
        shown: prompts.language !== null && prompts.language.restartAsked
        title: shown ? qsTr("Restart Brimstow to change the language?") : ""
        message: shown ? qsTr("The new language is used the next time Brimstow opens.") : ""
        defaultButton: restartNow
        onRejected: prompts.language.later()
        footer: DialogButtonBox {
            DefaultButton {
                id: restartNow

                objectName: "restartNowButton"
                text: qsTr("Restart Now")
                onClicked: prompts.language.restartNow()
            }
            Button {
                objectName: "laterButton"
                text: qsTr("Later")
                onClicked: prompts.language.later()
            }
        }
    }

    Dialog {
        id: refused

        objectName: "refusedAlert"
        property alias text: refusedText.text

        anchors.centerIn: parent
        width: Math.min(420, prompts.width - 40)
        modal: true
        standardButtons: Dialog.Ok

        Label {
            id: refusedText

            width: refused.availableWidth
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }
    Connections {
        target: prompts.values
        function onBlocked(text) {
            refused.text = text;
            refused.open();
        }
    }
}
