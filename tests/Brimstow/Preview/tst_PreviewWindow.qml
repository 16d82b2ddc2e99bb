import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Shell
import Brimstow.Values

// The preview in the window's content over a vault of real photos: a click on a tile flies its
// picture into the preview, which shows the tile's cached picture at once and then the sharp one;
// the arrows step, a double click zooms to full size, Escape closes and the picture flies back to
// the tile, the shot revealed in the grid. Under Xvfb the steps are written as screenshots.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: contentMaker
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "PreviewWindow"
        when: windowShown

        function tileOf(item, id) {
            if (item.shotId === id && item.actions !== undefined)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = tileOf(item.children[i], id);
                if (found)
                    return found;
            }
            return null;
        }

        function test_a_click_flies_the_tile_into_the_preview_and_escape_flies_it_back() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const a = world.pictureOfA(3000, 2000);
            world.inVaultFolder("B.JPG", 2000, 3000);
            world.inVaultFolder("C.JPG", 3000, 2000);
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const preview = findChild(content, "preview");
            const flight = findChild(content, "flightView");
            verify(preview && flight);
            let tile = null;
            tryVerify(() => (tile = tileOf(content, a)) !== null && tile.hasPicture, 5000, "A's tile shows its picture");

            mouseClick(tile);
            verify(flight.flying >= 0, "the fly-in starts with the click");
            verify(preview.view.hasPicture, "the tile's cached picture, at once");
            verify(preview.view.pictureLevel < 3200);
            verify(preview.view.mediaHidden, "the flying picture stands in for the preview's own");
            waitForRendering(content);
            world.screenshot(content, "window-fly-in");
            tryVerify(() => flight.flying < 0, 3000, "the flight lands and is cleared");
            verify(!preview.view.mediaHidden);
            tryCompare(preview.view, "pictureLevel", 3200, 5000);
            waitForRendering(content);
            world.screenshot(content, "window-preview");

            const next = preview.view.hasNext ? Qt.Key_Right : Qt.Key_Left;
            keyClick(next);
            tryVerify(() => preview.view.title !== "A");
            tryCompare(preview.view, "pictureLevel", 3200, 5000);
            verify(flight.flying < 0, "stepping flies nothing");
            keyClick(next === Qt.Key_Right ? Qt.Key_Left : Qt.Key_Right);
            tryCompare(preview.view, "title", "A");

            const photo = findChild(preview, "photoView");
            tryCompare(preview.view, "pictureLevel", 3200, 5000);
            mouseDoubleClickSequence(photo, photo.width / 2, photo.height / 2);
            tryCompare(photo.zoom, "magnification", 1);
            tryCompare(preview.view, "pictureLevel", 16384, 5000);
            waitForRendering(content);
            world.screenshot(content, "window-preview-zoomed");

            keyClick(Qt.Key_Escape);
            tryVerify(() => world.previewed() === "", 3000);
            verify(flight.flying >= 0, "the picture flies back to its tile");
            // A scroll of the wheel stops the flight where it is and lands it at once.
            const stopped = findChild(flight, "flight");
            mouseWheel(content, 600, 400, 0, -120);
            verify(flight.flying < 0, "landed by the wheel");
            verify(stopped.width > tile.width && stopped.width < content.width, "stopped on the way");
            tryVerify(() => !preview.visible, 3000);
            verify(world.onScreen().indexOf(a) >= 0, "the shot is on screen in the grid");
            tryVerify(() => flight.flying < 0, 3000);
            tryVerify(() => findChild(content, "grid").activeFocus, 3000, "the keys are the grid's again");
        }

        // The preview lies over the grid from the click that opens it: a Ctrl-click that follows
        // at once, or during the fly-in, is the preview's, which does not close while its picture
        // flies, and never the grid's: no select mode under the opening preview.
        function test_a_ctrl_click_while_the_preview_opens_is_not_the_grids_data() {
            return [
                { tag: "at once", after: 0 },
                { tag: "during the fly-in", after: 100 },
            ];
        }

        function test_a_ctrl_click_while_the_preview_opens_is_not_the_grids(data) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const a = world.pictureOfA(3000, 2000);
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const preview = findChild(content, "preview");
            const flight = findChild(content, "flightView");
            let tile = null;
            tryVerify(() => (tile = tileOf(content, a)) !== null && tile.hasPicture, 5000, "A's tile shows its picture");

            mouseClick(tile);
            verify(flight.flying >= 0, "the fly-in starts with the click");
            if (data.after > 0)
                wait(data.after);
            verify(flight.flying >= 0, "still in the air");
            mouseClick(tile, tile.width / 2, tile.height / 2, Qt.LeftButton, Qt.ControlModifier);
            verify(!model.selectMode, "no select mode");
            verify(!tile.selected);
            compare(world.previewed(), a, "the preview goes on opening");
            tryVerify(() => flight.flying < 0, 3000, "the flight lands");
            tryCompare(preview, "opacity", 1);
            compare(world.previewed(), a);
            verify(!model.selectMode);
        }

        // The Manage sheet opened over the preview and closed again gives the keys back to the
        // preview, not to the grid beneath it.
        function test_a_sheet_closed_over_the_preview_gives_it_the_keys_back() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const a = world.pictureOfA(1200, 800);
            const content = createTemporaryObject(contentMaker, root, { model: model });
            const preview = findChild(content, "preview");
            world.preview(a);
            tryVerify(() => preview.visible && preview.activeFocus);
            world.openManage(ManageTab.Sync);
            const layer = findChild(content, "sheetLayer");
            tryCompare(layer, "opacity", 1);
            verify(!preview.activeFocus, "the sheet holds the keys");
            keyClick(Qt.Key_Escape);
            verify(!model.showManage);
            tryVerify(() => !layer.visible, 3000);
            verify(preview.activeFocus, "the keys are the preview's again");
            keyClick(Qt.Key_Escape);
            tryVerify(() => world.previewed() === "", 3000);
        }
    }
}
