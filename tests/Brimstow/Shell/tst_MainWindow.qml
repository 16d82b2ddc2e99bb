import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Shell

// The main window's frame: no title of its own, no smaller than 720 × 480, the model's errors
// shown in its alert with the user's text, and the grid's opaque placeholders the same pixels as
// the translucent fill over the window's background.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: windowMaker
        MainWindow {}
    }

    SystemPalette { id: palette }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function test_the_window_has_no_title_and_keeps_its_least_size() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(windowMaker, root, { model: world.make("noVault") });
            window.show();
            compare(window.title, "");
            compare(window.minimumWidth, 720);
            compare(window.minimumHeight, 480);
        }

        // A tile without a picture draws the quaternary fill (the window text at 10 %) over what
        // lies under the grid, as one opaque colour.
        function test_a_placeholder_is_the_quaternary_fill_over_the_window_background() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(windowMaker, root, { model: world.make("tiles") });
            world.standInPictures(["photo", "video", "pair", "rawonly", "card"]);
            window.show();
            let placeholder = null;
            tryVerify(() => {
                placeholder = findChild(window.contentItem, "placeholder");
                return placeholder !== null && placeholder.visible && placeholder.width > 0;
            });
            waitForRendering(window.contentItem);
            const image = grabImage(window.contentItem);
            // Halfway down the left edge no mark is drawn; below the one row of tiles lies the
            // window's background.
            const inside = placeholder.mapToItem(window.contentItem, 3, placeholder.height / 2);
            const below = placeholder.mapToItem(window.contentItem, placeholder.width / 2, placeholder.height + 30);
            const fill = image.pixel(Math.round(inside.x), Math.round(inside.y));
            const background = image.pixel(Math.round(below.x), Math.round(below.y));
            const text = palette.windowText;
            for (const channel of ["r", "g", "b"]) {
                const expected = background[channel] * 0.9 + text[channel] * 0.1;
                verify(Math.abs(fill[channel] - expected) <= 1 / 255,
                       channel + ": " + fill[channel] * 255 + " for " + expected * 255);
            }
        }

        // On a computer without Bluetooth, "Pair Camera…" opens the Devices page, whose pairing row
        // says so (no alert), and the window goes on: the vault folder can still be chosen.
        function test_pairing_without_bluetooth_says_so_and_the_window_goes_on() {
            const world = createTemporaryObject(worldMaker, root);
            const window = createTemporaryObject(windowMaker, root, { model: world.make("noBluetooth") });
            window.show();
            // Escape closes the sheet below: the keys reach only the active window.
            window.requestActivate();
            tryVerify(() => window.active);
            waitForRendering(window.contentItem);
            let button = null;
            tryVerify(() => (button = findChild(window.contentItem, "pairCamera")) !== null);
            mouseClick(button);
            tryCompare(window.model, "showManage", true);
            compare(window.model.manageTab, 0);
            let failure = null;
            const sheet = findChild(window, "manageSheet");
            tryVerify(() => sheet.item !== null && (failure = findChild(sheet.item, "pairingFailure")) !== null
                      && failure.visible);
            compare(failure.text, "This computer has no Bluetooth adapter, or its Bluetooth service is not running, "
                    + "so a camera cannot be paired.");
            compare(findChild(window, "errorAlert").opened, false);
            waitForRendering(window.contentItem);
            world.screenshot(window.contentItem, "window-pairing-without-bluetooth");

            const model = window.model;
            model.manageTab = 1;
            let page = null;
            tryVerify(() => (page = findChild(window.contentItem, "vaultPage")) !== null && page.visible);
            tryCompare(page.picker, "loading", false);
            verify(page.picker.items.length > 0);
            keyClick(Qt.Key_Escape);
            tryCompare(model, "showManage", false);
        }

        // A first run: the vault folder is chosen on the sheet's Vault page, and once Esc has
        // closed the sheet the grid has the keys, so Esc ends the select mode a Ctrl-click began,
        // with no focus set by hand.
        function test_after_the_vault_page_esc_reaches_the_grid() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("realSessions");
            const window = createTemporaryObject(windowMaker, root, { model: model });
            window.show();
            window.requestActivate();
            tryVerify(() => window.active);
            const photos = world.makeFolder("Pictures/Vault");
            for (const name of ["DSC00001.JPG", "DSC00002.JPG"])
                verify(world.writePicture(photos + "/DCIM/100MSDCF/" + name, 600, 400));

            model.guidePage = 1;
            let button = null;
            tryVerify(() => (button = findChild(window.contentItem, "guideButton")) !== null
                      && button.text === "Choose Vault…");
            mouseClick(button);
            let page = null;
            tryVerify(() => (page = findChild(window.contentItem, "vaultPage")) !== null && page.visible);
            tryCompare(page.picker, "loading", false);
            page.picker.start(photos);
            tryCompare(page.picker, "loading", false);
            const use = findChild(page, "useButton");
            tryCompare(use, "enabled", true);
            mouseClick(use);
            tryCompare(findChild(page, "vaultLocation"), "text", photos, 20000);
            keyClick(Qt.Key_Escape);
            tryCompare(model, "showManage", false);

            const repeater = findChild(findChild(window.contentItem, "grid"), "tiles");
            let tile = null;
            tryVerify(() => {
                for (let i = 0; i < repeater.count; ++i)
                    if (repeater.itemAt(i).visible && repeater.itemAt(i).drawn && repeater.itemAt(i).width > 0)
                        return (tile = repeater.itemAt(i)) !== null;
                return false;
            }, 20000);
            mouseClick(tile, 20, 20, Qt.LeftButton, Qt.ControlModifier);
            verify(model.selectMode);
            tryVerify(() => findChild(tile, "selectionRing").visible);
            waitForRendering(window.contentItem);
            world.screenshot(window.contentItem, "window-select-mode-after-choosing-vault");
            keyClick(Qt.Key_Escape);
            verify(!model.selectMode, "Esc did not reach the grid");
            tryVerify(() => !findChild(tile, "selectionRing").visible);
        }

        function test_an_error_of_the_model_is_shown_in_the_alert() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("noVault");
            const window = createTemporaryObject(windowMaker, root, { model: model });
            window.show();
            const alert = findChild(window, "errorAlert");
            verify(!alert.opened);
            const text = "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.";
            model.errorShown(text);
            tryCompare(alert, "opened", true);
            compare(alert.text, text);
            alert.accept();
            tryCompare(alert, "opened", false);
        }
    }
}
