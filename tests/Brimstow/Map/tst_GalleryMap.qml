import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Map

// The map page over the model: the located shots framed once and gathered into pins; a pin and
// "Filter This Area" narrow the filter to an area (across the 180th meridian with west > east)
// and show the vault page; Escape shows it without touching the filter; a page built while the
// filter has an area starts on that area, framed between the toolbar's band and the controls; the
// compass's needle points where the map draws north; the tiles of the world's server under the
// pins.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: pageMaker
        GalleryMap {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        id: test

        name: "GalleryMap"
        when: windowShown

        // A world with the shots [key, day, latitude, longitude], the map page shown over it.
        function make(places, tiles) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("placed");
            const ids = places.map(place => world.addPlacedShot(place[0], place[1], place[2], place[3]));
            model.page = 2;
            const page = createTemporaryObject(pageMaker, root, { model: model, tiles: tiles ? world.tileSource() : null,
                                                                 topInset: toolbar });
            page.forceActiveFocus();
            return { world: world, model: model, page: page, ids: ids };
        }

        // The pins' delegates.
        function pinItems(page) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "pin")
                        found.push(child);
                    walk(child);
                }
            };
            walk(page);
            return found;
        }

        function pinOf(page, id) {
            const found = pinItems(page).filter(pin => pin.shot === id);
            return found.length === 1 ? found[0] : null;
        }

        function child(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const one = item.children[i];
                if (one.objectName === name)
                    return one;
                const deeper = child(one, name);
                if (deeper)
                    return deeper;
            }
            return null;
        }

        // The band of the window's toolbar over the page.
        readonly property real toolbar: 52

        // The point of the map at the middle of the band the toolbar, the pins' height and the
        // controls leave free.
        function bandMiddle(page) {
            return page.map.coordinateAt(Qt.point(page.width / 2, (page.map.topInset + page.height - page.map.bottomInset) / 2));
        }

        readonly property var threeShots: [["A", "2024-05-03", 35.6586, 139.7454], ["B", "2024-05-02", 35.6590, 139.7458],
            ["C", "2024-05-01", 34.0, 135.0]]

        function test_three_shots_make_two_pins_and_a_pin_filters_to_its_area() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            verify(t.page.pins.framed);
            compare(t.page.pins.pinCount, 2);
            const two = pinItems(t.page).find(pin => pin.count === 2);
            compare(two.shot, t.ids[0], "the newest shot shows");
            const one = pinItems(t.page).find(pin => pin.count === 1);
            compare(one.shot, t.ids[2]);
            const pin = pinOf(t.page, two.shot);
            verify(pin !== null && pin.visible);
            // The tip of the point marks the place.
            const tip = pin.mapToItem(t.page.map, pin.width / 2, pin.height);
            const place = t.page.map.pointOf(two.latitude, two.longitude);
            fuzzyCompare(tip.x, place.x, 0.5);
            fuzzyCompare(tip.y, place.y, 0.5);

            mouseClick(pin, pin.width / 2, 20);
            compare(t.model.page, 1, "the vault page shows");
            compare(t.world.listed(1).sort(), [t.ids[0], t.ids[1]].sort());
            const area = t.world.filterArea();
            fuzzyCompare(area.south, 35.6586 - 0.002, 1e-9);
            fuzzyCompare(area.north, 35.6590 + 0.002, 1e-9);
            fuzzyCompare(area.west, 139.7454 - 0.002, 1e-9);
            fuzzyCompare(area.east, 139.7458 + 0.002, 1e-9);
            compare(t.page.pins.pinCount, 2, "the pins ignore the location condition");
        }

        function test_no_located_shot_gives_no_pins_and_no_framing() {
            const t = make([]);
            wait(400); // the rest a move would need before it ends: none comes
            compare(t.page.pins.pinCount, 0);
            verify(!t.page.pins.framed);
            verify(!t.page.pins.hasRegion);
            verify(!child(t.page, "filterThisArea").enabled, "nothing to filter before a move ends");
        }

        function test_filter_this_area_across_the_meridian_writes_west_over_east() {
            const t = make([["E", "2024-05-03", -17.7, 179.9], ["W", "2024-05-02", -17.8, -179.9]]);
            tryCompare(t.page.pins, "hasRegion", true);
            t.page.map.centreOn(-17.75, 180, 8);
            tryCompare(t.page.map, "zoom", 8);
            const button = child(t.page, "filterThisArea");
            tryVerify(() => Math.abs(Math.abs(pinItems(t.page)[0].longitude) - 179.9) < 1e-9 && button.enabled);
            // The move's end reports the region, then the button applies it.
            wait(400);
            mouseClick(button);
            compare(t.model.page, 1);
            const area = t.world.filterArea();
            verify(area.west > area.east, "west " + area.west + " east " + area.east);
            compare(t.world.listed(1).length, 2);
        }

        function test_escape_shows_the_vault_page_and_keeps_the_filter() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            keyClick(Qt.Key_Escape);
            compare(t.model.page, 1);
            compare(Object.keys(t.world.filterArea()).length, 0);
            compare(t.world.listed(1).length, 3);
        }

        function test_a_page_built_over_an_area_starts_on_it() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            mouseClick(pinOf(t.page, t.ids[2]), 35, 20);
            const area = t.world.filterArea();
            t.model.page = 2;
            const again = createTemporaryObject(pageMaker, root, { model: t.model, topInset: toolbar });
            const middle = bandMiddle(again);
            fuzzyCompare(middle.y, (area.south + area.north) / 2, 1e-6);
            fuzzyCompare(middle.x, (area.west + area.east) / 2, 1e-6);
            verify(!again.pins.framed, "the camera was set: no framing");
        }

        function test_the_shots_are_framed_below_the_toolbar_and_above_the_controls() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            const scale = child(t.page, "scale");
            verify(scale.y >= toolbar, "the scale lies under the toolbar: " + scale.y);
            const zoomIn = child(t.page, "zoomIn").mapToItem(t.page, 0, 0);
            for (const [key, day, latitude, longitude] of threeShots) {
                const at = t.page.map.pointOf(latitude, longitude);
                verify(at.y > toolbar && at.y < zoomIn.y, key + " between the bands: " + at.y);
            }
            // The pins show whole below the toolbar.
            for (const pin of pinItems(t.page))
                verify(pin.mapToItem(t.page, 0, 0).y >= toolbar, "pin " + pin.count + " under the toolbar");
            // The middle of the shots' extent is the middle of the band.
            const middle = bandMiddle(t.page);
            fuzzyCompare(middle.y, (34.0 + 35.6590) / 2, 1e-6);
            fuzzyCompare(middle.x, (135.0 + 139.7458) / 2, 1e-6);
        }

        // Shots that come while the map shows (from the camera) are framed with the others, until
        // the user moves the map: then it stays where the user left it.
        function test_the_framing_follows_new_shots_until_the_user_moves_the_map() {
            const t = make([threeShots[2]]);
            tryCompare(t.page.pins, "hasRegion", true);
            fuzzyCompare(bandMiddle(t.page).y, 34.0, 1e-6);
            t.world.addPlacedShot(...threeShots[0]);
            t.world.addPlacedShot(...threeShots[1]);
            tryVerify(() => Math.abs(bandMiddle(t.page).y - (34.0 + 35.6590) / 2) < 1e-6, 5000,
                      "framed again over the three shots");
            fuzzyCompare(bandMiddle(t.page).x, (135.0 + 139.7458) / 2, 1e-6);
            wait(800); // the framing's move ends

            mouseClick(child(t.page, "zoomIn"));
            wait(800);
            const left = bandMiddle(t.page);
            const zoom = t.page.map.zoom;
            t.world.addPlacedShot("D", "2024-04-30", 43.06, 141.35);
            wait(800);
            compare(t.page.pins.pinCount, 3, "the new shot has its pin");
            compare(t.page.map.zoom, zoom);
            fuzzyCompare(bandMiddle(t.page).y, left.y, 1e-6);
            fuzzyCompare(bandMiddle(t.page).x, left.x, 1e-6);
        }

        function test_the_needle_points_where_north_is_drawn() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            const map = t.page.map;
            const needle = child(t.page, "needle");
            for (const bearing of [0, 90, -45]) {
                map.bearing = bearing;
                // The needle drawn at 0 points up; turned by its rotation, it points at north.
                const centre = Qt.point(map.width / 2, map.height / 2);
                const north = map.coordinateAt(centre);
                const up = map.pointOf(north.y + 0.1, north.x);
                const drawn = Math.atan2(up.x - centre.x, centre.y - up.y) * 180 / Math.PI;
                fuzzyCompare(needle.rotation, drawn, 1e-6, "at " + bearing);
            }
            mouseClick(child(t.page, "compass"));
            compare(map.bearing, 0, "a click turns north back up");

            // Two fingers turning clockwise about their centre turn the map with them, and the move
            // ends once they are lifted.
            const centre = Qt.point(400, 300);
            let ends = 0;
            const counting = () => ++ends;
            map.moveEnded.connect(counting);
            const fingers = touchEvent(map);
            fingers.press(0, map, centre.x - 100, centre.y).press(1, map, centre.x + 100, centre.y).commit();
            for (let step = 1; step <= 10; ++step) {
                const angle = step * 3 * Math.PI / 180;
                const across = 100 * Math.cos(angle);
                const down = 100 * Math.sin(angle);
                fingers.move(0, map, centre.x - across, centre.y - down).move(1, map, centre.x + across, centre.y + down)
                    .commit();
            }
            fingers.release(0, map).release(1, map).commit();
            // The first few degrees go to the gesture's threshold.
            verify(map.bearing > 10 && map.bearing <= 30, "turned clockwise: " + map.bearing);
            fuzzyCompare(needle.rotation, map.bearing, 1e-9);
            tryVerify(() => ends > 0, 3000, "the move ended");
            map.moveEnded.disconnect(counting);
            map.bearing = 0;
        }

        // Made again at a move's end, a pin that stays keeps its delegate; only the pins that come
        // and go make and drop theirs.
        function test_pins_that_stay_keep_their_delegates() {
            const t = make(threeShots);
            tryCompare(t.page.pins, "hasRegion", true);
            const before = pinItems(t.page);
            compare(before.length, 2);
            const osaka = pinOf(t.page, t.ids[2]);
            // A small move: the same cells, the same delegates.
            t.page.map.panBy(Qt.point(3, 0));
            tryVerify(() => t.page.pins.hasRegion && pinItems(t.page).length === 2);
            wait(400); // the move's end
            verify(pinOf(t.page, t.ids[2]) === osaka, "C's delegate stayed");
            // Zoomed in on Tokyo Tower, A and B split: A's delegate is kept, B's is new, C's goes
            // with C's pin, far from the region shown.
            const tower = pinOf(t.page, t.ids[0]);
            t.page.map.centreOn(35.6588, 139.7456, 19);
            tryVerify(() => pinOf(t.page, t.ids[1]) !== null, 10000, "pins: " + pinItems(t.page).length);
            compare(pinItems(t.page).length, 2);
            verify(pinOf(t.page, t.ids[0]) === tower, "A's delegate stayed");
            compare(pinOf(t.page, t.ids[0]).count, 1, "its count follows");
        }

        function test_screenshots() {
            const t = make(threeShots, true);
            tryCompare(t.page.pins, "hasRegion", true);
            tryVerify(() => t.page.map.shownTiles > 0 && t.page.map.shownTiles === t.page.map.tilesInView);
            waitForRendering(t.page);
            t.world.screenshot(t.page, "map-page");
        }
    }
}
