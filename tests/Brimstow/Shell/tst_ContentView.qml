import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery
import Brimstow.Shell

// The main window's content in each state of the vault: no vault (the setup guide), an empty
// vault and one that cannot be reached (the pairing prompt, or the camera's state once one is
// paired), a vault with shots (the grid's place, no empty state). Under Xvfb each state is also
// written as a screenshot.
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
        name: "ContentView"
        when: windowShown

        function show(state) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make(state);
            const content = createTemporaryObject(contentMaker, root, { model: model });
            waitForRendering(content);
            return { world: world, model: model, content: content };
        }

        function test_a_new_user_sees_the_setup_guide() {
            const shown = show("noVault");
            const empty = findChild(shown.content, "emptyState");
            verify(empty.shown);
            compare(empty.content, EmptyStateModel.Guide);
            tryVerify(() => findChild(shown.content, "guidePage") !== null);
            compare(findChild(shown.content, "guideTitle").text, "Allow Brimstow to Find Your Camera");
            shown.world.screenshot(shown.content, "window-no-vault");
        }

        function test_an_empty_vault_asks_for_a_camera() {
            const shown = show("emptyVault");
            const empty = findChild(shown.content, "emptyState");
            verify(empty.shown);
            compare(empty.content, EmptyStateModel.Pairing);
            verify(findChild(shown.content, "pairingPrompt") !== null);
            shown.world.screenshot(shown.content, "window-empty-vault");

            // With a camera paired and not connected, the vault says it has no photos yet.
            shown.world.pairCamera();
            tryCompare(empty, "content", EmptyStateModel.NoPhotos);
            tryVerify(() => findChild(shown.content, "noPhotos") !== null);
            const noPhotos = findChild(shown.content, "noPhotos");
            verify(noPhotos.visible);
            compare(noPhotos.text, "No Photos Yet");
            verify(noPhotos.width > 0);
            waitForRendering(shown.content);
            shown.world.screenshot(shown.content, "window-empty-vault-camera");
        }

        function test_a_vault_with_shots_leaves_the_grid_its_place() {
            const shown = show("withShots");
            const empty = findChild(shown.content, "emptyState");
            tryCompare(empty, "shown", false);
            verify(!empty.visible);
            const grid = findChild(shown.content, "grid");
            verify(grid !== null);
            compare(grid.width, shown.content.width);
            shown.world.screenshot(shown.content, "window-vault-with-shots");
        }

        // The grid reaches down under the page bar's place, and its last row can still be scrolled
        // clear of it.
        function test_the_last_row_scrolls_clear_of_the_page_bar() {
            const shown = show("withShots");
            shown.world.addShots("2024-06-01", 30);
            shown.model.tileSize = 360;
            const gallery = findChild(shown.content, "grid");
            compare(gallery.height, shown.content.height);
            const flick = gallery.flickable;
            flick.contentY = flick.contentHeight - flick.height;
            // The wheel down until the grid stops at its end.
            let last = -1;
            for (let tick = 0; tick < 40 && flick.contentY !== last; ++tick) {
                last = flick.contentY;
                mouseWheel(flick, 100, 100, 0, -360);
                tryVerify(() => !flick.moving, 5000);
            }
            compare(flick.contentY, last);
            const repeater = findChild(gallery, "tiles");
            let bottom = 0;
            for (let i = 0; i < repeater.count; ++i) {
                const tile = repeater.itemAt(i);
                if (tile.visible)
                    bottom = Math.max(bottom, tile.mapToItem(shown.content, 0, tile.height).y);
            }
            verify(bottom > 0);
            verify(shown.content.height - bottom >= 88, "the last row ends " + (shown.content.height - bottom)
                   + " points above the bottom");
        }

        function test_an_unreachable_vault_still_counts_as_chosen() {
            const shown = show("unreachable");
            const empty = findChild(shown.content, "emptyState");
            compare(empty.content, EmptyStateModel.Pairing);
            shown.world.screenshot(shown.content, "window-vault-unreachable");
        }

        function test_the_map_column_is_built_once_and_the_pages_slide() {
            const shown = show("emptyVault");
            verify(!shown.content.mapBuilt);
            shown.model.page = 2;
            verify(shown.content.mapBuilt);
            const pages = findChild(shown.content, "pages");
            compare(findChild(shown.content, "vaultColumn").enabled, false);
            compare(findChild(shown.content, "mapColumn").enabled, true);
            shown.model.page = 1;
            verify(shown.content.mapBuilt);
            compare(findChild(shown.content, "vaultColumn").enabled, true);

            // A window that opens on the map page builds it at once.
            shown.model.page = 2;
            verify(createTemporaryObject(contentMaker, root, { model: shown.model }).mapBuilt);
        }

        function test_a_click_beside_the_manage_sheet_closes_it() {
            const shown = show("emptyVault");
            shown.model.manageTab = 3;
            shown.model.showManage = true;
            const catcher = findChild(shown.content, "clickCatcher");
            verify(catcher.visible);
            mouseClick(catcher, 20, 20);
            compare(shown.model.showManage, false);
            verify(!catcher.visible);

            // The Display popover closes the same way.
            shown.model.showDisplay = true;
            const displayCatcher = findChild(shown.content, "displayClickCatcher");
            verify(displayCatcher.visible);
            mouseClick(displayCatcher, 20, 20);
            compare(shown.model.showDisplay, false);
            verify(!displayCatcher.visible);
        }
    }
}
