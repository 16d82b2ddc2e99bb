// The Devices page of the Manage sheet: the paired cameras, the pairing flow and the connection
// switches. Its content comes with the camera list; until then the page is the sheet's empty frame
// for it.
import QtQuick
import Brimstow.Model

Item {
    required property AppModel model
}
