import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Gallery

// The preview thumbnail of one shot: its picture from the shared cache; the fill while a shot is
// not in the library; on a change of shot the picture shown stays until the new load ends, and a
// load that ends without a picture shows the fill again.
Item {
    id: root

    width: 200
    height: 200

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: thumbMaker
        PreviewThumb { width: 48; height: 48 }
    }

    TestCase {
        name: "PreviewThumb"
        when: windowShown

        function test_a_shot_missing_from_the_library_keeps_the_fill() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const thumb = createTemporaryObject(thumbMaker, root, { model: model, shot: "12345" });
            wait(200);
            verify(!thumb.hasPicture);
        }

        function test_the_picture_stays_until_the_next_load_ends() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const a = world.pictureOfA(64, 48);
            const thumb = createTemporaryObject(thumbMaker, root, { model: model, shot: a });
            tryVerify(() => thumb.hasPicture, 5000);
            // A shot that is not in the library stops the load early: the picture stays.
            thumb.shot = "12345";
            wait(200);
            verify(thumb.hasPicture);
            // B is in the library, but its file cannot be decoded: A's picture shows until that
            // load ends, and then the fill.
            thumb.shot = world.shotId("B");
            verify(thumb.hasPicture);
            tryVerify(() => !thumb.hasPicture, 5000);
            world.screenshot(thumb, "preview-thumb-fill");
        }
    }
}
