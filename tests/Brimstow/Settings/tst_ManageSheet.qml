import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings
import Brimstow.Values

// The Manage sheet: opened on a page it shows that page at once with its tab chosen; a tab chosen
// by the user slides the strip there in one move without rebuilding a page; only the chosen page
// takes clicks and is in the accessibility tree; the panel takes the keyboard focus, so Escape
// closes it without a click first. Under Xvfb the sheet on each page is written as a screenshot.
Item {
    id: root

    width: 800
    height: 700

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    // Texts beneath the sheet: stripes of black and white across where it lies.
    Component {
        id: stripesMaker
        Row {
            anchors.fill: parent
            Repeater {
                model: 80
                Rectangle { required property int index; width: 10; height: 700; color: index % 2 ? "black" : "white" }
            }
        }
    }

    Component {
        id: sheetMaker
        ManageSheet { anchors.centerIn: parent }
    }

    TestCase {
        name: "ManageSheet"
        when: windowShown

        // `prepare(world)` runs before the model is made.
        function open(tab, state, prepare) {
            const world = createTemporaryObject(worldMaker, root);
            if (prepare)
                prepare(world);
            const model = world.make(state || "systemPermissions");
            model.manageTab = tab;
            model.showManage = true;
            const sheet = createTemporaryObject(sheetMaker, root, { model: model });
            waitForRendering(sheet);
            return { world: world, model: model, sheet: sheet };
        }

        // Nothing beneath the sheet shows through it: with black and white stripes shown beneath,
        // every point of the sheet inside its rounded corners is drawn as over a plain background.
        function test_nothing_beneath_shows_through_the_sheet() {
            const stripes = createTemporaryObject(stripesMaker, root, { visible: false });
            const shown = open(ManageTab.Vault, "emptyVault");
            tryCompare(findChild(shown.sheet, "vaultPage").picker, "loading", false);
            waitForRendering(shown.sheet);
            const plain = grabImage(root);
            stripes.visible = true;
            waitForRendering(shown.sheet);
            const striped = grabImage(root);
            const sheet = shown.sheet;
            const corner = 24;
            let differing = 0;
            for (let y = sheet.y + corner; y < sheet.y + sheet.height - corner; y += 3)
                for (let x = sheet.x + corner; x < sheet.x + sheet.width - corner; x += 3)
                    if (!Qt.colorEqual(plain.pixel(x, y), striped.pixel(x, y)))
                        ++differing;
            compare(differing, 0, "points of the sheet show what lies beneath");
        }

        function page(sheet, tab) {
            return findChild(sheet, "page" + tab);
        }

        function tabCell(sheet, title) {
            const tabs = findChild(sheet, "manageTabs");
            let found = null;
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "glassOption" && child.Accessible.name === title)
                        found = child;
                    visit(child);
                }
            };
            visit(tabs);
            return found;
        }

        function test_opened_on_a_page_it_shows_that_page_at_once_data() {
            return [
                { tag: "Devices", tab: ManageTab.Devices },
                { tag: "Vault", tab: ManageTab.Vault },
                { tag: "Sync", tab: ManageTab.Sync },
                { tag: "Permissions", tab: ManageTab.Permissions },
            ];
        }

        function test_opened_on_a_page_it_shows_that_page_at_once(data) {
            const shown = open(data.tab);
            compare(findChild(shown.sheet, "pageStrip").x, -600 * data.tab);
            const tabs = findChild(shown.sheet, "manageTabs");
            compare(tabs.selection, data.tab);
            compare(tabs.targetOption, data.tab);
            verify(tabCell(shown.sheet, data.tag).Accessible.selected);
            for (const other of [0, 1, 2, 3]) {
                const loader = page(shown.sheet, other);
                compare(loader.enabled, other === data.tab, "page " + other + " takes clicks");
                compare(loader.Accessible.ignored, other !== data.tab);
                verify(loader.item !== null, "every page exists while the sheet is shown");
            }
            shown.world.screenshot(shown.sheet, "manage-sheet-" + data.tag.toLowerCase());
        }

        function test_choosing_a_tab_slides_the_strip_without_rebuilding_pages() {
            const shown = open(ManageTab.Devices);
            const pages = [0, 1, 2, 3].map(tab => page(shown.sheet, tab).item);
            const strip = findChild(shown.sheet, "pageStrip");
            mouseClick(tabCell(shown.sheet, "Permissions"));
            compare(shown.model.manageTab, ManageTab.Permissions);
            // The strip moves in one animation: it is on its way, not there yet.
            verify(strip.x > -1800, "the strip jumped to " + strip.x);
            tryCompare(strip, "x", -1800);
            compare([0, 1, 2, 3].map(tab => page(shown.sheet, tab).item), pages);
        }

        function test_a_tab_changed_elsewhere_moves_the_strip_at_once() {
            const shown = open(ManageTab.Devices);
            shown.model.manageTab = ManageTab.Sync;
            compare(findChild(shown.sheet, "pageStrip").x, -1200);
        }

        // Clicks where a page that is not chosen would lie reach nothing: the pages beside the
        // chosen one are outside the clip and take no clicks.
        function test_a_hidden_page_takes_no_clicks() {
            const shown = open(ManageTab.Sync);
            const window = findChild(shown.sheet, "pageWindow");
            verify(window.clip);
            const hidden = page(shown.sheet, ManageTab.Permissions);
            const there = hidden.mapToItem(window, 0, 0);
            verify(there.x >= window.width, "the Permissions page lies beside the window, at " + there.x);
            verify(!hidden.enabled);
            verify(!hidden.visible);
        }

        function row(page, title) {
            let found = null;
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "permissionRow" && findChild(child, "permissionTitle").text === title)
                        found = child;
                    visit(child);
                }
            };
            visit(page);
            return found;
        }

        // A click on the chosen page, where a hidden page holds a control that would act, reaches
        // that control not: the Notifications row's Allow button of the Permissions page, while the
        // Sync page is shown.
        function test_a_click_where_a_hidden_page_holds_a_control_does_nothing() {
            const shown = open(ManageTab.Permissions, "systemPermissions", world => world.setNotificationServer(false));
            const permissions = page(shown.sheet, ManageTab.Permissions);
            const notifications = findChild(row(permissions.item, "Notifications"), "permissionStatus");
            tryCompare(notifications, "status", PermissionsPageModel.NotAsked);
            const button = findChild(notifications, "permissionButton");
            verify(button.enabled);
            // Where the button lies in its page, and so on the screen while its page is chosen.
            const inPage = button.mapToItem(permissions, button.width / 2, button.height / 2);
            shown.model.manageTab = ManageTab.Sync;
            const at = page(shown.sheet, ManageTab.Sync).mapToItem(root, inPage.x, inPage.y);
            verify(findChild(shown.sheet, "pageWindow").contains(root.mapToItem(findChild(shown.sheet, "pageWindow"),
                                                                              at.x, at.y)));
            const clicks = createTemporaryObject(spyMaker, root, { target: button, signalName: "clicked" });
            const errors = createTemporaryObject(spyMaker, root, { target: shown.model, signalName: "errorShown" });
            shown.world.setNotificationServer(true);
            mouseClick(root, at.x, at.y);
            wait(50);
            compare(clicks.count, 0);
            compare(errors.count, 0);
            compare(notifications.status, PermissionsPageModel.NotAsked);
            compare(shown.model.manageTab, ManageTab.Sync);
            verify(shown.model.showManage);
        }

        // A screen reader meets the chosen page's controls only: those of the Permissions page
        // while it is chosen, none of them while the Sync page is.
        function test_a_screen_reader_meets_the_chosen_page_only() {
            const shown = open(ManageTab.Permissions, "systemPermissions", world => world.setNotificationServer(false));
            const notifications = findChild(row(page(shown.sheet, ManageTab.Permissions).item, "Notifications"),
                                            "permissionStatus");
            tryCompare(notifications, "status", PermissionsPageModel.NotAsked);
            const asked = "No notification service answers yet. Click to look again.";
            verify(shown.world.accessibleNames(shown.sheet).includes(asked), shown.world.accessibleNames(shown.sheet));
            shown.model.manageTab = ManageTab.Sync;
            const names = shown.world.accessibleNames(shown.sheet);
            verify(names.includes("Sync"), names);
            verify(!names.includes(asked), names);
        }

        // Nothing a page draws reaches into the panel's rounded bottom corners: the pages' window
        // ends above them.
        function test_the_pages_stay_clear_of_the_rounded_corners() {
            const shown = open(ManageTab.Permissions);
            const window = findChild(shown.sheet, "pageWindow");
            verify(window.clip);
            const bottom = window.mapToItem(shown.sheet, 0, window.height).y;
            compare(bottom, shown.sheet.height - 24);
        }

        function test_escape_closes_it_without_a_click_first() {
            const shown = open(ManageTab.Permissions);
            verify(shown.sheet.activeFocus);
            keyClick(Qt.Key_Escape);
            verify(!shown.model.showManage);
        }
    }
}
