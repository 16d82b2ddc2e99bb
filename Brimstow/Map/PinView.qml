// One pin of the map page: the thumbnail of the cell's newest shot, 64 points square with rounded
// corners on a white card, the number of shots over its bottom-left corner, and below it a white
// point whose tip marks the place. The whole rectangle takes the click.
import QtQuick
import Brimstow.Gallery
import Brimstow.Model
import Brimstow.Style

Item {
    id: pin

    required property AppModel model
    required property string shot
    required property int count

    // What the pin stands for, its tooltip and its name to a screen reader.
    readonly property string tip: qsTr("%Ln items", "", count)

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: tip
    Accessible.onPressAction: pin.clicked()

    width: card.width
    height: card.height + point.height - 1

    // The shadow of the whole pin, under the card.
    Rectangle {
        x: card.x
        y: card.y + 2
        width: card.width
        height: card.height
        radius: card.radius
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    Rectangle {
        id: card

        width: 70
        height: 70
        radius: 11
        color: "white"

        Rectangle {
            id: frame

            anchors.fill: parent
            anchors.margins: 3
            radius: 8
            clip: true
            color: Qt.rgba(0, 0, 0, 0.1)

            PreviewThumb {
                anchors.fill: parent
                model: pin.model
                shot: pin.shot
            }
        }

        Text {
            objectName: "pinCount"
            anchors.left: frame.left
            anchors.bottom: frame.bottom
            anchors.leftMargin: 5
            anchors.bottomMargin: 3
            textFormat: Text.PlainText
            text: pin.count.toLocaleString(Qt.locale(), "f", 0)
            font.pixelSize: Theme.caption
            font.bold: true
            color: "white"
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.6)
        }
    }

    // The point: a white triangle 14 points wide and 7 high under the card's middle.
    Canvas {
        id: point

        anchors.horizontalCenter: card.horizontalCenter
        anchors.top: card.bottom
        anchors.topMargin: -1
        width: 14
        height: 7
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.fillStyle = "white";
            context.beginPath();
            context.moveTo(0, 0);
            context.lineTo(width, 0);
            context.lineTo(width / 2, height);
            context.closePath();
            context.fill();
        }
    }

    TapHandler {
        onTapped: pin.clicked()
    }
}
