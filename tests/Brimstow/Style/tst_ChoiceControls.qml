import QtQuick
import QtTest
import Brimstow.Style

// The choice controls write the user's choice to the value they are bound to, and show that
// value whoever wrote it: the glass slider's clicks and drags (its 4-point threshold, the clamping
// at the ends, the leading option on a tie), and the tint buttons' single and multiple choices.
Item {
    id: root

    width: 600
    height: 200

    QtObject {
        id: holder

        property var choice: "b"
        property var chosen: []
    }

    Component {
        id: glassMaker
        GlassChoice {
            target: holder
            field: "choice"
            choices: [{ value: "a", title: "Alpha" }, { value: "b", title: "Bravo" },
                      { value: "c", title: "Charlie" }]
        }
    }

    Component {
        id: tintMaker
        TintChoice {
            target: holder
            field: "choice"
            choices: [{ value: "a", title: "One" }, { value: "b", title: "Two" }, { value: "c", title: "Three" }]
        }
    }

    Component {
        id: multiMaker
        TintMultiChoice {
            target: holder
            field: "chosen"
            choices: [{ value: "jpg", title: "JPEG" }, { value: "raw", title: "RAW" }, { value: "mp4", title: "Video" }]
        }
    }

    TestCase {
        name: "ChoiceControls"
        when: windowShown

        function init() {
            holder.choice = "b";
            holder.chosen = [];
        }

        function cells(control, name) {
            const found = [];
            for (const child of findAll(control, name))
                found.push(child);
            return found.sort((a, b) => a.mapToItem(control, 0, 0).x - b.mapToItem(control, 0, 0).x);
        }

        function findAll(item, name) {
            let found = [];
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name)
                    found.push(child);
                found = found.concat(findAll(child, name));
            }
            return found;
        }

        function middleOf(control, cell) {
            return cell.mapToItem(control, cell.width / 2, 0).x;
        }

        function test_a_click_chooses_and_the_indicator_follows_the_value() {
            const glass = createTemporaryObject(glassMaker, root);
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            compare(options.length, 3);
            const indicator = findChild(glass, "glassIndicator");
            compare(indicator.opacity, 1);
            compare(glass.targetOption, "b");
            verify(options[1].chosen);
            mouseClick(options[2]);
            compare(holder.choice, "c");
            tryVerify(() => Math.abs(indicator.x + indicator.width / 2 - middleOf(glass, options[2])) < 0.5);
            tryCompare(indicator, "width", options[2].width);
            // A value written elsewhere moves the indicator too.
            holder.choice = "a";
            verify(options[0].chosen);
            verify(!options[2].chosen);
            // Clicking the chosen option writes it again and changes nothing.
            mouseClick(options[0]);
            compare(holder.choice, "a");
        }

        // A cell keeps the width of its title in the semibold weight, chosen or not.
        function test_cells_keep_their_width_when_chosen() {
            const glass = createTemporaryObject(glassMaker, root);
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            const widths = options.map(cell => cell.width);
            holder.choice = "a";
            waitForRendering(glass);
            compare(options.map(cell => cell.width), widths);
        }

        function test_a_drag_moves_the_indicator_and_chooses_where_it_ends_data() {
            return [
                { tag: "to the next option", from: 1, by: 1, expected: "c" },
                { tag: "past the leading end, clamped", from: 1, by: -5, expected: "a" },
                { tag: "past the trailing end, clamped", from: 1, by: 5, expected: "c" },
                { tag: "less than 4 points is a click", from: 0, by: 0.01, expected: "a" },
            ];
        }

        function test_a_drag_moves_the_indicator_and_chooses_where_it_ends(data) {
            const glass = createTemporaryObject(glassMaker, root);
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            const start = middleOf(glass, options[data.from]);
            const spacing = middleOf(glass, options[2]) - middleOf(glass, options[1]);
            const distance = data.by * spacing;
            mousePress(glass, start, glass.height / 2);
            const steps = 6;
            for (let step = 1; step <= steps; ++step)
                mouseMove(glass, start + distance * step / steps, glass.height / 2);
            if (Math.abs(distance) >= 4) {
                verify(glass.dragged !== undefined);
                const lo = middleOf(glass, options[0]);
                const hi = middleOf(glass, options[2]);
                verify(glass.indicatorX >= lo - 0.5 && glass.indicatorX <= hi + 0.5);
                compare(glass.targetOption, data.expected, "the nearest option is drawn as chosen while dragging");
            } else {
                verify(glass.dragged === undefined);
            }
            mouseRelease(glass, start + distance, glass.height / 2);
            compare(holder.choice, data.expected);
            verify(glass.dragged === undefined);
        }

        // Halfway between two options the leading one is the nearer.
        function test_a_tie_goes_to_the_leading_option() {
            const glass = createTemporaryObject(glassMaker, root);
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            const halfway = (middleOf(glass, options[0]) + middleOf(glass, options[1])) / 2;
            glass.dragged = halfway;
            compare(glass.targetOption, "a");
            glass.dragged = undefined;
        }

        // A value none of the options has: the indicator sits at the leading edge with the width
        // of the option nearest to it, which is drawn as chosen, and the title of the value is empty.
        function test_a_value_no_option_has() {
            holder.choice = "z";
            const glass = createTemporaryObject(glassMaker, root);
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            compare(glass.indicatorX, 0);
            compare(glass.targetOption, "a");
            compare(findChild(glass, "glassIndicator").width, options[0].width);
            compare(glass.titleOf("z"), "");
        }

        function test_a_tint_choice_fills_the_chosen_button() {
            const tint = createTemporaryObject(tintMaker, root);
            waitForRendering(tint);
            const buttons = cells(tint, "tintButton");
            const fill = findChild(tint, "tintFill");
            verify(buttons[1].chosen);
            mouseClick(buttons[0]);
            compare(holder.choice, "a");
            verify(buttons[0].chosen && !buttons[1].chosen);
            tryCompare(fill, "x", buttons[0].x);
            // A selection that no button has leaves every button unfilled.
            holder.choice = "none";
            verify(!fill.visible);
            verify(buttons.every(button => !button.chosen));
        }

        // Each click toggles one value; the last one can be taken away too.
        function test_a_multiple_choice_toggles_each_click() {
            const multi = createTemporaryObject(multiMaker, root);
            waitForRendering(multi);
            const buttons = cells(multi, "tintButton");
            mouseClick(buttons[0]);
            mouseClick(buttons[2]);
            compare(holder.chosen, ["jpg", "mp4"]);
            verify(buttons[0].chosen && !buttons[1].chosen && buttons[2].chosen);
            mouseClick(buttons[0]);
            mouseClick(buttons[2]);
            compare(holder.chosen, []);
            verify(buttons.every(button => !button.chosen));
        }

        // The tint buttons and the slider's cells are buttons to the accessibility tree, with the
        // chosen one marked selected.
        function test_the_options_are_accessible_buttons() {
            const glass = createTemporaryObject(glassMaker, root);
            const tint = createTemporaryObject(tintMaker, root, { y: 100 });
            waitForRendering(glass);
            const options = cells(glass, "glassOption");
            compare(options[1].Accessible.name, "Bravo");
            verify(options[1].Accessible.selected);
            verify(!options[0].Accessible.selected);
            const buttons = cells(tint, "tintButton");
            compare(buttons[2].Accessible.name, "Three");
            verify(buttons[1].Accessible.selected);
        }
    }
}
