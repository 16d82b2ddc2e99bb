import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Gallery
import Brimstow.Shell
import Brimstow.Style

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
            shown.world.screenshot(findChild(shown.window, "toolbar"), "toolbar-no-camera");

            shown.world.pairCamera();
            compare(entry(shown, "camera0").checked, false);
            shown.window.menuBar.commands.chooseCamera(0);
            verify(entry(shown, "camera0").checked);
            tryVerify(() => findChild(title, "cameraName").text !== "No Camera");
            compare(title.steps.statusText, "Camera Not Nearby");
            compare(entry(shown, "unpair").text, "Unpair “" + findChild(title, "cameraName").text + "”…");
            compare(entry(shown, "rename").text, "Rename “" + findChild(title, "cameraName").text + "”…");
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
                verify(Qt.colorEqual(display.tint, filled ? Theme.accent : Theme.primary), "rating " + rating);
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
            compare(alert.message, "Apps from the App Store cannot change Wi-Fi settings automatically. The system asks now: click “Allow”. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.");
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
    }
}
