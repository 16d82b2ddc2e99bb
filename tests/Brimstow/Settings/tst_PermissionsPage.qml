import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings

// The Permissions page lists Bluetooth, the local network and notifications, and location while
// the camera's own Wi-Fi is allowed; each row's status follows the permissions workflow live, so
// the Bluetooth adapter switched off or on shows without the page being opened again.
Item {
    id: root

    width: 600
    height: 560

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: pageMaker
        PermissionsPage { anchors.fill: parent }
    }

    Component {
        id: pageModelMaker
        PermissionsPageModel {}
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    TestCase {
        name: "PermissionsPage"
        when: windowShown

        // `prepare(world)` runs before the model is made.
        function made(prepare) {
            const world = createTemporaryObject(worldMaker, root);
            if (prepare)
                prepare(world);
            const model = world.make("systemPermissions");
            const page = createTemporaryObject(pageMaker, root, { model: model });
            waitForRendering(page);
            return { world: world, model: model, page: page };
        }

        function rows(page) {
            const found = [];
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "permissionRow" && child.visible)
                        found.push(child);
                    visit(child);
                }
            };
            visit(page.contentItem);
            return found.sort((a, b) => a.mapToItem(page, 0, 0).y - b.mapToItem(page, 0, 0).y);
        }

        function titles(page) {
            return rows(page).map(row => findChild(row, "permissionTitle").text);
        }

        function status(page, title) {
            const row = rows(page).find(row => findChild(row, "permissionTitle").text === title);
            return findChild(row, "permissionStatus");
        }

        function test_the_rows_follow_the_camera_wifi_preference() {
            const shown = made();
            shown.model.allowHotspot = false;
            tryVerify(() => titles(shown.page).join() === "Bluetooth,Local Network,Notifications");
            shown.model.allowHotspot = true;
            tryVerify(() => titles(shown.page).join() === "Bluetooth,Local Network,Notifications,Location Services",
                      5000, titles(shown.page).join());
            const location = rows(shown.page)[3];
            compare(findChild(location, "permissionDescription").text,
                    "The system needs no location access to join your camera’s Wi-Fi network.");
            // Location needs no leave on this system: the row says it is allowed.
            tryCompare(status(shown.page, "Location Services"), "text", "Allowed");
            shown.world.screenshot(shown.page, "permissions-page");
        }

        function test_bluetooth_follows_the_adapter_live() {
            const shown = made();
            const bluetooth = status(shown.page, "Bluetooth");
            shown.world.setBluetoothOn(false);
            tryCompare(bluetooth, "status", PermissionsPageModel.Denied);
            compare(bluetooth.text, "Bluetooth is off or missing. Click to open the Bluetooth settings.");
            verify(findChild(bluetooth, "permissionButton").enabled, "a refused row opens the settings");
            shown.world.setBluetoothOn(true);
            tryVerify(() => bluetooth.status !== PermissionsPageModel.Denied);
        }

        // Given the model it already follows, the page goes on following it.
        function test_the_same_model_again_keeps_the_statuses_live() {
            const shown = made();
            const page = createTemporaryObject(pageModelMaker, root, { model: shown.model });
            page.model = shown.model;
            const changes = createTemporaryObject(spyMaker, root, { target: page, signalName: "statusesChanged" });
            shown.world.setBluetoothOn(false);
            tryVerify(() => changes.count > 0);
            compare(page.statuses[PermissionsPageModel.Bluetooth], PermissionsPageModel.Denied);
        }

        // Notifications not asked (no server answers): its button looks again, and finds the
        // server that answers now.
        function test_a_not_asked_row_button_asks() {
            const shown = made(world => world.setNotificationServer(false));
            const notifications = status(shown.page, "Notifications");
            tryCompare(notifications, "status", PermissionsPageModel.NotAsked);
            compare(notifications.text, "No notification service answers yet. Click to look again.");
            shown.world.setNotificationServer(true);
            mouseClick(findChild(notifications, "permissionButton"));
            tryCompare(notifications, "status", PermissionsPageModel.Allowed);
            compare(notifications.text, "Allowed");
        }

        // A refused row's button on a computer without a settings application: the window's alert
        // says so, and the row stays as it was.
        function test_a_refused_row_without_settings_application_shows_an_error() {
            const shown = made();
            const bluetooth = status(shown.page, "Bluetooth");
            shown.world.setBluetoothOn(false);
            tryCompare(bluetooth, "status", PermissionsPageModel.Denied);
            shown.world.hideSettingsApplications();
            const errors = createTemporaryObject(spyMaker, root, { target: shown.model, signalName: "errorShown" });
            mouseClick(findChild(bluetooth, "permissionButton"));
            compare(errors.count, 1);
            compare(errors.signalArguments[0][0],
                    "This computer has no settings application that opens the Bluetooth settings. "
                    + "Open them in the system's settings.");
            compare(bluetooth.status, PermissionsPageModel.Denied);
        }

        function test_each_status_shows_its_control_data() {
            return [
                { tag: "not asked", status: PermissionsPageModel.NotAsked, text: "Allow…", button: true },
                { tag: "asking", status: PermissionsPageModel.Asking, text: "", button: false },
                { tag: "allowed", status: PermissionsPageModel.Allowed, text: "Allowed", button: false },
                { tag: "allowed this run", status: PermissionsPageModel.AllowedThisRun,
                  text: "Allowed until Brimstow quits", button: false },
                { tag: "refused", status: PermissionsPageModel.Denied,
                  text: "Not allowed. Click to open the network settings.", button: true },
                { tag: "unknown", status: PermissionsPageModel.Unknown, text: "Connect to a network to check this.",
                  button: false },
            ];
        }

        // The control of one row in each status: only a row at asking shows the spinner, and no
        // button can be pressed then.
        function test_each_status_shows_its_control(data) {
            const shown = made();
            const control = status(shown.page, "Local Network");
            control.status = data.status;
            compare(control.text, data.text);
            compare(findChild(control, "permissionSpinner").visible, data.status === PermissionsPageModel.Asking);
            const button = findChild(control, "permissionButton");
            compare(button.visible && button.enabled, data.button);
            compare(button.focusPolicy, Qt.NoFocus);
        }
    }
}
