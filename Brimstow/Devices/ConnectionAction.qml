// The one button beside the active camera's name that does the next thing for its connection:
// Cancel a connection under way or waiting, Try Again after a failure, Connect when offline,
// Pair Again after the camera lost this computer's pairing, Disconnect when connected.
import QtQuick
import Brimstow.Devices

IconButton {
    id: action

    // CameraBlockModel.Status
    property int connection: CameraBlockModel.Offline

    title: {
        switch (connection) {
        case CameraBlockModel.Connecting:
        case CameraBlockModel.Waiting:
            return qsTr("Cancel");
        case CameraBlockModel.Failed:
            return qsTr("Try Again");
        case CameraBlockModel.PairingLost:
            return qsTr("Pair Again");
        case CameraBlockModel.Connected:
            return qsTr("Disconnect");
        default:
            return qsTr("Connect");
        }
    }
    symbol: {
        switch (connection) {
        case CameraBlockModel.Connecting:
        case CameraBlockModel.Waiting:
        case CameraBlockModel.Connected:
            return "xmark.circle.fill";
        case CameraBlockModel.Failed:
            return "arrow.clockwise";
        case CameraBlockModel.PairingLost:
            return "link.badge.plus";
        default:
            return "link";
        }
    }
}
