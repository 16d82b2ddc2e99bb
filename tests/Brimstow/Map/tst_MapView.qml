import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Map

// The map view: the tiles of a loopback server drawn where the projection puts them, the camera
// kept under the pointer while zooming and turning, north drawn where the bearing turns it, a
// region fitted between the insets, a drag or a resize that ends in moveEnded.
Item {
    id: root

    width: 512
    height: 384

    Component {
        id: worldMaker
        TestWorld {}
    }

    MapView {
        id: map
        anchors.fill: parent
    }

    SignalSpy {
        id: ended
        target: map
        signalName: "moveEnded"
    }

    TestCase {
        name: "MapView"
        when: windowShown

        function fuzzyPoint(got, latitude, longitude, message) {
            fuzzyCompare(got.y, latitude, 1e-7, message + " latitude");
            fuzzyCompare(got.x, longitude, 1e-7, message + " longitude");
        }

        function test_tiles_lie_where_the_projection_puts_them() {
            const world = createTemporaryObject(worldMaker, root);
            map.bearing = 0;
            map.source = world.tileSource();
            map.centreOn(0, 0, 2);
            // Around (0, 0) at zoom 2 the view shows the four tiles that meet there.
            tryCompare(map, "shownTiles", 4);
            waitForRendering(map);
            const image = grabImage(map);
            verify(String(world.tileFill(2, 2, 2)) !== String(world.tileFill(2, 1, 1)), "the tiles' fills tell them apart");
            const tiles = [[2, 2, 2, 64, 64], [2, 1, 1, -64, -64], [2, 2, 1, 64, -64], [2, 1, 2, -64, 64]];
            for (const [zoom, x, y, across, down] of tiles)
                compare(String(image.pixel(256 + across, 192 + down)), String(world.tileFill(zoom, x, y)),
                        zoom + "/" + x + "/" + y);
            map.source = null;
        }

        function test_without_tiles_the_coastlines_show() {
            const world = createTemporaryObject(worldMaker, root);
            map.source = null;
            map.bearing = 0;
            map.centreOn(36, 138, 4);
            waitForRendering(map);
            const image = grabImage(map);
            // Japan's shores cross the view; the sea fills the rest.
            let shore = 0;
            for (let x = 0; x < map.width; x += 2) {
                for (let y = 0; y < map.height; y += 2) {
                    if (String(image.pixel(x, y)) !== "#dde7ec")
                        ++shore;
                }
            }
            verify(shore > 100, "shore pixels: " + shore);
            compare(String(image.pixel(500, 380)), "#dde7ec", "the Pacific");
            world.screenshot(map, "map-offline");
        }

        function test_a_hidden_map_asks_for_no_tiles() {
            const world = createTemporaryObject(worldMaker, root);
            map.visible = false;
            map.source = world.tileSource();
            map.centreOn(-20, 30, 6);
            wait(300); // a request would have reached the server by now
            compare(world.tileRequests(), 0);
            map.visible = true;
            tryVerify(() => map.tilesInView > 0 && world.tileRequests() === map.tilesInView);
            map.source = null;
        }

        function test_missing_tiles_show_the_base_and_are_not_asked_for_at_every_move() {
            const world = createTemporaryObject(worldMaker, root);
            map.bearing = 0;
            map.centreOn(36, 138, 5);
            map.source = world.missingTileSource();
            tryVerify(() => world.tileRequests() === map.tilesInView);
            wait(200); // the answers of none come in
            const asked = world.tileRequests();
            // Each switch of style looks at the tiles in view again (without imagery both are the
            // standard's).
            for (let step = 0; step < 4; ++step)
                map.imagery = !map.imagery;
            wait(300); // a request would be under way by now
            compare(world.tileRequests(), asked);
            compare(map.shownTiles, 0);
            waitForRendering(map);
            compare(String(grabImage(map).pixel(500, 380)), "#dde7ec", "the base's sea");
            map.source = null;
        }

        function test_zooming_and_turning_keep_the_point_under_the_pointer() {
            map.bearing = 0;
            map.centreOn(35.6586, 139.7454, 10);
            const pointer = Qt.point(100, 80);
            const under = map.coordinateAt(pointer);
            map.zoomAt(1.5, pointer);
            fuzzyPoint(map.coordinateAt(pointer), under.y, under.x, "after zooming in");
            map.zoomAt(-3, pointer);
            fuzzyPoint(map.coordinateAt(pointer), under.y, under.x, "after zooming out");
            map.bearing = 30;
            fuzzyPoint(map.coordinateAt(Qt.point(256, 192)), map.latitude, map.longitude, "the centre stays");
            const elsewhere = map.pointOf(34.9, 139.1);
            fuzzyPoint(map.coordinateAt(elsewhere), 34.9, 139.1, "a point there and back");
            map.zoomAt(1, elsewhere);
            fuzzyPoint(map.coordinateAt(elsewhere), 34.9, 139.1, "zooming a turned view");
            map.bearing = 0;
        }

        function test_the_bearing_turns_north_clockwise() {
            map.centreOn(10, 20, 6);
            // Where a point a little north of the centre lies, by bearing.
            const cases = [[0, 0, -1], [90, 1, 0], [180, 0, 1], [-90, -1, 0]];
            for (const [bearing, across, down] of cases) {
                map.bearing = bearing;
                const north = map.pointOf(10.5, 20);
                const offset = Qt.point(north.x - 256, north.y - 192);
                const length = Math.hypot(offset.x, offset.y);
                fuzzyCompare(offset.x / length, across, 1e-6, "across at " + bearing);
                fuzzyCompare(offset.y / length, down, 1e-6, "down at " + bearing);
            }
            // Drawn as computed: at 90 the tile north of the centre's lies right of it.
            map.bearing = 0;
            map.centreOn(0, 0, 2);
            const world = createTemporaryObject(worldMaker, root);
            map.source = world.tileSource();
            map.bearing = 90;
            tryVerify(() => map.shownTiles > 0 && map.shownTiles === map.tilesInView);
            waitForRendering(map);
            // Tile 2/1/1 lies north-west of (0, 0): turned by 90 it is north-east, up and right.
            compare(String(grabImage(map).pixel(256 + 64, 192 - 64)), String(world.tileFill(2, 1, 1)));
            map.source = null;
            map.bearing = 0;
        }

        function test_turning_keeps_the_point_under_the_fingers() {
            map.bearing = 0;
            map.centreOn(35.6586, 139.7454, 10);
            const fingers = Qt.point(400, 100);
            const under = map.coordinateAt(fingers);
            map.turnAt(35, fingers);
            fuzzyCompare(map.bearing, 35, 1e-9);
            fuzzyPoint(map.coordinateAt(fingers), under.y, under.x, "after turning");
            map.turnAt(-400, fingers);
            fuzzyCompare(map.bearing, -5, 1e-9, "the bearing stays within a turn");
            fuzzyPoint(map.coordinateAt(fingers), under.y, under.x, "after turning back");
            map.bearing = 0;
        }

        function test_a_region_is_fitted_between_the_insets() {
            map.bearing = 0;
            map.topInset = 60;
            map.bottomInset = 120;
            map.showRegion(35, 139, 1, 0.1);
            // The region's north and south edges touch the band's; its centre is the band's middle.
            fuzzyPoint(map.coordinateAt(Qt.point(256, 60 + (384 - 180) / 2)), 35, 139, "the band's middle");
            fuzzyCompare(map.pointOf(35.5, 139).y, 60, 2, "the north edge");
            fuzzyCompare(map.pointOf(34.5, 139).y, 384 - 120, 2, "the south edge");
            // A region that is not there does not move the camera.
            const before = Qt.point(map.longitude, map.latitude);
            map.showRegion(NaN, 139, 1, 1);
            map.showRegion(35, 139, Infinity, 1);
            fuzzyPoint(Qt.point(map.longitude, map.latitude), before.y, before.x, "no move");
            verify(isFinite(map.zoom));
            map.topInset = 0;
            map.bottomInset = 0;
        }

        function test_a_resize_ends_a_move() {
            map.bearing = 0;
            map.centreOn(10, 20, 6);
            ended.wait();
            const across = map.visibleRegion().longitudeDelta;
            ended.clear();
            root.width = 256;
            ended.wait();
            compare(ended.count, 1);
            fuzzyCompare(map.visibleRegion().longitudeDelta, across / 2, 1e-9, "the region ended is the new one");
            root.width = 512;
            ended.wait();
        }

        function test_the_nearest_copy_of_the_world_holds_a_point() {
            map.centreOn(0, 179.9, 8);
            const east = map.pointOf(0, -179.9);
            verify(east.x > 256 && east.x < 256 + 100, "across 180° the point lies just east: " + east.x);
        }

        function test_a_drag_pans_and_the_move_ends_at_rest() {
            map.bearing = 0;
            map.centreOn(10, 20, 6);
            ended.clear();
            mouseDrag(map, 300, 200, -120, 0);
            verify(map.longitude > 20, "dragging west shows the east: " + map.longitude);
            fuzzyCompare(map.latitude, 10, 1e-9);
            ended.wait();
            compare(ended.count, 1);
        }
    }
}
