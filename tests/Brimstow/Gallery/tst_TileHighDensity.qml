import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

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
        TestTile { width: 150 }
    }

    TestCase {
        name: "TileHighDensity"
        when: windowShown

        function initTestCase() {
            compare(Screen.devicePixelRatio, 2, "the screen's pixel ratio");
        }

        // A 1200 × 800 file, whose cached 400-pixel picture is 400 × 267: a 150-point tile asks
        // for 300 × 300 pixels and gets the picture scaled to cover them and cut to them. Then, with
        // the stand-in pictures (which replace the provider for the rest of the run), the sizes
        // asked as the tile grows.
        function test_the_picture_is_asked_and_answered_at_the_tiles_pixel_size() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const id = world.pictureOfA(1200, 800);
            const tile = createTemporaryObject(tileMaker, root, { model: model, shotId: id });
            tryVerify(() => tile.hasPicture, 10000);
            compare(tile.shown.source.toString().indexOf("image://thumbnail/" + id + "/400/"), 0);
            compare(tile.shown.implicitHeight, 150); // 300 pixels at 2 to the point
            compare(tile.shown.implicitWidth, 150);

            const standIns = createTemporaryObject(worldMaker, root);
            const tiles = standIns.make("tiles");
            standIns.standInPictures([]);
            const photo = createTemporaryObject(tileMaker, root, { model: tiles, shotId: standIns.shotId("photo") });
            tryVerify(() => photo.hasPicture, 10000);
            compare(standIns.askedSides(), [300]);
            compare(photo.shown.implicitWidth, 150);
            photo.width = 180;
            tryVerify(() => photo.shown.implicitWidth === 180, 10000);
            compare(standIns.askedSides(), [300, 360]);
        }
    }
}
