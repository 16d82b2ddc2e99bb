// The main window's menu bar (this desktop has no global application menu): "Brimstow" with
// About, the Manage sheet, "Open at Login", the language and Quit; "Camera" with the paired cameras and the
// connection preferences; "Library"; and "View" with the pages, zoom and the translucent window.
// The shortcuts act while the grid has the keys and are refused while a text field edits.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Map
import Brimstow.Model
import Brimstow.Shell
import Brimstow.Style
import Brimstow.Values

MenuBar {
    id: bar

    required property AppModel model
    property ShellSettings shell: null
    // The language picker; none in a test that shows the window alone, which then has no picker.
    property LanguageChoice language: null
    // The application: opens the windows "about" and "acknowledgements" by name, and quits.
    property QtObject app: null
    // Where the map's tiles come from: imagery can be chosen only when it names an imagery source.
    property TileSource tiles: null
    readonly property WindowCommandsModel commands: WindowCommandsModel { model: bar.model }
    // Whether the shortcuts may act: not while a text field has the keys.
    readonly property bool keysFree: !(bar.Window.activeFocusItem instanceof TextInput
                                       || bar.Window.activeFocusItem instanceof TextEdit)

    FittedMenu {
        id: appMenu

        objectName: "appMenu"
        title: "Brimstow" // not translated: the product's name

        MenuItem {
            objectName: "about"
            text: qsTr("About Brimstow")
            onTriggered: bar.app?.openWindow("about")
        }
        MenuSeparator {}
        MenuItem {
            objectName: "manage"
            action: Action {
                text: qsTr("Manage Devices and Storage…")
                // Written out: the standard Preferences key has no binding on Linux desktops.
                shortcut: "Ctrl+,"
                enabled: bar.keysFree
                onTriggered: bar.commands.openManage()
            }
        }
        MenuItem {
            id: loginItem

            objectName: "openAtLogin"
            text: qsTr("Open at Login")
            checkable: true
            onTriggered: bar.commands.setLoginItem(checked)
        }
        LanguageMenu {
            id: languageMenu

            objectName: "languageMenu"
            choice: bar.language
        }
        MenuSeparator {}
        MenuItem {
            objectName: "quit"
            text: qsTr("Quit Brimstow")
            // The application gives the vault's lease back on the way out.
            onTriggered: bar.app?.quit()
        }
        // The login item is read back each time the menu opens.
        onAboutToShow: loginItem.checked = bar.commands.loginItemOn()
        Component.onCompleted: {
            if (bar.language === null)
                removeMenu(languageMenu);
        }
    }

    FittedMenu {
        id: cameraMenu

        objectName: "cameraMenu"
        title: qsTr("Camera")

        Instantiator {
            model: bar.commands.cameraNames

            MenuItem {
                required property int index
                required property string modelData

                objectName: "camera" + index
                text: modelData // own text: a camera's name is drawn plain
                checkable: true
                checked: index === bar.commands.activeIndex
                enabled: !bar.commands.pairing
                // Turning the ticked camera off changes nothing.
                onTriggered: {
                    bar.commands.chooseCamera(index);
                    checked = Qt.binding(() => index === bar.commands.activeIndex);
                }
            }

            onObjectAdded: (index, item) => cameraMenu.insertItem(index, item)
            onObjectRemoved: (index, item) => cameraMenu.removeItem(item)
        }
        MenuSeparator {
            objectName: "camerasSeparator"
            visible: bar.commands.cameraNames.length > 0
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            objectName: "connectWhenOn"
            text: qsTr("Sync When a Camera Is Switched On")
            checkable: true
            checked: bar.model.connectWhenOn
            onTriggered: bar.model.connectWhenOn = checked
        }
        MenuItem {
            objectName: "connectOnDemand"
            text: qsTr("Connect When Needed")
            checkable: true
            checked: bar.model.connectOnDemand
            onTriggered: bar.model.connectOnDemand = checked
        }
        MenuSeparator {}
        MenuItem {
            objectName: "backupWhileCharging"
            text: qsTr("Back Up While Charging")
            checkable: true
            checked: bar.model.backupWhileCharging
            onTriggered: bar.commands.setBackupWhileCharging(checked)
        }
        MenuItem {
            objectName: "allowHotspot"
            text: qsTr("Use the Camera's Own Wi-Fi")
            checkable: true
            checked: bar.model.allowHotspot
            onTriggered: bar.commands.setAllowHotspot(checked)
        }
        MenuSeparator {}
        MenuItem {
            objectName: "pair"
            text: qsTr("Pair New Camera…")
            onTriggered: bar.commands.startPairing()
        }
        MenuItem {
            objectName: "setUpNetwork"
            text: qsTr("Set Up Network…")
            visible: bar.commands.activeIndex >= 0
            height: visible ? implicitHeight : 0
            enabled: !bar.commands.pairing && !bar.commands.settingUp
            onTriggered: bar.commands.setUpNetwork()
        }
        MenuItem {
            objectName: "rename"
            text: bar.commands.renameTitle // own text: holds a camera's name
            visible: bar.commands.activeIndex >= 0
            height: visible ? implicitHeight : 0
            onTriggered: bar.commands.rename()
        }
        MenuItem {
            objectName: "unpair"
            text: bar.commands.unpairTitle // own text: holds a camera's name
            visible: bar.commands.activeIndex >= 0
            height: visible ? implicitHeight : 0
            enabled: !bar.commands.pairing
            onTriggered: bar.commands.unpair()
        }
    }

    FittedMenu {
        objectName: "libraryMenu"
        title: qsTr("Library")

        MenuItem {
            objectName: "selectNew"
            action: Action {
                text: bar.commands.selectNewTitle
                shortcut: "Ctrl+Shift+N"
                enabled: bar.commands.hasNew && bar.keysFree
                onTriggered: bar.commands.selectNew()
            }
        }
        MenuItem {
            objectName: "autoImport"
            text: qsTr("Auto Import New Photos")
            checkable: true
            checked: bar.model.autoImport
            onTriggered: bar.model.autoImport = checked
        }
    }

    FittedMenu {
        id: viewMenu

        objectName: "viewMenu"
        title: qsTr("View")

        MenuItem {
            objectName: "vaultPage"
            action: Action {
                //: The View menu's item that shows the gallery of the vault's photos.
                text: qsTr("Vault")
                shortcut: "Ctrl+1"
                checkable: true
                checked: bar.model.page === Page.Vault
                enabled: bar.keysFree
                onTriggered: {
                    bar.model.page = Page.Vault;
                    checked = Qt.binding(() => bar.model.page === Page.Vault);
                }
            }
        }
        MenuItem {
            objectName: "mapPage"
            action: Action {
                //: The View menu's item that shows the photos on a map.
                text: qsTr("Map")
                shortcut: "Ctrl+2"
                checkable: true
                checked: bar.model.page === Page.Map
                enabled: bar.keysFree
                onTriggered: {
                    bar.model.page = Page.Map;
                    checked = Qt.binding(() => bar.model.page === Page.Map);
                }
            }
        }
        // A disabled item takes no hover, so the item sits in an enabled frame that does: the tooltip
        // saying why there is no imagery shows over the disabled item.
        Item {
            objectName: "satelliteFrame"
            implicitWidth: satellite.implicitWidth
            implicitHeight: satellite.implicitHeight

            MenuItem {
                id: satellite

                objectName: "satellite"
                anchors.fill: parent
                //: Shows the map as satellite imagery instead of the street map.
                text: qsTr("Satellite")
                checkable: true
                checked: bar.model.mapImagery
                enabled: bar.model.page === Page.Map && bar.tiles !== null && bar.tiles.hasImagery
                onTriggered: {
                    bar.model.mapImagery = checked;
                    checked = Qt.binding(() => bar.model.mapImagery);
                    viewMenu.dismiss();
                }
            }
            HoverHandler { id: satelliteHover }
            PlainToolTip {
                objectName: "noImageryTip"
                visible: viewMenu.opened && satelliteHover.hovered && (bar.tiles === null || !bar.tiles.hasImagery)
                text: qsTr("No imagery source is set: name one as mapImageryTiles in the preferences.")
            }
        }
        MenuSeparator {}
        MenuItem {
            objectName: "zoomIn"
            action: Action {
                text: qsTr("Zoom In")
                shortcut: StandardKey.ZoomIn
                enabled: bar.keysFree
                onTriggered: bar.commands.zoomIn()
            }
        }
        MenuItem {
            objectName: "zoomOut"
            action: Action {
                text: qsTr("Zoom Out")
                shortcut: StandardKey.ZoomOut
                enabled: bar.keysFree
                onTriggered: bar.commands.zoomOut()
            }
        }
        MenuItem {
            objectName: "defaultSize"
            action: Action {
                text: qsTr("Default Size")
                shortcut: "Ctrl+0"
                enabled: bar.keysFree
                onTriggered: bar.commands.defaultSize()
            }
        }
        MenuSeparator {}
        MenuItem {
            objectName: "translucentWindow"
            text: qsTr("Translucent Window")
            checkable: true
            visible: bar.shell !== null
            checked: bar.shell !== null && bar.shell.translucentWindow
            onTriggered: bar.shell.translucentWindow = checked
        }
    }
}
