import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// The Display popover over "manyShots" (3,000 shots from March to May 2024): the General tab's
// rows (a table of row and capsule → filter), the Favorites row off the favourites page, the
// rating, Esc, the month histogram (its filter written once, at the drag's end, its labels
// following the drag), the Shooting tab's ranges and checklists, and the histogram control's
// arithmetic (a table of counts → bar heights, handles that meet but never cross).
Item {
    id: root

    width: 700
    height: 700

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: panelMaker
        DisplayPanel {}
    }

    Component {
        id: histogramMaker
        HistogramRange { width: 300; height: 58 }
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    TestCase {
        name: "DisplayPanel"
        when: windowShown

        function show(state = "manyShots") {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make(state);
            model.page = 1;
            model.showDisplay = true;
            const panel = createTemporaryObject(panelMaker, root, { model: model });
            waitForRendering(panel);
            return { world: world, model: model, panel: panel, state: panel.panel };
        }

        function button(row, value) {
            for (const child of findAll(row, "tintButton")) {
                if (child.value === value)
                    return child;
            }
            return null;
        }

        function findAll(item, name) {
            const found = [];
            const walk = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i];
                    if (child.objectName === name)
                        found.push(child);
                    walk(child);
                }
            };
            walk(item);
            return found;
        }

        function test_general_rows_data() {
            return [
                { tag: "RAW", row: "formats", value: "raw", field: "formats", result: ["raw"] },
                { tag: "Videos", row: "formats", value: "video", field: "formats", result: ["video"] },
                { tag: "Not Synced", row: "sync", value: "unsynced", field: "sync", result: "unsynced" },
                { tag: "Favorites", row: "favorite", value: "favorites", field: "favorite", result: "favorites" },
                { tag: "7 Days", row: "datePreset", value: "lastWeek", field: "datePreset", result: "lastWeek" },
                { tag: "Without Location", row: "location", value: "without", field: "location", result: "without" },
            ];
        }

        function test_general_rows(data) {
            const g = show();
            mouseClick(button(findChild(g.panel, data.row), data.value));
            compare(g.state[data.field], data.result);
            verify(g.model.filtered);
        }

        function test_order_rating_and_formats_again() {
            const g = show();
            mouseClick(button(findChild(g.panel, "order"), true));
            compare(g.model.oldestFirst, true);
            mouseClick(button(findChild(g.panel, "order"), false));
            compare(g.model.oldestFirst, false);
            mouseClick(findChild(findChild(g.panel, "rating"), "star3"));
            compare(g.state.minRating, 3);
            // RAW chosen twice is no format condition.
            const formats = findChild(g.panel, "formats");
            mouseClick(button(formats, "raw"));
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(button(formats, "raw"));
            compare(g.state.formats, []);
        }

        function test_favorites_row_off_the_favourites_page() {
            const g = show();
            const row = findChild(g.panel, "favorite").parent.parent;
            verify(row.visible);
            g.model.page = 0;
            verify(!row.visible);
            g.model.page = 2;
            verify(row.visible);
        }

        // One camera model: no Camera row; two: one capsule each, by catalogue name or code.
        function test_camera_row() {
            const g = show();
            const row = findChild(g.panel, "cameras").parent.parent;
            verify(!row.visible);
            g.world.setShotInfos([{ position: 0, model: "ILCE-1" }]);
            verify(!row.visible);
            g.world.setShotInfos([{ position: 1, model: "ZZ-9" }]);
            verify(row.visible);
            compare(g.state.cameraChoices.map(choice => choice.title), ["α1", "ZZ-9"]);
            // The row just shown lays its capsules out first.
            waitForRendering(g.panel);
            mouseClick(button(findChild(g.panel, "cameras"), "ZZ-9"));
            compare(g.state.models, ["ZZ-9"]);
        }

        function test_escape_closes() {
            const g = show();
            tryVerify(() => g.panel.activeFocus);
            keyClick(Qt.Key_Escape);
            compare(g.model.showDisplay, false);
        }

        function dragHandle(histogram, name, toBin) {
            const handle = findChild(histogram, name);
            const target = (toBin + 0.5) * histogram.binWidth;
            const from = handle.x + 7;
            mousePress(handle, 7, 7);
            for (let step = 1; step <= 5; ++step)
                mouseMove(histogram, from + (target - from) * step / 5, handle.y + 7, -1, Qt.LeftButton);
            return () => mouseRelease(histogram, target, handle.y + 7);
        }

        function test_month_histogram() {
            const g = show();
            const histogram = findChild(g.panel, "monthHistogram");
            compare(histogram.counts.length, 3);
            compare(g.state.monthRange, [0, 2]);
            compare(findChild(g.panel, "firstMonth").text, "03/2024");
            compare(findChild(g.panel, "lastMonth").text, "05/2024");
            const writes = createTemporaryObject(spyMaker, root, { target: g.model, signalName: "filterChanged" });
            // Dragging: the labels follow, the filter waits for the end.
            const release = dragHandle(histogram, "lowerHandle", 1);
            compare(findChild(g.panel, "firstMonth").text, "04/2024");
            compare(writes.count, 0);
            release();
            compare(writes.count, 1);
            compare(g.state.monthRange, [1, 2]);
            compare(g.state.datePreset, "custom");
            compare(findChild(findChild(g.panel, "datePreset"), "tintFill").visible, false);
            // From April 1 to May 31.
            compare(g.world.filterDays(), ["2024-04-01", "2024-05-31"]);
            // Every month again: no date condition, "All" lit.
            dragHandle(histogram, "lowerHandle", 0)();
            compare(g.state.monthRange, [0, 2]);
            compare(g.state.datePreset, "all");
            compare(writes.count, 2);
            g.world.screenshot(g.panel, "display-general");
        }

        function test_shooting_tab() {
            const g = show();
            g.world.setShotInfos([
                { position: 0, aperture: 2.8, exposure: 0.004, iso: 100, focal: 35, lens: "FE 35mm F1.8", look: "FL" },
                { position: 1, aperture: 4, exposure: 2, iso: 100, focal: 35, lens: "FE 35mm F1.8" },
                { position: 2, aperture: 5.6, exposure: 0, iso: 100, focal: 35, look: "VV" },
            ]);
            mouseClick(findAll(findChild(g.panel, "tabs"), "glassOption").find(cell => cell.option === "shooting"));
            compare(g.panel.tab, "shooting");
            // The strip slides to the page.
            const page = findChild(g.panel, "shootingPage");
            tryVerify(() => Math.abs(page.mapToItem(g.panel, 0, 0).x) < 0.01);
            verify(page.enabled);
            verify(!findChild(g.panel, "generalPage").enabled);
            const ranges = findAll(g.panel, "parameter");
            compare(ranges.map(range => findChild(range, "valueText").text), ["All", "All", "All", "All"]);
            // One ISO and one focal length: no histogram; an exposure of 0 is no stop.
            compare(ranges.map(range => findChild(range, "histogram").visible), [true, true, false, false]);
            compare(findChild(ranges[1], "histogram").counts.length, 2);

            const aperture = findChild(ranges[0], "histogram");
            const writes = createTemporaryObject(spyMaker, root, { target: g.model, signalName: "filterChanged" });
            const release = dragHandle(aperture, "upperHandle", 1);
            compare(findChild(ranges[0], "valueText").text, "f/2.8 \u2013 f/4");
            compare(writes.count, 0);
            release();
            compare(writes.count, 1);
            compare(findChild(ranges[0], "valueText").text, "f/2.8 \u2013 f/4");
            dragHandle(aperture, "upperHandle", 2)();
            compare(findChild(ranges[0], "valueText").text, "All");

            // The looks in the library, counted; a click takes one in and out.
            const looks = findChild(g.panel, "looks");
            const ticks = findAll(looks, "tick");
            compare(ticks.map(tick => tick.name).sort(), ["FL", "VV"]);
            compare(ticks.map(tick => findChild(tick, "tickCount").text), ["1", "1"]);
            mouseClick(ticks[0]);
            compare(g.state.looks, [ticks[0].name]);
            // With the look set, the other look's count is that of the shots passing the rest.
            compare(findChild(ticks[1], "tickCount").text, "1");
            verify(findChild(g.panel, "lenses").visible);
            g.world.screenshot(g.panel, "display-shooting");
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(ticks[0]);
            compare(g.state.looks, []);
        }

        // New statistics while a row is pressed: the rows stay (counts follow in place, names leave
        // and join below the pressed one), and the release still takes the row's choice. Over three
        // shots: a camera capsule on General, then a look on Shooting.
        function test_press_through_new_statistics() {
            const g = show("withShots");
            g.world.setShotInfos([
                { position: 0, model: "ILCE-1", look: "FL", lens: "FE 35mm F1.8", aperture: 2.8 },
                { position: 1, model: "ZZ-9", look: "VV", lens: "FE 50mm F1.4", aperture: 4 },
            ]);
            waitForRendering(g.panel);
            const statistics = createTemporaryObject(spyMaker, root, { target: g.model, signalName: "shotStatsChanged" });
            // Pressed and released through the window where it was pressed: a row made anew in
            // between would not take the release.
            const pressThrough = (row, more) => {
                const at = row.mapToItem(root, row.width / 2, row.height / 2);
                mousePress(root, at.x, at.y);
                const before = statistics.count;
                g.world.setShotInfos(more);
                verify(statistics.count > before);
                return () => mouseRelease(root, at.x, at.y);
            };

            const cameras = findChild(g.panel, "cameras");
            const capsule = button(cameras, "ZZ-9");
            const releaseCapsule = pressThrough(capsule, [{ position: 2, aperture: 8 }]);
            verify(button(cameras, "ZZ-9") === capsule);
            releaseCapsule();
            compare(g.state.models, ["ZZ-9"]);
            // Every shot in the listing again, for the shot positions below.
            g.state.models = [];

            mouseClick(findAll(findChild(g.panel, "tabs"), "glassOption").find(cell => cell.option === "shooting"));
            const page = findChild(g.panel, "shootingPage");
            tryVerify(() => Math.abs(page.mapToItem(g.panel, 0, 0).x) < 0.01);
            waitForRendering(g.panel);
            const ticks = name => findAll(findChild(g.panel, name), "tick");
            const look = ticks("looks").find(tick => tick.name === "FL");
            const lens = ticks("lenses").find(tick => tick.name === "FE 35mm F1.8");
            // FL and the 35 mm lens gain a shot, VV and the 50 mm lens lose theirs, ZZ and the
            // 85 mm lens are new.
            const releaseLook = pressThrough(look, [{ position: 1, look: "FL", lens: "FE 35mm F1.8" },
                                                    { position: 2, look: "ZZ", lens: "FE 85mm F1.8" }]);
            compare(ticks("looks").map(tick => tick.name), ["FL", "ZZ"]);
            compare(ticks("lenses").map(tick => tick.name), ["FE 35mm F1.8", "FE 85mm F1.8"]);
            verify(ticks("looks")[0] === look);
            verify(ticks("lenses")[0] === lens);
            compare(findChild(look, "tickCount").text, "2");
            compare(findChild(lens, "tickCount").text, "2");
            releaseLook();
            compare(g.state.looks, ["FL"]);
        }

        function test_histogram_arithmetic_data() {
            return [
                { tag: "none is no bar", counts: [0, 10], bar: 0, fraction: 0 },
                { tag: "the peak fills the area", counts: [4, 16], bar: 1, fraction: 1 },
                { tag: "a share by its square root", counts: [4, 16], bar: 0, fraction: 0.5 },
                { tag: "one next to 10,000 stays at 6 %", counts: [1, 10000], bar: 0, fraction: 0.06 },
            ];
        }

        function test_histogram_arithmetic(data) {
            const histogram = createTemporaryObject(histogramMaker, root, { counts: data.counts });
            fuzzyCompare(histogram.barFraction(data.counts[data.bar]), data.fraction, 1e-9);
            // Every bar in the quaternary style while the run is complete.
            verify(findAll(histogram, "bar").every(bar => !bar.chosen));
        }

        function test_histogram_bins_and_handles() {
            const histogram = createTemporaryObject(histogramMaker, root, { counts: [1, 2, 3, 4, 5, 6] });
            const commits = createTemporaryObject(spyMaker, root, { target: histogram, signalName: "committed" });
            compare([histogram.binAt(-20), histogram.binAt(0), histogram.binAt(49.9), histogram.binAt(50),
                     histogram.binAt(1000)], [0, 0, 0, 1, 5]);
            // A press without a move commits the bin under it at once.
            mousePress(findChild(histogram, "lowerHandle"), 7, 7);
            mouseRelease(findChild(histogram, "lowerHandle"), 7, 7);
            compare(commits.count, 1);
            const run = index => Array.from(commits.signalArguments[index]);
            compare(run(0), [0, 5]);
            // The lower handle dragged past the upper one stops on its bin.
            histogram.last = 3;
            dragHandle(histogram, "lowerHandle", 5)();
            compare(run(1), [3, 3]);
            histogram.first = 3;
            // Both on one bin: the upper lies on top; to the left it stays, to the right it widens.
            dragHandle(histogram, "upperHandle", 1)();
            compare(run(2), [3, 3]);
            dragHandle(histogram, "upperHandle", 4)();
            compare(run(3), [3, 4]);
            compare(histogram.preview, null);
        }
    }
}
