// The share wizard's pages over its model (CloudSetupModel): the server, the sign-in, the share,
// the folder and the summary with the cache limit, one at a time as the model's step says, under
// a header with the back button and above a footer with the one button that goes on. The view
// keeps no state: every field edits the model, every button calls it or the application model.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Devices
import Brimstow.Model
import Brimstow.Style

Item {
    id: view

    required property AppModel model
    required property var setup

    readonly property color secondary: Theme.mutedPrimary
    readonly property color boxFill: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.05)
    readonly property string failure: qsTr("Not reachable on port 445.")

    objectName: "cloudSetupView"

    Component.onCompleted: setup.startBrowsing()
    Component.onDestruction: if (model.cloudSetup === setup) setup.cancelBrowser()

    function goOn() {
        if (!setup.canContinue)
            return
        if (setup.step === 5)
            model.useCloudVault()
        else
            setup.next()
    }

    component Box: Rectangle {
        default property alias content: column.children
        Layout.fillWidth: true
        radius: 8
        color: view.boxFill
        implicitHeight: column.implicitHeight + 8
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 4
            spacing: 2
        }
    }

    component WizardRow: Rectangle {
        id: row
        property bool selected: false
        property string symbol
        property string title
        property string probe
        // A summary row ends in a chevron: a click goes back to its page.
        property bool leads: false
        signal clicked()
        Layout.fillWidth: true
        implicitHeight: 30
        radius: 6
        color: selected ? Theme.accent : "transparent"
        // A button to a screen reader, which tells the chosen row.
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.selectable: true
        Accessible.selected: selected
        Accessible.onPressAction: row.clicked()
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            Symbol {
                Layout.preferredWidth: 18
                name: row.symbol
                color: row.selected ? "white" : view.secondary
            }
            Text {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: Theme.callout
                color: row.selected ? "white" : Theme.primary
            }
            ProbeGlyph {
                visible: row.probe !== ""
                probe: row.probe
                selected: row.selected
            }
            Symbol {
                visible: row.leads
                name: "chevron.right"
                size: 9
                color: view.secondary
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: row.clicked()
        }
    }

    component ProbeGlyph: Item {
        id: glyph
        property string probe
        property bool selected: false
        implicitWidth: 14
        implicitHeight: 14
        MiniProgress {
            anchors.centerIn: parent
            visible: glyph.probe === "checking"
        }
        Rectangle {
            anchors.centerIn: parent
            visible: glyph.probe === "ok"
            width: 7
            height: 7
            radius: 3.5
            color: "green"
            border.width: 1
            border.color: glyph.selected ? Qt.rgba(1, 1, 1, 0.9) : "transparent"
            Accessible.name: qsTr("Reachable")
        }
        Symbol {
            anchors.fill: parent
            visible: glyph.probe === "failed"
            name: "exclamationmark.triangle"
            size: 14
            color: glyph.selected ? "white" : "orange"
        }
        HoverHandler {
            id: glyphHover
        }
        PlainToolTip {
            visible: glyphHover.hovered
            text: glyph.probe === "checking" ? qsTr("Checking") : glyph.probe === "ok" ? qsTr("Reachable") : view.failure
        }
    }

    component PathLine: RowLayout {
        property bool showUser: false
        spacing: 5
        Symbol {
            name: "server.rack"
            color: view.secondary
        }
        Label {
            text: view.setup.host
            textFormat: Text.PlainText
            font.pixelSize: Theme.caption
            color: view.secondary
        }
        Symbol {
            Layout.leftMargin: 6
            visible: parent.showUser
            name: "person"
            color: view.secondary
        }
        Label {
            visible: parent.showUser
            text: view.setup.user
            textFormat: Text.PlainText
            font.pixelSize: Theme.caption
            color: view.secondary
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            spacing: 6
            Button {
                objectName: "backButton"
                flat: true
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Back")
                contentItem: Symbol {
                    name: "chevron.left"
                    color: view.secondary
                }
                background: null
                onClicked: if (!view.setup.back()) view.model.closeCloudSetup()
                HoverHandler {
                    id: backHover
                }
                PlainToolTip {
                    visible: backHover.hovered
                    text: qsTr("Back")
                }
            }
            Label {
                text: qsTr("Cloud")
                textFormat: Text.PlainText
                font.bold: true
                color: Theme.primary
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: 1
            color: view.secondary
            opacity: 0.3
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 12
            currentIndex: view.setup.step - 1

            ColumnLayout {
                objectName: "serverPage"
                spacing: 6
                Label {
                    text: qsTr("Nearby")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.caption
                    color: view.secondary
                }
                Box {
                    MiniProgress {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.margins: 8
                        visible: view.setup.servers.length === 0
                    }
                    Repeater {
                        model: view.setup.servers
                        WizardRow {
                            required property var modelData
                            objectName: "server:" + modelData.name
                            selected: modelData.host === view.setup.host
                            symbol: "server.rack"
                            title: modelData.name
                            probe: modelData.probe
                            onClicked: view.setup.host = modelData.host
                        }
                    }
                }
                Label {
                    Layout.topMargin: 8
                    text: qsTr("Address")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.caption
                    color: view.secondary
                }
                Box {
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                        spacing: 8
                        Symbol {
                            Layout.preferredWidth: 18
                            name: "globe"
                            color: view.secondary
                        }
                        TextField {
                            objectName: "addressField"
                            Layout.fillWidth: true
                            text: view.setup.manual
                            Accessible.name: qsTr("Server Address")
                            onTextEdited: view.setup.manual = text
                            Text {
                                anchors.fill: parent
                                leftPadding: parent.leftPadding
                                verticalAlignment: Text.AlignVCenter
                                visible: parent.text === ""
                                text: qsTr("Hostname or IP address")
                                textFormat: Text.PlainText
                                color: view.secondary
                            }
                        }
                        ProbeGlyph {
                            visible: view.setup.manualProbe !== ""
                            probe: view.setup.manualProbe
                        }
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                objectName: "loginPage"
                spacing: 8
                PathLine {}
                Box {
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 8
                        spacing: 10
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 10
                            rowSpacing: 8
                            Label {
                                text: qsTr("Account")
                                textFormat: Text.PlainText
                                color: view.secondary
                            }
                            TextField {
                                objectName: "accountField"
                                Layout.fillWidth: true
                                text: view.setup.user
                                Accessible.name: qsTr("Account")
                                onTextEdited: view.setup.user = text
                            }
                            Label {
                                text: qsTr("Password")
                                textFormat: Text.PlainText
                                color: view.secondary
                            }
                            TextField {
                                objectName: "passwordField"
                                Layout.fillWidth: true
                                echoMode: TextInput.Password
                                text: view.setup.password
                                Accessible.name: qsTr("Password")
                                onTextEdited: view.setup.password = text
                                Text {
                                    anchors.fill: parent
                                    leftPadding: parent.leftPadding
                                    verticalAlignment: Text.AlignVCenter
                                    visible: parent.text === ""
                                    text: view.setup.hasSavedPassword ? qsTr("Saved") : ""
                                    textFormat: Text.PlainText
                                    color: view.secondary
                                }
                            }
                        }
                        Item {
                            implicitWidth: 18
                            implicitHeight: 18
                            MiniProgress {
                                anchors.centerIn: parent
                                visible: view.setup.login === "checking"
                            }
                            Symbol {
                                anchors.fill: parent
                                visible: view.setup.login !== "checking"
                                name: view.setup.login === "failed" ? "exclamationmark.triangle"
                                    : view.setup.login === "ok" ? "lock.open" : "lock"
                                color: view.setup.login === "failed" ? "orange" : view.secondary
                            }
                            HoverHandler {
                                id: markHover
                            }
                            PlainToolTip {
                                visible: markHover.hovered
                                text: view.setup.login === "checking" ? qsTr("Signing In")
                                    : view.setup.login === "ok" ? qsTr("Signed In")
                                    : view.setup.login === "failed" ? view.setup.loginMessage : qsTr("Not Signed In")
                            }
                        }
                    }
                }
                Label {
                    objectName: "refusedLine"
                    visible: view.setup.login === "failed" && view.setup.loginRefused
                    text: qsTr("The account or password is incorrect.")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.caption
                    color: view.secondary
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                objectName: "sharePage"
                spacing: 8
                PathLine {
                    showUser: true
                }
                Box {
                    Repeater {
                        model: view.setup.shares
                        WizardRow {
                            required property string modelData
                            objectName: "share:" + modelData
                            selected: modelData === view.setup.share
                            symbol: "externaldrive.connected.to.line.below"
                            title: modelData
                            onClicked: view.setup.chooseShare(modelData)
                        }
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            FolderList {
                objectName: "shareFolderList"
                crumbs: [view.setup.share].concat(view.setup.crumbs)
                rootSymbol: "externaldrive.connected.to.line.below"
                offersNewFolder: true
                shown: view.setup.current ? view.itemOf(view.setup.current, true) : null
                items: view.setup.folders.map(folder => view.itemOf(folder, false))
                picked: view.setup.choseCurrent ? "" : view.setup.folder !== "" ? view.setup.folder : null
                onGoUp: index => view.setup.goUp(index)
                onPick: item => item.id === "" ? view.setup.chooseCurrent() : view.setup.choose(item.id)
                onOpen: item => view.setup.open(item.id)
                onNewFolder: view.setup.newFolder()
            }

            ColumnLayout {
                objectName: "confirmPage"
                spacing: 10
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 36
                    readonly property bool ready: view.setup.login === "ok"
                        && ["vault", "empty", "other"].includes(view.setup.chosenKind)
                    Symbol {
                        anchors.centerIn: parent
                        visible: parent.ready || view.setup.login === "failed"
                        size: 30
                        name: parent.ready ? "checkmark.circle.fill" : "exclamationmark.circle.fill"
                        color: parent.ready ? "green" : "orange"
                    }
                    MiniProgress {
                        anchors.centerIn: parent
                        visible: !parent.ready && view.setup.login !== "failed"
                    }
                }
                Box {
                    Repeater {
                        model: [
                            { symbol: "server.rack", value: view.setup.host, step: 1 },
                            { symbol: "externaldrive.connected.to.line.below", value: view.setup.share, step: 3 },
                            { symbol: "folder", value: view.setup.path === "" ? "/" : view.setup.path, step: 4 },
                            { symbol: "person", value: view.setup.user, step: 2 }
                        ]
                        WizardRow {
                            required property var modelData
                            symbol: modelData.symbol
                            title: modelData.value
                            leads: true
                            onClicked: view.setup.go(modelData.step)
                            HoverHandler {
                                id: changeHover
                            }
                            PlainToolTip {
                                visible: changeHover.hovered
                                text: qsTr("Change")
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTr("Cache Limit")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.callout
                        color: view.secondary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "cacheLimit"
                        text: view.setup.cacheLimitText
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.callout
                        color: Theme.primary
                    }
                }
                Slider {
                    objectName: "cacheSlider"
                    Layout.fillWidth: true
                    from: 8
                    to: 512
                    stepSize: 8
                    snapMode: Slider.SnapAlways
                    value: view.setup.cacheGB
                    Accessible.name: qsTr("Cache Limit")
                    onMoved: view.setup.cacheGB = value
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }

        RowLayout {
            Layout.topMargin: 12
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "primaryButton"
                flat: true
                focusPolicy: Qt.NoFocus
                enabled: view.setup.canContinue
                opacity: enabled ? 1 : 0.4
                padding: 4
                readonly property string title: view.setup.step === 5 ? qsTr("Done")
                    : view.setup.step === 2 ? qsTr("Sign In") : qsTr("Continue")
                Accessible.name: title
                contentItem: Symbol {
                    implicitWidth: 20
                    name: view.setup.step === 5 ? "checkmark" : "arrow.right"
                    color: view.secondary
                }
                background: null
                onClicked: view.goOn()
                HoverHandler {
                    id: primaryHover
                }
                PlainToolTip {
                    visible: primaryHover.hovered
                    text: parent.title
                }
            }
        }
    }

    // Return goes on from every page, also from a field: a field leaves Return to the shortcut.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.visible && view.setup.canContinue
        onActivated: view.goOn()
    }

    // A row of the folder list for a folder of the model; the shown folder's id is empty.
    function itemOf(folder, isShown) {
        const id = isShown ? "" : folder.name
        const mark = folder.kind === "" ? "checking"
            : folder.kind === "vault" ? (setup.isSaved(id) ? "vaultCurrent" : "vault")
            : folder.kind === "empty" ? "empty" : folder.kind === "unknown" ? "unknown" : ""
        return {
            id: id,
            name: folder.name,
            symbol: isShown ? (setup.crumbs.length === 0 ? "externaldrive.connected.to.line.below" : "folder.fill") : "folder",
            mark: mark,
            openable: folder.openable,
            choosable: folder.kind !== "unknown",
            note: "",
            renamable: false
        }
    }
}
