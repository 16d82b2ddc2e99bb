import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Map

// The location block of the info panel and the place line of the title, over the GeoNames
// cities: the coordinates until the place's name is found, the name then; out at sea the
// coordinates stay and the place line stays transparent.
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
