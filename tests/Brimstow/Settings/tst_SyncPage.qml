import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings

// The Sync page's panel over the model's queue and download states: the title, the rate, the
// current download with its bar and bytes, the queue's summary and byte counts, and what the
// Pause/Resume button shows and does; and its three switches, bound both ways.
Item {
    id: root

    width: 560
    height: 520

    Component {
        id: worldMaker
        TestWorld {}
    }

    Component {
        id: pageMaker
        SyncPage { anchors.fill: parent }
    }

    TestCase {
        name: "SyncPage"
        when: windowShown

        function made() {
            const world = createTemporaryObject(worldMaker, root);
            const model = world.make("withShots");
            const page = createTemporaryObject(pageMaker, root, { model: model });
            waitForRendering(page);
            return { world: world, model: model, page: page };
        }

        function shown(page, name) {
            const item = findChild(page, name);
            return item !== null && item.visible;
        }

        // Each state: the shots queued, the one downloading with the fraction received, paused
        // by the user, held by the workflow, the measured rate; then what the panel shows.
        function test_the_panel_follows_the_queue_and_the_download_data() {
            return [
                { tag: "nothing to do", queued: [], current: null, paused: false, held: false, rate: 0,
                  title: "Up to Date", rateText: false, summary: /^\d+ items synced$/, queueBytes: false,
                  queueButton: false },
                { tag: "a current download with an empty queue", queued: [], current: 0.5, paused: false,
                  held: false, rate: 2000, title: "Up to Date", rateText: true, summary: /^\d+ items synced$/,
                  queueBytes: false, queueButton: false, bar: 0.5, glyph: "pause.fill" },
                { tag: "queued, nothing current", queued: ["B", "C"], current: null, paused: false, held: false,
                  rate: 0, title: "Syncing", rateText: false,
                  summary: /^2 items left · less than a minute$/, queueBytes: true, queueButton: true,
                  glyph: "pause.fill" },
                { tag: "downloading at a slow rate", queued: ["B", "C"], current: 0.25, paused: false,
                  held: false, rate: 1, title: "Syncing", rateText: true, summary: /^2 items left · about /,
                  queueBytes: true, queueButton: false, bar: 0.25, glyph: "pause.fill" },
                { tag: "paused while downloading", queued: ["B"], current: 0.75, paused: true, held: false,
                  rate: 2000, title: "Paused", rateText: false, summary: /^1 items left · /, queueBytes: true,
                  queueButton: false, bar: 0.75, glyph: "play.fill" },
                { tag: "held by the workflow", queued: ["B"], current: null, paused: false, held: true,
                  rate: 0, title: "Paused", rateText: false, summary: /^1 items left · /, queueBytes: true,
                  queueButton: true, glyph: "play.fill" },
            ];
        }

        function test_the_panel_follows_the_queue_and_the_download(data) {
            const m = made();
            for (const key of data.queued)
                m.world.setStatus(key, "queued", 0);
            if (data.current !== null)
                m.world.setStatus("A", "syncing", data.current);
            m.model.paused = data.paused;
            m.world.setHeld(data.held);
            m.world.setRate(data.rate);

            tryCompare(findChild(m.page, "syncTitle"), "text", data.title);
            compare(shown(m.page, "syncRate"), data.rateText === true, "the rate");
            const summary = findChild(m.page, "syncSummary").text;
            verify(data.summary.test(summary), summary);
            compare(shown(m.page, "queueBytes"), data.queueBytes, "the queue's bytes");
            compare(shown(m.page, "queuePauseButton"), data.queueButton, "the queue's button");
            compare(shown(m.page, "currentDownload"), data.current !== null, "the current download");
            if (data.current !== null) {
                compare(findChild(m.page, "currentName").text, "A");
                compare(findChild(m.page, "currentBar").value, data.bar);
                verify(/ of /.test(findChild(m.page, "currentBytes").text));
            }
            if (data.glyph) {
                const button = findChild(m.page, "pauseButton");
                compare(button.contentItem.name, data.glyph);
                compare(button.Accessible.name, data.glyph === "play.fill" ? "Resume" : "Pause");
            }
            waitForRendering(m.page);
            m.world.screenshot(m.page, "sync-page-" + data.tag.replace(/[ ,]+/g, "-"));
        }

        // Pause/Resume: a press pauses; pressed again it resumes; while the workflow holds the
        // downloads, a press leaves the user's pause off (the workflow lifts its hold itself).
        function test_pause_and_resume() {
            const m = made();
            m.world.setStatus("B", "queued", 0);
            const button = findChild(m.page, "queuePauseButton");
            tryCompare(button, "visible", true);
            mouseClick(button);
            compare(m.model.paused, true);
            compare(button.contentItem.name, "play.fill");
            mouseClick(button);
            compare(m.model.paused, false);
            m.world.setHeld(true);
            compare(button.contentItem.name, "play.fill");
            mouseClick(button);
            compare(m.model.paused, false);
        }

        function approvals(world) {
            return world.takeJournal().filter(line => line.includes("自动请求批准")).length;
        }

        // Switching backups while charging on, by its switch or elsewhere while the page exists,
        // asks once for the automatic Wi-Fi approval when the camera's own Wi-Fi is allowed;
        // switching it off, without that Wi-Fi, or once the page is gone asks nothing.
        function test_backups_while_charging_ask_for_the_approval_data() {
            return [
                { tag: "by its switch, Wi-Fi allowed", hotspot: true, bySwitch: true, asked: 1 },
                { tag: "elsewhere, Wi-Fi allowed", hotspot: true, bySwitch: false, asked: 1 },
                { tag: "by its switch, Wi-Fi not allowed", hotspot: false, bySwitch: true, asked: 0 },
                { tag: "elsewhere, Wi-Fi not allowed", hotspot: false, bySwitch: false, asked: 0 },
            ];
        }

        function test_backups_while_charging_ask_for_the_approval(data) {
            const m = made();
            m.model.backupWhileCharging = false;
            m.model.allowHotspot = data.hotspot;
            m.world.takeJournal();
            const toggle = findChild(findChild(m.page, "backupWhileCharging"), "switch");
            verify(toggle !== null);
            const turn = on => {
                if (data.bySwitch)
                    mouseClick(toggle);
                else
                    m.model.backupWhileCharging = on;
                compare(m.model.backupWhileCharging, on);
            };
            turn(true);
            compare(approvals(m.world), data.asked);
            turn(false);
            compare(approvals(m.world), 0);
            m.page.destroy();
            wait(0);
            m.model.backupWhileCharging = true;
            compare(approvals(m.world), 0);
        }

        function test_the_switches_are_bound_both_ways_data() {
            return [
                { tag: "sync when on", title: "Sync When a Camera Is Switched On", field: "connectWhenOn" },
                { tag: "back up while charging", title: "Back Up While Charging", field: "backupWhileCharging" },
                { tag: "auto import", title: "Auto Import New Photos", field: "autoImport" },
            ];
        }

        function test_the_switches_are_bound_both_ways(data) {
            const m = made();
            let row = null;
            const visit = item => {
                for (let i = 0; i < item.children.length && row === null; ++i) {
                    const child = item.children[i];
                    if (child.title === data.title && child.field !== undefined)
                        row = child;
                    else
                        visit(child);
                }
            };
            visit(m.page);
            verify(row !== null, data.title);
            compare(row.field, data.field);
            const before = m.model[data.field];
            m.model[data.field] = !before;
            compare(row.isOn, !before);
            mouseClick(findChild(row, "switch"));
            compare(m.model[data.field], before);
        }
    }
}
