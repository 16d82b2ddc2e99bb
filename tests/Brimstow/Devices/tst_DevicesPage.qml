import QtQuick
import QtQuick.Controls.Basic
import QtTest
import BrimstowTest
import Brimstow.Devices

// The Devices page over the model's fakes: a block per paired camera with its description,
// battery and connection button, the Actions menu and what each control posts; the pairing row in
// each step with its texts and words, and only with a vault; the network setup list's order,
// marks, password rows, joins and failures. Each control's word shows in the fakes' journal.
Item {
    id: root

    width: 640
    height: 620

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: pageMaker
        DevicesPage { width: 600; height: 600 }
    }

    Component {
        id: batteryMaker
        BatteryText {}
    }

    Component {
        id: actionMaker
        ConnectionAction {}
    }

    TestCase {
        name: "DevicesPage"
        when: windowShown

        function made(state, cameras) {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make(state);
            const ids = [];
            for (let i = 0; i < cameras; ++i)
                ids.push(world.pairCamera());
            const page = createTemporaryObject(pageMaker, root, { model: model });
            world.takeJournal();
            return { world: world, model: model, page: page, cameras: ids };
        }

        // Every visual descendant of `item` named `name`, in tree order.
        function all(item, name) {
            let found = [];
            if (!item || !item.children)
                return found;
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name)
                    found.push(child);
                found = found.concat(all(child, name));
            }
            return found;
        }

        function visibleIn(item, name) {
            return all(item, name).filter(each => each.visible);
        }

        function blocks(page) {
            return all(page, "cameraBlock");
        }

        function shortID(camera) {
            return camera.replace("{", "").substring(0, 8);
        }

        // The battery symbol, its colour and tooltip by level and charging.
        function test_battery_text_data() {
            return [
                { tag: "unknown", known: false, percent: 0, charging: CameraBlockModel.Unknown,
                  symbol: "battery.0percent", low: false, tip: "Unknown" },
                { tag: "12 %", known: true, percent: 12, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.0percent", low: true, tip: "Not Charging" },
                { tag: "negative", known: true, percent: -3, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.0percent", low: true, tip: "Not Charging" },
                { tag: "13 %", known: true, percent: 13, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.25percent", low: true, tip: "Not Charging" },
                { tag: "20 %", known: true, percent: 20, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.25percent", low: true, tip: "Not Charging" },
                { tag: "21 %", known: true, percent: 21, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.25percent", low: false, tip: "Not Charging" },
                { tag: "37 %", known: true, percent: 37, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.25percent", low: false, tip: "Not Charging" },
                { tag: "38 %", known: true, percent: 38, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.50percent", low: false, tip: "Not Charging" },
                { tag: "87 %", known: true, percent: 87, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.75percent", low: false, tip: "Not Charging" },
                { tag: "88 %", known: true, percent: 88, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.100percent", low: false, tip: "Not Charging" },
                { tag: "above 100 %", known: true, percent: 130, charging: CameraBlockModel.NotCharging,
                  symbol: "battery.100percent", low: false, tip: "Not Charging" },
                { tag: "5 % charging", known: true, percent: 5, charging: CameraBlockModel.Charging,
                  symbol: "battery.100percent.bolt", low: false, tip: "Charging" },
                { tag: "5 % charging unknown", known: true, percent: 5, charging: CameraBlockModel.Unknown,
                  symbol: "battery.0percent", low: true, tip: "Battery" },
            ];
        }

        function test_battery_text(data) {
            const battery = createTemporaryObject(batteryMaker, root, {
                known: data.known, percent: data.percent, charging: data.charging, percentText: "x" });
            compare(battery.symbolName, data.symbol);
            compare(battery.low, data.low);
            compare(battery.tip, data.tip);
            compare(findChild(battery, "batteryPercent").visible, data.known);
            compare(Qt.colorEqual(findChild(battery, "batterySymbol").color, "red"), data.low);
        }

        function test_the_block_shows_the_stored_reading_in_the_locale() {
            const shown = made("emptyVault", 1);
            shown.world.setBattery(shown.cameras[0], 5, true);
            const battery = findChild(blocks(shown.page)[0], "cameraBattery");
            compare(battery.symbolName, "battery.100percent.bolt");
            compare(battery.tip, "Charging");
            compare(findChild(battery, "batteryPercent").text, Number(5).toLocaleString(Qt.locale(), "f", 0) + Qt.locale().percent);
            shown.world.setBattery(shown.cameras[0], undefined, undefined);
            compare(battery.known, false);
            compare(battery.tip, "Unknown");
        }

        function test_the_connection_button_by_status_data() {
            return [
                { tag: "connecting", connection: CameraBlockModel.Connecting, title: "Cancel", symbol: "xmark.circle.fill" },
                { tag: "waiting", connection: CameraBlockModel.Waiting, title: "Cancel", symbol: "xmark.circle.fill" },
                { tag: "failed", connection: CameraBlockModel.Failed, title: "Try Again", symbol: "arrow.clockwise" },
                { tag: "offline", connection: CameraBlockModel.Offline, title: "Connect", symbol: "link" },
                { tag: "pairing lost", connection: CameraBlockModel.PairingLost, title: "Pair Again", symbol: "link.badge.plus" },
                { tag: "connected", connection: CameraBlockModel.Connected, title: "Disconnect", symbol: "xmark.circle.fill" },
            ];
        }

        function test_the_connection_button_by_status(data) {
            const action = createTemporaryObject(actionMaker, root, { connection: data.connection });
            compare(action.title, data.title);
            compare(action.symbol, data.symbol);
            compare(action.Accessible.name, data.title);
            compare(action.focusPolicy, Qt.NoFocus);
        }

        // Only the active camera has the connection button, the firmware and no "Switch to This
        // Camera"; the other shows its model name and connects when chosen.
        function test_active_and_other_cameras() {
            const shown = made("emptyVault", 2);
            shown.world.setActive(shown.cameras[0]);
            shown.world.setFirmware("2.01");
            const [active, other] = blocks(shown.page);
            compare(blocks(shown.page).length, 2);
            verify(findChild(active, "connectionAction").visible);
            verify(!findChild(other, "connectionAction").visible);
            compare(findChild(active, "cameraDescription").text, "α7 IV · Firmware 2.01");
            compare(findChild(other, "cameraDescription").text, "α7 IV");
            compare(findChild(active, "cameraCard").visible, false, "no files on the card");
            verify(active.blockModel.active);
            for (const [block, switchable] of [[active, false], [other, true]]) {
                block.menu.open();
                tryCompare(block.menu, "opened", true);
                compare(block.menu.itemAt(0).visible, switchable);
                block.menu.close();
                tryCompare(block.menu, "visible", false);
            }
            compare(other.blockModel.connection, CameraBlockModel.Offline);

            findChild(active, "connectionAction").clicked();
            compare(shown.world.takeJournal(), ["camera " + shortID(shown.cameras[0]) + " 点连接"]);
            other.menu.itemAt(0).triggered();
            verify(shown.world.takeJournal().includes("camera " + shortID(shown.cameras[1]) + " 点连接"));
            tryCompare(other.blockModel, "active", true);
            compare(findChild(other, "cameraDescription").text, "α7 IV", "no firmware read for it yet");
        }

        // The connection button by the active camera's status in the camera runner, and the word
        // its click posts.
        function test_the_connection_button_acts_by_status_data() {
            return [
                { tag: "connecting", nodes: { "用户": "WANT", "相机": "ON", "局域网": "FOUND" }, title: "Cancel",
                  word: "取消" },
                { tag: "waiting", nodes: { "用户": "WANT", "相机": "ON", "局域网": "WAITING" }, title: "Cancel",
                  word: "取消" },
                { tag: "connected", nodes: { "软件·连接": "USER_SESSION", "软件·会话阶段": "WORK" },
                  title: "Disconnect", word: "用户断开" },
                { tag: "failed", nodes: {}, failure: "The camera did not answer.", title: "Try Again", word: "点连接" },
                { tag: "offline", nodes: {}, title: "Connect", word: "点连接" },
                { tag: "pairing lost", nodes: { "软件·配对": "LOST" }, title: "Pair Again" },
            ];
        }

        function test_the_connection_button_acts_by_status(data) {
            const shown = made("emptyVault", 1);
            shown.world.setActive(shown.cameras[0]);
            shown.world.setCameraNodes(shown.cameras[0], data.nodes, data.failure || "");
            const action = findChild(blocks(shown.page)[0], "connectionAction");
            compare(action.title, data.title);
            shown.world.takeJournal();
            action.clicked();
            const journal = shown.world.takeJournal();
            const posted = data.word ? "camera " + shortID(shown.cameras[0]) + " " + data.word : "pairing 开始配对";
            verify(journal.includes(posted), journal.join(", "));
        }

        // The card's text of the active camera: its count of files and their size.
        function test_the_card_text_data() {
            return [
                { tag: "one file", files: 1, bytes: 700, text: "1 file · 700 bytes" },
                { tag: "empty files", files: 2, bytes: 0, text: "2 files · Zero kB" },
                { tag: "megabytes", files: 3, bytes: 1500000, text: "3 files · 4.5 MB" },
            ];
        }

        function test_the_card_text(data) {
            const shown = made("emptyVault", 2);
            shown.world.setActive(shown.cameras[0]);
            shown.world.addCardShots(data.files, data.bytes);
            const [active, other] = blocks(shown.page);
            const card = findChild(active, "cameraCard");
            compare(card.text, data.text);
            verify(card.visible);
            verify(!findChild(other, "cameraCard").visible, "only the active camera's card");
        }

        // "Set Up Network…" waits while a pairing runs, and while the camera itself is in setup.
        function test_set_up_network_is_disabled_while_pairing_or_in_setup() {
            const shown = made("emptyVault", 2);
            const [first, second] = blocks(shown.page);
            const item = block => block.menu.itemAt(1);
            verify(item(first).enabled && item(second).enabled);
            shown.world.setPairing("searching", "");
            verify(!item(first).enabled && !item(second).enabled);
            shown.world.setPairing("", "");
            shown.world.setNetworkSetup(shown.cameras[0], { step: "waitingForCamera" });
            verify(!item(first).enabled);
            verify(item(second).enabled);
            item(second).triggered();
            compare(shown.world.takeJournal(), ["setup start " + shortID(shown.cameras[1])]);
            // Unpairing only asks: the block stays until the user confirms.
            first.menu.itemAt(3).triggered();
            compare(shown.world.pendingRemoval(), shown.cameras[0]);
            compare(blocks(shown.page).length, 2);
        }

        function test_the_blocks_follow_the_camera_list() {
            const shown = made("emptyVault", 0);
            compare(blocks(shown.page).length, 0);
            verify(findChild(shown.page, "pairingRow").visible);
            verify(findChild(shown.page, "allowHotspot").visible, "the switches stay without a camera");
            const camera = shown.world.pairCamera();
            compare(blocks(shown.page).length, 1);
            shown.world.removeCamera(camera);
            compare(blocks(shown.page).length, 0);
        }

        // A camera that is not the active one is never connecting: its steps show only whether the
        // runner hears it, switched on or off (the rune pulses for a camera that is off), and the
        // tooltip says so; the Wi-Fi and card steps wait.
        function test_the_steps_of_a_camera_that_is_not_active_data() {
            return [
                { tag: "not heard", node: "", states: ["pending", "pending", "pending"], pulsing: false, status: "Camera Not Nearby" },
                { tag: "away", node: "AWAY", states: ["pending", "pending", "pending"], pulsing: false, status: "Camera Not Nearby" },
                { tag: "switched on", node: "ON", states: ["done", "pending", "pending"], pulsing: false, status: "Camera Nearby, Switched On" },
                { tag: "switched off", node: "OFF", states: ["done", "pending", "pending"], pulsing: true, status: "Camera Nearby, Switched Off" },
                { tag: "woken", node: "WOKEN", states: ["done", "pending", "pending"], pulsing: true, status: "Camera Nearby, Switched Off" },
            ];
        }

        function test_the_steps_of_a_camera_that_is_not_active(data) {
            const shown = made("emptyVault", 2);
            shown.world.setActive(shown.cameras[0]);
            shown.model.allowHotspot = true;
            if (data.node !== "")
                shown.world.setCameraNode(shown.cameras[1], data.node);
            const other = blocks(shown.page)[1];
            const steps = findChild(other, "connectionSteps");
            verify(steps.visible);
            compare(steps.states, data.states);
            compare(steps.cameraPulsing, data.pulsing);
            compare(steps.statusText, data.status);
            compare(findChild(steps, "stepsTip").text, data.status);
            compare(steps.Accessible.name, data.status, "a screen reader reads the status, not the colours");
            compare(steps.wifiSymbol, "wifi", "only the active camera's data path can be its own Wi-Fi");
            compare(findChild(steps, "cameraStep").pulsing, data.pulsing);
            compare(Qt.colorEqual(findChild(steps, "cameraStep").color, steps.stateColor(data.states[0])), true);
            compare(Qt.colorEqual(findChild(steps, "wifiStep").color, steps.stateColor("pending")), true);
            compare(findChild(steps, "cameraStep").Accessible.name, "Waking camera…");
            compare(findChild(steps, "cardStep").Accessible.name, "Reading card…");
            if (data.node === "OFF")
                shown.world.screenshot(other, "camera-block-switched-off");
        }

        // Removing or pairing a camera leaves the other blocks as they are: the name being typed
        // keeps its focus and its draft, an open menu stays open.
        function test_the_blocks_are_kept_by_camera() {
            const shown = made("emptyVault", 3);
            const [first, , third] = blocks(shown.page);
            const field = findChild(first, "cameraName");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_D);
            shown.world.removeCamera(shown.cameras[1]);
            const kept = () => blocks(shown.page).slice(0, 2);
            compare(blocks(shown.page).length, 2);
            verify(kept()[0] === first && kept()[1] === third, "the blocks left are the same items");
            verify(field.activeFocus);
            compare(field.text, "d");
            compare(shown.world.nickname(shown.cameras[0]), "(none)", "the draft is not committed");
            third.menu.open();
            tryCompare(third.menu, "opened", true);
            const added = shown.world.pairCamera();
            compare(blocks(shown.page).length, 3);
            verify(kept()[0] === first && kept()[1] === third, "the new camera's block comes after them");
            compare(findChild(blocks(shown.page)[2], "cameraName").camera, added);
            verify(third.menu.opened);
            third.menu.close();
        }

        // A rename made elsewhere shows in the block's field; a camera removed while its name is
        // being edited gets no name written back.
        function test_no_stale_name_is_written_back() {
            const shown = made("emptyVault", 2);
            const field = findChild(blocks(shown.page)[0], "cameraName");
            shown.world.renameCamera(shown.cameras[0], "Studio");
            compare(field.text, "Studio");
            field.forceActiveFocus();
            findChild(blocks(shown.page)[1], "cameraName").forceActiveFocus();
            compare(shown.world.nickname(shown.cameras[0]), "Studio");

            const other = findChild(blocks(shown.page)[1], "cameraName");
            other.forceActiveFocus();
            other.selectAll();
            keyClick(Qt.Key_B);
            shown.world.removeCamera(shown.cameras[1]);
            compare(blocks(shown.page).length, 1);
            compare(shown.world.nickname(shown.cameras[1]), "(none)");
            compare(shown.world.nickname(shown.cameras[0]), "Studio");
        }

        function test_the_hotspot_switch_asks_for_approval_only_when_turned_on() {
            const shown = made("emptyVault", 0);
            const toggle = findChild(findChild(shown.page, "allowHotspot"), "switch");
            mouseClick(toggle);
            compare(shown.model.allowHotspot, true);
            const asked = shown.world.takeJournal();
            compare(asked.filter(line => line.includes("自动请求批准")).length, 1, asked.join(", "));
            mouseClick(toggle);
            compare(shown.model.allowHotspot, false);
            verify(!shown.world.takeJournal().some(line => line.includes("请求批准")));
            // Turned on elsewhere while the page is the sheet's chosen one.
            shown.model.allowHotspot = true;
            verify(shown.world.takeJournal().some(line => line.includes("自动请求批准")));
            // Another page chosen: the page asks nothing.
            shown.model.allowHotspot = false;
            shown.model.manageTab = 1;
            shown.model.allowHotspot = true;
            verify(!shown.world.takeJournal().some(line => line.includes("请求批准")));
            shown.model.manageTab = 0;
            // The advice is read from the computer's routes only when its tooltip shows.
            const advice = findChild(shown.page, "hotspotAdvice");
            compare(advice.visible, false);
            compare(advice.text, "");
        }

        function test_opening_the_page_with_the_hotspot_on_asks_nothing() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("emptyVault");
            model.allowHotspot = true;
            world.takeJournal();
            createTemporaryObject(pageMaker, root, { model: model });
            verify(!world.takeJournal().some(line => line.includes("请求批准")));
        }

        // The pairing row in each step: its text, controls and tooltip.
        function test_pairing_steps_data() {
            return [
                { tag: "searching", step: "searching", text: "Looking for Camera", progress: true,
                  tip: "On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection." },
                { tag: "confirming", step: "confirming", text: "Confirm on the Camera", progress: true,
                  tip: "Select OK when the camera asks to pair." },
                { tag: "found, known model", step: "found", name: "ILCE-7M4", text: "α7 IV", pair: true, tip: "" },
                { tag: "found, unknown model", step: "found", name: "XYZ-1", text: "XYZ-1", pair: true, tip: "" },
                { tag: "failed", step: "failed", name: "Pairing did not work. Try again.", text: "Pairing Failed",
                  failure: "Pairing did not work. Try again.", tryAgain: true, tip: "" },
                { tag: "old pairing", step: "staleBond", name: "ILCE-7M4", text: "Pairing Failed", tryAgain: true,
                  settings: true, tip: "",
                  failure: "This computer still has the camera's old pairing. In the Bluetooth settings, remove the device ILCE-7M4, then try again." },
            ];
        }

        function test_pairing_steps(data) {
            const shown = made("emptyVault", 0);
            const row = findChild(shown.page, "pairingRow");
            shown.world.setPairing(data.step, data.name || "");
            verify(!findChild(row, "pairNewCamera").visible);
            compare(findChild(row, "pairingText").text, data.text);
            compare(findChild(row, "pairingLineTip").text, data.tip);
            compare(visibleIn(row, "miniProgress").length, data.progress ? 1 : 0);
            compare(findChild(row, "pairButton").visible, !!data.pair);
            compare(findChild(row, "tryAgainButton").visible, !!data.tryAgain);
            compare(findChild(row, "openBluetoothSettings").visible, !!data.settings);
            compare(findChild(row, "pairingFailure").visible, !!data.failure);
            if (data.failure)
                compare(findChild(row, "pairingFailure").text, data.failure);
            shown.world.screenshot(shown.page, "devices-pairing-" + data.step);

            findChild(row, "pairingCancel").clicked();
            compare(shown.world.takeJournal(), ["pairing 取消"]);
            if (data.pair) {
                findChild(row, "pairButton").clicked();
                shown.page.forceActiveFocus();
                keyClick(Qt.Key_Return);
                compare(shown.world.takeJournal(), ["pairing 确认", "pairing 确认"]);
                // Another page of the sheet chosen: Return is not the pairing's.
                shown.model.manageTab = 1;
                keyClick(Qt.Key_Return);
                compare(shown.world.takeJournal(), []);
                shown.model.manageTab = 0;
            }
            if (data.tryAgain) {
                findChild(row, "tryAgainButton").clicked();
                compare(shown.world.takeJournal(), ["pairing 开始配对"]);
            }
            shown.world.setPairing("", "");
            verify(findChild(row, "pairNewCamera").visible);
        }

        // Without a vault neither "Pair New Camera…" nor "Try Again" starts a pairing, and both say
        // why; a vault chosen meanwhile enables them.
        function test_pairing_needs_a_vault() {
            const shown = made("realSessions", 0);
            const row = findChild(shown.page, "pairingRow");
            const start = findChild(row, "pairNewCameraButton");
            verify(!start.enabled);
            compare(findChild(row, "pairNewCameraTip").text, "Choose a vault first.");
            start.clicked();
            mouseClick(start);
            shown.world.setPairing("failed", "Pairing did not work. Try again.");
            const tryAgain = findChild(row, "tryAgainButton");
            verify(!tryAgain.enabled);
            tryAgain.clicked();
            compare(findChild(row, "tryAgainTip").text, "Choose a vault first.");
            verify(!shown.world.takeJournal().some(line => line.includes("开始配对")));
            shown.world.setPairing("", "");

            const folder = shown.world.makeFolder("vault");
            shown.world.useVault(folder);
            tryVerify(() => shown.world.reached(folder), 20000);
            tryVerify(() => start.enabled);
            mouseClick(start);
            verify(shown.world.takeJournal().includes("pairing 开始配对"));
        }

        // The network setup list of the camera in setup.
        function setupShown(setup) {
            const shown = made("emptyVault", 1);
            shown.world.setNetworkSetup(shown.cameras[0], setup);
            shown.list = findChild(shown.page, "networkSetup");
            verify(shown.list.visible);
            return shown;
        }

        readonly property var scanned: [
            { ssid: "home", tail: "020402" },
            { ssid: "Office network with a name so very long that it cannot fit in the row of the list, however wide", tail: "010302" },
            { ssid: "cafe", tail: "010200" },
            { ssid: "short", tail: "01" },
            { ssid: "bare", tail: "" },
        ]

        function test_the_scanned_networks_in_order_with_their_marks() {
            const shown = setupShown({ step: "networks", networks: scanned });
            const rows = all(shown.list, "networkRow");
            compare(rows.map(row => findChild(row, "networkName").text), scanned.map(network => network.ssid));
            compare(rows.map(row => findChild(row, "networkBars").name), ["wifi", "wifi.3", "wifi.2", "wifi.1", "wifi.1"]);
            compare(rows.map(row => findChild(row, "bandTag").visible), [true, false, false, false, false]);
            compare(rows.map(row => findChild(row, "networkLock").visible), [true, true, false, true, true]);
            verify(findChild(rows[1], "networkName").truncated, "a long name is cut in the middle");
            compare(findChild(rows[1], "networkName").elide, Text.ElideMiddle);
            verify(findChild(shown.list, "scanAgainButton").visible);
            shown.world.screenshot(shown.page, "devices-network-list");

            findChild(shown.list, "scanAgainButton").clicked();
            compare(shown.world.takeJournal(), ["setup 重扫"]);
            findChild(shown.page, "setupCancel").clicked();
            compare(shown.world.takeJournal(), ["setup 取消"]);
        }

        function test_no_networks_and_scanning() {
            const shown = setupShown({ step: "networks", networks: [], scanning: true });
            compare(all(shown.list, "networkRow").length, 0);
            verify(findChild(shown.list, "otherNetworkButton").visible);
            verify(findChild(shown.list, "scanProgress").visible);
            verify(!findChild(shown.list, "scanAgainButton").visible);
        }

        // A scanned network's row opens its password row with the focus in the password field;
        // Join needs a password, used as typed, and empties the field.
        function test_joining_a_scanned_network() {
            const shown = setupShown({ step: "networks", networks: scanned });
            const rows = all(shown.list, "networkRow");
            rows[2].clicked();
            compare(findChild(shown.list, "passwordRowName").text, "cafe");
            verify(findChild(shown.list, "passwordField").activeFocus);
            verify(!findChild(shown.list, "joinButton").enabled, "no password yet, though the network is open");
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_P);
            verify(findChild(shown.list, "joinButton").enabled);
            shown.world.takeJournal();
            keyClick(Qt.Key_Return);
            compare(shown.world.takeJournal(), ["setup join [cafe] [ p]"]);
            compare(findChild(shown.list, "passwordField").text, "");
            // The long name in full in its own row.
            rows[1].clicked();
            const name = findChild(shown.list, "passwordRowName");
            compare(name.text, scanned[1].ssid);
            verify(!name.truncated);
            // Escape closes the row.
            keyClick(Qt.Key_Escape);
            compare(findChild(shown.list, "passwordField"), null);
        }

        function test_the_typed_name_row() {
            const shown = setupShown({ step: "networks", networks: scanned });
            findChild(shown.list, "otherNetworkButton").clicked();
            const name = findChild(shown.list, "networkNameField");
            const password = findChild(shown.list, "passwordField");
            verify(name.activeFocus);
            for (const character of "  ")
                keyClick(character);
            keyClick(Qt.Key_Return);
            verify(password.activeFocus, "Return in the name field moves to the password");
            keyClick(Qt.Key_X);
            verify(!findChild(shown.list, "joinButton").enabled, "a name of spaces only");
            name.text = " \tHidden Net  ";
            verify(findChild(shown.list, "joinButton").enabled);
            shown.world.takeJournal();
            findChild(shown.list, "joinButton").clicked();
            compare(shown.world.takeJournal(), ["setup join [Hidden Net] [x]"]);
        }

        function test_a_wrong_password_opens_the_row_again_empty_and_focused() {
            const shown = setupShown({ step: "networks", networks: scanned, editing: "home", failed: "home",
                                       failure: "wrongPassword" });
            const password = findChild(shown.list, "passwordField");
            compare(password.text, "");
            verify(password.activeFocus);
            const glyph = findChild(shown.list, "passwordRowFailure");
            verify(glyph.visible);
            compare(glyph.text, "Incorrect password");
            shown.world.screenshot(shown.page, "devices-network-wrong-password");
            // Opening another network clears the failure.
            all(shown.list, "networkRow")[0].clicked();
            compare(shown.list.flow.hasFailed, false);
        }

        function test_join_failures_show_at_their_network_data() {
            return [
                { tag: "not found", failure: "notFound", text: "The camera cannot find this network." },
                { tag: "other", failure: "other", text: "The camera could not join this network." },
            ];
        }

        function test_join_failures_show_at_their_network(data) {
            const shown = setupShown({ step: "networks", networks: scanned, failed: "cafe", failure: data.failure });
            const rows = all(shown.list, "networkRow");
            const glyphs = rows.map(row => findChild(row, "networkFailure"));
            compare(glyphs.map(glyph => glyph.visible), [false, false, true, false, false]);
            compare(glyphs[2].text, data.text);
            compare(findChild(rows[2], "networkLock").visible, false);
        }

        function test_a_join_locks_the_list() {
            const shown = setupShown({ step: "joining", network: "home", networks: scanned });
            const rows = all(shown.list, "networkRow");
            verify(rows.every(row => !row.enabled));
            compare(rows.map(row => visibleIn(row, "miniProgress").length), [1, 0, 0, 0, 0]);
            verify(!findChild(shown.list, "otherNetworkButton").enabled);
            verify(!findChild(shown.list, "scanAgainButton").enabled);
            shown.world.screenshot(shown.page, "devices-network-joining");
            // A typed name that is not in the list shows progress nowhere.
            shown.world.setNetworkSetup(shown.cameras[0], { step: "joining", network: "Hidden", networks: scanned });
            compare(all(shown.list, "networkRow").filter(row => visibleIn(row, "miniProgress").length > 0).length, 0);
        }

        function test_after_the_join_and_before_the_camera_is_on_data() {
            return [
                { tag: "joined", step: "remote", shown: ["joinedRow", "remotePrompt"] },
                { tag: "camera off", step: "waitingForCamera", shown: ["switchOnPrompt"] },
                { tag: "not found on the network", step: "notFound", shown: ["joinedRow", "notFoundPrompt"] },
            ];
        }

        function test_after_the_join_and_before_the_camera_is_on(data) {
            const shown = setupShown({ step: data.step, network: "home", networks: scanned });
            for (const name of ["joinedRow", "remotePrompt", "switchOnPrompt", "notFoundPrompt"])
                compare(findChild(shown.list, name).visible, data.shown.includes(name), name);
            compare(all(shown.list, "networkRow").length, 0);
            shown.world.screenshot(shown.page, "devices-network-" + data.step);
            shown.world.setNetworkSetup("", {});
            verify(!findChild(shown.page, "networkSetup").parent.visible);
        }
    }
}
