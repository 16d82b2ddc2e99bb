import QtQuick
import QtQuick.Layouts
import QtTest
import Brimstow.Style

// The settings box and its switch rows, the panel row, and the two width layouts.
Item {
    id: root

    width: 600
    height: 400

    QtObject {
        id: prefs

        property bool first: false
        property bool second: true
        property bool third: false
    }

    Component {
        id: boxMaker
        SettingsBox {
            width: 400
            SwitchRow { objectName: "row1"; title: "Connect when on"; target: prefs; field: "first" }
            SwitchRow { objectName: "row2"; title: "Connect on demand"; target: prefs; field: "second" }
            SwitchRow { objectName: "row3"; title: "Back up while charging"; target: prefs; field: "third" }
        }
    }

    Component {
        id: panelRowMaker
        PanelRow {
            width: 300
            Text { text: "Short"; textFormat: Text.PlainText }
        }
    }

    Component {
        id: panelWidthMaker
        PanelWidth {
            property alias label: label
            Text {
                id: label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
            }
        }
    }

    Component {
        id: followsMaker
        RowLayout {
            property alias follows: follows
            property alias label: label
            spacing: 0
            FollowsWidth {
                id: follows
                Text {
                    id: label
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: "A long text that would like to be far wider than its container lets it be."
                }
            }
        }
    }

    TestCase {
        name: "RowControls"
        when: windowShown

        function init() {
            prefs.first = false;
            prefs.second = true;
            prefs.third = false;
        }

        function test_a_switch_row_shows_and_sets_its_value() {
            const box = createTemporaryObject(boxMaker, root);
            const row = findChild(box, "row1");
            const toggle = findChild(row, "switch");
            verify(!toggle.checked);
            mouseClick(toggle);
            verify(prefs.first);
            verify(toggle.checked);
            // A change made elsewhere shows without the switch being touched, also after a click.
            prefs.first = false;
            verify(!toggle.checked);
            prefs.second = false;
            verify(!findChild(findChild(box, "row2"), "switch").checked);
            // The title is the switch's accessible name; the text shown is the row's own.
            compare(toggle.Accessible.name, "Connect when on");
            compare(findChild(row, "switchTitle").text, "Connect when on");
        }

        // Off or on, the track shows against the row and the knob lies inside it, at its start
        // when off and at its end when on.
        function test_a_switch_shows_its_track_with_the_knob_inside_in_both_states() {
            const box = createTemporaryObject(boxMaker, root);
            const toggle = findChild(findChild(box, "row1"), "switch");
            const track = findChild(toggle, "track");
            const knob = findChild(track, "knob");
            for (const on of [false, true, false]) {
                prefs.first = on;
                tryCompare(knob, "x", on ? track.width - knob.width - 2 : 2);
                verify(track.visible && track.width > 0);
                verify(track.color.a >= 0.15, "the track vanishes: " + track.color);
                verify(knob.y >= 0 && knob.y + knob.height <= track.height, "the knob hangs past the track");
                const start = toggle.mapFromItem(track, 0, 0);
                verify(start.x >= 0 && start.x + track.width <= toggle.width + 0.5, "the track lies past the switch");
            }
        }

        // Three rows 10 points apart, each as wide as the box inside its padding, the title at the
        // start and the switch at the far end.
        function test_a_box_lays_its_rows_out() {
            const box = createTemporaryObject(boxMaker, root);
            waitForRendering(box);
            const rows = ["row1", "row2", "row3"].map(name => findChild(box, name));
            for (let i = 1; i < rows.length; ++i)
                compare(rows[i].y - (rows[i - 1].y + rows[i - 1].height), 10);
            for (const row of rows) {
                compare(row.width, 400 - 2 * (12 + 14));
                const toggle = findChild(row, "switch");
                const end = toggle.mapToItem(row, toggle.width, 0).x;
                verify(Math.abs(end - row.width) < 1, "the switch ends at " + end + " of " + row.width);
            }
            const fill = findChild(box, "settingsBoxFill");
            compare(fill.x, 12);
            compare(fill.width, 400 - 24);
            compare(box.height - (fill.y + fill.height), 12);
            compare(fill.y, 0);
        }

        // A click in the empty space after a short label is a click on the row.
        function test_a_panel_row_takes_clicks_anywhere() {
            const row = createTemporaryObject(panelRowMaker, root);
            const clicks = createTemporaryObject(spyMaker, root, { target: row, signalName: "clicked" });
            compare(row.height, 30);
            mouseClick(row, row.width - 4, 15);
            compare(clicks.count, 1);
        }

        Component {
            id: spyMaker
            SignalSpy {}
        }

        function test_a_panel_width_is_kept_between_its_bounds_data() {
            return [
                { tag: "narrow text widened to min", min: 320, max: 480, text: "Narrow", width: 320 },
                { tag: "wide text wrapped at max", min: 320, max: 480,
                  text: "A text that runs on far beyond the largest width the panel can take, so it wraps.".repeat(2),
                  width: 480 },
                { tag: "min above max takes max", min: 500, max: 300, text: "Narrow", width: 300 },
            ];
        }

        function test_a_panel_width_is_kept_between_its_bounds(data) {
            const panel = createTemporaryObject(panelWidthMaker, root, { min: data.min, max: data.max });
            panel.label.text = data.text;
            compare(panel.width, data.width);
            compare(panel.label.width, data.width);
            compare(panel.height, panel.label.implicitHeight);
            if (data.width === 480)
                verify(panel.label.lineCount > 1);
            // What the parent offers changes nothing.
            panel.width = 1000;
            compare(panel.panelWidth, data.width);
        }

        // In a layout that sizes itself to its children, the follower adds no width; given a width,
        // its child is laid out as wide.
        function test_follows_width_asks_for_none() {
            const row = createTemporaryObject(followsMaker, root);
            compare(row.implicitWidth, 0);
            row.follows.width = 250;
            compare(row.label.width, 250);
            verify(row.label.lineCount > 1);
            compare(row.follows.implicitHeight, row.label.height);
        }
    }
}
