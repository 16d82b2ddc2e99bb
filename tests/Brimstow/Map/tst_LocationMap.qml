import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Map

// The location block of the info panel and the place line of the title, over the GeoNames
// cities: the coordinates until the place's name is found, the name then; out at sea the
// coordinates stay and the place line stays transparent; the next photo's position centres the
// map afresh and brings its own name.
Item {
    id: root

    width: 320
    height: 260

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: blockMaker
        LocationMap {
            x: 10
            y: 10
            width: 300
        }
    }

    Component {
        id: lineMaker
        PlaceLine {}
    }

    TestCase {
        name: "LocationMap"
        when: windowShown

        function named(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name)
                    return child;
                const deeper = named(child, name);
                if (deeper)
                    return deeper;
            }
            return null;
        }

        function lineOf(block) {
            return named(block, "placeText");
        }

        function test_the_line_shows_the_coordinates_then_the_name() {
            const world = createTemporaryObject(worldMaker, root);
            const block = createTemporaryObject(blockMaker, root, { latitude: 35.6895, longitude: 139.6917, altitude: 40.4,
                tiles: world.tileSource() });
            const line = lineOf(block);
            verify(line !== null);
            // The city, its state and its country, as GeoNames writes them; the first look-up of
            // the process walks the cities first.
            tryVerify(() => /^Tokyo, .*Japan$/.test(line.text), 20000, line.text);
            const map = named(block, "locationMap");
            tryVerify(() => map.shownTiles > 0 && map.shownTiles === map.tilesInView);
            waitForRendering(block);
            world.screenshot(block, "location-map");

            const sea = createTemporaryObject(blockMaker, root, { latitude: -40, longitude: -120 });
            wait(200); // the look-up answers none: the coordinates stay
            compare(lineOf(sea).text, "40.00000° S, 120.00000° W");
        }

        function test_the_next_photo_centres_the_map_on_its_position() {
            const block = createTemporaryObject(blockMaker, root, { latitude: 35.6895, longitude: 139.6917 });
            const map = named(block, "locationMap");
            tryVerify(() => /^Tokyo/.test(lineOf(block).text), 20000, lineOf(block).text);
            map.panBy(Qt.point(80, 30)); // the user moved the map
            // The panel stays open as the preview steps to the next photo.
            block.latitude = -33.8688;
            block.longitude = 151.2093;
            tryVerify(() => Math.abs(map.latitude + 33.8688) < 1e-6 && Math.abs(map.longitude - 151.2093) < 1e-6,
                      1000, map.latitude + ", " + map.longitude);
            tryVerify(() => /^Sydney, New South Wales/.test(lineOf(block).text), 5000, lineOf(block).text);
            const marker = map.pointOf(block.latitude, block.longitude);
            fuzzyCompare(marker.x, map.width / 2, 0.5, "the marker in the middle");
            fuzzyCompare(marker.y, map.height / 2, 0.5, "the marker in the middle");
        }

        function test_the_place_line_is_transparent_until_a_name_is_known() {
            const line = createTemporaryObject(lineMaker, root, { latitude: -33.8688, longitude: 151.2093 });
            tryCompare(line, "text", "Sydney, New South Wales");
            compare(line.opacity, 1);
            const sea = createTemporaryObject(lineMaker, root, { latitude: 0, longitude: -30 });
            wait(200); // none comes
            compare(sea.text, "");
            compare(sea.opacity, 0);
        }
    }
}
