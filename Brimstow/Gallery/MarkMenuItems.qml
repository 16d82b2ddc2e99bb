// The heart and "Rating" entries of a menu over the selection, added to `menu` in this order. They
// act on the selection as it was when the menu opened, and are disabled without a selection or
// without a vault this computer may write.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Gallery
import Brimstow.Model

QtObject {
    id: items

    required property AppModel model
    required property Menu menu

    readonly property MarkControlsModel marks: MarkControlsModel { model: items.model }

    readonly property MenuItem favorite: MenuItem {
        objectName: "favoriteItem"
        text: items.marks.favoriteTitle
        enabled: items.marks.enabled
        onTriggered: items.marks.toggleFavorite()
    }

    readonly property Menu rating: Menu {
        objectName: "ratingMenu"
        title: qsTr("Rating")

        MenuItem {
            objectName: "rating0"
            text: qsTr("No Rating")
            onTriggered: items.marks.rate(0)
        }
    }

    readonly property Instantiator stars: Instantiator {
        model: 5

        MenuItem {
            required property int index

            objectName: "rating" + (index + 1)
            text: items.marks.starsText(index + 1)
            onTriggered: items.marks.rate(index + 1)
        }

        onObjectAdded: (index, item) => items.rating.insertItem(index + 1, item)
    }

    readonly property Connections opening: Connections {
        target: items.menu

        function onAboutToShow() {
            items.marks.build();
        }
    }

    Component.onCompleted: {
        menu.addItem(favorite);
        menu.addMenu(rating);
        // The submenu's entry in the menu, disabled with the heart.
        const entry = menu.itemAt(menu.count - 1);
        entry.objectName = "ratingEntry";
        entry.enabled = Qt.binding(() => items.marks.enabled);
    }
}
