// The application menu's "Language" submenu: the system's choice and the twenty languages, each
// named in its own script, the selected one ticked. Picking another stores it and asks whether
// to restart; picking the ticked one changes nothing.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Shell
import Brimstow.Style

FittedMenu {
    id: menu

    // None in a window shown alone, whose menu then leaves the picker out.
    property LanguageChoice choice: null

    title: qsTr("Language")

    Instantiator {
        model: menu.choice !== null ? menu.choice.names : []

        MenuItem {
            required property int index
            required property string modelData

            objectName: "language" + index
            text: modelData // own text: a language's own name, or the system's entry
            checkable: true
            checked: index === menu.choice.selected
            onTriggered: {
                menu.choice.choose(index);
                checked = Qt.binding(() => index === menu.choice.selected);
            }
        }

        onObjectAdded: (index, item) => menu.insertItem(index, item)
        onObjectRemoved: (index, item) => menu.removeItem(item)
    }
}
