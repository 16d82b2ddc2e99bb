// One level of a folder tree: a breadcrumb bar, the folder shown as a fixed first row, the rows
// of its subfolders, and a footer with "New Folder" and the host's main button. It keeps no model
// of its own: the host gives it the crumbs, rows and selection and receives every action.
// A row is { id, name, symbol, mark, openable, choosable, note, renamable }; its mark is "" (none),
// "vaultCurrent" (holds the vault in use), "vault", "checking", "empty" or "unknown"; its note, when
// there is one, says beside the name why the row cannot be chosen; a row whose renamable is false
// is never offered for renaming (the vault in use, what holds it and what it holds). While the host
// lists, New Folder and renaming wait. Once a requested renaming begins, renameTaken asks the host
// to drop the request, so that a later listing does not open the field again.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Brimstow.Style

Item {
    id: list

    property list<string> crumbs
    property string rootSymbol
    property var shown: null
    property var items: []
    // The picked row's id; null when none (the shown row's id is "").
    property var picked: null
    property bool loading: false
    property bool offersNewFolder: false
    // The main button's title; none when empty.
    property string useTitle
    property bool offersRename: false
    property string renameRequest

    signal goUp(int index)
    signal pick(var item)
    signal open(var item)
    signal newFolder()
    signal use(var item)
    signal rename(var item, string name)
    signal renameTaken()

    // The row being renamed in place, and the name in its field.
    property string renaming
    property string draft

    readonly property color mutedPrimary: Theme.mutedPrimary
    readonly property color strongPrimary: Theme.strongPrimary
    readonly property color quaternary: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)

    // The row the main button acts on: the picked row, when it is choosable and not the vault in use.
    readonly property var target: {
        if (picked === null)
            return null;
        const rows = shown ? [shown].concat(items) : items;
        const row = rows.find(row => row.id.normalize() === picked.normalize());
        return row && row.choosable && row.mark !== "vaultCurrent" ? row : null;
    }

    implicitWidth: 360
    implicitHeight: 320

    function canRename(item) {
        return offersRename && !loading && item !== shown && item.mark !== "vaultCurrent" && item.renamable !== false;
    }

    function beginRenaming(item) {
        draft = item.name;
        renaming = item.id;
    }

    function commitRename(item) {
        if (renaming !== item.id)
            return;
        renaming = "";
        const name = draft.trim();
        if (name.length > 0 && name !== item.name && offersRename)
            rename(item, name);
    }

    function cancelRename() {
        renaming = "";
    }

    // The name field lost the focus. While the focus stays among the rows the view moved it
    // (each listing makes the rows anew, goes back to the first and gives it the focus): the view
    // shows the row being renamed again, and its field takes the focus back. Once the focus is
    // elsewhere the user left the field: the renaming ends.
    function renameFocusLeft() {
        if (renaming === "")
            return;
        const index = items.findIndex(item => item.id === renaming);
        let row = null;
        if (index >= 0 && rows.activeFocus) {
            rows.positionViewAtIndex(index, ListView.Contain);
            row = rows.itemAtIndex(index);
        }
        if (row)
            row.takeFocus();
        else if (index >= 0)
            commitRename(items[index]);
        else
            cancelRename();
    }

    // A requested renaming begins once its row is listed and may be renamed.
    function takeRenameRequest() {
        if (!renameRequest || renameRequest === renaming)
            return;
        const index = items.findIndex(item => item.id === renameRequest);
        if (index < 0 || !canRename(items[index]))
            return;
        beginRenaming(items[index]);
        renameTaken();
        rows.positionViewAtIndex(index, ListView.Contain);
    }

    onItemsChanged: takeRenameRequest()
    onLoadingChanged: takeRenameRequest()

    component Mark: Item {
        id: mark

        property string kind

        implicitWidth: kind ? 16 : 0
        implicitHeight: 16

        Symbol {
            objectName: "markSymbol"
            anchors.centerIn: parent
            visible: mark.kind !== "checking" && mark.kind !== ""
            name: ({ "vaultCurrent": "tray.full.fill", "vault": "tray.full", "empty": "circle.dashed",
                     "unknown": "exclamationmark.triangle" })[mark.kind] || ""
            size: 14
            color: mark.kind === "unknown" ? "orange" : "transparent"
            opacity: mark.kind === "unknown" ? 1 : 0.75
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: mark.kind === "checking"
            running: visible
            width: 14
            height: 14
        }
        HoverHandler { id: markHover }
        ToolTip.visible: markHover.hovered && ToolTip.text !== ""
        // own text: the marks' explanations are the application's texts
        ToolTip.text: ({ "vaultCurrent": qsTr("In Use"), "vault": qsTr("This folder already holds a Brimstow vault."),
                         "checking": qsTr("Checking"), "unknown": qsTr("This folder cannot be checked.") })[kind] || ""
    }

    component FolderRow: Rectangle {
        id: row

        required property var item
        property bool isShown: false
        readonly property bool isPicked: list.picked !== null && list.picked.normalize() === item.id.normalize()
        // No renaming is under way while `renaming` is empty, also for the shown row, whose id is empty.
        readonly property bool editing: list.renaming !== "" && list.renaming === item.id

        objectName: "row:" + item.id
        width: ListView.view ? ListView.view.width : parent.width
        height: 30
        radius: 6
        color: isPicked || editing ? list.quaternary : "transparent"
        // A folder that cannot be chosen is dimmed, all but the reason it gives, which must read.
        readonly property real dimmed: item.choosable ? 1 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: item.name
        Accessible.selected: isPicked

        // Gives the focus to the name field while the row is being renamed.
        function takeFocus() {
            field.take();
        }

        Timer {
            id: singleClick
            interval: Qt.styleHints.mouseDoubleClickInterval
            onTriggered: {
                if (row.isPicked && list.canRename(row.item))
                    list.beginRenaming(row.item);
                else
                    list.pick(row.item);
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: !row.editing
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton) {
                    if (list.canRename(row.item))
                        menu.popup();
                    return;
                }
                singleClick.restart();
            }
            onDoubleClicked: mouse => {
                singleClick.stop();
                if (!row.isShown)
                    list.open(row.item);
            }
        }

        Menu {
            id: menu
            MenuItem {
                text: qsTr("Rename")
                onTriggered: list.beginRenaming(row.item)
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            AbstractButton {
                objectName: "back"
                visible: row.isShown && !row.editing
                Layout.preferredWidth: 14
                Layout.preferredHeight: 30
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Back")
                ToolTip.visible: hovered
                // own text: a fixed label
                ToolTip.text: qsTr("Back")
                contentItem: Symbol { name: "chevron.left"; size: 11; opacity: 0.75 }
                background: Item {}
                onClicked: {
                    if (list.crumbs.length >= 2)
                        list.goUp(list.crumbs.length - 2);
                }
            }
            Symbol {
                Layout.preferredWidth: 18
                name: row.item.symbol
                size: 16
                opacity: 0.75 * row.dimmed
            }
            Label {
                objectName: "name"
                visible: !row.editing
                opacity: row.dimmed
                Layout.fillWidth: true
                text: row.item.name
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: row.isShown ? list.strongPrimary : list.mutedPrimary
                font.pixelSize: 13
            }
            // The reason begins with what is wrong and ends with the path, so a cut-short line
            // loses the middle of the path; the whole text shows on hover.
            Label {
                id: note

                objectName: "note"
                visible: !row.editing && (row.item.note || "") !== ""
                Layout.maximumWidth: row.width * 0.6
                text: row.item.note || ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: list.mutedPrimary
                font.pixelSize: 11

                HoverHandler {
                    id: noteHover
                }
                PlainToolTip {
                    objectName: "noteTip"
                    visible: noteHover.hovered
                    text: note.text
                }
            }
            TextField {
                id: field

                objectName: "renameField"
                visible: row.editing
                // Out of renaming it takes no keys, so that Escape reaches the sheet or window.
                enabled: row.editing
                // Shown and enabled in no set order: the focus is given once the field can take it,
                // for a field still disabled hands it to its focus scope, where a screen reader
                // and the keys would stay.
                readonly property bool open: visible && enabled
                Layout.fillWidth: true
                text: list.draft
                font.pixelSize: 13
                background: Item {}
                onTextEdited: list.draft = text
                // The name is selected until the user types; a row made anew by a listing keeps
                // what was typed, the cursor after it.
                function take() {
                    if (!open)
                        return;
                    text = list.draft;
                    forceActiveFocus();
                    if (list.draft === row.item.name)
                        selectAll();
                }
                onOpenChanged: if (open) take()
                Component.onCompleted: if (open) take()
                onAccepted: list.commitRename(row.item)
                onActiveFocusChanged: if (!activeFocus) Qt.callLater(list.renameFocusLeft)
                Keys.onEscapePressed: list.cancelRename()
            }
            Mark {
                visible: !row.editing
                opacity: row.dimmed
                kind: row.item.mark || ""
            }
            Symbol {
                visible: !row.isShown && !row.editing
                name: "chevron.right"
                size: 10
                opacity: row.item.openable ? 0.75 * row.dimmed : 0
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        RowLayout {
            objectName: "crumbs"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 3

            // The crumbs come and go with the path, so their Repeater sits in a positioner: Qt 6.4's
            // layouts keep a crumb that the Repeater has deleted until their next polish, and a
            // resize before it (the dialog's closing relayouts its content) reads the freed item.
            Row {
                spacing: 3

                Repeater {
                    model: list.crumbs

                    delegate: RowLayout {
                        id: crumb

                        required property int index
                        required property string modelData

                        spacing: 3

                        Symbol {
                            visible: crumb.index > 0
                            name: "chevron.right"
                            size: 8
                            opacity: 0.75
                        }
                        AbstractButton {
                            objectName: "crumb" + crumb.index
                            focusPolicy: Qt.NoFocus
                            contentItem: RowLayout {
                                spacing: 3
                                Symbol { visible: crumb.index === 0; name: list.rootSymbol; size: 12; opacity: 0.75 }
                                Label {
                                    text: crumb.modelData
                                    textFormat: Text.PlainText
                                    color: list.mutedPrimary
                                    font.pixelSize: 11
                                }
                            }
                            background: Item {}
                            onClicked: list.goUp(crumb.index)
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                visible: list.loading
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
        }

        Rectangle {
            objectName: "well"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: Qt.rgba(list.quaternary.r, list.quaternary.g, list.quaternary.b, 0.05)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 2

                FolderRow {
                    visible: list.shown !== null
                    Layout.fillWidth: true
                    item: list.shown || ({ id: "", name: "", symbol: "", mark: "", openable: false, choosable: false })
                    isShown: true
                }
                Rectangle {
                    visible: list.shown !== null
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    height: 1
                    color: list.quaternary
                }
                ListView {
                    id: rows

                    objectName: "rows"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 2
                    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
                    model: list.items
                    // A listing resets the view to its first rows, maybe after the list saw its
                    // items: the row being renamed is shown again, so that its field is made.
                    onModelChanged: {
                        const index = list.items.findIndex(item => item.id === list.renaming);
                        if (index >= 0)
                            positionViewAtIndex(index, ListView.Contain);
                    }
                    ScrollBar.vertical: ScrollBar {}
                    delegate: FolderRow {
                        required property var modelData
                        item: modelData
                    }

                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: list.items.length === 0 && list.loading
                        running: visible
                    }
                }
                Rectangle {
                    visible: list.offersNewFolder || list.useTitle !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    height: 1
                    color: list.quaternary
                }
                RowLayout {
                    objectName: "footer"
                    visible: list.offersNewFolder || list.useTitle !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.preferredHeight: 30
                    spacing: 8

                    AbstractButton {
                        objectName: "newFolder"
                        visible: list.offersNewFolder
                        enabled: !list.loading
                        focusPolicy: Qt.NoFocus
                        Accessible.name: newFolderLabel.text
                        contentItem: RowLayout {
                            spacing: 8
                            Symbol { Layout.preferredWidth: 18; name: "folder.badge.plus"; size: 16; opacity: 0.75 }
                            Label { id: newFolderLabel; textFormat: Text.PlainText; text: qsTr("New Folder"); color: list.mutedPrimary; font.pixelSize: 13 }
                        }
                        background: Item {}
                        onClicked: list.newFolder()
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                    AbstractButton {
                        id: useButton

                        objectName: "useButton"
                        visible: list.useTitle !== ""
                        enabled: list.target !== null
                        focusPolicy: Qt.NoFocus
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 4
                        bottomPadding: 4
                        Accessible.role: enabled ? Accessible.Button : Accessible.StaticText
                        Accessible.name: list.useTitle
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: list.useTitle
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: useButton.enabled ? "white" : list.mutedPrimary
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: useButton.enabled ? useButton.palette.highlight : list.quaternary
                        }
                        onClicked: list.use(list.target)
                    }
                }
            }
        }
    }
}
