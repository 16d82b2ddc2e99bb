import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// A QML Image fed by the "thumbnail" provider, as a tile's picture is: the shot's file decoded
// at the asked pixel size, and an empty picture, without an error, where there is none; and a
// tile showing its shot's file through the same provider.
Item {
    id: root

    width: 400
    height: 400

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: imageMaker
        Image {
            asynchronous: true
            cache: false
        }
    }

    Component {
        id: tileMaker
        TestTile { width: 150 }
    }

    TestCase {
        name: "ThumbnailImage"
        when: windowShown

        function test_a_shots_picture_at_the_asked_size() {
            const world = createTemporaryObject(worldMaker, root);
            world.make("withShots");
            const id = world.pictureOfA(1200, 800);
            const image = createTemporaryObject(imageMaker, root,
                                                { source: "image://thumbnail/" + id + "/600/0-600" });
            tryCompare(image, "status", Image.Ready, 10000);
            compare(image.implicitWidth, 600);
            compare(image.implicitHeight, 400);
        }

        function test_no_picture_ends_without_an_error() {
            const world = createTemporaryObject(worldMaker, root);
            world.make("withShots");
            for (const source of ["image://thumbnail/12345/400/0-400", "image://thumbnail/x/400/-1-400"]) {
                const image = createTemporaryObject(imageMaker, root, { source: source });
                tryVerify(() => image.status !== Image.Loading, 10000, source);
                verify(image.status !== Image.Error, source);
                compare(image.implicitWidth, 0, source);
            }
        }

        function test_a_tile_shows_its_shots_file() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const id = world.pictureOfA(1200, 800);
            const tile = createTemporaryObject(tileMaker, root, { model: model, shotId: id });
            tryVerify(() => tile.hasPicture, 10000);
            compare(tile.shown.source.toString().indexOf("image://thumbnail/" + id + "/400/"), 0);
            // The 400-pixel picture scaled to just cover the tile's 150 points and cut to them.
            compare(tile.shown.implicitHeight, 150);
            compare(tile.shown.implicitWidth, 150);
            verify(!findChild(tile, "placeholder").visible);
            const centre = grabImage(tile).pixel(75, 75);
            verify(centre.r > 0.8 && centre.g < 0.2 && centre.b < 0.2, String(centre));
            // Cut to the square: none of the wider picture shows beside it.
            const beside = grabImage(root).pixel(165, 75);
            verify(!(beside.r > 0.8 && beside.g < 0.2 && beside.b < 0.2), String(beside));
        }
    }
}
