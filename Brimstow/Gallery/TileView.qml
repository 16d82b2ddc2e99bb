// A stand-in for the shot's tile: a plain square with the two properties the grid gives it.
import QtQuick
import Brimstow

Rectangle {
    required property AppModel model
    required property string shotId

    color: "#8a8a8a"
}
