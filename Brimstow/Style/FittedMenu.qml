// A menu as wide as its widest entry, and at least as wide as the standard menu: translated
// titles run longer than the English ones, and the standard menu cuts what does not fit.
import QtQuick
import QtQuick.Controls.Basic

Menu {
    id: menu

    width: {
        let widest = implicitWidth;
        for (let index = 0; index < menu.count; ++index) {
            const item = menu.itemAt(index);
            if (item)
                widest = Math.max(widest, item.implicitWidth + menu.leftPadding + menu.rightPadding);
        }
        return widest;
    }
}
