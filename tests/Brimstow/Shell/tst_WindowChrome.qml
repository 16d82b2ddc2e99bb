import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery
import Brimstow.Shell
import Brimstow.Style
import Brimstow.Values

// The main window's chrome over the model: the camera title and its steps, the menu bar's entries
// and what they do, the toolbar's selection controls, and the confirmations of destructive
// actions with the alert that replaces one the vault refuses. Under Xvfb the toolbar and each
// dialog are also written as screenshots.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: windowMaker
        MainWindow {}
    }

    TestCase {
        name: "WindowChrome"
        when: windowShown

        function show(state) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make(state);
            const window = createTemporaryObject(windowMaker, root, { model: model });
            window.show();
            window.requestActivate();
            tryVerify(() => window.active);
            waitForRendering(window.contentItem);
            return { world: world, model: model, window: window };
        }

        function entry(shown, name) {
            const found = findChild(shown.window.menuBar, name);
            verify(found !== null, name);
            return found;
        }

        function test_the_camera_title_without_and_with_a_camera() {
            const shown = show("emptyVault");
            const title = findChild(shown.window, "cameraTitle");
            compare(findChild(title, "cameraName").text, "No Camera");
            compare(title.steps.states, ["pending", "pending", "pending"]);
            verify(!title.steps.cameraPulsing);
            compare(title.steps.statusText, "Camera Not Nearby");
            compare(title.steps.stepTexts, ["Waking camera…", "Joining camera Wi-Fi…", "Reading card…"]);
            // The status in words is the steps row's tooltip.
            const steps = findChild(title, "connectionSteps");
            mouseMove(steps, steps.width / 2, steps.height / 2);
            const tip = findChild(steps, "stepsTip");
            tryVerify(() => tip.visible);
            compare(tip.text, "Camera Not Nearby");
            shown.world.screenshot(findChild(shown.window, "toolbar"), "toolbar-no-camera");
            mouseMove(shown.window.contentItem, 600, 600);

            shown.world.pairCamera();
            compare(entry(shown, "camera0").checked, false);
            shown.window.menuBar.commands.chooseCamera(0);
            verify(entry(shown, "camera0").checked);
            // The name the camera gave, not the catalogue's name of its model; a second camera
            // of that name is told apart by its number, a nickname wins.
            tryCompare(findChild(title, "cameraName"), "text", "ILCE-7M4");
            compare(title.steps.statusText, "Camera Not Nearby");
            // The menus name the camera by its model, as the catalogue writes it.
            compare(entry(shown, "unpair").text, "Unpair “α7 IV”…");
            compare(entry(shown, "rename").text, "Rename “α7 IV”…");
        }

        function test_the_camera_title_names_a_second_camera_and_a_nickname() {
            const shown = show("emptyVault");
            const title = findChild(shown.window, "cameraTitle");
            shown.world.pairCamera();
            const second = shown.world.pairCamera();
            shown.world.setActive(second);
            tryCompare(findChild(title, "cameraName"), "text", "ILCE-7M4 2");
            shown.world.renameCamera(second, "Garden");
            tryCompare(findChild(title, "cameraName"), "text", "Garden");
        }

        // The toolbar in each connection state of the active camera: its steps and its status.
        function test_the_toolbar_in_each_connection_state_data() {
            return [
                { tag: "connecting", nodes: { "用户": "WANT", "相机": "ON", "局域网": "FOUND" },
                  states: ["active", "pending", "pending"], text: "Waking camera…" },
                { tag: "waiting", nodes: { "用户": "WANT", "相机": "ON", "局域网": "WAITING" },
                  states: ["active", "pending", "pending"], text: "Waiting for the camera to join your network…" },
                { tag: "connected", nodes: { "软件·连接": "USER_SESSION", "软件·会话阶段": "WORK" },
                  states: ["done", "done", "done"], text: "Connected" },
                { tag: "failed", nodes: {}, failure: "The camera did not answer.",
                  states: ["done", "failed", "pending"], text: "The camera did not answer." },
                { tag: "switched off", nodes: { "相机": "OFF" }, states: ["done", "pending", "pending"],
                  text: "Camera Nearby, Switched Off" },
                { tag: "pairing lost", nodes: { "软件·配对": "LOST" }, states: ["failed", "pending", "pending"],
                  text: "This camera needs to be paired again." },
            ];
        }

        function test_the_toolbar_in_each_connection_state(data) {
            const shown = show("emptyVault");
            const camera = shown.world.pairCamera();
            shown.window.menuBar.commands.chooseCamera(0);
            shown.world.setCameraNodes(camera, data.nodes, data.failure || "");
            const title = findChild(shown.window, "cameraTitle");
            tryCompare(title.steps, "statusText", data.text);
            compare(title.steps.states, data.states);
            // A screen reader reads the status for the steps, whose colours tell it nothing.
            compare(findChild(title, "connectionSteps").Accessible.name, data.text);
            shown.world.screenshot(findChild(shown.window, "toolbar"), "toolbar-" + data.tag.replace(" ", "-"));
        }

        function test_a_click_on_the_title_opens_the_devices_tab_and_a_second_closes_the_sheet() {
            const shown = show("emptyVault");
            const title = findChild(shown.window, "cameraTitle");
            shown.model.manageTab = 2;
            mouseClick(title);
            verify(shown.model.showManage);
            compare(shown.model.manageTab, 0);
            title.steps.click();
            verify(!shown.model.showManage);
        }

        function test_the_camera_menu_without_a_camera() {
            const shown = show("emptyVault");
            verify(!entry(shown, "camerasSeparator").visible);
            verify(!entry(shown, "setUpNetwork").visible);
            verify(!entry(shown, "rename").visible);
            verify(!entry(shown, "unpair").visible);
            verify(entry(shown, "pair").enabled);
        }

        function test_zoom_stops_at_the_largest_tile_and_default_size_gives_150() {
            const shown = show("withShots");
            const commands = shown.window.menuBar.commands;
            for (let step = 0; step < 10; ++step)
                commands.zoomIn();
            compare(shown.model.tileSize, 360);
            commands.defaultSize();
            compare(shown.model.tileSize, 150);
            for (let step = 0; step < 10; ++step)
                commands.zoomOut();
            compare(shown.model.tileSize, 80);
        }

        function test_select_new_photos_keeps_the_shots_still_in_the_library() {
            const data = [
                { tag: "none new", keys: [], title: "Select New Photos (0)", selected: 0, mode: false },
                { tag: "one of three gone", keys: ["A", "B", "999"], title: "Select New Photos (3)", selected: 2, mode: true },
                { tag: "all gone", keys: ["998", "999"], title: "Select New Photos (2)", selected: 0, mode: false },
            ];
            for (const row of data) {
                const shown = show("withShots");
                shown.world.setNewItems(row.keys);
                const item = entry(shown, "selectNew");
                compare(item.text, row.title, row.tag);
                compare(item.enabled, row.keys.length > 0, row.tag);
                shown.window.menuBar.commands.selectNew();
                compare(shown.world.selectedCount(), row.selected, row.tag);
                compare(shown.model.selectMode, row.mode, row.tag);
            }
        }

        function test_the_view_menu_follows_the_page() {
            const shown = show("withShots");
            verify(entry(shown, "vaultPage").checked);
            verify(!entry(shown, "satellite").enabled);
            entry(shown, "mapPage").action.trigger();
            compare(shown.model.page, 2);
            verify(entry(shown, "mapPage").checked);
            verify(!entry(shown, "vaultPage").checked);
            verify(!entry(shown, "satellite").enabled, "no imagery source is set");
            shown.window.tiles = shown.world.tileSource();
            verify(!entry(shown, "satellite").enabled, "the standard source names no imagery");
            shown.window.tiles = shown.world.imageryTileSource();
            verify(entry(shown, "satellite").enabled);
        }

        // The disabled Satellite entry says on hover why it is disabled; enabled, it switches the
        // style and closes the menu.
        function test_the_satellite_entry_says_why_it_is_disabled() {
            const shown = show("withShots");
            shown.model.page = 2;
            const menu = entry(shown, "viewMenu");
            const frame = entry(shown, "satelliteFrame");
            const tip = entry(shown, "noImageryTip");
            menu.open();
            tryCompare(menu, "opened", true);
            verify(!entry(shown, "satellite").enabled);
            mouseMove(frame, frame.width / 2, frame.height / 2);
            tryCompare(tip, "visible", true);
            compare(tip.text, "No imagery source is set: name one as mapImageryTiles in the preferences.");
            mouseMove(shown.window.contentItem, 5, shown.window.contentItem.height - 5);
            tryCompare(tip, "visible", false);

            shown.window.tiles = shown.world.imageryTileSource();
            mouseMove(frame, frame.width / 2, frame.height / 2);
            wait(300); // a tooltip would show by now
            verify(!tip.visible, "imagery is there: no tooltip");
            mouseClick(frame, frame.width / 2, frame.height / 2);
            verify(shown.model.mapImagery);
            verify(entry(shown, "satellite").checked);
            tryCompare(menu, "visible", false);
            shown.model.mapImagery = false;
            verify(!entry(shown, "satellite").checked, "the entry follows the setting");
        }

        // The Display button's symbol is filled and tinted while a filter is set, and plain again
        // once every condition is reset.
        function test_the_display_button_shows_a_set_filter() {
            const shown = show("withShots");
            const display = findChild(shown.window, "displayButton");
            for (const [rating, filled] of [[0, false], [5, true], [0, false]]) {
                shown.world.setMinRating(rating);
                compare(shown.model.filtered, filled, "rating " + rating);
                compare(display.symbol, filled ? "line.3.horizontal.decrease.circle.fill"
                                               : "line.3.horizontal.decrease.circle");
                verify(Qt.colorEqual(display.tint, filled ? Theme.accent : Theme.strongPrimary), "rating " + rating);
            }
        }

        function test_the_selection_controls_follow_the_selection() {
            const shown = show("withShots");
            const button = findChild(shown.window, "selectionButton");
            const toggle = findChild(shown.window, "selectToggle");
            verify(!button.enabled);
            compare(button.tip, "Actions");
            compare(findChild(shown.window, "syncButton").tip, "Sync RAW + JPEG/HEIF");

            mouseClick(toggle);
            verify(shown.model.selectMode);
            shown.world.select(["A", "B"]);
            verify(button.enabled);
            const menu = findChild(shown.window, "selectionMenu");
            compare(findChild(menu, "syncBoth").text, "Sync RAW + JPEG/HEIF");
            compare(findChild(menu, "syncStill").text, "Sync JPEG/HEIF Only");
            verify(findChild(menu, "deleteFromLibrary").enabled);
            compare(findChild(menu, "selectionHeading").text, "2 items");
            shown.world.select(["A", "B", "C"]);
            compare(findChild(menu, "selectionHeading").text, "3 items");

            // Leaving select mode empties the selection.
            mouseClick(toggle);
            verify(!shown.model.selectMode);
            compare(shown.world.selectedCount(), 0);
            verify(!button.enabled);
        }

        function test_delete_from_library_asks_first_and_cancel_changes_nothing() {
            const shown = show("withShots");
            shown.world.select(["A", "B"]);
            const menu = findChild(shown.window, "selectionMenu");
            menu.commands.askDeletion();
            compare(shown.world.pendingDeletion().length, 2);
            const dialog = findChild(shown.window, "deletionDialog");
            tryVerify(() => dialog.opened);
            compare(dialog.title, "Delete 2 items from the library?");
            compare(dialog.message, "Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.");
            compare(findChild(dialog, "confirmButton").text, "Delete");
            // Cancel has the keys: Return deletes nothing, the space bar cancels.
            tryVerify(() => findChild(dialog, "cancelButton").activeFocus);
            shown.world.screenshot(shown.window.contentItem, "dialog-delete-from-library");
            keyClick(Qt.Key_Return);
            verify(dialog.visible);
            compare(shown.world.pendingDeletion().length, 2);
            keyClick(Qt.Key_Space);
            tryVerify(() => !dialog.visible);
            compare(shown.world.pendingDeletion().length, 0);
            compare(shown.world.selectedCount(), 2);
            verify(shown.world.inLibrary("A"));
            verify(shown.world.inLibrary("B"));
        }

        function test_a_confirmation_the_vault_refuses_says_so_and_does_nothing() {
            const shown = show("withShots");
            shown.world.select(["A"]);
            findChild(shown.window, "selectionMenu").commands.askDeletion();
            const dialog = findChild(shown.window, "deletionDialog");
            tryVerify(() => dialog.opened);
            // The lease is lost while the dialog is up.
            shown.world.setWritable(false);
            findChild(dialog, "confirmButton").clicked();
            const refused = findChild(shown.window, "refusedAlert");
            tryVerify(() => refused.opened);
            verify(refused.text.startsWith("The vault can't be changed right now. "), refused.text);
            compare(shown.world.pendingDeletion().length, 0);
            tryVerify(() => !dialog.visible);
            shown.world.screenshot(shown.window.contentItem, "dialog-vault-refused");
            // Nothing was deleted: the shot is still in the library.
            verify(shown.world.inLibrary("A"));
        }

        function test_the_unpair_dialog_names_the_camera() {
            const shown = show("emptyVault");
            const camera = shown.world.pairCamera();
            shown.window.menuBar.commands.chooseCamera(0);
            shown.world.renameCamera(camera, "Garden <b>Cam</b>");
            shown.world.askUnpair(camera);
            const dialog = findChild(shown.window, "cameraRemovalDialog");
            tryVerify(() => dialog.opened);
            compare(dialog.title, "Unpair “Garden <b>Cam</b>”?");
            compare(findChild(dialog, "dialogTitle").textFormat, Text.PlainText);
            compare(findChild(dialog, "confirmButton").text, "Unpair");
            shown.world.screenshot(shown.window.contentItem, "dialog-unpair");
            dialog.reject();
            verify(!shown.world.unpairPending());
        }

        function test_the_backup_report_offers_its_saved_shots() {
            const data = [
                { tag: "two saved", saved: ["A", "B"], offered: true, selected: 2, mode: true },
                { tag: "saved shots since deleted", saved: ["998"], offered: true, selected: 0, mode: false },
                { tag: "nothing saved", saved: [], offered: false, selected: 0, mode: false },
            ];
            for (const row of data) {
                const shown = show("withShots");
                shown.world.reportBackup(0, row.saved);
                const alert = findChild(shown.window, "reportAlert");
                tryVerify(() => alert.opened, 5000, row.tag);
                verify(alert.title !== "", row.tag);
                compare(findChild(alert, "selectSavedButton").visible, row.offered, row.tag);
                waitForRendering(alert.contentItem);
                if (row.offered)
                    mouseClick(findChild(alert, "selectSavedButton"));
                else
                    mouseClick(findChild(alert, "okButton"));
                tryVerify(() => !alert.visible, 5000, row.tag);
                verify(!shown.world.reportPending(), row.tag);
                compare(shown.world.selectedCount(), row.selected, row.tag);
                compare(shown.model.selectMode, row.mode, row.tag);
            }
        }

        // The Wi-Fi approval alert: its texts, Continue as the default (Return chooses it), and
        // each way out answers the permissions once (Escape and Later both leave the approval
        // for later).
        function test_the_wifi_approval_alert_data() {
            return [
                { tag: "continue", press: "continueButton", answer: true },
                { tag: "return", key: Qt.Key_Return, answer: true },
                { tag: "later", press: "laterButton", answer: false },
                { tag: "escape", key: Qt.Key_Escape, answer: false },
            ];
        }

        function test_the_wifi_approval_alert(data) {
            const shown = show("emptyVault");
            const alert = findChild(shown.window, "wifiApprovalAlert");
            verify(!alert.visible);
            shown.world.askWiFiApproval();
            tryVerify(() => alert.opened);
            verify(shown.model.askingWiFiApproval);
            compare(alert.title, "Brimstow Needs Wi-Fi Access");
            compare(alert.message, "Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.");
            compare(findChild(alert, "continueButton").text, "Continue");
            compare(findChild(alert, "laterButton").text, "Later");
            tryVerify(() => findChild(alert, "continueButton").activeFocus, 5000, "Continue is the default");
            if (data.tag === "continue")
                shown.world.screenshot(shown.window.contentItem, "dialog-wifi-approval");
            // The alert lays out its text once shown: the buttons rest only after that frame.
            waitForRendering(shown.window.contentItem);
            if (data.key)
                keyClick(data.key);
            else
                mouseClick(findChild(alert, data.press));
            verify(!shown.model.askingWiFiApproval, "answered");
            tryVerify(() => shown.world.wifiApprovalAnswer() !== undefined, 5000, "the answer reaches the asker");
            compare(shown.world.wifiApprovalAnswer(), data.answer);
            tryVerify(() => !alert.visible);
            // A stray answer with no alert up changes nothing.
            shown.model.answerWiFiApproval(!data.answer);
            compare(shown.world.wifiApprovalAnswer(), data.answer);
        }

        function test_why_downloads_stopped_is_shown_once() {
            const shown = show("withShots");
            shown.world.stopDownloads(0);
            const alert = findChild(shown.window, "stopAlert");
            tryVerify(() => alert.opened);
            verify(alert.title !== "");
            verify(alert.message !== "");
            shown.world.screenshot(shown.window.contentItem, "dialog-downloads-stopped");
            mouseClick(findChild(alert, "okButton"));
            verify(!shown.world.stopPending());
            tryVerify(() => !alert.visible);
        }

        function menuNames(menu) {
            const names = [];
            for (let index = 0; index < menu.count; ++index) {
                const item = menu.itemAt(index);
                names.push(item instanceof MenuSeparator ? "—" : item.objectName);
            }
            return names.join(" ");
        }

        // The marks sit after "Stop Syncing" and its separator, in the toolbar's menu (under its
        // heading) as in a tile's (whose heading is hidden).
        function test_the_selection_menus_keep_their_order_data() {
            return [{ tag: "toolbar" }, { tag: "tile" }];
        }

        function test_the_selection_menus_keep_their_order(data) {
            const shown = show("withShots");
            shown.world.select(["A"]);
            const menu = data.tag === "toolbar" ? findChild(shown.window, "selectionMenu")
                                                : createTemporaryObject(actionsMaker, root, { model: shown.model });
            const expected = "selectionHeading syncBoth syncRaw syncStill — stopSyncing — favoriteItem ratingEntry — "
                + "reveal deleteFromLibrary removeLocalFiles";
            tryVerify(() => menuNames(menu) === expected, 5000, "the entries in their order");
            compare(menuNames(menu), expected);
        }

        // The share menu is offered while a selected shot has a file in the vault; its files are
        // gathered when it is clicked.
        function test_the_share_menu_follows_the_selection() {
            const shown = show("withShots");
            const share = findChild(shown.window, "shareButton");
            verify(!share.enabled, "nothing selected");
            const id = shown.world.pictureOfA(40, 30);
            shown.world.select(["A"]);
            verify(share.enabled, "a shot with a file");
            mouseClick(share);
            const menu = findChild(share, "shareMenu");
            tryVerify(() => menu.opened);
            compare(share.shared.length, 1);
            verify(share.shared[0].endsWith("/A.JPG"), share.shared[0]);
            shown.world.screenshot(shown.window.contentItem, "toolbar-share-menu");
            menu.close();
            shown.world.select([]);
            verify(!share.enabled, "the selection emptied");
        }

        // Losing the vault's lease disables what would change the vault, and winning it back
        // enables it again, menus closed or open.
        function test_the_selection_follows_the_vault_writability() {
            const shown = show("withShots");
            shown.world.select(["A", "B"]);
            const menu = findChild(shown.window, "selectionMenu");
            for (const writable of [false, true, false]) {
                shown.world.setWritable(writable);
                compare(menu.commands.canDelete, writable, "delete, writable " + writable);
                compare(findChild(menu, "deleteFromLibrary").enabled, writable, "delete entry, writable " + writable);
                compare(menu.marks.favorite.enabled, writable, "favourite, writable " + writable);
            }
        }

        function test_a_step_that_stops_pulsing_is_fully_drawn_again() {
            const steps = createTemporaryObject(stepsMaker, root, { states: ["done", "active", "pending"] });
            const wifi = findChild(steps, "wifiStep");
            tryVerify(() => wifi.opacity < 0.9, 2000, "the active step pulses");
            steps.states = ["done", "done", "pending"];
            compare(wifi.opacity, 1);
            compare(steps.opacity, 1);
        }

        // A count rolls in from below as the last one leaves upwards, up or down alike.
        function test_the_ring_rolls_its_count() {
            const ring = createTemporaryObject(ringMaker, root, { count: 3, size: 40 });
            const counter = findChild(ring, "counter");
            const count = findChild(ring, "count");
            const leaving = findChild(ring, "leavingCount");
            compare(count.text, "3");
            compare(count.y, 0);
            for (const next of [4, 2]) {
                const last = count.text;
                ring.count = next;
                compare(count.text, String(next));
                compare(leaving.text, last);
                verify(count.y > 0, "the new count starts below");
                tryCompare(count, "y", 0);
                verify(leaving.y < 0, "the last count left upwards");
            }
            ring.count = -1;
            verify(!counter.visible);
        }

        // The toolbar is hidden under a preview and back while it closes; its bar shows on the
        // map page, and on the vault page once the grid has left its top.
        function test_the_toolbar_and_its_bar_follow_the_preview_and_the_grid() {
            const shown = show("withShots");
            const toolbar = findChild(shown.window, "toolbar");
            const bar = findChild(toolbar, "toolbarBackground");
            verify(toolbar.visible);
            verify(!bar.visible, "the grid at its top");
            shown.world.setGridAtTop(1, false);
            verify(bar.visible, "the grid scrolled");
            shown.world.screenshot(toolbar, "toolbar-scrolled");
            shown.world.setGridAtTop(1, true);
            verify(!bar.visible, "back at the top");
            shown.model.page = 2;
            verify(bar.visible, "the map page");
            shown.model.page = 1;

            shown.world.preview(shown.world.shotId("A"));
            verify(!toolbar.visible, "a preview open");
            // An id the library lacks hides it just the same.
            shown.world.preview("998");
            verify(!toolbar.visible, "a preview of a missing shot");
            shown.model.closing = true;
            verify(toolbar.visible, "the preview closing");
        }

        // Ctrl+Delete does not act over an open preview; it does again once the preview closes.
        function test_ctrl_delete_waits_under_a_preview() {
            const shown = show("withShots");
            shown.world.pictureOfA(40, 30);
            shown.world.select(["A"]);
            const commands = findChild(shown.window, "selectionMenu").commands;
            verify(commands.canRemoveLocalFiles);
            shown.world.preview(shown.world.shotId("A"));
            keyClick(Qt.Key_Delete, Qt.ControlModifier);
            verify(!shown.world.removalPending(), "under the preview");
            shown.model.closing = true;
            keyClick(Qt.Key_Delete, Qt.ControlModifier);
            tryVerify(() => shown.world.removalPending(), 5000, "the preview closing");
        }

        function test_one_click_on_display_closes_the_sheet_and_opens_the_popover() {
            const shown = show("withShots");
            shown.model.showManage = true;
            const display = findChild(shown.window, "displayButton");
            waitForRendering(shown.window.contentItem);
            mouseClick(display);
            verify(!shown.model.showManage);
            verify(shown.model.showDisplay);
        }

        // In a window shorter than the Manage sheet, with the grid scrolled (the toolbar's bar
        // drawn), the whole sheet shows within the content and over the toolbar: its tabs in the
        // toolbar's band take their clicks. Where the Display button lies beside the sheet one
        // click on it closes the sheet and opens the popover; where the sheet covers it, the
        // sheet keeps the click.
        function test_a_short_window_keeps_the_sheet_over_the_toolbar_data() {
            return [
                { tag: "narrow", width: 720, displayCovered: true },
                { tag: "wide", width: 1200, displayCovered: false },
            ];
        }

        function test_a_short_window_keeps_the_sheet_over_the_toolbar(data) {
            const shown = show("withShots");
            shown.window.width = data.width;
            shown.window.height = 560;
            const content = shown.window.content;
            tryCompare(content, "height", 560 - shown.window.menuBar.height);
            const toolbar = findChild(shown.window, "toolbar");
            shown.world.setGridAtTop(1, false);
            verify(findChild(toolbar, "toolbarBackground").visible, "the grid scrolled");
            shown.model.manageTab = ManageTab.Devices;
            shown.model.showManage = true;
            const sheet = findChild(content, "manageSheet");
            tryVerify(() => sheet.item !== null && sheet.item.opacity === 1);
            tryCompare(findChild(content, "sheetLayer"), "opacity", 1);
            tryCompare(sheet, "scale", 1);
            waitForRendering(shown.window.contentItem);

            const area = sheet.mapToItem(content, 0, 0, sheet.width, sheet.height);
            verify(area.y >= -0.5 && area.y + area.height <= content.height + 0.5,
                   "the sheet from " + area.y + " to " + (area.y + area.height) + " in " + content.height);
            const tabs = findChild(sheet.item, "manageTabs");
            const vault = tabs.frameOf(ManageTab.Vault);
            const middle = tabs.mapToItem(content, vault.x + vault.width / 2, vault.y + vault.height / 2);
            verify(middle.y > 0 && middle.y < toolbar.height, "the tab at " + middle.y + ", in the toolbar's band");
            mouseClick(tabs, vault.x + vault.width / 2, vault.y + vault.height / 2);
            compare(shown.model.manageTab, ManageTab.Vault);
            verify(shown.model.showManage);
            shown.world.screenshot(shown.window.contentItem, "sheet-short-window-" + data.tag);

            mouseClick(findChild(toolbar, "displayButton"));
            compare(shown.model.showManage, data.displayCovered);
            compare(shown.model.showDisplay, !data.displayCovered);
        }

        function test_quit_goes_through_the_application() {
            const world = createTemporaryObject(worldMaker, root);
            const app = createTemporaryObject(appMaker, root);
            const window = createTemporaryObject(windowMaker, root, { model: world.make("emptyVault"), app: app });
            findChild(window.menuBar, "quit").triggered();
            compare(app.quits, 1);
        }

        function test_the_shortcuts_the_menus_show() {
            const shown = show("emptyVault");
            compare(entry(shown, "manage").action.shortcut, "Ctrl+,");
        }

        // The Wi-Fi question shows the window closed to the tray.
        function test_the_wifi_approval_shows_a_hidden_window() {
            const shown = show("emptyVault");
            shown.window.hide();
            verify(!shown.window.visible);
            shown.world.askWiFiApproval();
            tryVerify(() => shown.window.visible);
            tryVerify(() => findChild(shown.window, "wifiApprovalAlert").opened);
            shown.model.answerWiFiApproval(false);
        }

        // Turning on a setting that joins the camera's Wi-Fi asks for the approval: the camera's
        // own Wi-Fi always, backing up while charging when the camera's own Wi-Fi is allowed.
        function test_the_settings_that_ask_for_the_wifi_approval_data() {
            return [
                { tag: "own Wi-Fi turned on", hotspot: false, charging: false, command: "setAllowHotspot", on: true, asks: 1 },
                { tag: "own Wi-Fi already on", hotspot: true, charging: false, command: "setAllowHotspot", on: true, asks: 0 },
                { tag: "own Wi-Fi turned off", hotspot: true, charging: false, command: "setAllowHotspot", on: false, asks: 0 },
                { tag: "charging with own Wi-Fi", hotspot: true, charging: false, command: "setBackupWhileCharging", on: true, asks: 1 },
                { tag: "charging without own Wi-Fi", hotspot: false, charging: false, command: "setBackupWhileCharging", on: true, asks: 0 },
                { tag: "charging already on", hotspot: true, charging: true, command: "setBackupWhileCharging", on: true, asks: 0 },
            ];
        }

        function test_the_settings_that_ask_for_the_wifi_approval(data) {
            const shown = show("emptyVault");
            shown.model.allowHotspot = data.hotspot;
            shown.model.backupWhileCharging = data.charging;
            const before = shown.world.approvalRequests();
            shown.window.menuBar.commands[data.command](data.on);
            compare(shown.world.approvalRequests() - before, data.asks);
        }

        // While a camera pairs, the cameras and unpairing wait; while one is set up, so does
        // setting up another.
        function test_the_camera_menu_while_pairing_or_setting_up_data() {
            return [
                { tag: "idle", pairing: false, setup: false, choose: true, network: true, unpair: true },
                { tag: "pairing", pairing: true, setup: false, choose: false, network: false, unpair: false },
                { tag: "setting up", pairing: false, setup: true, choose: true, network: false, unpair: true },
            ];
        }

        function test_the_camera_menu_while_pairing_or_setting_up(data) {
            const shown = show("emptyVault");
            const camera = shown.world.pairCamera();
            shown.window.menuBar.commands.chooseCamera(0);
            if (data.pairing)
                shown.world.setPairing("searching", "");
            if (data.setup)
                shown.world.setNetworkSetup(camera, { step: "networks", networks: [] });
            compare(entry(shown, "camera0").enabled, data.choose, "camera");
            compare(entry(shown, "setUpNetwork").enabled, data.network, "set up network");
            compare(entry(shown, "unpair").enabled, data.unpair, "unpair");
            verify(entry(shown, "rename").enabled);
        }

        // "Connect" closes the switch-on alert at once; it stays closed while the same camera
        // asks, and comes back when another one does. Escape answers "Not Now".
        function test_the_switch_on_alert_data() {
            return [
                { tag: "connect", press: "connectButton" },
                { tag: "not now", press: "notNowButton" },
                { tag: "escape", key: Qt.Key_Escape },
            ];
        }

        function test_the_switch_on_alert(data) {
            const shown = show("emptyVault");
            const first = shown.world.pairCamera();
            const second = shown.world.pairCamera("ILCE-7C");
            const alert = findChild(shown.window, "switchOnAlert");
            shown.world.askToConnect(first, true);
            tryVerify(() => alert.opened);
            compare(alert.title, entry(shown, "camera0").text + " Is On");
            compare(alert.message, "Connect to it now?");
            tryVerify(() => findChild(alert, "connectButton").activeFocus, 5000, "Connect is the default");
            if (data.tag === "connect")
                shown.world.screenshot(shown.window.contentItem, "dialog-switch-on");
            waitForRendering(shown.window.contentItem);
            if (data.key)
                keyClick(data.key);
            else
                mouseClick(findChild(alert, data.press));
            tryVerify(() => !alert.visible);
            // The runner still reports the same camera asking: the alert stays down.
            shown.world.askToConnect(first, true);
            wait(50);
            verify(!alert.visible);
            shown.world.askToConnect(first, false);
            shown.world.askToConnect(second, true);
            tryVerify(() => alert.opened, 5000, "another camera asks");
            compare(alert.title, entry(shown, "camera1").text + " Is On");
            verify(entry(shown, "camera1").text !== entry(shown, "camera0").text);
        }

        function test_the_left_on_alert_stays_down_once_dismissed() {
            const shown = show("emptyVault");
            const camera = shown.world.pairCamera();
            const alert = findChild(shown.window, "leftOnAlert");
            shown.world.leaveOn(camera, true);
            tryVerify(() => alert.opened);
            compare(alert.title, "α7 IV May Still Be On");
            compare(findChild(alert, "switchOffButton").text, "Try Switching It Off Again");
            shown.world.screenshot(shown.window.contentItem, "dialog-left-on");
            waitForRendering(shown.window.contentItem);
            mouseClick(findChild(alert, "okButton"));
            tryVerify(() => !alert.visible);
            shown.world.leaveOn(camera, true);
            wait(50);
            verify(!alert.visible, "the same camera, dismissed");
        }

        // The removal and the deletion for good: their texts, Cancel clearing the question, and
        // the alert that replaces them when the vault can't be changed.
        function test_the_removal_confirmations_data() {
            return [
                { tag: "removal", dialog: "removalDialog", title: "Remove local files?",
                  message: "Some of these photos are no longer on the camera. After removal they will have no backup.",
                  confirm: "Move to Trash" },
                { tag: "for good", dialog: "permanentDialog", title: "Delete permanently?",
                  message: "This location has no Trash, so 2 files cannot be recovered after deletion.",
                  confirm: "Delete Permanently" },
            ];
        }

        function test_the_removal_confirmations(data) {
            for (const refuse of [false, true]) {
                const shown = show("withShots");
                const ask = () => data.tag === "removal" ? shown.world.askRemoval(["A", "B"])
                                                         : shown.world.askPermanentDeletion(["A", "B"]);
                const pending = () => data.tag === "removal" ? shown.world.removalPending()
                                                             : shown.world.permanentPending();
                ask();
                const dialog = findChild(shown.window, data.dialog);
                tryVerify(() => dialog.opened);
                compare(dialog.title, data.title);
                compare(dialog.message, data.message);
                compare(findChild(dialog, "confirmButton").text, data.confirm);
                if (!refuse) {
                    shown.world.screenshot(shown.window.contentItem, "dialog-" + data.dialog);
                    findChild(dialog, "cancelButton").clicked();
                    tryVerify(() => !dialog.visible);
                    verify(!pending(), "cancelled");
                    continue;
                }
                shown.world.setWritable(false);
                findChild(dialog, "confirmButton").clicked();
                const refused = findChild(shown.window, "refusedAlert");
                tryVerify(() => refused.opened);
                verify(refused.text.startsWith("The vault can't be changed right now. "), refused.text);
                verify(!pending(), "refused");
                verify(shown.world.inLibrary("A"));
                verify(shown.world.inLibrary("B"));
            }
        }

        // The glance under the camera's name: nothing while nothing moves; the downloads' ring,
        // its count and tooltip; the arc at half strength while no download runs.
        function test_the_sync_glance() {
            const shown = show("withShots");
            const glance = findChild(shown.window, "syncGlance");
            verify(!glance.visible);
            shown.world.setStatus("A", "queued", 0.5);
            shown.world.setStatus("B", "queued", 0);
            verify(glance.visible);
            compare(glance.values.kind, SyncGlanceModel.Downloads);
            compare(findChild(glance, "glanceCount").text, "2");
            compare(glance.values.toolTip, "2 items left");
            verify(!glance.values.active, "queued, none running");
            const ring = findChild(glance, "glanceRing");
            verify(!ring.active);
            verify(Qt.colorEqual(findChild(ring, "arc").strokeColor,
                                 Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.5)));
            shown.world.setStatus("A", "syncing", 0.5);
            verify(glance.values.active, "a download runs");
            verify(Qt.colorEqual(findChild(ring, "arc").strokeColor, Theme.strongPrimary));
            verify(glance.values.fraction > 0 && glance.values.fraction < 1, "part done " + glance.values.fraction);
            shown.world.screenshot(findChild(shown.window, "toolbar"), "toolbar-downloading");
            shown.model.paused = true;
            verify(!glance.values.active, "paused");
        }
    }

    Component {
        id: actionsMaker
        SelectionActions {}
    }

    Component {
        id: stepsMaker
        ConnectionSteps {}
    }

    Component {
        id: ringMaker
        ProgressRing {}
    }

    Component {
        id: appMaker
        QtObject {
            property int quits: 0
            function quit() { ++quits; }
            function openWindow(scene) {}
        }
    }
}
