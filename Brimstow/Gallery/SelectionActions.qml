// The menu of what can be done with the selected shots; the gallery tile's context menu shows it.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Model

Menu {
    id: actions

    required property AppModel model

    readonly property MarkMenuItems marks: MarkMenuItems {
        model: actions.model
        menu: actions
    }
}
