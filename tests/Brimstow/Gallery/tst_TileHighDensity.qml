import QtQuick
import QtTest
import Brimstow
import BrimstowTest

// A tile on a screen of two pixels to the point (tests/CMakeLists.txt runs the files named
// *HighDensity at QT_SCALE_FACTOR=2): its picture is asked of the thumbnail provider at its side in
// pixels, not in points, and the provider answers with a texture of that many pixels.
Item {
    id: root

    width: 400
    height: 400

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: tileMaker
        TileView { width: 150 }
    }

    TestCase {
        name: "TileHighDensity"
        when: windowShown

        function initTestCase() {
            compare(Screen.devicePixelRatio, 2, "the screen's pixel ratio");
        }

        function test_the_picture_is_asked_at_the_tiles_pixel_size() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("tiles");
            world.standInPictures([]);
            const tile = createTemporaryObject(tileMaker, root, { model: model, shotId: world.shotId("photo") });
            tryVerify(() => tile.hasPicture, 10000);
            compare(world.askedSides(), [300]);
            compare(tile.shown.implicitWidth, 150);

            tile.width = 180;
            tryVerify(() => tile.shown.implicitWidth === 180, 10000);
            compare(world.askedSides(), [300, 360]);
        }

        // A 1200 × 800 file: the cache's 400 × 267 picture, scaled to cover 300 × 300 pixels.
        function test_the_provider_answers_with_the_pixels_drawn() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const id = world.pictureOfA(1200, 800);
            const tile = createTemporaryObject(tileMaker, root, { model: model, shotId: id });
            tryVerify(() => tile.hasPicture, 10000);
            compare(tile.shown.source.toString().indexOf("image://thumbnail/" + id + "/400/"), 0);
            compare(tile.shown.implicitHeight, 150); // 300 pixels at 2 to the point
            compare(tile.shown.implicitWidth, 449 / 2);
        }
    }
}
