import QtQuick
import QtTest
import BrimstowTest
import Brimstow.Settings

// The Sync page's panel over the model's queue and download states: the title, the rate, the
// current download with its bar and bytes, the queue's summary and byte counts, the uploads
// waiting for a share, the upload engine's activity rows, and what the Pause/Resume button shows
// and does; and its three switches, bound both ways.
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

        function texts(page, name) {
            const found = [];
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === name && child.visible)
                        found.push(child);
                    visit(child);
                }
            };
            visit(page);
            return found;
        }

        // Each state: the shots queued, the one downloading with the bytes received of its total,
        // paused by the user, held by the workflow, the measured rate; then what the panel shows,
        // each text whole ("" for a text not shown). A shot is 1,000 bytes.
        function test_the_panel_follows_the_queue_and_the_download_data() {
            return [
                { tag: "nothing to do", queued: [], current: null, paused: false, held: false, rate: 0,
                  title: "Up to Date", rateText: "", summary: "3 items synced", queueBytes: "",
                  queueButton: false },
                { tag: "a current download with an empty queue", queued: [], current: [500, 1000], paused: false,
                  held: false, rate: 2000, title: "Up to Date", rateText: "2.0 kB/s", summary: "3 items synced",
                  queueBytes: "", queueButton: false, bar: 0.5, currentBytes: "500 bytes of 1.0 kB",
                  glyph: "pause.fill" },
                { tag: "a current download of a size not known yet", queued: ["B"], current: [0, 0],
                  paused: false, held: false, rate: 2000, title: "Syncing", rateText: "2.0 kB/s",
                  summary: "1 item left · less than a minute", queueBytes: "Zero kB of Zero kB",
                  queueButton: false, bar: 0, currentBytes: "Zero kB of Zero kB", glyph: "pause.fill" },
                { tag: "queued, nothing current", queued: ["B", "C"], current: null, paused: false, held: false,
                  rate: 0, title: "Syncing", rateText: "", summary: "2 items left · less than a minute",
                  queueBytes: "Zero kB of Zero kB", queueButton: true, glyph: "pause.fill" },
                { tag: "downloading at a slow rate", queued: ["B", "C"], current: [250, 1000], paused: false,
                  held: false, rate: 1, title: "Syncing", rateText: "1 bytes/s", summary: "2 items left · about 12 min",
                  queueBytes: "250 bytes of 1.0 kB", queueButton: false, bar: 0.25,
                  currentBytes: "250 bytes of 1.0 kB", glyph: "pause.fill" },
                { tag: "a negative rate is not shown", queued: ["B"], current: [250, 1000], paused: false,
                  held: false, rate: -5, title: "Syncing", rateText: "", summary: "1 item left · less than a minute",
                  queueBytes: "250 bytes of 1.0 kB", queueButton: false, bar: 0.25,
                  currentBytes: "250 bytes of 1.0 kB", glyph: "pause.fill" },
                { tag: "paused while downloading", queued: ["B"], current: [750, 1000], paused: true, held: false,
                  rate: 2000, title: "Paused", rateText: "", summary: "1 item left · less than a minute",
                  queueBytes: "750 bytes of 1.0 kB", queueButton: false, bar: 0.75,
                  currentBytes: "750 bytes of 1.0 kB", glyph: "play.fill" },
                { tag: "held by the workflow", queued: ["B"], current: null, paused: false, held: true,
                  rate: 0, title: "Paused", rateText: "", summary: "1 item left · less than a minute",
                  queueBytes: "Zero kB of Zero kB", queueButton: true, glyph: "play.fill" },
            ];
        }

        function test_the_panel_follows_the_queue_and_the_download(data) {
            const m = made();
            for (const key of data.queued)
                m.world.setStatus(key, "queued", 0);
            if (data.current !== null)
                m.world.setDownloading("A", data.current[0], data.current[1]);
            m.model.paused = data.paused;
            m.world.setHeld(data.held);
            m.world.setRate(data.rate);

            tryCompare(findChild(m.page, "syncTitle"), "text", data.title);
            compare(shown(m.page, "syncRate") ? findChild(m.page, "syncRate").text : "", data.rateText, "the rate");
            compare(findChild(m.page, "syncSummary").text, data.summary);
            compare(shown(m.page, "queueBytes") ? findChild(m.page, "queueBytes").text : "", data.queueBytes,
                    "the queue's bytes");
            compare(shown(m.page, "queuePauseButton"), data.queueButton, "the queue's button");
            compare(shown(m.page, "currentDownload"), data.current !== null, "the current download");
            if (data.current !== null) {
                compare(findChild(m.page, "currentName").text, "A");
                compare(findChild(m.page, "currentBar").value, data.bar);
                compare(findChild(m.page, "currentBytes").text, data.currentBytes);
            }
            if (data.glyph) {
                const button = findChild(m.page, "pauseButton");
                compare(button.contentItem.name, data.glyph);
                compare(button.Accessible.name, data.glyph === "play.fill" ? "Resume" : "Pause");
            }
            waitForRendering(m.page);
            m.world.screenshot(m.page, "sync-page-" + data.tag.replace(/[ ,]+/g, "-"));
        }

        // The uploads still waiting show in their own row only for a vault on a share that has
        // some; a vault in a folder never shows it.
        function test_the_uploads_waiting_for_the_share_data() {
            return [
                { tag: "on a share, four waiting", onShare: true, pending: 4, text: "4 items" },
                { tag: "on a share, one waiting", onShare: true, pending: 1, text: "1 item" },
                { tag: "on a share, none waiting", onShare: true, pending: 0, text: "" },
                { tag: "in a folder, four counted", onShare: false, pending: 4, text: "" },
            ];
        }

        function test_the_uploads_waiting_for_the_share(data) {
            const m = made();
            m.world.setVaultOnShare(data.onShare, data.pending);
            tryCompare(findChild(m.page, "toUploadRow"), "visible", data.text !== "");
            if (data.text !== "") {
                compare(findChild(m.page, "toUploadTitle").text, "To Upload");
                compare(findChild(m.page, "toUpload").text, data.text);
            }
            waitForRendering(m.page);
            if (data.pending === 4 && data.onShare)
                m.world.screenshot(m.page, "sync-page-to-upload");
        }

        // The upload engine's work shows as rows below the queue: a file fetched to be shown and
        // the file uploaded with its place in the round, each with its bar (indeterminate while
        // its progress is unknown). A change of the rate alone leaves the rows as they are.
        function test_the_activity_rows_follow_the_upload_engine_data() {
            return [
                { tag: "a fetch and an upload", fetched: "DSC1.ARW", fetchedFraction: 0.3, uploaded: "DSC2.JPG",
                  done: 1, total: 3, uploadedFraction: 0.5,
                  titles: ["Downloading from the cloud to show it", "Uploading to the cloud"],
                  details: ["DSC1.ARW", "DSC2.JPG · 1 / 3"], bars: [0.3, 0.5], indeterminate: [false, false] },
                { tag: "an upload of unknown progress", fetched: "", fetchedFraction: -1, uploaded: "DSC2.JPG",
                  done: 0, total: 1, uploadedFraction: -1, titles: ["Uploading to the cloud"],
                  details: ["DSC2.JPG"], bars: [0], indeterminate: [true] },
                { tag: "nothing running", fetched: "", fetchedFraction: -1, uploaded: "", done: 0, total: 0,
                  uploadedFraction: -1, titles: [], details: [], bars: [], indeterminate: [] },
            ];
        }

        function test_the_activity_rows_follow_the_upload_engine(data) {
            const m = made();
            m.world.setVaultOnShare(true, 2);
            m.world.setCloudTransfers(data.fetched, data.fetchedFraction, data.uploaded, data.done, data.total,
                                      data.uploadedFraction);
            tryVerify(() => texts(m.page, "activityTitle").length === data.titles.length);
            compare(texts(m.page, "activityTitle").map(item => item.text), data.titles);
            compare(texts(m.page, "activityDetail").map(item => item.text), data.details);
            const bars = texts(m.page, "activityBar");
            compare(bars.map(bar => bar.indeterminate), data.indeterminate);
            for (let i = 0; i < bars.length; ++i)
                fuzzyCompare(bars[i].value, data.bars[i], 1e-9);
            waitForRendering(m.page);
            m.world.screenshot(m.page, "sync-page-activities-" + data.tag.replace(/[ ,]+/g, "-"));

            const rows = texts(m.page, "activityRow");
            m.world.setRate(5000);
            m.world.setStatus("B", "queued", 0);
            const after = texts(m.page, "activityRow");
            verify(after.length === rows.length && after.every((row, i) => row === rows[i]), "the rows were made again");
        }

        // On a page too short for the panel, scrolled to the end, the last row keeps the panel's
        // margin below it.
        function test_the_panel_scrolls_to_its_last_row_with_its_margin() {
            const m = made();
            m.world.setVaultOnShare(true, 2);
            m.world.setStatus("B", "queued", 0);
            m.world.setDownloading("A", 250, 1000);
            m.world.setCloudTransfers("DSC1.ARW", 0.3, "DSC2.JPG", 1, 3, 0.5);
            m.page.anchors.fill = undefined;
            m.page.width = root.width;
            m.page.height = 240;
            const scroll = findChild(m.page, "syncScroll");
            const panel = findChild(m.page, "syncPanel");
            tryVerify(() => panel.implicitHeight > scroll.height, 5000, "the panel fits: the case tests nothing");
            compare(scroll.contentHeight, panel.y + panel.implicitHeight + 20);
            scroll.contentItem.contentY = scroll.contentHeight - scroll.height;
            waitForRendering(m.page);
            m.world.screenshot(m.page, "sync-page-scrolled-to-the-end");
        }

        // Pause/Resume: a press pauses; pressed again it resumes; while the workflow holds the
        // downloads, a press asks the workflow to go on and leaves the user's pause off (the
        // workflow lifts its hold itself).
        function test_pause_and_resume() {
            const m = made();
            m.world.setStatus("B", "queued", 0);
            const button = findChild(m.page, "queuePauseButton");
            tryCompare(button, "visible", true);
            m.world.takeJournal();
            mouseClick(button);
            compare(m.model.paused, true);
            compare(button.contentItem.name, "play.fill");
            mouseClick(button);
            compare(m.model.paused, false);
            const goOn = "global 继续";
            m.world.setHeld(true);
            m.world.takeJournal();
            compare(button.contentItem.name, "play.fill");
            mouseClick(button);
            compare(m.model.paused, false);
            compare(m.world.takeJournal().filter(line => line === goOn).length, 1);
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
