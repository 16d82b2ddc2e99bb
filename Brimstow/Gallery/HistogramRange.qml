// Bars of how many shots fall into each of an ordered list of bins, and two round handles under
// them that choose a run of bins. The control knows only bin indices: `first` and `last` are the
// committed run, `preview` ([first, last], or null) the run under the pointer while a handle is
// dragged. A drag changes only the preview; its end commits it once, through `committed`, which
// the owner turns into its filter. The handles meet on one bin but never cross.
import QtQuick
import Brimstow.Style

Item {
    id: control

    property var counts: []
    property int first: 0
    property int last: Math.max(0, counts.length - 1)
    property var preview: null

    signal committed(int first, int last)

    readonly property int n: counts.length
    readonly property real binWidth: n > 0 ? width / n : width
    readonly property int peak: Math.max(1, ...counts)
    readonly property int shownFirst: preview ? preview[0] : first
    readonly property int shownLast: preview ? preview[1] : last
    readonly property bool complete: shownFirst === 0 && shownLast === Math.max(1, n) - 1

    // The bin under a position, within the bins.
    function binAt(x) {
        return Math.max(0, Math.min(n - 1, Math.floor(x / binWidth)));
    }
    // A bar's share of the bar area: none for no shots, at least 6 % for any.
    function barFraction(count) {
        return count <= 0 ? 0 : Math.max(Math.sqrt(count / peak), 0.06);
    }

    implicitHeight: 58

    Row {
        id: bars

        objectName: "bars"
        width: control.width
        height: control.height - 14
        spacing: Math.min(0.2 * control.binWidth, 2)

        Repeater {
            model: control.counts

            delegate: Item {
                required property int index
                required property int modelData

                width: control.binWidth - bars.spacing * (control.n - 1) / control.n
                height: bars.height

                Rectangle {
                    objectName: "bar"
                    readonly property bool chosen: !control.complete && index >= control.shownFirst
                        && index <= control.shownLast
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: control.barFraction(modelData) * parent.height
                    radius: 1.5
                    color: chosen ? Theme.accent : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
                }
            }
        }
    }

    component Handle: Rectangle {
        id: handle

        property int bin
        signal moved(int bin)

        width: 14
        height: 14
        radius: 7
        color: "white"
        border.color: Qt.rgba(0, 0, 0, 0.3)
        border.width: 1
        x: (bin + 0.5) * control.binWidth - 7
        y: control.height - 14

        // A press without a move already counts: it moves the handle to the bin under it.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            preventStealing: true
            onPressed: mouse => handle.moved(control.binAt(mapToItem(control, mouse.x, mouse.y).x))
            onPositionChanged: mouse => handle.moved(control.binAt(mapToItem(control, mouse.x, mouse.y).x))
            onReleased: control.commit()
            onCanceled: control.preview = null
        }
    }

    function commit() {
        if (preview) {
            committed(preview[0], preview[1]);
            preview = null;
        }
    }

    Handle {
        objectName: "lowerHandle"
        bin: control.shownFirst
        onMoved: bin => control.preview = [Math.min(bin, control.shownLast), control.shownLast]
    }
    Handle {
        objectName: "upperHandle"
        bin: control.shownLast
        onMoved: bin => control.preview = [control.shownFirst, Math.max(bin, control.shownFirst)]
    }
}
