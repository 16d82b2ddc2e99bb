// A camera's last known battery reading: the battery symbol by its level (the charging symbol
// while it charges) and the percentage, with a tooltip saying whether it charges. Without a
// reading only the empty symbol, faint, with "Unknown". The symbol is red at 20 % or less unless
// the camera charges.
import QtQuick
import QtQuick.Controls.Basic
import Brimstow.Devices
import Brimstow.Style

Item {
    id: battery

    property bool known
    property int percent
    // CameraBlockModel.Charge
    property int charging: CameraBlockModel.Unknown
    property string percentText
    property real fontSize: Theme.caption

    readonly property string symbolName: {
        if (!known)
            return "battery.0percent";
        if (charging === CameraBlockModel.Charging)
            return "battery.100percent.bolt";
        if (percent <= 12)
            return "battery.0percent";
        if (percent <= 37)
            return "battery.25percent";
        if (percent <= 62)
            return "battery.50percent";
        if (percent <= 87)
            return "battery.75percent";
        return "battery.100percent";
    }
    readonly property bool low: known && percent <= 20 && charging !== CameraBlockModel.Charging
    readonly property string tip: !known ? qsTr("Unknown")
                                         : charging === CameraBlockModel.Charging ? qsTr("Charging")
                                         : charging === CameraBlockModel.NotCharging ? qsTr("Not Charging")
                                         : qsTr("Battery")

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        spacing: 5

        Symbol {
            objectName: "batterySymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: battery.symbolName
            size: battery.fontSize + 3
            color: battery.low ? "red" : Theme.mutedPrimary
            opacity: battery.known ? 1 : 0.5
        }
        Label {
            objectName: "batteryPercent"
            anchors.verticalCenter: parent.verticalCenter
            visible: battery.known
            text: battery.percentText
            textFormat: Text.PlainText
            font.pixelSize: battery.fontSize
            color: Theme.mutedPrimary
        }
    }
    HoverHandler {
        id: hover
    }
    PlainToolTip {
        visible: hover.hovered
        delay: 600
        text: battery.tip
    }
}
