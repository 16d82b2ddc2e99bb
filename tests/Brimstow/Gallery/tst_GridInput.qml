import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// What the user does to the grid beside scrolling and clicking: drags across tiles (a table of
// paths → selection), the pinch (a table of magnifications → tile size), the keys (a table of key
// and hover → selection, rating, heart, and whether the key travels on), Esc closing the date
// list before select mode, the floating day label's text, push and fade, and the "Jump to a
// Date" list: its rows over the label clicked, a pick that scrolls, the backdrop and Esc; hover off
// while the grid scrolls.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: worldMaker
        TestWorld {}
    }

    // The grid inside a scope that records the keys the grid leaves.
    Component {
        id: holderMaker
        FocusScope {
            id: holder
            property var appModel
            property alias gallery: gallery
            property var passed: []
            width: 800
            height: 600
            Keys.onPressed: event => passed.push(event.key)
            GalleryView {
                id: gallery
                anchors.fill: parent
                focus: true
                model: holder.appModel
            }
        }
    }

    TestCase {
        name: "GridInput"
        when: windowShown

        property var many: null
        property var manyModel: null

        function initTestCase() {
            many = worldMaker.createObject(root);
            manyModel = many.make("manyShots");
        }

        function cleanupTestCase() {
            many.destroy();
        }

        function show(state) {
            let world = many;
            let model = manyModel;
            if (state !== "manyShots") {
                world = createTemporaryObject(worldMaker, root);
                model = world.make(state);
            }
            model.page = 1;
            model.tileSize = 150;
            model.selectMode = false;
            const holder = createTemporaryObject(holderMaker, root, { appModel: model });
            holder.gallery.forceActiveFocus();
            const gallery = holder.gallery;
            waitForRendering(gallery);
            return { world: world, model: model, holder: holder, gallery: gallery, grid: gallery.grid,
                     flick: gallery.flickable };
        }

        function tiles(g) {
            const repeater = findChild(g.gallery, "tiles");
            const views = [];
            for (let i = 0; i < repeater.count; ++i) {
                const view = repeater.itemAt(i);
                if (view.shown)
                    views.push(view);
            }
            views.sort((a, b) => a.y - b.y || a.x - b.x);
            return views;
        }

        function headers(g) {
            const repeater = findChild(g.gallery, "headers");
            const views = [];
            for (let i = 0; i < repeater.count; ++i) {
                if (repeater.itemAt(i).shown)
                    views.push(repeater.itemAt(i));
            }
            views.sort((a, b) => a.y - b.y);
            return views;
        }

        // Positions (in listing order) of the selected shots among the first `n` of the listing.
        function selected(g, n) {
            const ids = [];
            for (let i = 0; i < n; ++i)
                ids.push(g.world.shotAt(1, i));
            const views = tiles(g);
            const positions = [];
            ids.forEach((id, position) => {
                const view = views.find(v => v.shotId === id);
                if (view && view.selected)
                    positions.push(position);
            });
            return positions;
        }

        // The centre of the tile at a listing position, in the gallery's coordinates.
        function centreOf(g, position) {
            const view = tiles(g).find(v => v.shotId === g.world.shotAt(1, position));
            return view.mapToItem(g.gallery, view.width / 2, view.height / 2);
        }

        // A pointer that moves `stride` points at a time (3 unless given, as a slow mouse does;
        // 0: each leg of the path in one event, as a fast one does).
        function drag(g, points, stride) {
            const by = stride === undefined ? 3 : stride;
            mousePress(g.gallery, points[0].x, points[0].y);
            let at = points[0];
            for (let i = 1; i < points.length; ++i) {
                const to = points[i];
                const steps = by > 0 ? Math.max(1, Math.ceil(Math.hypot(to.x - at.x, to.y - at.y) / by)) : 1;
                for (let step = 1; step <= steps; ++step)
                    mouseMove(g.gallery, at.x + (to.x - at.x) * step / steps, at.y + (to.y - at.y) * step / steps,
                              -1, Qt.LeftButton);
                at = to;
            }
            mouseRelease(g.gallery, at.x, at.y);
        }

        // The first day holds more than 8 shots in rows of 5: positions 0 to 4, then 5 to 9. A
        // path's point is a listing position, or a position and a vertical offset from its centre.
        // Whatever the pointer's speed, the drag selects and never scrolls the grid.
        function test_swipe_selection_data() {
            return [
                { tag: "across eight tiles", path: [0, 7], before: [], after: [0, 1, 2, 3, 4, 5, 6, 7], selectMode: true },
                { tag: "a first move of 30 points in one event", path: [0, [0, 30], 7], stride: 0, before: [],
                  after: [0, 1, 2, 3, 4, 5, 6, 7], selectMode: true },
                { tag: "a fast drag up from the second row", path: [7, [7, -30], 2], stride: 0, before: [],
                  after: [2, 3, 4, 5, 6, 7], selectMode: true },
                { tag: "back towards the start undoes", path: [0, 7, 3], before: [], after: [0, 1, 2, 3], selectMode: true },
                { tag: "backwards from the start", path: [7, 2], before: [], after: [2, 3, 4, 5, 6, 7], selectMode: true },
                { tag: "begun on a selected tile deselects", path: [3, 5], before: [0, 7],
                  after: [0, 1, 2, 6, 7], selectMode: true },
            ];
        }

        function test_swipe_selection(data) {
            const g = show("manyShots");
            if (data.before.length > 0)
                drag(g, [centreOf(g, data.before[0]), centreOf(g, data.before[1])]);
            compare(selected(g, 12), data.before.length ? range(data.before[0], data.before[1]) : []);
            const points = data.path.map(point => {
                const centre = centreOf(g, Array.isArray(point) ? point[0] : point);
                return Array.isArray(point) ? Qt.point(centre.x, centre.y + point[1]) : centre;
            });
            const top = g.flick.contentY;
            drag(g, points, data.stride);
            compare(selected(g, 12), data.after);
            compare(g.model.selectMode, data.selectMode);
            compare(g.flick.contentY, top, "the grid did not scroll");
        }

        function range(from, to) {
            const positions = [];
            for (let i = from; i <= to; ++i)
                positions.push(i);
            return positions;
        }

        function test_swipe_outside_the_tiles() {
            const g = show("manyShots");
            // Begun on the first day's header: nothing, whatever it crosses later.
            drag(g, [Qt.point(300, 20), centreOf(g, 2), centreOf(g, 6)]);
            compare(selected(g, 12), []);
            compare(g.model.selectMode, false);
            // Ended over the gap beside a tile: the selection of the last tile hit stays.
            const start = centreOf(g, 0);
            const last = centreOf(g, 2);
            const gap = Qt.point(last.x + g.grid.cell / 2 + 1, last.y);
            compare(g.grid.itemAt(gap.x, gap.y), "");
            drag(g, [start, last, gap]);
            compare(selected(g, 12), [0, 1, 2]);
            // A move under 6 points is a click on the tile, not a drag.
            g.model.selectMode = false;
            const tile = centreOf(g, 8);
            drag(g, [tile, Qt.point(tile.x + 4, tile.y)]);
            compare(g.model.selectMode, false);
            compare(selected(g, 12), []);
        }

        function test_pinch_data() {
            return [
                { tag: "out to 3 clamps at 360", start: 150, pinches: [[3]], size: 360 },
                { tag: "in to 0.4 clamps at 80", start: 150, pinches: [[0.4]], size: 80 },
                { tag: "changes of one pinch scale its start", start: 150, pinches: [[1.2, 1.4]], size: 210 },
                { tag: "a second pinch starts from the first's end", start: 150, pinches: [[2], [0.5]], size: 150 },
                { tag: "nothing for no magnification", start: 150, pinches: [[0]], size: 150 },
            ];
        }

        function test_pinch(data) {
            const g = show("manyShots");
            g.model.tileSize = data.start;
            for (const changes of data.pinches) {
                for (const magnification of changes)
                    g.grid.pinch(magnification);
                g.grid.endPinch();
            }
            compare(g.model.tileSize, data.size);
            g.model.tileSize = 150;
        }

        // Keys over the shots of "withShots": the hovered tile, if any, is the first.
        function test_keys_data() {
            return [
                { tag: "4 sets four stars", key: Qt.Key_4, hover: true, rating: 4, favorite: false, passes: false },
                { tag: "0 clears the stars", key: Qt.Key_0, hover: true, rating: 0, favorite: false, passes: false },
                { tag: "the full stop hearts", key: Qt.Key_Period, hover: true, rating: 0, favorite: true, passes: false },
                { tag: "with Ctrl it travels on", key: Qt.Key_4, modifiers: Qt.ControlModifier, hover: true,
                  rating: 0, favorite: false, passes: true },
                { tag: "with no tile hovered it travels on", key: Qt.Key_4, hover: false, rating: 0, favorite: false,
                  passes: true },
                { tag: "6 is no rating", key: Qt.Key_6, hover: true, rating: 0, favorite: false, passes: true },
                { tag: "a without Ctrl travels on", key: Qt.Key_A, hover: true, rating: 0, favorite: false,
                  passes: true, selected: 0 },
                { tag: "Ctrl+A selects all", key: Qt.Key_A, modifiers: Qt.ControlModifier, hover: false, rating: 0,
                  favorite: false, passes: false, selected: 3 },
                { tag: "Ctrl+Delete with nothing to remove travels on", key: Qt.Key_Delete,
                  modifiers: Qt.ControlModifier, hover: false, rating: 0, favorite: false, passes: true },
                { tag: "a held full stop's repeats travel on", key: Qt.Key_Period, text: ".", repeat: true,
                  hover: true, rating: 0, favorite: false, passes: true },
                { tag: "a held 4's repeats travel on", key: Qt.Key_4, text: "4", repeat: true, hover: true,
                  rating: 0, favorite: false, passes: true },
            ];
        }

        function test_keys(data) {
            const g = show("withShots");
            const first = tiles(g)[0];
            if (data.hover)
                mouseMove(first, first.width / 2, first.height / 2);
            else
                mouseMove(g.gallery, 700, 500);
            // The test's key presses never repeat: a repeat is handed to the grid as the window
            // would hand it.
            if (data.repeat)
                compare(!g.grid.pressKey(data.key, Qt.NoModifier, data.text, true), data.passes);
            else
                keyClick(data.key, data.modifiers === undefined ? Qt.NoModifier : data.modifiers);
            tryCompare(first, "rating", data.rating);
            compare(first.favorite, data.favorite);
            if (!data.repeat)
                compare(g.holder.passed.includes(data.key), data.passes);
            if (data.selected !== undefined)
                compare(tiles(g).filter(view => view.selected).length, data.selected);
        }

        // Under an opening preview the grid keeps the keys, but acts on none but Esc, which only
        // closes the preview: select mode, the selection and the marks stay as they were.
        function test_keys_under_an_opening_preview_data() {
            return [
                { tag: "Esc closes the preview only", key: Qt.Key_Escape, passes: false, closes: true },
                { tag: "Ctrl+A travels on", key: Qt.Key_A, modifiers: Qt.ControlModifier, passes: true },
                { tag: "4 travels on", key: Qt.Key_4, passes: true },
                { tag: "the full stop travels on", key: Qt.Key_Period, passes: true },
                { tag: "Ctrl+Delete travels on", key: Qt.Key_Delete, modifiers: Qt.ControlModifier, passes: true },
            ];
        }

        function test_keys_under_an_opening_preview(data) {
            const g = show("withShots");
            const first = tiles(g).find(view => view.shotId === g.world.shotId("A"));
            g.model.selectMode = true;
            g.world.select(["A"]);
            mouseMove(first, first.width / 2, first.height / 2);
            tryVerify(() => findChild(first, "pointer").containsMouse);
            g.world.preview(first.shotId);
            keyClick(data.key, data.modifiers === undefined ? Qt.NoModifier : data.modifiers);
            compare(g.holder.passed.includes(data.key), data.passes);
            compare(g.model.closing, data.closes === true);
            compare(g.model.selectMode, true);
            compare(tiles(g).filter(view => view.selected).length, 1);
            wait(50);
            compare(first.rating, 0);
            compare(first.favorite, false);
        }

        // While the grid scrolls its tiles and headers take no hover, and the tile the pointer
        // rested on is hovered no more (a mark key then marks nothing); once it rests, the tile
        // that has come under the resting pointer is hovered and takes the mark keys.
        function test_hover_is_off_while_the_grid_scrolls() {
            const g = show("manyShots");
            const at = centreOf(g, 0);
            mouseMove(g.gallery, at.x, at.y);
            const first = tiles(g)[0];
            tryVerify(() => findChild(first, "pointer").containsMouse);
            compare(g.grid.moving, false);

            g.flick.contentY += 1000;
            verify(g.grid.moving);
            for (const view of tiles(g))
                verify(!findChild(view, "pointer").hoverEnabled);
            for (const view of headers(g))
                verify(!findChild(view, "dayButton").hoverEnabled);
            keyClick(Qt.Key_3);
            verify(g.holder.passed.includes(Qt.Key_3), "no tile is hovered while the grid moves");

            tryCompare(g.grid, "moving", false, 1000);
            const inContent = g.gallery.mapToItem(findChild(g.gallery, "gridContent"), at.x, at.y);
            const shot = g.grid.itemAt(inContent.x, inContent.y);
            verify(shot !== "" && shot !== first.shotId);
            const under = tiles(g).find(view => view.shotId === shot);
            verify(findChild(under, "pointer").hoverEnabled);
            tryVerify(() => findChild(under, "pointer").containsMouse, 2000, "the tile under the pointer is hovered");
            keyClick(Qt.Key_2);
            tryCompare(under, "rating", 2);
            keyClick(Qt.Key_0);
            tryCompare(under, "rating", 0);
        }

        // Each day's button is named by its day, as a screen reader reads it out.
        function test_the_day_buttons_are_named_by_their_day() {
            const g = show("manyShots");
            verify(headers(g).length > 1);
            for (const view of headers(g))
                compare(findChild(view, "dayButton").Accessible.name, view.dayText);
        }

        function test_escape_closes_the_list_then_select_mode() {
            const g = show("manyShots");
            drag(g, [centreOf(g, 0), centreOf(g, 2)]);
            const header = findChild(headers(g)[0], "dayButton");
            mouseClick(header);
            verify(g.grid.jumping);
            keyClick(Qt.Key_Escape);
            verify(!g.grid.jumping);
            compare(g.model.selectMode, true);
            compare(selected(g, 12), [0, 1, 2]);
            keyClick(Qt.Key_Escape);
            compare(g.model.selectMode, false);
            compare(selected(g, 12), []);
            keyClick(Qt.Key_Escape);
            compare(g.holder.passed.includes(Qt.Key_Escape), false);
        }

        // The list's backdrop takes the pointer from the tiles beneath it: a drag across it is
        // no swipe (and leaves the list open), and the pointer resting on it hovers no tile, so a
        // mark key marks nothing.
        function test_the_date_list_takes_the_pointer_from_the_tiles() {
            const g = show("manyShots");
            mouseClick(findChild(headers(g)[0], "dayButton"));
            verify(g.grid.jumping);
            const stack = findChild(g.gallery, "dateStack");
            tryCompare(stack, "opacity", 1);
            const from = Qt.point(700, 540);
            const content = findChild(g.gallery, "gridContent");
            const beneath = g.gallery.mapToItem(content, from.x, from.y);
            const shot = g.grid.itemAt(beneath.x, beneath.y);
            verify(shot !== "", "a tile lies beneath the backdrop");
            drag(g, [from, Qt.point(from.x - 20, from.y)]);
            compare(g.model.selectMode, false);
            compare(selected(g, 12), []);
            verify(g.grid.jumping, "the list is still open");

            mouseMove(g.gallery, from.x, from.y);
            const under = tiles(g).find(view => view.shotId === shot);
            verify(!findChild(under, "pointer").containsMouse);
            keyClick(Qt.Key_4);
            wait(50);
            compare(under.rating, 0);
            verify(g.holder.passed.includes(Qt.Key_4), "no tile is hovered");
            g.grid.closeJump();
        }

        function test_floating_day_label() {
            const g = show("manyShots");
            const label = findChild(g.gallery, "floatingDayLabel");
            const button = findChild(label, "floatingDay");
            const second = headers(g)[1];
            const days = headers(g).map(view => view.dayText);
            const cases = [
                { offset: 0.5, shown: false },
                { offset: 0.6, shown: true, day: days[0], push: 0, opacity: 1 },
                { offset: second.y - 47, shown: true, day: days[0], push: 0, opacity: 1 },
                { offset: second.y - 43, shown: true, day: days[0], push: -4, opacity: 0.5 },
                { offset: second.y - 30, shown: true, day: days[0], push: -17, opacity: 0 },
                { offset: second.y + 1, shown: true, day: days[1], push: 0, opacity: 1 },
            ];
            for (const c of cases) {
                g.flick.contentY = c.offset;
                compare(label.visible, c.shown, "at " + c.offset);
                if (!c.shown)
                    continue;
                compare(findChild(button, "dayText").text, c.day, "at " + c.offset);
                compare(button.Accessible.name, c.day, "at " + c.offset);
                compare(button.y, 8 + c.push, "at " + c.offset);
                compare(button.opacity, c.opacity, "at " + c.offset);
            }
            // A click opens the list from the floating label's frame, and hides the label.
            mouseClick(button);
            verify(g.grid.jumping);
            compare(g.grid.jumpIndex, 1);
            const origin = button.mapToItem(null, 0, 0);
            compare(g.grid.jumpOrigin, Qt.rect(origin.x, origin.y, button.width, button.height));
            verify(!label.visible);
            g.grid.closeJump();
            verify(label.visible);
        }

        function rows(g) {
            const stack = findChild(g.gallery, "dateStack");
            const repeater = findChild(stack.item, "dateRows");
            const made = [];
            for (let i = 0; i < repeater.count; ++i)
                made.push(repeater.itemAt(i));
            return made;
        }

        function test_jump_to_a_date() {
            const g = show("manyShots");
            const second = headers(g)[1];
            g.flick.contentY = second.y - 200;
            const button = findChild(second, "dayButton");
            waitForRendering(g.gallery);
            const origin = button.mapToItem(null, 0, 0);
            mouseClick(button);
            verify(g.grid.jumping);
            compare(g.grid.jumpIndex, 1);
            // Every header's label hides while the list is open.
            for (const header of headers(g))
                compare(findChild(header, "dayButton").opacity, 0);
            const stack = findChild(g.gallery, "dateStack");
            tryCompare(stack, "opacity", 1);
            // The row of the day clicked lies over its label, the others follow at the label's
            // height and 6 points.
            const made = rows(g);
            const current = made.find(row => row.modelData === 1);
            const place = current.mapToItem(null, 0, 0);
            compare(Qt.rect(place.x, place.y, current.width, current.height), g.grid.jumpOrigin);
            fuzzyCompare(place.y, origin.y, 0.5);
            compare(findChild(current, "dayText").text, findChild(button, "dayText").text);
            g.world.screenshot(g.gallery, "date-stack");
            const next = made.find(row => row.modelData === 2);
            compare(next.y - current.y, button.height + 6);
            compare(made[0].modelData, 0);

            // The wheel scrolls the column, not the grid.
            const contentY = g.flick.contentY;
            mouseWheel(stack, 400, 300, 0, -120);
            compare(g.flick.contentY, contentY);
            compare(current.y, place.y - stack.mapToItem(null, 0, 0).y - 10);

            // A pick scrolls the grid to its day's header and closes the list.
            const picked = made.find(row => row.modelData === 4);
            const pickedDay = findChild(picked, "dayText").text;
            mouseClick(picked);
            verify(!g.grid.jumping);
            tryCompare(stack, "opacity", 0);
            // The scroll view keeps its offset at whole points.
            fuzzyCompare(headers(g).find(view => view.dayText === pickedDay).y, g.flick.contentY, 0.5);

            // The backdrop and Esc close it without scrolling (a click on a label may set the
            // scroll view's offset to its whole point as it ends).
            // Not a second click of a double click on the row just picked.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(findChild(headers(g).find(view => view.dayText === pickedDay), "dayButton"));
            verify(g.grid.jumping);
            const resting = g.flick.contentY;
            mouseClick(stack, 700, 550);
            verify(!g.grid.jumping);
            compare(g.flick.contentY, resting);
            tryCompare(stack, "opacity", 0);
            mouseClick(findChild(headers(g).find(view => view.dayText === pickedDay), "dayButton"));
            verify(g.grid.jumping);
            keyClick(Qt.Key_Escape);
            verify(!g.grid.jumping);
            compare(g.flick.contentY, resting);
        }
    }
}
