// A tooltip whose text is drawn as it is, never as markup: the one for texts from outside (a
// failure text, a name).
import QtQuick
import QtQuick.Controls.Basic

ToolTip {
    id: tip

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
