import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery
import Brimstow.Shell
import Brimstow.Values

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
        id: spyMaker
        SignalSpy {}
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
            tryVerify(() => findChild(shown.content, "guidePage") !== null, 20000);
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
            tryCompare(empty, "content", EmptyStateModel.NoPhotos, 20000);
            tryVerify(() => findChild(shown.content, "noPhotos") !== null, 20000);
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
            tryCompare(empty, "shown", false, 20000);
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

        // The map is built once the first frame is drawn, without being shown, and in steps: the
        // first frame never waits for it.
        function test_the_map_column_is_built_early_once_and_the_pages_slide() {
            const shown = show("emptyVault");
            compare(shown.model.page, 1);
            const loader = findChild(findChild(shown.content, "mapColumn"), "mapLoader");
            verify(loader.asynchronous);
            tryVerify(() => shown.content.mapBuilt);
            tryVerify(() => loader.status === Loader.Ready);
            const map = loader.item;
            verify(!findChild(shown.content, "mapColumn").visible, "built hidden");
            const pages = findChild(shown.content, "pages");
            const row = findChild(shown.content, "pageRow");
            shown.model.page = 2;
            // The map slides in from the right, and out again: at the switch the pages have not
            // moved yet.
            verify(row.x > -pages.width, "sliding: " + row.x);
            compare(loader.item, map, "built once");
            tryVerify(() => map.activeFocus);
            tryCompare(row, "x", -pages.width);
            shown.model.page = 1;
            verify(row.x < 0, "sliding back: " + row.x);
            verify(findChild(shown.content, "mapColumn").visible, "the map shows while it slides out");
            tryCompare(row, "x", 0);
            tryVerify(() => !findChild(shown.content, "mapColumn").visible, 1000, "hidden once out");
            shown.model.page = 2;
            compare(findChild(shown.content, "vaultColumn").enabled, false);
            compare(findChild(shown.content, "mapColumn").enabled, true);
            shown.model.page = 1;
            verify(shown.content.mapBuilt);
            compare(findChild(shown.content, "vaultColumn").enabled, true);

            // A window that opens on the map page builds it at once.
            shown.model.page = 2;
            verify(createTemporaryObject(contentMaker, root, { model: shown.model }).mapBuilt);
        }

        // Entered with a Ctrl-click, select mode takes plain clicks as selecting, shows it on the
        // tiles, and Esc leaves it with nothing selected. A plain click just before opens the
        // preview over the grid at once, before its fade has drawn it: the Ctrl-click is then a
        // click on the preview's background, which closes it (with no picture to fly), and select
        // mode never begins beneath it; the next Ctrl-click is the grid's.
        function test_select_mode_selects_with_a_click_and_ends_with_escape_data() {
            return [
                { tag: "entered with a Ctrl-click", clickFirst: false },
                { tag: "a plain click before the Ctrl-click", clickFirst: true },
            ];
        }

        function test_select_mode_selects_with_a_click_and_ends_with_escape(data) {
            const shown = show("withShots");
            const gallery = findChild(shown.content, "grid");
            const repeater = findChild(gallery, "tiles");
            let tiles = [];
            tryVerify(() => {
                tiles = [];
                for (let i = 0; i < repeater.count; ++i) {
                    if (repeater.itemAt(i).visible && repeater.itemAt(i).width > 0)
                        tiles.push(repeater.itemAt(i));
                }
                return tiles.length === 3;
            });
            if (data.clickFirst) {
                mouseClick(tiles[1], 20, 20);
                verify(!shown.model.selectMode);
                verify(shown.world.previewed() !== "");
                // Over the third tile lies the preview's background, clear of its arrows.
                mouseClick(tiles[2], 20, 20, Qt.LeftButton, Qt.ControlModifier);
                verify(!shown.model.selectMode, "no select mode under the opening preview");
                tryVerify(() => shown.world.previewed() === "", 20000);
                tryVerify(() => !findChild(shown.content, "preview").visible, 20000);
            }
            mouseClick(tiles[0], 20, 20, Qt.LeftButton, Qt.ControlModifier);
            verify(shown.model.selectMode);
            mouseClick(tiles[1], 20, 20);
            mouseClick(tiles[2], 20, 20);
            mouseClick(tiles[2], 20, 20);
            tryVerify(() => findChild(tiles[1], "selectionRing").visible, 20000);
            verify(findChild(tiles[0], "selectionRing").visible);
            verify(!findChild(tiles[2], "selectionRing").visible);
            verify(findChild(tiles[2], "pickCircle").visible, "select mode shows on every tile");
            waitForRendering(shown.content);
            shown.world.screenshot(shown.content, data.clickFirst ? "window-select-mode-after-a-click"
                                                                  : "window-select-mode");

            // The window gives the grid the keyboard, as the main window does.
            gallery.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            verify(!shown.model.selectMode);
            verify(shown.world.previewed() === "");
            for (const tile of tiles) {
                tryVerify(() => !findChild(tile, "selectionRing").visible, 20000);
                verify(!findChild(tile, "pickCircle").visible);
            }
            // Outside select mode a plain click selects nothing.
            mouseClick(tiles[1], 20, 20);
            verify(!shown.model.selectMode);
            verify(!findChild(tiles[1], "selectionRing").visible);
        }

        // "Review Permissions…" and "Pair Camera…" open the Manage sheet on their page: a click on
        // what lies beneath the sheet reaches the sheet, a click beside it closes it and reaches
        // nothing, and the next click is the window's again. The Display popover opens under the
        // toolbar's trailing edge: a click beside it closes it and reaches nothing, and the next
        // click is the window's again.
        function test_an_opener_shows_what_it_opens_data() {
            return [
                { tag: "Review Permissions…", state: "noVault", opener: "guideButton", next: "nextChevron",
                  tab: ManageTab.Permissions },
                { tag: "Pair Camera…", state: "emptyVault", opener: "pairCamera", next: "pairCamera",
                  tab: ManageTab.Devices },
                { tag: "Display", state: "noVault", opener: "", next: "nextChevron", tab: -1 },
            ];
        }

        function test_an_opener_shows_what_it_opens(data) {
            const shown = show(data.state);
            tryVerify(() => findChild(shown.content, data.next) !== null, 20000);
            if (data.opener === "")
                shown.model.showDisplay = true;
            else
                mouseClick(findChild(shown.content, data.opener));
            verify(shown.model.showManage || shown.model.showDisplay);
            const next = findChild(shown.content, data.next);
            const clicks = createTemporaryObject(spyMaker, root, { target: next, signalName: "clicked" });
            if (data.tab >= 0) {
                compare(shown.model.manageTab, data.tab);
                const sheet = findChild(shown.content, "manageSheet");
                tryVerify(() => sheet.item !== null && sheet.item.opacity === 1, 20000);
                tryCompare(findChild(shown.content, "sheetLayer"), "opacity", 1, 20000);
                mouseClick(next);
                compare(clicks.count, 0, "a click on the sheet reached the window beneath");
                verify(shown.model.showManage);
                mouseClick(shown.content, 10, 10);
                compare(clicks.count, 0);
                verify(!shown.model.showManage);
            } else {
                const popover = findChild(shown.content, "displayPopover");
                tryVerify(() => popover.item !== null, 20000);
                tryCompare(findChild(shown.content, "displayLayer"), "opacity", 1, 20000);
                tryVerify(() => popover.item.activeFocus, 20000);
                // What lies under the popover is out of reach.
                mouseClick(next);
                compare(clicks.count, 0, "a click on the popover reached the window beneath");
                verify(shown.model.showDisplay);
                mouseClick(shown.content, 10, shown.content.height - 10);
                compare(clicks.count, 0);
                verify(!shown.model.showDisplay);
                tryCompare(findChild(shown.content, "displayLayer"), "visible", false, 20000);
            }
            mouseClick(next);
            compare(clicks.count, 1, "the click after " + data.tag + " was swallowed");
        }

        // Opened on the Sync page by the model's command, the sheet shows that page in the same
        // turn: the strip at Sync's place, the Sync tab chosen.
        function test_open_manage_on_the_sync_page_shows_it_at_once() {
            const shown = show("emptyVault");
            shown.world.openManage(ManageTab.Sync);
            const sheet = findChild(shown.content, "manageSheet");
            verify(sheet.item !== null);
            compare(findChild(sheet.item, "pageStrip").x, -600 * ManageTab.Sync);
            const tabs = findChild(sheet.item, "manageTabs");
            compare(tabs.selection, ManageTab.Sync);
            compare(tabs.targetOption, ManageTab.Sync);
            verify(findChild(sheet.item, "page" + ManageTab.Sync).enabled);
        }

        // Closed and opened again by the guide's button before its fade-out ends (the leaving
        // sheet takes no clicks, the button beneath does and with them the keys), the sheet holds
        // the keyboard focus again: Escape closes it without a click first.
        function test_a_sheet_reopened_while_leaving_takes_escape() {
            const shown = show("noVault");
            tryVerify(() => findChild(shown.content, "guideButton") !== null, 20000);
            const opener = findChild(shown.content, "guideButton");
            // The map page is built in steps after the first frame; a long step would end the
            // sheet's fade-out in one frame, before the test reopens it.
            tryCompare(findChild(shown.content, "mapLoader"), "status", Loader.Ready, 20000);
            mouseClick(opener);
            const layer = findChild(shown.content, "sheetLayer");
            tryCompare(layer, "opacity", 1, 20000);
            keyClick(Qt.Key_Escape);
            verify(!shown.model.showManage);
            verify(layer.visible, "the sheet is still leaving");
            mouseClick(opener);
            verify(shown.model.showManage);
            verify(findChild(shown.content, "manageSheet").item.activeFocus);
            keyClick(Qt.Key_Escape);
            verify(!shown.model.showManage);
        }

        // Shooting chosen, closed and opened again before its fade-out ends, the popover is the
        // same panel: it is back on General and holds the keys, so Escape closes it.
        function test_a_popover_reopened_while_leaving_is_on_general_and_takes_escape() {
            const shown = show("noVault");
            tryCompare(findChild(shown.content, "mapLoader"), "status", Loader.Ready, 20000);
            shown.model.showDisplay = true;
            const layer = findChild(shown.content, "displayLayer");
            const popover = findChild(shown.content, "displayPopover");
            tryCompare(layer, "opacity", 1, 20000);
            tryVerify(() => popover.item.activeFocus, 20000);
            popover.item.tab = "shooting";
            keyClick(Qt.Key_Escape);
            verify(!shown.model.showDisplay);
            verify(layer.visible, "the popover is still leaving");
            const panel = popover.item;
            shown.model.showDisplay = true;
            compare(popover.item, panel, "the same panel");
            compare(panel.tab, "general");
            verify(panel.activeFocus);
            keyClick(Qt.Key_Escape);
            verify(!shown.model.showDisplay);
        }

        // Beside the open popover the pointer reaches no tile: a drag there is no swipe of the
        // tiles beneath, and the tile under it is not hovered.
        function test_the_popover_takes_the_pointer_from_the_grid() {
            const shown = show("withShots");
            const repeater = findChild(shown.content, "tiles");
            tryVerify(() => repeater.count > 0 && repeater.itemAt(0).shown, 20000);
            const tile = repeater.itemAt(0);
            shown.model.showDisplay = true;
            tryCompare(findChild(shown.content, "displayLayer"), "opacity", 1, 20000);
            const from = tile.mapToItem(shown.content, tile.width / 2, tile.height / 2);
            mousePress(shown.content, from.x, from.y);
            for (let step = 1; step <= 10; ++step)
                mouseMove(shown.content, from.x + 2 * step, from.y, -1, Qt.LeftButton);
            mouseRelease(shown.content, from.x + 20, from.y);
            compare(shown.model.selectMode, false);
            verify(!tile.selected);
            verify(shown.model.showDisplay, "the popover is still open");
            mouseMove(shown.content, from.x, from.y);
            verify(!findChild(tile, "pointer").containsMouse);
        }

        // The guide's "Choose Vault…" shows the sheet's Vault page: a click beside the sheet closes
        // it, and the next click is the window's again.
        function test_a_click_beside_the_vault_chooser_closes_it() {
            const shown = show("noVault");
            mouseClick(findChild(shown.content, "nextChevron"));
            tryCompare(findChild(shown.content, "guideTitle"), "text", "Choose a Vault", 20000);
            mouseClick(findChild(shown.content, "guideButton"));
            let page = null;
            tryVerify(() => (page = findChild(shown.content, "vaultPage")) !== null && page.visible, 20000);
            compare(shown.model.manageTab, 1);
            mouseClick(shown.content, 10, 10);
            tryCompare(shown.model, "showManage", false, 20000);
            tryVerify(() => findChild(shown.content, "vaultPage") === null || !findChild(shown.content, "vaultPage").visible, 20000);
            const previous = findChild(shown.content, "previousChevron");
            const clicks = createTemporaryObject(spyMaker, root, { target: previous, signalName: "clicked" });
            mouseClick(previous);
            compare(clicks.count, 1);
        }
    }
}
