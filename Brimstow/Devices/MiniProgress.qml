// The indeterminate progress indicator of the mini control size.
import QtQuick
import QtQuick.Controls.Basic

BusyIndicator {
    objectName: "miniProgress"
    running: visible
    padding: 0
    implicitWidth: 14
    implicitHeight: 14
}
