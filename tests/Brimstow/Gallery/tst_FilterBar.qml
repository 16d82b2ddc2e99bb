import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// The filter bar over "withShots" (three shots): absent for the empty filter, a chip with the
// shots shown of the shots in the scope for a condition, a chip that takes its condition away,
// Clear All, and a bar too narrow for its chip that shows "+1" and opens the Display popover.
Item {
    id: root

    width: 900
    height: 200

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: barMaker
        FilterBar {}
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    Component {
        id: marksMaker
        MarkControlsModel {}
    }

    TestCase {
        name: "FilterBar"
        when: windowShown

        function show(width) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            model.page = 1;
            const bar = createTemporaryObject(barMaker, root, { model: model, width: width, scope: 1 });
            return { world: world, model: model, bar: bar };
        }

        function chips(bar) {
            const row = findChild(bar, "filterRow");
            const found = [];
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i];
                if (child.objectName === "chip" && child.visible)
                    found.push(findChild(child, "chipLabel").text);
            }
            return found;
        }

        function test_a_condition_shows_a_chip_and_the_count() {
            const g = show(900);
            compare(g.bar.conditions.active, false);
            tryCompare(g.bar, "visible", false);
            g.world.setMinRating(3);
            tryCompare(g.bar, "opacity", 1);
            compare(chips(g.bar), ["3 or More Stars"]);
            compare(findChild(g.bar, "countText").text, "0 of 3");
            compare(findChild(g.bar, "overflowChip").visible, false);
            g.world.screenshot(g.bar, "filter-bar");
            mouseClick(findChild(g.bar, "chip"));
            compare(g.model.filtered, false);
            tryCompare(g.bar, "visible", false);

            g.world.setMinRating(2);
            compare(g.model.filtered, true);
            tryCompare(g.bar, "opacity", 1);
            mouseClick(findChild(g.bar, "clearAll"));
            compare(g.model.filtered, false);
        }

        // A rating changes the count, not the chips: they are not made again.
        function test_a_rating_counts_again_without_new_chips() {
            const g = show(900);
            g.world.setMinRating(3);
            tryCompare(g.bar, "opacity", 1);
            compare(chips(g.bar), ["3 or More Stars"]);
            compare(findChild(g.bar, "countText").text, "0 of 3");
            const made = createTemporaryObject(spyMaker, root, { target: g.bar.conditions, signalName: "chipsChanged" });
            const marks = createTemporaryObject(marksMaker, root, { model: g.model });
            verify(marks.markKey("4", Qt.NoModifier, [g.world.shotId("A")]));
            tryCompare(findChild(g.bar, "countText"), "text", "1 of 3");
            compare(made.count, 0);
            compare(chips(g.bar), ["3 or More Stars"]);
        }

        function test_a_narrow_bar_folds_its_chips() {
            const g = show(440);
            g.world.setMinRating(3);
            tryCompare(g.bar, "opacity", 1);
            compare(chips(g.bar), []);
            const overflow = findChild(g.bar, "overflowChip");
            verify(overflow.visible);
            compare(overflow.contentItem.text, "+1");
            g.world.screenshot(g.bar, "filter-bar-folded");
            g.model.showManage = true;
            mouseClick(overflow);
            compare(g.model.showDisplay, true);
            compare(g.model.showManage, false);
        }
    }
}
